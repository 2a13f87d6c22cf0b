"""What the jigsaws' scenes are put together from. It all fills a board of either size."""

from kit.palette import FAR_GRASS, GRASS, HORIZON, SKY, WHITE, YELLOW, lighter
from kit.scenery import scattered, shadow, sky, twinkles
from kit.svg import noto, path, place, polygon

WIDTH, HEIGHT = 735, 425
SEA = "#49B8EE"


def backdrop(top=SKY, bottom=HORIZON):
    return sky(top, bottom, WIDTH, HEIGHT)


def ground(y, fill, swell=18):
    """From about y to the bottom. A negative swell rolls the other way."""
    return path(f"M0 {y}Q170 {y - 2 * swell} 340 {y}T{WIDTH} {y}V{HEIGHT}H0Z", fill)


def fields(horizon, far=FAR_GRASS, near=GRASS):
    return ground(horizon, far, -22) + ground(horizon + 55, near)


def standing(name, x, foot, size, flip=False):
    """A picture of the set with its feet on the ground, and its shadow under it."""
    return (shadow(x, foot - 0.015 * size, 0.38 * size)
            + noto(name, x, foot - 0.47 * size, size, flip=flip))


def stars(rows):
    return "".join(twinkles((x, y, 4 + 4 * size), colour=lighter(YELLOW, 0.6 * size))
                   for x, y, size in scattered(5, 9, rows, WIDTH, 85 * rows))


def mountain(x, foot, height, colour):
    cap = "M0-100L21-72 10-76 2-66-8-76-21-72Z"
    return place(polygon([(-75, 0), (0, -100), (75, 0)], colour, 3)
                 + path(cap, WHITE, stroke=WHITE, stroke_width=6), x, foot, height / 100)
