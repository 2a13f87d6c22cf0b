"""What many vehicles have: wheels, tracks, cabs with their drivers, lamps and pipes."""

import math

from kit.palette import (BLUE, CREAM, GREY, INK, ORANGE, RED, SILVER, SKY, WHITE, YELLOW, darker,
                         lighter, mix)
from kit.svg import circle, ellipse, line, marked, noto, path, place, polar, rect, turned

from .blueprint import STEEL, box, disc, edge_of, painted, pin, rounded, tube, upside_down

RUBBER = mix(INK, GREY, 0.2)
TREAD = mix(INK, GREY, 0.55)
GLASS = lighter(SKY, 0.35)
STEERING_WHEEL = (line("M0 0V-30", STEEL, 6)
                  + ellipse(0, 0, 15, 5, "none", stroke=INK, stroke_width=5))
TRACK_SIZE = (336, 110)


def hub(radius, colour):
    holes = "".join(circle(*polar(0, 0, 0.62 * radius, 72 * i), 0.15 * radius, edge_of(colour))
                    for i in range(5))
    return (disc(0, 0, radius, darker(colour, 0.12)) + circle(0, 0, 0.86 * radius, colour) + holes
            + pin(0, 0, 0.3 * radius))


def wheel(x, y, radius, colour=SILVER):
    grooves = "".join(turned(line(f"M0 {radius - 4}v-7", TREAD, 4), 20 * i, 0, 0)
                      for i in range(18))
    return place(disc(0, 0, radius - 1.5, RUBBER) + grooves + circle(0, 0, 0.68 * radius, INK)
                 + hub(0.57 * radius, colour), x, y)


def tractor_wheel(x, y, radius, colour):
    """With deep lugs. It is drawn 80 across the radius and scaled."""
    lug = path(rounded(3, (-9, 66), (9, 66), (9, 78), (-9, 78)), RUBBER, stroke=edge_of(RUBBER),
               stroke_width=3)

    def all_round(part):
        return "".join(turned(part, 22.5 * i, 0, 0) for i in range(16))

    return place(all_round(lug) + circle(0, 0, 72, RUBBER)
                 + all_round(line("M2 73L-4 60", TREAD, 6)) + circle(0, 0, 51, INK)
                 + hub(43, colour), x, y, radius / 80)


def track(x, y, colour, phase=0.25, scale=1):
    """A caterpillar track. Its mirror image is half a link further on, as is phase 0.75."""
    half, bend = 113, 45
    belt = (f"M0 {bend}H{half}a{bend} {bend} 0 0 0 0 {-2 * bend}H{-half}"
            f"a{bend} {bend} 0 0 0 0 {2 * bend}Z")
    link = (4 * half + 2 * math.pi * bend) / 26
    links = line(belt, GREY, 9, stroke_linecap="butt", stroke_dasharray=link / 2,
                 stroke_dashoffset=link * (1.25 - phase))
    rollers = "".join(pin(across, -23, 12) for across in (-54, -18, 18, 54))
    drums = "".join(place(hub(33, colour), side * half, 0, degrees=72 * phase + 18)
                    for side in (-1, 1))
    return place(path(belt, INK) + tube(belt, RUBBER, 11) + links + rollers + drums
                 + painted(box(-72, -6, 72, 26, 12), colour, shade=6)
                 + "".join(circle(across, 10, 4, edge_of(colour)) for across in (-48, -16, 16, 48)),
                 x, y, scale)


def window(outline, x, y, driver=None, size=68):
    """With the driver's face at (x, y), or only a gleam."""
    inside = line(f"M{x - 30} {y - 10}l60 80M{x + 2} {y - 4}l60 80", WHITE, 11, opacity=0.6)
    if driver:
        shoulders = box(x - 0.4 * size, y - 1.4 * size, x + 0.4 * size, y - 0.3 * size, 22)
        inside += (path(shoulders, BLUE) + place(upside_down(noto(driver, 0, 0, size)), x, y)
                   + place(STEERING_WHEEL, x + 0.5 * size, y - 0.46 * size, degrees=30))
    return marked(path(outline, GLASS), inside) + line(outline, STEEL, 4)


def handle(x, y):
    return tube(f"M{x} {y}h16", SILVER, 4)


def vents(x, y, count, colour, height=36):
    return line("".join(f"M{x + 16 * i} {y}v{height}" for i in range(count)), edge_of(colour), 6,
                opacity=0.75)


def hazard_band(left, right, y, height):
    stripes = "".join(path(f"M{x} {y}h14l{height} {height}h-14Z", INK)
                      for x in range(left - height, right, 28))
    band = rect(left, y, right - left, height, YELLOW)
    return marked(band, stripes)


def headlamp(x, y):
    return painted(box(x - 10, y - 14, x + 10, y + 14, 9), lighter(YELLOW, 0.55), shade=4)


def tail_lamp(x, y):
    return painted(box(x - 6, y - 11, x + 6, y + 11, 5), RED, shade=3)


def beacon(x, y, colour=ORANGE, scale=1):
    dome = rounded(14, (-14, 5, 0), (14, 5, 0), (12, 27), (-12, 27))
    return place(painted(dome, colour, line("M-6 12v7", WHITE, 3.5, opacity=0.8), shade=3)
                 + painted(box(-18, 0, 18, 7, 3), STEEL, shade=2), x, y, scale)


def exhaust(x, bottom, top):
    height = top - bottom
    silencer = box(x - 15, bottom + 0.14 * height, x + 15, bottom + 0.6 * height)
    holes = "".join(circle(x + across, bottom + share * height, 2.2, STEEL)
                    for across in (-6, 6) for share in (0.29, 0.38, 0.47))
    return (tube(f"M{x} {bottom + 10}V{top - 26}q0 14-14 16", GREY, 12)
            + painted(box(x - 13, bottom + 2, x + 13, bottom + 10, 3), STEEL, shade=2)
            + painted(silencer, SILVER, holes, shade=5))


def ram(start, end, width=14):
    """A hydraulic cylinder and its shining rod."""
    middle = [a + 0.58 * (b - a) for a, b in zip(start, end)]
    return (tube("M%g %gL%g %g" % (*start, *end), WHITE, 0.4 * width)
            + tube("M%g %gL%g %g" % (*start, *middle), STEEL, width))


def ladder(length, width, rungs):
    """Lying along the x axis from the origin."""
    steps = "".join(f"M{length * (i + 0.5) / rungs:.1f} {-width / 2}v{width}" for i in range(rungs))
    rails = f"M0 {-width / 2}h{length}M0 {width / 2}h{length}"
    return tube(steps, SILVER, 5) + tube(rails, SILVER, 7)


def wheel_arch(x, y, radius):
    return circle(x, y, radius + 7, INK, stroke=SILVER, stroke_width=7)


def truck_cab(left, bottom, right, top, colour, driver, arch, stripe=CREAM):
    """A flat-nosed cab over its front wheel, whose place and radius are `arch`."""
    sill = top - 104
    shell = rounded(10, (left, bottom), (right, bottom), (right, sill + 4, 20),
                    (right - 34, top, 34), (left, top, 22))
    glass = rounded(12, (left + 26, sill + 8), (right - 16, sill + 8), (right - 44, top - 16, 22),
                    (left + 26, top - 16))
    door = line(f"M{left + 15} {top - 18}V{bottom + 12}", edge_of(colour), 2.5, opacity=0.6)
    return (painted(shell, colour, rect(left, sill - 30, right - left, 12, stripe), door,
                    wheel_arch(*arch))
            + window(glass, (left + right) / 2 - 12, sill + 48, driver, 74)
            + handle(left + 28, sill - 7) + headlamp(right - 6, bottom + 48)
            + painted(box(right - 34, bottom - 6, right + 9, bottom + 22), SILVER, shade=5))


def machine_cab(left, bottom, right, top, colour, driver):
    """A tall glass cab with a lamp on its roof, all within these bounds."""
    eaves, sill = top - 40, bottom + 58
    shell = rounded(6, (left, bottom), (right, bottom), (right, sill + 10, 24),
                    (right - 22, eaves, 10), (left + 4, eaves))
    glass = rounded(14, (left + 16, sill), (right - 12, sill), (right - 32, eaves - 12),
                    (left + 18, eaves - 12))
    return (beacon(left + 44, top - 29)
            + painted(shell, colour, rect(left, bottom + 18, right - left, 10, CREAM))
            + window(glass, (left + right) / 2 - 6, sill + 46, driver, 78)
            + handle(left + 20, sill - 15)
            + painted(box(left - 3, eaves - 3, right - 8, eaves + 13), CREAM, shade=4))


def chassis(left, right, bottom, top, colour=STEEL):
    rivets = "".join(circle(x, (bottom + top) / 2, 3, lighter(colour))
                     for x in range(left + 18, right - 10, 34))
    return painted(box(left, bottom, right, top), colour, rivets, shade=6)


def fuel_tank(left, bottom, right, top):
    straps = line(f"M{left + 18} {bottom}V{top}M{right - 18} {bottom}V{top}", STEEL, 5)
    return painted(box(left, bottom, right, top, 16), SILVER, straps, shade=7)
