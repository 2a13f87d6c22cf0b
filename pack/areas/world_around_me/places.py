"""The backgrounds: a village, a playroom, a classroom, a bathroom, a street, and all weathers."""

from kit.palette import (BLUE, CREAM, GRASS, GREEN, ORANGE, PINK, PURPLE, RAINBOW, RED, SILVER, SKY,
                         SKY_BLUE, TEAL, WHITE, YELLOW, darker, lighter)
from kit.pictures import HEIGHT, WIDTH, background
from kit.rooms import room, rug, starry_paper, window
from kit.scenery import cloud, flowers, hill, meadow, rainbow, sky, snowfall, sun, tree, tufts
from kit.svg import circle, ellipse, gradient, group, line, noto, path, place, polygon, rect
from kit.water import bubbles


def house(x, y, colour, scale=1):
    panes = "".join(rect(left, top, 26, 30, WHITE, 4)
                    for left, top in ((-42, -130), (16, -130), (16, -70)))
    return place(rect(-60, -150, 120, 150, lighter(colour, 0.6))
                 + polygon([(-68, -150), (0, -205), (68, -150)], lighter(colour, 0.25), 4)
                 + rect(-44, -70, 34, 70, lighter(colour, 0.25), 4) + panes, x, y, scale)


def village():
    return background(
        sky(), rainbow(568, 330, 300, 0.5), sun(1050, 72, 0.85),
        cloud(240, 76, 0.7), cloud(880, 84, 0.55),
        hill(330, lighter(GRASS, 0.4), -24), hill(420, GRASS, 22), tree(16, 400, 0.8),
        house(1112, 372, RED, 0.5),
        flowers(*((x, 628, colour) for x, colour in zip(range(36, WIDTH, 268), RAINBOW[::-1]))),
        tufts(*((x, 616) for x in range(170, WIDTH, 270))))


def playroom():
    """The rug is deep, since on a tall screen the figure stands further back: its feet land near
    the rug's front at 16:9 and near its back at 4:3, and on its middle in both."""
    return background(
        room(lighter(SKY_BLUE, 0.7), 412, starry_paper()),
        rug(568, 520, 300, 96, lighter(PINK, 0.5), lighter(YELLOW, 0.6)),
        group(noto("teddy-bear", 358, 396, 96), noto("potted-plant", 786, 376, 120), opacity=0.6))


def classroom():
    return background(room(lighter(TEAL, 0.72), 470), window(22, 130, 190, 170))


def bathroom():
    grout = ("".join(f"M{x} 80V540" for x in range(28, WIDTH, 90))
             + "".join(f"M0 {y}H{WIDTH}" for y in range(80, 540, 92)))
    foam = "".join(circle(x, 500 - x % 3 * 7, 24, WHITE) for x in range(462, 690, 31))
    tub = (line("M476 590l-8 16M660 590l8 16", lighter(YELLOW, 0.2), 12)
           + path("M436 510H700Q700 594 630 594H506Q436 594 436 510Z", lighter(PINK, 0.55))
           + rect(426, 502, 284, 18, lighter(PINK, 0.3), 9))
    return background(
        rect(0, 0, WIDTH, HEIGHT, lighter(TEAL, 0.85)),
        rect(0, 80, WIDTH, 460, lighter(TEAL, 0.72)),
        line(grout, WHITE, 3, opacity=0.7), rect(0, 540, WIDTH, 100, lighter(BLUE, 0.7)), foam, tub,
        bubbles((470, 380, 16), (660, 330, 22), (560, 300, 12), (60, 260, 20), (88, 330, 12),
                (1070, 200, 24), (1046, 280, 12), (1090, 420, 16)))


def street():
    colours = (PINK, ORANGE, BLUE, PURPLE, TEAL, RED, GREEN)
    return background(
        meadow(400), cloud(220, 70, 0.7), cloud(900, 90, 0.6),
        *(house(50 + 178 * index, 470, colour, 1.1) for index, colour in enumerate(colours)),
        rect(0, 468, WIDTH, 110, CREAM), rect(0, 578, WIDTH, 62, SILVER),
        line(f"M0 578H{WIDTH}", darker(SILVER, 0.1), 6),
        line(f"M20 618H{WIDTH}", WHITE, 6, stroke_dasharray="50 44"))


def all_weathers():
    """Rain on the left, sun and snow on the right."""
    rain = "".join(f"M{x + y % 3 * 9} {y}l-6 20" for x in range(14, 300, 44)
                   for y in range(220, 500, 56))
    snow = place(snowfall(WIDTH - 850, 300, 50), 850, 200)
    return background(
        gradient(lambda fill: rect(0, 0, WIDTH, HEIGHT, fill), "#C3D3E3", SKY, direction="right"),
        hill(520, GRASS, 16), path(f"M568 {HEIGHT}Q760 480 {WIDTH} 500V{HEIGHT}Z", WHITE),
        line(rain, lighter(BLUE, 0.35), 4), cloud(84, 180, 0.9, "#9FB3C8", 1), snow,
        ellipse(84, 590, 66, 16, lighter(SKY_BLUE, 0.3)), noto("duck", 84, 560, 76, flip=True),
        sun(1054, 84, 0.9), noto("snowman-without-snow", 1054, 500, 140))


def files():
    yield "aroundme_bg.png", village()
    yield "Bodybg.png", playroom()
    yield "ga_bg_1.png", classroom()
    yield "body_bg.png", bathroom()
    yield "helper_bg.png", street()
    yield "monsoon_bg.png", all_weathers()
