"""The farmyard of the first rhyme. Its right half is kept pale and empty for the black words."""

from kit.palette import (BROWN, FAR_GRASS, GRASS, ORANGE, PINK, RED, SKY_BLUE, WHITE, WOOD, darker,
                         lighter, mix)
from kit.pictures import HEIGHT, WIDTH, background, blank, centred
from kit.scenery import barn, bush, cloud, fence, flowers, hill, sky, sun, tree, tufts
from kit.svg import blurred, circle, clipped, ellipse, line, noto, path, place, rect, turned

PAINT = lighter(RED, 0.25)
ROOF = lighter(BROWN, 0.2)
SAIL_REACH = 104


def mill():
    """Its cap is broad, as the sails shift against it in windows of other proportions."""
    wall = lighter(WOOD, 0.6)
    return (path("M-62 0L-48-112H48L62 0Z", wall)
            + path("M30 0L26-112H48L62 0Z", darker(wall, 0.06))
            + path("M-56-108C-56-204 56-204 56-108Z", PAINT) + rect(-61, -114, 122, 10, ROOF, 5)
            + path("M-16 0V-26A16 16 0 0 1 16-26V0Z", ROOF)
            + circle(0, -72, 11, lighter(SKY_BLUE), stroke=ROOF, stroke_width=4))


def sails():
    sail = (rect(0, -SAIL_REACH, 27, 78, WHITE, 3, stroke=darker(WOOD, 0.1), stroke_width=3)
            + line("M13.5-103V-27M0-84H27M0-65H27M0-46H27", WOOD, 2)
            + line(f"M0 0V{-SAIL_REACH}", BROWN, 6))
    cross = "".join(turned(sail, 45 + 90 * quarter, 0, 0) for quarter in range(4))
    return centred(224, 224, cross + circle(0, 0, 12, BROWN) + circle(0, 0, 5, WOOD))


def pond():
    water = lighter(SKY_BLUE, 0.35)
    return (ellipse(0, 3, 92, 29, darker(GRASS, 0.08)) + ellipse(0, 0, 86, 25, water)
            + clipped(noto("duck", -16, -16, 92), ellipse(-16, -40, 90, 48, WHITE))
            + line("M-52 5q38 9 76 0M42-4h22M36 10h16", WHITE, 3, opacity=0.8))


def yard():
    haze = blurred(rect(612, 96, 490, 440, WHITE, 90, opacity=0.62), 34)
    beds = ((22, 630, PINK), (226, 622, WHITE), (272, 634, ORANGE), (924, 630, PINK))
    return background(
        sky(), sun(540, 104, 0.7), cloud(110, 82, 0.55), cloud(410, 92, 0.55),
        hill(312, FAR_GRASS, 14), bush(556, 322, 0.55), tree(24, 326, 0.7),
        place(mill(), 274, 322), barn(462, 322, 0.95, PAINT),
        hill(352, mix(GRASS, FAR_GRASS, 0.25), -8),
        fence(-4, 590, 362, 0.7, lighter(WOOD, 0.4)), haze,
        place(pond(), 640, 600), noto("baby-chick", 780, 606, 40),
        noto("front-facing-baby-chick", 824, 608, 42), noto("hatching-chick", 872, 608, 42),
        flowers(*beds, scale=0.8),
        tufts((240, 566), (540, 500), (20, 440), (536, 628), (130, 630)))


def files():
    yield "Rymes_2_screen_area.png", yard()
    yield "Rymes_2_house_fan_animation.png", sails()
    # The characters of every rhyme hang on it.
    yield "johny_Dummy.png", blank(WIDTH, HEIGHT)
