"""The twelve four-piece jigsaws, 608 by 425. Each quarter has something to know it by."""

from kit.palette import (BLUE, BROWN, CREAM, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RAINBOW,
                         RED, SAND, SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, darker, lighter)
from kit.rooms import room, rug, striped_paper, window
from kit.scenery import bush, cloud, fence, flower, snowfall, sun, tufts
from kit.svg import circle, ellipse, line, noto, path, place, polygon, rect
from kit.things import balloon
from kit.water import bubbles, bulrush, ripples, seaweed, starfish, waves

from .props import SEA, backdrop, fields, ground, standing, stars


def puppy():
    kennel = (polygon([(-62, 0), (-62, -92), (0, -146), (62, -92), (62, 0)], YELLOW)
              + path("M-32 0V-48a32 32 0 0 1 64 0V0Z", darker(BROWN, 0.4))
              + line("M-76-84L0-150 76-84", RED, 18) + noto("bone", 0, -102, 38, 45))
    return (backdrop() + sun(88, 84, 0.8) + cloud(500, 66, 0.7) + fields(250) + fence(0, 620, 300)
            + place(kennel, 498, 330, 1.1) + standing("dog", 270, 392, 310)
            + standing("soccer-ball", 82, 392, 86) + noto("bone", 480, 376, 70, 30)
            + flower(566, 402))


def fish():
    return (backdrop(lighter(SEA, 0.45), darker(SEA, 0.08)) + ground(372, SAND)
            + seaweed(56, 380, 1.5) + noto("coral", 522, 336, 150)
            + noto("tropical-fish", 300, 196, 310) + noto("jellyfish", 528, 92, 110)
            + noto("crab", 150, 362, 90) + starfish(388, 384)
            + bubbles((116, 168, 10), (94, 122, 15), (124, 70, 21), (62, 56, 9)))


def kitten():
    return (room(lighter(SKY_BLUE, 0.68), 300, striped_paper(), WOOD) + window(46, 54, 130, 120)
            + noto("framed-picture", 520, 88, 104) + standing("potted-plant", 540, 326, 130)
            + rug(300, 366, 240, 42, TEAL, lighter(TEAL))
            + standing("cat", 330, 384, 320) + standing("yarn", 112, 384, 112))


def rocket():
    return (backdrop(NIGHT, darker(PURPLE, 0.3)) + stars(5) + noto("ringed-planet", 112, 96, 170)
            + noto("globe-showing-americas", 510, 334, 140) + noto("crescent-moon", 540, 80, 84)
            + noto("flying-saucer", 82, 300, 100, -12) + noto("rocket", 306, 212, 320))


def elephant():
    spray = "".join(noto("droplet", x, y, 30, degrees) for x, y, degrees in
                    ((112, 262, 130), (86, 290, 90), (122, 226, 160)))
    return (backdrop("#FFD98A", CREAM) + sun(90, 86, 0.85) + fields(262, "#D9E38C", "#C3D96E")
            + standing("palm-tree", 522, 318, 250) + ellipse(100, 376, 130, 42, SEA)
            + ripples((40, 372), (120, 388)) + standing("elephant", 310, 396, 330) + spray
            + noto("hibiscus", 540, 372, 60) + tufts((480, 396)))


def duck_pond():
    reeds = "".join(bulrush(x, 300, height, 1.6)
                    for x, height in ((512, 116), (544, 138), (574, 106)))
    return (backdrop() + cloud(110, 62, 0.7) + fields(170) + reeds + ground(268, SEA, 8)
            + noto("butterfly", 84, 150, 76, -20) + noto("duck", 286, 240, 350)
            + noto("baby-chick", 500, 310, 110) + waves(326, SEA, 12)
            + ripples((200, 346), (290, 348), (480, 350))
            + ellipse(92, 372, 66, 20, GREEN) + noto("lotus", 92, 338, 96) + ripples((370, 392)))


def dinosaur():
    return (backdrop("#FFC9B0", CREAM) + sun(534, 68, 0.62) + noto("volcano", 440, 196, 190)
            + fields(268) + standing("palm-tree", 76, 300, 130)
            + standing("sauropod", 290, 400, 370) + standing("nest-with-eggs", 532, 404, 96)
            + noto("herb", 64, 372, 70))


def snowman():
    return (backdrop("#6FB4EE", "#CBE8FB") + snowfall(620, 330, 64)
            + fields(268, "#DCEEFB", WHITE) + noto("snowflake", 524, 76, 84)
            + standing("evergreen-tree", 92, 312, 220)
            + standing("snowman-without-snow", 304, 396, 360) + standing("penguin", 510, 392, 170)
            + noto("sled", 104, 360, 110))


def monkey():
    vines = "".join(line(f"M{x} 0q-18 {drop / 2} 0 {drop}", GREEN, 6)
                    + "".join(ellipse(x - 8 + 13 * (-1) ** i, y, 13, 7, darker(LIME, 0.1))
                              for i, y in enumerate(range(30, drop, 24)))
                    for x, drop in ((50, 170), (130, 110), (470, 80)))
    return (backdrop(lighter(TEAL, 0.55), lighter(LIME, 0.7))
            + bush(110, 330, 2) + bush(520, 330, 1.7)
            + ground(322, darker(LIME, 0.08)) + vines + line("M620 186Q540 176 476 192", BROWN, 13)
            + noto("parrot", 536, 124, 130) + standing("monkey", 296, 394, 330)
            + noto("banana", 90, 340, 116) + standing("pineapple", 532, 400, 124))


def whale():
    return (backdrop() + sun(84, 80, 0.8) + cloud(440, 56, 0.55) + ground(232, SAND, 0)
            + noto("lighthouse", 526, 146, 190) + waves(222, lighter(SEA, 0.25), 14)
            + waves(296, SEA, 14, 35) + noto("spouting-whale", 256, 194, 350)
            + waves(350, darker(SEA, 0.1), 14) + noto("tropical-fish", 520, 372, 76)
            + noto("ring-buoy", 62, 344, 76) + ripples((190, 384), (350, 390)))


def owl():
    leaves = "".join(place(ellipse(24, 0, 24, 11, GREEN), x, y, degrees=degrees) for x, y, degrees
                     in ((470, 356, -50), (500, 356, 40), (540, 348, -20)))
    hollow = ellipse(44, 190, 26, 38, darker(BROWN, 0.55)) + "".join(
        circle(x, 186, 7, WHITE) + circle(x + 1, 186, 3.5, INK) for x in (35, 53))
    crown = "".join(circle(x, y, 46, darker(GREEN, shade)) for x, y, shade in
                    ((160, 14, 0.2), (104, 56, 0.2), (34, 72, 0.2), (84, 14, 0.05), (20, 26, 0.05)))
    return (backdrop(NIGHT, BLUE) + stars(4) + noto("crescent-moon", 516, 100, 130)
            + ground(386, darker(TEAL, 0.45)) + rect(0, 0, 88, 425, BROWN) + hollow
            + path("M80 340Q300 366 544 342v14Q300 396 80 390Z", BROWN) + leaves
            + crown + noto("owl", 304, 214, 320))


def birthday():
    flags = "".join(polygon([(x, 10), (x + 44, 10), (x + 22, 56)], RAINBOW[i % 8], 2)
                    for i, x in enumerate(range(14, 600, 54)))
    balloons = "".join(line(f"M{x} {y}Q{x - 10} {y + 110} 520 320", INK, 2, opacity=0.5)
                       + balloon(x, y, colour, 0.41)
                       for x, y, colour in ((484, 128, BLUE), (552, 116, RED), (526, 184, ORANGE)))
    return (room(lighter(TEAL, 0.6), 320, striped_paper(), lighter(PINK, 0.3)) + flags + balloons
            + standing("teddy-bear", 94, 384, 180) + ellipse(310, 372, 152, 26, WHITE)
            + noto("birthday-cake", 310, 232, 310) + standing("wrapped-gift", 522, 400, 126))


SCENES = (puppy, fish, kitten, rocket, elephant, duck_pond, dinosaur, snowman, monkey, whale, owl,
          birthday)
