"""The funfair behind the number balloons, and the rainbow hills behind the letters."""

from kit.palette import (FAR_GRASS, GRASS, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY_BLUE, WHITE,
                         YELLOW, darker, lighter)
from kit.pictures import background
from kit.scenery import bush, cloud, flower, hill, sky, sun, tree, tuft
from kit.svg import circle, clipped, line, mirrored, noto, path, place, polar, polygon, rect


def flowers():
    beds = ((36, 622, PINK), (78, 634, WHITE), (262, 626, ORANGE), (468, 632, WHITE),
            (662, 624, PINK), (868, 632, PURPLE), (1066, 634, WHITE), (1106, 618, ORANGE))
    return ("".join(flower(x, y, 0.8, lighter(colour, 0.2)) for x, y, colour in beds)
            + "".join(tuft(x, y) for x, y in ((160, 612), (370, 620), (570, 614), (770, 622),
                                              (970, 612))))


def big_wheel(x, y):
    """Placed by its hub."""
    steel = lighter(PURPLE, 0.62)
    rim = [polar(0, 0, 92, 45 * seat + 12) for seat in range(8)]
    spokes = "".join(f"M0 0L{at_x:.1f} {at_y:.1f}" for at_x, at_y in rim)
    cabins = "".join(
        place(path("M-14 10Q0-12 14 10Z", lighter(colour, 0.45)) + rect(-11, 10, 22, 8, WHITE)
              + path("M-15 17H15Q14 30 0 30Q-14 30-15 17Z", lighter(colour, 0.45)), *seat)
        for seat, colour in zip(rim, RAINBOW))
    return place(line(spokes, WHITE, 4) + circle(0, 0, 92, "none", stroke=steel, stroke_width=6)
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
                 + wall + clipped(panels + rect(-92, -66, 184, 17, PURPLE, opacity=0.12), wall)
                 + path("M0-52Q-8-18-28 0H28Q8-18 0-52Z", darker(stripe, 0.2))
                 + roof + clipped(gores, roof), x, y, scale)


def funfair():
    """The popped numbers run across the sky 190 pixels from the top, so it is clear there."""
    return background(
        sky(), sun(1058, 78, 0.8), cloud(250, 80, 0.7), cloud(560, 62, 0.5), cloud(830, 96, 0.6),
        cloud(480, 310, 0.55), cloud(740, 290, 0.45),
        big_wheel(1000, 352), hill(490, FAR_GRASS, -24),
        tent(150, 520, 1, RED), tent(318, 524, 0.6, SKY_BLUE), tree(690, 500, 0.55),
        tree(764, 490, 0.4), bush(500, 514, 0.5), hill(566, GRASS, 18), flowers())


def rainbow(x, y, radius):
    return "".join(circle(x, y, radius - 15 * band, "none", stroke=lighter(colour, 0.62),
                          stroke_width=15.5) for band, colour in enumerate(RAINBOW[:7]))


def streamer():
    """Two birds carry it. The popped letters line up on it, from x 68 to 1068."""
    cloth = lighter(PURPLE, 0.22)
    end = polygon([(8, 122), (60, 122), (60, 182), (8, 182), (24, 152)], darker(cloth, 0.15), 2)
    bird = line("M180 108L194 78 212 108", WHITE, 3) + noto("bird", 200, 56, 66, 8)
    return (end + bird + mirrored(end + bird, 568)
            + rect(38, 108, 1060, 64, cloth, 14, stroke=lighter(cloth), stroke_width=4))


def rainbow_hills():
    return background(
        sky(), rainbow(640, 560, 310), cloud(420, 52, 0.5), cloud(700, 60, 0.6),
        cloud(80, 330, 0.6), cloud(1050, 270, 0.65), hill(470, FAR_GRASS, -34),
        cloud(388, 484, 0.95, opacity=1), cloud(888, 440, 0.95, opacity=1), hill(540, GRASS, 26),
        tree(44, 548, 0.8), tree(1096, 548, 0.7), bush(116, 540, 0.5), flowers(), streamer())


def files():
    yield "BackGround_13.png", funfair()
    yield "BackGround_11.png", rainbow_hills()
