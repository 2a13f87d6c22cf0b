"""The night of the second rhyme: a sleeping village, the moon, and a bear asleep in its curve."""

from kit.faces import cheek, pair, shut_eye
from kit.palette import (BLUE, CREAM, INK, NIGHT, ORANGE, PINK, PURPLE, SKY_BLUE, TEAL, WHITE, WOOD,
                         YELLOW, darker, lighter, mix)
from kit.particles import Particles
from kit.pictures import WIDTH, Picture, background, frames
from kit.scenery import cloud, fir, hill, scattered, sky
from kit.svg import (blurred, both_sides, circle, ellipse, line, path, place, polygon, rect,
                     sparkle, star, text, without)

MOONLIGHT = lighter(YELLOW, 0.55)
FUR = darker(WOOD, 0.08)
FIELD = (560, 320)


def cottage(x, y, scale, colour):
    wall = mix(colour, NIGHT, 0.55)
    return place(rect(10, -58, 8, 20, darker(wall, 0.3)) + rect(-24, -34, 48, 40, wall)
                 + polygon([(-28, -34), (0, -56), (28, -34)], darker(wall, 0.3), 2)
                 + rect(-16, -24, 13, 13, MOONLIGHT, 2)
                 + rect(4, -22, 13, 28, darker(wall, 0.3), 3), x, y, scale)


def village():
    far_stars = "".join(circle(x, y, 0.8 + size, WHITE, opacity=0.5)
                        for x, y, size in scattered(1, 16, 7, WIDTH, 560)
                        if not (650 < x < 1110 and y > 80))
    cottages = ((70, 604, 0.9, PINK), (150, 598, 0.75, SKY_BLUE), (386, 606, 0.85, ORANGE),
                (660, 622, 0.85, PINK), (744, 626, 0.7, SKY_BLUE))
    firs = ((20, 610, 0.36), (330, 610, 0.36), (444, 616, 0.32), (604, 624, 0.36), (806, 632, 0.32),
            (840, 636, 0.38))
    needles = mix(TEAL, NIGHT, 0.62)
    mist = lighter(mix(NIGHT, BLUE, 0.4), 0.3)
    return background(
        sky(darker(NIGHT, 0.45), mix(NIGHT, mix(BLUE, PURPLE, 0.5), 0.42)), far_stars,
        cloud(520, 118, 0.8, mist, 0.3), cloud(60, 420, 0.7, mist, 0.3),
        cloud(590, 360, 0.55, mist, 0.25),
        hill(590, mix(NIGHT, TEAL, 0.12), -18), *(cottage(*each) for each in cottages),
        *(fir(*each, needles, needles) for each in firs), hill(616, mix(NIGHT, TEAL, 0.24), 14))


def moon():
    crescent = without(circle(0, 0, 92, MOONLIGHT), circle(44, -34, 76, WHITE))
    craters = "".join(circle(*crater, mix(MOONLIGHT, ORANGE, 0.2))
                      for crater in ((-4, 72, 7), (22, 66, 4), (-62, -44, 5), (44, 64, 5)))
    face = (shut_eye(-58, -4, 7.5) + cheek(-66, 17, 9) + line("M-50 30q12 14 27 6", INK, 3))
    return Picture(280, 280, place(blurred(crescent, 10) + crescent + craters + face, 143, 126))


def bear(breath):
    """Leans back against the moon. `breath` goes from 0 to 1."""
    pale = lighter(FUR, 0.55)
    cap = (path("M-24-12Q-18-42 12-40Q34-38 42-12Q30-24 22-22L24-12Z", SKY_BLUE)
           + line("M-23-13Q0-24 23-13", WHITE, 8) + circle(42, -9, 6.5, WHITE))
    ears = both_sides(circle(23, -14, 9, FUR) + circle(24, -14, 4, pale))
    head = (ears + ellipse(0, 0, 26, 23, FUR) + ellipse(0, 10, 11, 9, pale)
            + ellipse(0, 6, 4, 3, INK) + ellipse(0, 14, 1.6 + breath, 1.2 + 1.6 * breath, INK)
            + pair(shut_eye, 0, -2, 12, 4) + pair(cheek, 0, 8, 18, 4.5) + cap)
    blanket = (path(f"M-24 32Q-4 {8 - 4 * breath} 22 {14 - 5 * breath}Q42 20 56 22Q62 40 50 52"
                    "Q34 66 8 62Q-18 58-24 32Z", PINK)
               + "".join(star(*at, 4.5, CREAM) for at in ((2, 48), (22, 34), (26, 53), (44, 36))))
    return (ellipse(56, 19, 8, 11, FUR) + ellipse(57, 18, 4, 6, pale) + blanket
            + place(head, -12, 2 - breath, degrees=-14)
            + line(f"M-14 34L2 {31 - 2 * breath}", FUR, 13))


def sleeper(step):
    snores = "".join(text("z", 38 + 17 * i, -30 - 17 * i, 18 + 6 * i, WHITE) for i in range(step))
    return place(place(bear((0, 0.5, 1, 0.5)[step]), -16, 4) + snores, 100, 80)


def clear_of_the_moon(seed, columns, rows):
    return ((x, y, size) for x, y, size in scattered(seed, columns, rows, *FIELD)
            if y > 45 or not 100 < x < 280)


def files():
    yield "Twinkle_bg.png", village()
    yield "Twinkle_moon.png", moon()
    yield from frames("Twinkle_slipping_{}.png", 200, 180, map(sleeper, range(4)))
    yield "Twinkle_bg_animation_pattern.png", Picture(*FIELD, "".join(
        sparkle(x, y, 5 + 6 * size, WHITE, opacity=0.8)
        for x, y, size in clear_of_the_moon(2, 6, 3)))
    yield "Twinkle_yellow_dot.png", Picture(*FIELD, "".join(
        circle(x, y, 2 + 2 * size, YELLOW) for x, y, size in clear_of_the_moon(3, 7, 4)))
    # Faint and fading, since they also drift behind the words.
    yield "BG_Star.plist", Particles(
        "star", count=36, duration=3, lifespan=(3, 0.8), speed=(60, 35),
        spread=(420, 240), size=(6, 3), finish_size=(30, 8), tilt=40, spin=200,
        colour=(0.75, 0.82, 1), colour_variance=(0.25, 0.1, 0), alpha=(0.9, 0))
