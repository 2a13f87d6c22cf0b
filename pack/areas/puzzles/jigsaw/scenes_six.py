"""The nine six-piece jigsaws, 735 by 425. Each sixth has something to know it by."""

from kit.palette import (BLUE, BROWN, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, SAND, SILVER,
                         SKY_BLUE, TEAL, WHITE, YELLOW, darker, lighter)
from kit.scenery import (barn, bush, cloud, fence, flower, flowers, rainbow, sun, town_house, tree,
                         tufts)
from kit.svg import ellipse, line, marked, noto, path, place, rect, star
from kit.things import toy_wheel
from kit.water import bubbles, ripples, sandcastle, seaweed, starfish, waves

from .props import SEA, WIDTH, backdrop, fields, ground, mountain, standing


def hot_air_balloon(x, y, scale, colour):
    envelope = path("M-14 56C-22 36-48 24-48-8a48 48 0 0 1 96 0C48 24 22 36 14 56Z", colour)
    return place(line("M-12 54L-9 72M12 54L9 72", INK, 2) + rect(-13, 70, 26, 19, BROWN, 4)
                 + marked(envelope, ellipse(0, 0, 30, 62, CREAM), ellipse(0, 0, 11, 62, colour)),
                 x, y, scale)


def farm():
    return (backdrop() + sun(84, 78, 0.75) + cloud(350, 62, 0.7) + fields(215) + fence(0, 520, 262)
            + barn(610, 256, 1.4) + standing("rooster", 170, 206, 96, flip=True)
            + standing("cow", 372, 384, 290) + standing("pig", 116, 404, 160, flip=True)
            + standing("ewe", 634, 404, 150) + standing("baby-chick", 524, 406, 50))


def reef():
    return (backdrop(lighter(SEA, 0.45), darker(SEA, 0.1)) + ground(366, SAND)
            + seaweed(226, 372, 1.05) + seaweed(686, 380, 1.5, TEAL)
            + noto("coral", 100, 322, 170)
            + noto("turtle", 124, 104, 180, -10, flip=True) + noto("octopus", 372, 206, 290)
            + noto("tropical-fish", 610, 92, 130) + noto("blowfish", 586, 216, 84)
            + noto("treasure-chest", 590, 342, 130) + starfish(400, 384, PINK)
            + bubbles((268, 62, 13), (294, 34, 8), (512, 66, 10), (496, 36, 7), (56, 212, 9)))


def train():
    def wagon(x, colour, passenger):
        wheels = toy_wheel(x - 46, 346, 22, YELLOW) + toy_wheel(x + 46, 346, 22, YELLOW)
        return (passenger + rect(x - 82, 258, 164, 80, colour, 12)
                + rect(x - 88, 250, 176, 18, darker(colour), 9)
                + star(x, 298, 16, WHITE, rounding=2) + wheels)

    sleepers = "".join(rect(x, 372, 26, 14, BROWN, 3) for x in range(4, WIDTH, 44))
    return (backdrop() + sun(664, 72, 0.7) + mountain(330, 270, 190, lighter(PURPLE, 0.4))
            + cloud(220, 62, 0.55) + fields(250) + sleepers + rect(0, 366, WIDTH, 9, GREY)
            + line("M280 326H600", INK, 8) + noto("locomotive", 166, 236, 280)
            + wagon(410, BLUE, noto("elephant", 410, 216, 170))
            + wagon(610, ORANGE, noto("giraffe", 604, 196, 260))
            + tufts((80, 408), (330, 410), (600, 408)))


def savannah():
    acacia = (line("M0 0V-90L-36-140M0-80L40-140", BROWN, 13)
              + ellipse(0, -150, 100, 25, darker(GREEN, 0.05)) + ellipse(-6, -172, 62, 20, GREEN))
    return (backdrop("#FFC978", CREAM) + sun(384, 78, 0.8) + fields(232, "#EBD98A", "#DCCB6A")
            + place(acacia, 604, 250, 1.05) + standing("giraffe", 156, 396, 360, flip=True)
            + standing("zebra", 392, 380, 240) + ellipse(620, 376, 130, 40, SEA)
            + standing("flamingo", 654, 390, 150) + ripples((560, 374))
            + tufts((250, 400), (470, 404), (40, 380)))


def town():
    houses = "".join(town_house(left, 290, 116, height, lighter(colour, 0.2))
                     for left, height, colour in ((16, 180, ORANGE), (140, 130, TEAL),
                                                  (474, 130, PINK), (600, 190, PURPLE)))
    return (backdrop() + cloud(200, 52, 0.5) + sun(548, 56, 0.5) + houses
            + noto("helicopter", 368, 74, 150) + rect(0, 286, WIDTH, 22, SILVER)
            + rect(0, 308, WIDTH, 120, GREY)
            + line(f"M0 392H{WIDTH}", WHITE, 6, stroke_dasharray="36 30")
            + standing("fire-engine", 372, 378, 250) + standing("automobile", 122, 400, 180)
            + standing("bus", 620, 396, 190))


def beach():
    return (backdrop(lighter(SKY_BLUE, 0.6), CREAM) + sun(384, 72, 0.68)
            + waves(162, lighter(TEAL, 0.2), 14)
            + noto("sailboat", 126, 122, 180) + noto("dolphin", 596, 104, 150)
            + ripples((250, 196), (460, 192), (660, 222)) + ground(246, WHITE, 10)
            + ground(256, SAND, 10) + sandcastle(372, 388, 1.2)
            + standing("crab", 118, 396, 136) + standing("bucket", 590, 388, 112)
            + starfish(680, 376, PINK))


def garden():
    return (backdrop() + sun(654, 76, 0.75) + fields(270) + fence(0, WIDTH, 318)
            + standing("sunflower", 140, 392, 310) + noto("butterfly", 376, 110, 170, 14)
            + noto("honeybee", 560, 160, 100) + standing("snail", 366, 400, 180)
            + standing("tulip", 660, 392, 160) + standing("mushroom", 540, 402, 110)
            + noto("lady-beetle", 52, 384, 52, 50))


def fairy_tale():
    return (backdrop(lighter(SKY_BLUE, 0.3), lighter(PINK, 0.75)) + rainbow(372, 310, 270, 0.2)
            + hot_air_balloon(84, 82, 0.95, PURPLE) + sun(664, 72, 0.7) + fields(280)
            + path("M350 350L300 425H444L394 350Z", SAND) + standing("castle", 372, 366, 290)
            + standing("horse", 124, 400, 190, flip=True) + ellipse(624, 372, 110, 36, SEA)
            + noto("swan", 620, 322, 136) + flowers((258, 402, PINK), (486, 404, WHITE)))


def forest():
    apples = "".join(noto("red-apple", x, y, 36) for x, y in ((70, 122), (128, 62), (170, 130)))
    return (backdrop(lighter(TEAL, 0.6), CREAM) + cloud(470, 52, 0.5) + fields(226)
            + tree(118, 290, 1.4, GREEN) + apples + standing("evergreen-tree", 636, 274, 250)
            + noto("butterfly", 500, 130, 56, 20) + bush(520, 280, 0.9, darker(GREEN, 0.05))
            + standing("deer", 372, 396, 350) + standing("rabbit", 118, 402, 150, flip=True)
            + standing("hedgehog", 596, 404, 140) + standing("mushroom", 690, 384, 56)
            + flower(222, 398))


SCENES = (farm, reef, train, savannah, town, beach, garden, fairy_tale, forest)
