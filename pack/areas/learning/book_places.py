"""The alphabet book's four backgrounds. The page's text fills them, so things keep to the edges.

None shows anything that has a page of its own.
"""

import random

from kit.palette import (BLUE, BROWN, CREAM, FAR_GRASS, GRASS, GREEN, ORANGE, PINK, PURPLE, RED,
                         SKY, SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, lighter, mix)
from kit.pictures import background
from kit.scenery import WIDTH, bush, cloud, flower, hill, sky, tree, tuft
from kit.svg import circle, ellipse, line, noto, path, place, polygon, rect
from kit.widgets import board


def picture_frame(colour):
    """The page's picture jumps into it."""
    return place(board(340, 330, lighter(SKY, 0.42), lighter(colour, 0.3), rim=13), 655, 32)


def garden():
    fence = rect(770, 536, 300, 8, WHITE) + "".join(
        polygon([(x, 580), (x, 526), (x + 8, 516), (x + 16, 526), (x + 16, 580)], WHITE, 1.5)
        for x in range(780, 1060, 32))
    flowers = ((40, 626, PINK), (150, 612, WHITE), (300, 630, ORANGE), (520, 616, PURPLE),
               (700, 630, WHITE), (900, 622, PINK), (1090, 628, ORANGE))
    return (sky(lighter(SKY, 0.2), WHITE), cloud(520, 90, 0.7), cloud(80, 180, 0.5),
            hill(548, FAR_GRASS, -18), fence, hill(584, GRASS, 14), tree(84, 590, 0.8),
            bush(170, 584, 0.55), bush(1092, 590, 0.75), noto("butterfly", 470, 186, 40, -16),
            *(flower(x, y, 0.8, colour) for x, y, colour in flowers),
            *(tuft(x, y) for x, y in ((230, 610), (410, 620), (610, 612), (800, 618), (990, 616))))


def sandcastle(x, y):
    sand = mix(WOOD, YELLOW, 0.3)

    def tower(left, top, width):
        merlons = "".join(rect(left + step * (width - 9) / 2, top - 8, 9, 10, sand, 2)
                          for step in range(3))
        return rect(left, top, width, -top, sand, 2) + merlons

    return place(line("M0-76V-108", BROWN, 2.5) + polygon([(2, -108), (22, -101), (2, -94)], RED, 1)
                 + rect(-40, -32, 80, 32, lighter(sand, 0.2)) + tower(-58, -50, 33)
                 + tower(25, -50, 33) + tower(-18, -72, 36)
                 + path("M-9 0V-16a9 9 0 0 1 18 0V0Z", lighter(BROWN, 0.25)), x, y)


def seaside():
    ripples = "".join(f"M{x} {y}q9-7 18 0t18 0" for x, y in (
        (230, 540), (420, 548), (600, 536), (800, 545), (1010, 534)))
    return (sky(lighter(TEAL, 0.68), CREAM), cloud(540, 110, 0.6), cloud(1080, 170, 0.45),
            line("M440 60q10-10 20 0q10-10 20 0M96 170q8-8 16 0q8-8 16 0", lighter(BLUE, 0.3), 3),
            rect(0, 516, WIDTH, 124, lighter(SKY_BLUE, 0.35)), line(ripples, WHITE, 3),
            hill(570, WHITE, 10), hill(578, lighter(YELLOW, 0.58), 11), sandcastle(110, 606),
            noto("spiral-shell", 420, 608, 34, 20), noto("crab", 760, 602, 50),
            noto("spiral-shell", 1050, 606, 28, -30, flip=True))


def orchard():
    leaves = ((470, 70, 30), (590, 170, -40), (110, 190, 70), (1060, 180, -20), (330, 610, 100),
              (640, 604, -70), (900, 614, 40))
    return (sky(lighter(ORANGE, 0.7), lighter(YELLOW, 0.9)), cloud(540, 110, 0.55),
            hill(552, lighter(YELLOW, 0.5), 16), hill(590, mix(GRASS, YELLOW, 0.4), -12),
            tree(70, 606, 0.85, lighter(ORANGE, 0.25)), tree(176, 604, 0.5, lighter(RED, 0.35)),
            bush(1076, 592, 0.8, lighter(ORANGE, 0.35)), noto("hedgehog", 490, 590, 58),
            noto("mushroom", 1000, 590, 36),
            *(noto("maple-leaf", x, y, 26, degrees) for x, y, degrees in leaves))


def fir(x, y, scale):
    needles = lighter(mix(GREEN, TEAL, 0.5), 0.3)
    tiers = "".join(polygon([(0, -foot - 56), (half, -foot), (-half, -foot)], needles, 4)
                    for foot, half in ((20, 50), (54, 39), (86, 27)))
    return place(rect(-8, -20, 16, 20, lighter(BROWN, 0.25)) + tiers
                 + path("M0-147L17-113Q8-106 0-114Q-8-106-17-113Z", WHITE), x, y, scale)


def snowfield():
    scatter = random.Random(4).uniform
    flakes = "".join(circle(x + scatter(0, 100), y + scatter(0, 100), scatter(3, 5.5), WHITE)
                     for x in range(10, WIDTH - 100, 126) for y in range(10, 500, 124))
    return (sky(lighter(PURPLE, 0.68), lighter(SKY, 0.55)), flakes,
            hill(548, lighter(SKY, 0.8), -18), fir(1090, 580, 0.7), fir(1020, 574, 0.45),
            hill(586, WHITE, 14), fir(66, 600, 1.1), fir(160, 590, 0.65),
            ellipse(450, 616, 44, 7, lighter(SKY, 0.4)),
            noto("snowman-without-snow", 450, 570, 96))


def files():
    places = ((garden, ORANGE), (seaside, PINK), (orchard, GREEN), (snowfield, BLUE))
    for number, (scene, frame) in enumerate(places, 1):
        yield f"BG_{number}.png", background(*scene(), picture_frame(frame))
