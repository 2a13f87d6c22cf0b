"""The alphabet book's toys and weather."""

import math

from kit.faces import cheek, eye, laughing_eye, pair
from kit.palette import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, SKINS, SKY_BLUE,
                         WHITE, YELLOW, darker, lighter)
from kit.scenery import cloud, shadow
from kit.svg import (circle, clipped, ellipse, group, line, marked, noto, path, place, polygon,
                     rect, star, through, turned)

from .parts import FLOOR, MIDDLE, animation


def ball(moment):
    """One bounce, from the top down and nearly up again."""
    radius = 88
    height, squash = ((72, 1), (46, 1), (0, 0.92), (34, 1.02), (64, 1))[moment]
    gore = "M0 0Q-14-70 34-130L140-30Q54-44 0 0Z"
    panels = "".join(turned(path(gore, colour), 60 * i + 72 * moment, 0, 0)
                     for i, colour in enumerate((RED, WHITE, BLUE, YELLOW, GREEN, ORANGE)))
    outline = circle(0, 0, radius, WHITE)
    shade = circle(-12, -14, radius + 16, "none", stroke=INK, stroke_width=32, opacity=0.14)
    drawn = (clipped(place(panels, -14, -18) + shade, outline)
             + circle(-14, -18, 14, WHITE) + line("M-70-22Q-62-56-30-68", WHITE, 8, opacity=0.6))
    y = FLOOR - height - radius * squash
    return shadow(MIDDLE, FLOOR, 84 - height / 2) + group(
        drawn, transform=f"translate({MIDDLE} {y:g}) scale({1 / squash:g} {squash})")


def kite(moment):
    phase = moment * math.pi / 2
    top, right, foot, left = (0, -176), (66, -112), (0, 0), (-66, -112)
    sail = "".join(polygon([(0, -112), one, other], colour, 1.5) for one, other, colour in (
        (left, top, RED), (top, right, YELLOW), (right, foot, GREEN), (foot, left, BLUE)))
    face = sail + line("M0-176V0M-66-112H66", WHITE, 3.5)

    tail = [(150 - 1.32 * step, 184 + 62 * math.sin(step / 64)
             + min(step, 30) * 0.4 * math.sin(step / 13 - phase)) for step in range(101)]
    ribbon = line(through(tail), darker(PURPLE), 3)
    bow = [(-8, -12), (8, 12), (-8, 12), (8, -12)]
    bows = "".join(place(polygon(bow, colour, 1.5), *tail[step],
                         degrees=-25 + 20 * math.cos(step / 13 - phase))
                   for step, colour in ((24, PINK), (48, ORANGE), (72, PURPLE), (94, RED)))
    return (cloud(54 + 4 * math.sin(phase), 70, 0.55) + cloud(226, 236, 0.5)
            + line("M170 110Q196 220 270 272", INK, 1.5, opacity=0.5) + ribbon + bows
            + place(face, 150, 184, 1, 14 + 6 * math.sin(phase) + 2 * math.cos(phase)))


def pencil(moment):
    """It draws a row of loops."""
    points = [(40 + 0.8 * step + 15 * math.sin(step / 7.2), 232 + 18 * math.cos(step / 7.2))
              for step in range(46 * (moment + 1))]
    paper = rect(10, 190, 260, 82, WHITE, 10, stroke=SILVER, stroke_width=2)
    loops = line(through(points), darker(BLUE), 4.5)
    body = (rect(-22, -250, 44, 44, PINK, 14) + rect(-22, -204, 44, 156, YELLOW)
            + rect(-22, -204, 13, 156, lighter(YELLOW, 0.3)) + rect(9, -204, 13, 156, ORANGE)
            + rect(-23.5, -222, 47, 22, SILVER, 4)
            + line("M-22-215H22M-22-207H22", darker(SILVER), 2)
            + path("M-22-50Q-15-60-8-50Q0-60 8-50Q15-60 22-50L0 0Z", SKINS[0])
            + polygon([(-7, -17), (7, -17), (0, -1)], darker(BLUE), 1))
    return paper + loops + place(body, *points[-1], 1, 28 - 5 * moment)


def sun(moment):
    """Six frames turn the rays on to where their neighbours were."""
    rays = "".join(turned(polygon([(-17, -80), (0, -128), (17, -80)], ORANGE, 5),
                          30 * ray + 5 * moment, 0, 0) for ray in range(12))
    features = darker(ORANGE, 0.7)
    eyes = (pair(laughing_eye, 0, -12, 28, 10, features) if moment == 3
            else pair(eye, 0, -16, 28, 9.5, features))
    mouth = path("M-28 18Q0 24 28 18Q24 50 0 50Q-24 50-28 18Z", features)
    return place(rays + circle(0, 0, 86, YELLOW) + eyes + marked(mouth, ellipse(0, 50, 18, 13, RED))
                 + line("M-66-26Q-58-56-30-66", WHITE, 7, opacity=0.55)
                 + pair(cheek, 0, 14, 52, 14), MIDDLE, MIDDLE)


def umbrella(moment):
    drop = path("M0-11Q12 7 0 8Q-12 7 0-11Z", darker(SKY_BLUE, 0.08))
    rain = "".join(place(drop, x, y + 26 * moment) for x, y in (
        (20, 20), (62, 30), (98, 12), (190, 12), (224, 26), (260, 16), (18, 74), (262, 70),
        (16, 176), (264, 180), (30, 226), (250, 228)))
    return (ellipse(MIDDLE, 264, 84 + 10 * moment, 10, lighter(SKY_BLUE, 0.25)) + rain
            + noto("umbrella", MIDDLE, 150, 232, 8 * moment - 4))


def yo_yo(dropped):
    y = 204 if dropped else 146
    stars = "".join(turned(star(0, -36, 9, WHITE, rounding=1), 72 * i + 36 * dropped, 0, 0)
                    for i in range(5))
    spool = circle(15, -3, 66, darker(RED, 0.3)) + circle(9, -2, 65, darker(RED, 0.6))
    front = (circle(0, 0, 67, RED) + circle(0, 0, 52, ORANGE) + stars + circle(0, 0, 17, YELLOW)
             + line("M-56-20Q-48-46-22-55", WHITE, 4.5, opacity=0.6))
    whirl = line("M-82-24Q-88 0-82 24M-94-16Q-98 0-94 16M96-26Q102-2 96 22",
                 darker(SKY_BLUE, 0.1), 3.5)
    return (place(spool + whirl, 132, y) + line(f"M150 44V{y}", WHITE, 6)
            + line(f"M150 44V{y}", INK, 2.5) + place(front, 132, y)
            + noto("backhand-index-pointing-right-medium-skin-tone", 112, 46, 104, 4 * dropped)
            + ellipse(150, 42, 3.5, 10, "none", stroke=INK, stroke_width=2.5))


def files():
    yield from animation("ball{}.png", ball, 5)
    yield from animation("Kite_{}.png", kite, 4)
    yield from animation("pencil{}.png", pencil, 3)
    yield from animation("sun{}.png", sun, 6)
    yield from animation("umb{}.png", umbrella, 2)
    yield from animation("yoyo{}.png", yo_yo, 2)
