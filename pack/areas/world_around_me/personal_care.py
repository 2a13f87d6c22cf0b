"""Parts of the body and what cares for each. No thing here suits two of the parts."""

from kit.faces import cheek
from kit.palette import (BLUE, BROWN, GREY, INK, PINK, PURPLE, RED, SILVER, SKINS, SKY_BLUE, TEAL,
                         WHITE, YELLOW, darker, lighter)
from kit.pictures import Picture
from kit.svg import circle, ellipse, line, marked, noto, path, polar, rect, sparkle, turned
from kit.widgets import card

from .children import BROWN_HAIR, DARK_HAIR
from .pools import pool, symmetric

SIZE = 196


def teeth():
    mouth = path("M10 42Q64 54 118 42 114 100 64 100T10 42Z", darker(RED, 0.5))
    rows = "".join(rect(15 + 16.5 * i, 36, 15.5, 32 - 2.5 * abs(i - 2.5), WHITE, 5)
                   + rect(23 + 14 * i, 81 - 3 * abs(i - 2.5), 13, 26, WHITE, 4) for i in range(6))
    return (marked(mouth, rows)
            + line("M10 42Q64 54 118 42 114 100 64 100T10 42Z", lighter(RED, 0.3), 8)
            + sparkle(112, 22, 13, YELLOW))


def tousled_hair():
    strands = "M40 22Q28 8 16 14M64 14Q66 2 80 4M20 60Q6 56 4 68M108 58q14-4 16 10"
    mop = "M64 12Q112 12 110 66q12 18 2 32 8 18-10 24H26q-18-6-10-24-10-14 2-32Q16 12 64 12Z"
    fringe = "M34 76Q34 40 64 42T94 76Q74 70 66 54 56 72 34 76Z"
    wave = line("M54 22Q28 34 29 66q-7 16 0 28-5 10 0 18", lighter(BROWN_HAIR, 0.25), 2.5)
    return (line(strands, BROWN_HAIR, 3.5) + path(mop, BROWN_HAIR)
            + rect(56, 92, 16, 24, darker(SKINS[0], 0.1))
            + path("M36 124q2-16 28-14 26-2 28 14Z", TEAL) + circle(64, 74, 26, SKINS[0])
            + path(fringe, BROWN_HAIR) + symmetric(line("M50 79q4 4 8 0", INK, 2) + wave)
            + line("M59 89q5 5 10 0", darker(RED), 2) + noto("ribbon", 90, 30, 32, 25))


def comb():
    prongs = "".join(f"M{x} 56V84" for x in range(22, 110, 8))
    return turned(line(prongs, PURPLE, 4) + line("M12 52V84M116 52V84", PURPLE, 7)
                  + path("M8 58V52Q8 42 22 41 64 36 106 41 120 42 120 52V58Z", PURPLE)
                  + line("M22 47Q50 43 72 44", lighter(PURPLE), 3), -28, 64, 64)


def eyes():
    white = path("M17 76Q18 54 36 54T55 76Q36 85 17 76Z", WHITE)
    eye = (marked(white, circle(38, 68, 14, darker(BROWN)), circle(38, 68, 8, INK))
           + line("M17 74Q18 54 36 54T55 74M20 62l-7-4M27 56l-5-6", DARK_HAIR, 3)
           + line("M20 43Q34 32 50 37", DARK_HAIR, 4) + cheek(26, 91, 8))
    return (rect(2, 22, 124, 82, SKINS[1], 38) + symmetric(eye)
            + circle(43, 63, 3.6, WHITE) + circle(95, 63, 3.6, WHITE))


def runny_nose():
    return noto("nose-medium-light-skin-tone", 64, 54, 104) + noto("droplet", 82, 112, 28)


def tissues():
    return (path("M12 70L26 56H102L116 70Z", lighter(TEAL)) + ellipse(64, 63, 26, 4, darker(TEAL))
            + path("M46 64Q44 40 28 26 50 28 62 10 76 28 100 24 84 42 82 64Z", WHITE,
                   stroke=SILVER, stroke_width=2.5) + line("M58 58L54 38M70 58L74 40", SILVER, 2)
            + rect(12, 69, 104, 46, TEAL, 5)
            + "".join(noto("blossom", x, 92, 24) for x in (33, 64, 95)))


def earmuffs():
    fluff = "".join(circle(*polar(28, 86, 17, angle), 8, PINK) for angle in range(0, 360, 36))
    return (line("M26 76C14 0 114 0 102 76", PURPLE, 9)
            + symmetric(fluff + circle(28, 86, 18, PINK) + circle(27, 85, 12, lighter(PINK))))


def muddy_hands():
    mud = "".join(ellipse(x, y, radius, radius * 0.8, darker(BROWN, 0.1), opacity=0.85)
                  for x, y, radius in ((32, 78, 7), (42, 86, 4), (24, 68, 3), (36, 50, 3)))
    return symmetric(noto("raised-hand-medium-light-skin-tone", 33, 64, 84, flip=True) + mud)


def grazed_knee():
    return marked(
        circle(64, 64, 62, lighter(YELLOW, 0.55)),
        line("M10 52L80 50", SKINS[1], 44) + line("M84 52Q80 90 66 130", SKINS[1], 36)
        + path("M0 22H40L44 80H0Z", BLUE) + line("M40 24L44 78", lighter(BLUE), 7)
        + ellipse(87, 47, 12, 11, lighter(RED, 0.45))
        + line("M81 43l8-3M81 49l13-5M85 53l8-3", RED, 2.2)
        + line("M102 28l4-4M109 39l6-2M90 22l1-6", GREY, 3))


def plaster():
    strip = "#F0B375"
    holes = "".join(circle(x, y, 2, darker(strip)) for x in (14, 24, 34) for y in (56, 64, 72))
    return turned(rect(0, 42, 128, 44, strip, 22) + symmetric(holes)
                  + rect(44, 47, 40, 34, lighter(strip, 0.7), 5)
                  + noto("red-heart", 64, 65, 22), -38, 64, 64)


PAIRS = (
    (teeth, "toothbrush"), (tousled_hair, comb), (eyes, "glasses"), (runny_nose, tissues),
    ("ear-medium-dark-skin-tone", earmuffs), (muddy_hands, "soap"),
    ("foot-medium-skin-tone", "socks"), (grazed_knee, plaster),
)


def files():
    parts, things = zip(*PAIRS)
    yield from pool("body_obj_{}_1.png", parts, SIZE)
    yield from pool("body_obj_{}.png", things, SIZE)
    yield "body_frame.png", Picture(270, 248, card(270, 248, BLUE, face=lighter(SKY_BLUE, 0.88)))
