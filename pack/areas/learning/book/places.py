"""The alphabet book's four backgrounds. The page's text fills them, so things keep to the edges.

None shows anything that has a page of its own.
"""

from kit.palette import (BLUE, CREAM, FAR_GRASS, GRASS, GREEN, ORANGE, PINK, PURPLE, RED, SKY, TEAL,
                         WHITE, YELLOW, lighter, mix)
from kit.pictures import WIDTH, background
from kit.scenery import bush, cloud, fence, fir, flowers, hill, sky, snowfall, tree, tufts
from kit.svg import ellipse, line, noto, place
from kit.water import ripples, sandcastle, shore
from kit.widgets import board


def picture_frame(colour):
    """The page's picture jumps into it."""
    return place(board(340, 330, lighter(SKY, 0.42), lighter(colour, 0.3), rim=13).body,
                 655, 32)


def garden():
    beds = ((40, 626, PINK), (150, 612, WHITE), (300, 630, ORANGE), (520, 616, PURPLE),
            (700, 630, WHITE), (900, 622, PINK), (1090, 628, ORANGE))
    return (sky(lighter(SKY, 0.2), WHITE), cloud(520, 90, 0.7), cloud(80, 180, 0.5),
            hill(548, FAR_GRASS, -18), fence(778, 1070, 580), hill(584, GRASS, 14),
            tree(84, 590, 0.8), bush(170, 584, 0.55), bush(1092, 590, 0.75),
            noto("butterfly", 470, 186, 40, -16), flowers(*beds, scale=0.8),
            tufts((230, 610), (410, 620), (610, 612), (800, 618), (990, 616)))


def seaside():
    return (sky(lighter(TEAL, 0.68), CREAM), cloud(540, 110, 0.6), cloud(1080, 170, 0.45),
            line("M440 60q10-10 20 0q10-10 20 0M96 170q8-8 16 0q8-8 16 0", lighter(BLUE, 0.3), 3),
            shore(516, 569), ripples((230, 536), (420, 544), (600, 534), (800, 542), (1010, 532)),
            sandcastle(110, 606, 0.6),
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


def snowfield():
    def firs(*places):
        needles = lighter(mix(GREEN, TEAL, 0.5), 0.3)
        return "".join(fir(*each, needles, snowy=True) for each in places)

    return (sky(lighter(PURPLE, 0.68), lighter(SKY, 0.55)), snowfall(WIDTH, 520, 124),
            hill(548, lighter(SKY, 0.8), -18), firs((1090, 580, 0.7), (1020, 574, 0.45)),
            hill(586, WHITE, 14), firs((66, 600, 1.1), (160, 590, 0.65)),
            ellipse(450, 616, 44, 7, lighter(SKY, 0.4)),
            noto("snowman-without-snow", 450, 570, 96))


def files():
    places = ((garden, ORANGE), (seaside, PINK), (orchard, GREEN), (snowfield, BLUE))
    for number, (scene, frame) in enumerate(places, 1):
        yield f"BG_{number}.png", background(*scene(), picture_frame(frame))
