"""The nine six-piece jigsaws, 735 by 425. Each sixth has something to know it by."""

from kit.palette import (BLUE, BROWN, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SILVER,
                         SKY_BLUE, TEAL, WHITE, YELLOW, darker, lighter)
from kit.scenery import bush, cloud, sun, tree
from kit.svg import circle, clipped, ellipse, line, noto, path, place, polygon, rect, star

from .jigsaw_scenery import (SAND, SEA, WIDTH, bubbles, fence, fields, flowers, ground, mountain,
                             rainbow, ripples, seaweed, sky, standing, starfish, tufts, waves)


def hot_air_balloon(x, y, scale, colour):
    envelope = path("M-14 56C-22 36-48 24-48-8a48 48 0 0 1 96 0C48 24 22 36 14 56Z", colour)
    return place(line("M-12 54L-9 72M12 54L9 72", INK, 2) + rect(-13, 70, 26, 19, BROWN, 4)
                 + envelope + clipped(ellipse(0, 0, 30, 62, CREAM) + ellipse(0, 0, 11, 62, colour),
                                      envelope), x, y, scale)


def farm():
    barn = (polygon([(-85, 0), (-85, -110), (-56, -164), (0, -190), (56, -164), (85, -110),
                     (85, 0)], RED)
            + line("M-94-104L-60-168 0-196 60-168 94-104", darker(BROWN), 13)
            + rect(-42, -84, 84, 82, darker(RED)) + circle(0, -134, 19, YELLOW, stroke=WHITE,
                                                           stroke_width=6)
            + line("M-42-3V-84H42V-3ZL42-84M-42-84L42-3", WHITE, 6))
    return (sky() + sun(84, 78, 0.75) + cloud(350, 62, 0.7) + fields(215) + fence(0, 520, 262)
            + place(barn, 610, 256, 1.08) + standing("rooster", 170, 206, 96, flip=True)
            + standing("cow", 372, 384, 290) + standing("pig", 116, 404, 160, flip=True)
            + standing("ewe", 634, 404, 150) + standing("baby-chick", 524, 406, 50))


def reef():
    return (sky(lighter(SEA, 0.45), darker(SEA, 0.1)) + ground(366, SAND) + seaweed(220, 372, 130)
            + seaweed(684, 380, 200, TEAL) + noto("coral", 100, 322, 170)
            + noto("turtle", 124, 104, 180, -10, flip=True) + noto("octopus", 372, 206, 290)
            + noto("tropical-fish", 610, 92, 130) + noto("blowfish", 586, 216, 84)
            + noto("treasure-chest", 590, 342, 130) + starfish(400, 384, PINK)
            + bubbles((268, 62, 13), (294, 34, 8), (512, 66, 10), (496, 36, 7), (56, 212, 9)))


def train():
    def wagon(x, colour, passenger):
        wheels = "".join(circle(x + dx, 346, 22, INK) + circle(x + dx, 346, 11, YELLOW)
                         for dx in (-46, 46))
        return (passenger + rect(x - 82, 258, 164, 80, colour, 12)
                + rect(x - 88, 250, 176, 18, darker(colour), 9)
                + star(x, 298, 16, WHITE, rounding=2) + wheels)

    sleepers = "".join(rect(x, 372, 26, 14, BROWN, 3) for x in range(4, WIDTH, 44))
    return (sky() + sun(664, 72, 0.7) + mountain(330, 270, 190, lighter(PURPLE, 0.4))
            + cloud(220, 62, 0.55) + fields(250) + sleepers + rect(0, 366, WIDTH, 9, GREY)
            + line("M280 326H600", INK, 8) + noto("locomotive", 166, 236, 280)
            + wagon(410, BLUE, noto("elephant", 410, 216, 170))
            + wagon(610, ORANGE, noto("giraffe", 604, 196, 260))
            + tufts((80, 408), (330, 410), (600, 408)))


def savannah():
    acacia = (line("M0 0V-90L-36-140M0-80L40-140", BROWN, 13)
              + ellipse(0, -150, 100, 25, darker(GREEN, 0.05)) + ellipse(-6, -172, 62, 20, GREEN))
    return (sky("#FFC978", CREAM) + sun(384, 78, 0.8) + fields(232, "#EBD98A", "#DCCB6A")
            + place(acacia, 604, 250, 1.05) + standing("giraffe", 156, 396, 360, flip=True)
            + standing("zebra", 392, 380, 240) + ellipse(620, 376, 130, 40, SEA)
            + standing("flamingo", 654, 390, 150) + ripples((560, 374))
            + tufts((250, 400), (470, 404), (40, 380)))


def town():
    def house(x, height, colour):
        top = 290 - height
        windows = "".join(rect(x + dx, y, 28, 32, CREAM, 5)
                          for dx in (18, 70) for y in range(top + 18, 250, 50))
        return (rect(x, top, 116, height, lighter(colour, 0.3)) + windows
                + polygon([(x - 4, top), (x + 58, top - 44), (x + 120, top)], darker(colour), 3))

    houses = "".join(house(*each) for each in ((16, 180, ORANGE), (140, 130, TEAL),
                                               (474, 130, PINK), (600, 190, PURPLE)))
    return (sky() + cloud(200, 52, 0.5) + sun(548, 56, 0.5) + houses
            + noto("helicopter", 368, 74, 150) + rect(0, 286, WIDTH, 22, SILVER)
            + rect(0, 308, WIDTH, 120, GREY)
            + line(f"M0 392H{WIDTH}", WHITE, 6, stroke_dasharray="36 30")
            + standing("fire-engine", 372, 378, 250) + standing("automobile", 122, 400, 180)
            + standing("bus", 620, 396, 190))


def beach():
    def tower(x, width, height):
        teeth = "".join(rect(x - width / 2 + i * width * 0.38, -height - 13, width * 0.24, 16,
                             "#E5B45E", 2) for i in range(3))
        return rect(x - width / 2, -height, width, height, "#E5B45E") + teeth

    sandcastle = (line("M0-120V-176", BROWN, 4) + polygon([(2, -176), (40, -163), (2, -150)], RED)
                  + tower(0, 66, 116) + rect(-70, -56, 140, 56, "#EDC373") + tower(-74, 50, 80)
                  + tower(74, 50, 80) + path("M-18 0V-24a18 18 0 0 1 36 0V0Z", BROWN)
                  + "".join(rect(x - 6, y, 12, 20, BROWN, 6)
                            for x, y in ((-74, -62), (0, -98), (74, -62))))
    return (sky(lighter(SKY_BLUE, 0.6), CREAM) + sun(384, 72, 0.68)
            + waves(156, lighter(TEAL, 0.2))
            + noto("sailboat", 126, 122, 180) + noto("dolphin", 596, 104, 150)
            + ripples((250, 196), (460, 192), (660, 222)) + ground(246, WHITE, 10)
            + ground(256, SAND, 10) + place(sandcastle, 372, 388, 1.2)
            + standing("crab", 118, 396, 136) + standing("bucket", 590, 388, 112)
            + starfish(680, 376, PINK))


def garden():
    return (sky() + sun(654, 76, 0.75) + fields(270) + fence(0, WIDTH, 318)
            + standing("sunflower", 140, 392, 310) + noto("butterfly", 376, 110, 170, 14)
            + noto("honeybee", 560, 160, 100) + standing("snail", 366, 400, 180)
            + standing("tulip", 660, 392, 160) + standing("mushroom", 540, 402, 110)
            + noto("lady-beetle", 52, 384, 52, 50))


def fairy_tale():
    return (sky(lighter(SKY_BLUE, 0.3), lighter(PINK, 0.75)) + rainbow(372, 310, 270)
            + hot_air_balloon(84, 82, 0.95, PURPLE) + sun(664, 72, 0.7) + fields(280)
            + path("M350 350L300 425H444L394 350Z", SAND) + standing("castle", 372, 366, 290)
            + standing("horse", 124, 400, 190, flip=True) + ellipse(624, 372, 110, 36, SEA)
            + noto("swan", 620, 322, 136) + flowers((258, 402), (486, 404)))


def forest():
    apples = "".join(noto("red-apple", x, y, 36) for x, y in ((70, 122), (128, 62), (170, 130)))
    return (sky(lighter(TEAL, 0.6), CREAM) + cloud(470, 52, 0.5) + fields(226)
            + tree(118, 290, 1.4, GREEN) + apples + standing("evergreen-tree", 636, 274, 250)
            + noto("butterfly", 500, 130, 56, 20) + bush(520, 280, 0.9, darker(GREEN, 0.05))
            + standing("deer", 372, 396, 350) + standing("rabbit", 118, 402, 150, flip=True)
            + standing("hedgehog", 596, 404, 140) + standing("mushroom", 690, 384, 56)
            + flowers((222, 398)))


SCENES = (farm, reef, train, savannah, town, beach, garden, fairy_tale, forest)
