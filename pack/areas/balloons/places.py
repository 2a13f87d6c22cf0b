"""The funfair behind the number balloons, and the rainbow hills behind the letters."""

from kit.palette import (FAR_GRASS, GRASS, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY_BLUE, WHITE,
                         YELLOW, darker, lighter)
from kit.pictures import WIDTH, background
from kit.scenery import bush, cloud, flowers, hill, rainbow, sky, sun, tree, tufts
from kit.svg import (both_sides, circle, line, marked, noto, path, place, polar, polygon, rect,
                     spokes)


def verge():
    beds = ((36, 622, PINK), (78, 634, WHITE), (262, 626, ORANGE), (468, 632, WHITE),
            (662, 624, PINK), (868, 632, PURPLE), (1066, 634, WHITE), (1106, 618, ORANGE))
    return (flowers(*((x, y, lighter(colour, 0.2)) for x, y, colour in beds), scale=0.8)
            + tufts((160, 612), (370, 620), (570, 614), (770, 622), (970, 612)))


def big_wheel(x, y):
    """Placed by its hub."""
    steel = lighter(PURPLE, 0.62)
    seats = range(12, 360, 45)
    cabins = "".join(
        place(path("M-14 10Q0-12 14 10Z", lighter(colour, 0.45)) + rect(-11, 10, 22, 8, WHITE)
              + path("M-15 17H15Q14 30 0 30Q-14 30-15 17Z", lighter(colour, 0.45)),
              *polar(0, 0, 92, seat)) for seat, colour in zip(seats, RAINBOW))
    return place(line(spokes(0, 92, seats), WHITE, 4)
                 + circle(0, 0, 92, "none", stroke=steel, stroke_width=6)
                 + circle(0, 0, 52, "none", stroke=WHITE, stroke_width=4)
                 + line("M-52 160L0 0 52 160", steel, 9) + circle(0, 0, 13, lighter(YELLOW))
                 + cabins, x, y)


def tent(x, y, scale, colour):
    stripe = lighter(colour, 0.5)
    wall = path("M-84-66H84L92 0H-92Z", WHITE)
    roof = path("M0-150Q-34-92-100-70Q-100-56-80-56H80Q100-56 100-70Q34-92 0-150Z", WHITE)
    gores = "".join(polygon([(0, -170), (left, -50), (left + 28, -50)], stripe)
                    for left in range(-126, 126, 56))
    panels = "".join(rect(left, -70, 24, 70, stripe) for left in range(-108, 108, 48))
    return place(line("M0-148V-180", darker(stripe, 0.1), 3)
                 + polygon([(2, -180), (28, -172), (2, -164)], lighter(YELLOW, 0.2), 1)
                 + marked(wall, panels, rect(-92, -66, 184, 17, PURPLE, opacity=0.12))
                 + path("M0-52Q-8-18-28 0H28Q8-18 0-52Z", darker(stripe, 0.2))
                 + marked(roof, gores), x, y, scale)


def funfair():
    """The popped numbers run across the sky 190 pixels from the top, so it is clear there."""
    return background(
        sky(), sun(1058, 78, 0.8), cloud(250, 80, 0.7), cloud(560, 62, 0.5), cloud(830, 96, 0.6),
        cloud(480, 310, 0.55), cloud(740, 290, 0.45),
        big_wheel(1000, 352), hill(490, FAR_GRASS, -24),
        tent(150, 520, 1, RED), tent(318, 524, 0.6, SKY_BLUE), tree(690, 500, 0.55),
        tree(764, 490, 0.4), bush(500, 514, 0.5), hill(566, GRASS, 18), verge())


def streamer():
    """Two birds carry it. The popped letters line up on it, from x 68 to 1068."""
    cloth = lighter(PURPLE, 0.22)
    end = polygon([(8, 122), (60, 122), (60, 182), (8, 182), (24, 152)], darker(cloth, 0.15), 2)
    bird = line("M180 108L194 78 212 108", WHITE, 3) + noto("bird", 200, 56, 66, 8)
    return (both_sides(end + bird, WIDTH / 2)
            + rect(38, 108, 1060, 64, cloth, 14, stroke=lighter(cloth), stroke_width=4))


def rainbow_hills():
    return background(
        sky(), rainbow(640, 560, 310), cloud(420, 52, 0.5), cloud(700, 60, 0.6),
        cloud(80, 330, 0.6), cloud(1050, 270, 0.65), hill(470, FAR_GRASS, -34),
        cloud(388, 484, 0.95, opacity=1), cloud(888, 440, 0.95, opacity=1), hill(540, GRASS, 26),
        tree(44, 548, 0.8), tree(1096, 548, 0.7), bush(116, 540, 0.5), verge(), streamer())


def files():
    yield "BackGround_13.png", funfair()
    yield "BackGround_11.png", rainbow_hills()
