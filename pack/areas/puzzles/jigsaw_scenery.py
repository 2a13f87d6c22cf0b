"""What the jigsaws' scenes are put together from. It all fills a board of either size."""

from kit import scenery
from kit.palette import (FAR_GRASS, GRASS, GREEN, HORIZON, INK, ORANGE, PINK, PURPLE, RAINBOW, SKY,
                         WHITE, YELLOW, lighter)
from kit.svg import circle, ellipse, line, noto, path, place, polygon, rect, star

WIDTH, HEIGHT = 735, 425
SAND = "#F7DFA0"
SEA = "#49B8EE"


def sky(top=SKY, bottom=HORIZON):
    return scenery.sky(top, bottom, WIDTH, HEIGHT)


def ground(y, fill, swell=18):
    """From about y to the bottom. A negative swell rolls the other way."""
    return path(f"M0 {y}Q170 {y - 2 * swell} 340 {y}T{WIDTH} {y}V{HEIGHT}H0Z", fill)


def fields(horizon, far=FAR_GRASS, near=GRASS):
    return ground(horizon, far, -22) + ground(horizon + 55, near)


def waves(y, fill, shift=0):
    return path(f"M{-shift} {y}" + "q35 22 70 0" * 12 + f"V{HEIGHT}H{-shift}Z", fill)


def standing(name, x, foot, size, flip=False):
    """A picture of the set with its feet on the ground, and its shadow under it."""
    return (ellipse(x, foot - 0.015 * size, 0.38 * size, 0.05 * size, INK, opacity=0.13)
            + noto(name, x, foot - 0.47 * size, size, flip=flip))


def flowers(*places):
    colours = (PINK, WHITE, ORANGE, PURPLE)
    return "".join(scenery.flower(x, y, 1, colours[i % 4]) for i, (x, y) in enumerate(places))


def tufts(*places, **style):
    return "".join(scenery.tuft(x, y, **style) for x, y in places)


def bubbles(*places):
    return "".join(circle(x, y, radius, WHITE, fill_opacity=0.3, stroke=WHITE, stroke_width=2)
                   for x, y, radius in places)


def ripples(*places):
    return "".join(line(f"M{x} {y}q10 8 20 0q10 8 20 0", WHITE, 3, opacity=0.7) for x, y in places)


def scattered(count, height=HEIGHT):
    """Places that are evenly spread and yet in no rows."""
    return [(WIDTH * (i * 0.7549 % 1), height * (i * 0.5698 % 1)) for i in range(1, count + 1)]


def stars(count, height=HEIGHT):
    return "".join(star(x, y, 4 + 2 * (i % 3), lighter(YELLOW, 0.3 * (i % 3)), rounding=1)
                   for i, (x, y) in enumerate(scattered(count, height)))


def seaweed(x, foot, height, colour=GREEN):
    def blade(share):
        bend = share * height / 4
        return f"q-16 {-bend / 2:g} 0 {-bend:g}" + f"t0 {-bend:g}" * 3

    return (line(f"M{x} {foot}{blade(1)}", colour, 12)
            + line(f"M{x + 22} {foot}{blade(0.65)}", lighter(colour, 0.3), 11))


def starfish(x, y, colour=ORANGE):
    face = circle(-5, -2, 2, INK) + circle(5, -2, 2, INK) + line("M-4 4q4 4 8 0", INK, 1.8)
    return place(star(0, 0, 22, colour, inner=0.45, rounding=5) + face, x, y, degrees=14)


def fence(left, right, foot):
    rails = line(f"M{left} {foot - 40}H{right}M{left} {foot - 17}H{right}", "#EFE3CF", 8)
    return rails + "".join(
        polygon([(x - 6, foot), (x - 6, foot - 52), (x, foot - 60), (x + 6, foot - 52),
                 (x + 6, foot)], WHITE, 2) for x in range(left + 10, right, 34))


def mountain(x, foot, height, colour):
    cap = "M0-100L21-72 10-76 2-66-8-76-21-72Z"
    return place(polygon([(-75, 0), (0, -100), (75, 0)], colour, 3)
                 + path(cap, WHITE, stroke=WHITE, stroke_width=6), x, foot, height / 100)


def rainbow(x, y, radius):
    return "".join(circle(x, y, radius - 15 * i, "none", stroke=lighter(colour, 0.2),
                          stroke_width=15.5) for i, colour in enumerate(RAINBOW[:7]))


def room(wall, floor, skirting=300):
    stripes = "".join(rect(x, 0, 30, skirting, WHITE, opacity=0.3) for x in range(0, WIDTH, 60))
    return (rect(0, 0, WIDTH, HEIGHT, wall) + stripes + rect(0, skirting, WIDTH, HEIGHT, floor)
            + rect(0, skirting - 12, WIDTH, 14, WHITE))
