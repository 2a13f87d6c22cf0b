"""What there is to eat in the alphabet book."""

from kit.palette import (BROWN, CREAM, GREEN, INK, LIME, ORANGE, PINK, RED, WHITE, WOOD, YELLOW,
                         darker, lighter, mix)
from kit.pictures import from_set
from kit.scenery import shadow
from kit.svg import circle, ellipse, line, marked, path, place, polar, turned, without

from .parts import FLOOR, MIDDLE, SIZE, animation


def scoop(x, y, colour):
    frill = "".join(circle(across, 20 - abs(across) / 8, 13, colour)
                    for across in range(-36, 37, 18))
    ball = path("M-43 14C-52-16-28-38 0-38S52-16 43 14Z", colour) + frill
    return place(place(ball.replace(colour, darker(colour, 0.15)), 0, 3) + ball
                 + line("M-31-8Q-27-23-12-27", WHITE, 6, opacity=0.6), x, y)


def ice_cream(helpings):
    """It grows a scoop at a time, and gets a cherry on top."""
    cone = path("M98 164H182L147 270Q140 282 133 270Z", WOOD)
    waffle = "".join(f"M{x} 160l120 120M{x + 120} 160l-120 120" for x in range(0, 180, 22))
    sprinkles = "".join(turned(line(f"M{x - 3} {y}h6", colour, 4), 50 * x, x, y)
                        for x, y, colour in ((122, 76, RED), (144, 62, GREEN), (166, 76, PINK),
                                             (142, 84, ORANGE), (160, 58, RED)))
    cherry = (line("M141 20q2-12 14-15", GREEN, 3.5) + circle(140, 28, 14, RED)
              + circle(135, 23, 3.5, WHITE, opacity=0.7))
    courses = (scoop(140, 146, lighter(PINK, 0.15)), scoop(140, 112, lighter(BROWN, 0.1)),
               scoop(140, 78, lighter(YELLOW, 0.55)), sprinkles + cherry)
    return marked(cone, line(waffle, darker(WOOD, 0.18), 3)) + "".join(courses[:helpings + 1])


def orange_half(x, y, degrees):
    segment = path("M0-9L-17-46Q0-55 17-46Z", ORANGE, stroke=ORANGE, stroke_width=3)
    juice = line("M-4-32l-2-9M5-30l2-9", lighter(YELLOW, 0.3), 2.5)
    flesh = "".join(turned(segment + juice, 45 * i, 0, 0) for i in range(8))
    return place(circle(5, 4, 63, darker(ORANGE, 0.12)) + circle(0, 0, 62, ORANGE)
                 + circle(0, 0, 56, CREAM) + flesh, x, y, 1, degrees)


def orange(moment):
    """A cut half rolls away from the whole fruit."""
    dimples = "".join(circle(x, y, 2.6, darker(ORANGE, 0.18))
                      for x, y in ((30, -60), (50, -48), (32, -42), (-56, 30), (-42, 48)))
    whole = (marked(circle(0, 0, 92, mix(ORANGE, RED, 0.25)), circle(-9, -10, 92, ORANGE)) + dimples
             + line("M-68-22Q-60-54-34-66", WHITE, 11, opacity=0.5)
             + path("M2-92Q16-136 70-122Q52-82 2-92Z", GREEN) + line("M6-94Q30-112 54-116", LIME, 3)
             + line("M0-86Q0-102-8-112", BROWN, 9))
    x = MIDDLE - 20 * moment
    half_x = MIDDLE + 30 + 19 * moment
    return (shadow(x, FLOOR, 84) + shadow(half_x, FLOOR, 50) + place(whole, x, FLOOR - 92)
            + orange_half(half_x, FLOOR - 66, 17 * moment))


def watermelon(bites):
    """A slice is eaten, bite by bite, below the whole melon."""
    skin = ellipse(MIDDLE, 72, 92, 68, lighter(GREEN, 0.12))
    stripes = "".join(line(f"M48 72Q{MIDDLE} {72 + bow} 232 72", darker(GREEN, 0.35), 10)
                      for bow in (-112, -56, 0, 56, 112))
    whole = (line("M230 72q16-4 16-20", BROWN, 6) + marked(skin, stripes)
             + line("M72 44Q86 24 110 18", WHITE, 7, opacity=0.45))

    def half_disc(radius, colour):
        return path(f"M{-radius} 0A{radius} {radius} 0 0 0 {radius} 0Z", colour)

    seeds = "".join(turned(path(f"M0 {depth - 7}Q9 {depth + 6} 0 {depth + 7}Q-9 {depth + 6} 0 "
                                f"{depth - 7}Z", INK), degrees, 0, 0)
                    for depth, angles in ((84, range(-66, 67, 22)), (62, range(-33, 34, 22)))
                    for degrees in angles)
    mouthfuls = ((-56, -8), (-8, -8), (44, -8), (-30, 16), (20, 16))[:bites]
    bite = circle(0, 0, 24, INK) + "".join(circle(*polar(0, 0, 22, tooth), 11, INK)
                                           for tooth in range(90, 271, 45))
    eaten = "".join(place(bite, x, y) for x, y in mouthfuls)
    piece = (half_disc(124, darker(GREEN, 0.15)) + half_disc(113, lighter(LIME, 0.6))
             + half_disc(102, mix(RED, PINK, 0.25)) + seeds)
    return whole + place(without(piece, eaten), MIDDLE, 150)


def files():
    yield "AtoZ_Main_img1.png", from_set("red-apple", SIZE)
    yield from animation("IceCream_{}.png", ice_cream, 4)
    yield from animation("Orange_{}.png", orange, 3)
    yield from animation("WaterMelon_{}.png", watermelon, 6)
