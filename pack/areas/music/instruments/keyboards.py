"""The xylophone and the piano."""

from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RAINBOW, RED, SILVER,
                         SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, darker, lighter)
from kit.pictures import Drawing
from kit.svg import circle, line, noto, path, place, polygon, rect, star
from kit.things import quaver

from .shapes import file_of, knob

# From right to left. Bars that play the same note have the same colour.
BARS = tuple(zip((900, 785, 670, 555, 445, 333, 220, 110),
                 (ORANGE, RED, PURPLE, SKY_BLUE, GREEN, YELLOW, ORANGE, RED), range(252, 400, 20)))

KEYS = {"blue": BLUE, "green": GREEN, "orange": ORANGE, "pink": PINK, "purple": PURPLE, "red": RED,
        "skyblue": SKY_BLUE, "yellow": YELLOW}
KEY_XS = range(112, 869, 108)
# Each icon shows what its tune is about.
ICONS = (("bell", 768, 345), ("ewe", 862, 335), ("sailboat", 150, 345))
CASE = "#4A4488"


def bar(x, colour, length, struck):
    top = 220 - length / 2
    face = lighter(colour, 0.45) if struck else colour
    sunk = 6 if struck else 0
    nails = "".join(circle(x, y, 11, darker(colour)) + circle(x, y - 1, 8.5, lighter(SILVER))
                    for y in (top + 44, top + length - 52))
    return (rect(x - 49, top + 10, 98, length - 12, darker(colour), 28)
            + place(rect(x - 49, top + 2, 98, length - 14, face, 28) + nails
                    + line(f"M{x - 33} {top + 80}V{top + 34}q0-12 10-16", WHITE, 7, opacity=0.5)
                    + star(x, 216, 30 if struck else 17, WHITE, rounding=3,
                           opacity=1 if struck else 0.55), 0, sunk))


def xylophone_frame():
    corners = [(46, 78), (966, 140), (966, 292), (46, 354)]
    inside = [(62, 100), (950, 160), (950, 272), (62, 332)]
    return (place(polygon(corners, darker(WOOD), 36), 0, 10) + polygon(corners, WOOD, 36)
            + polygon(inside, darker(WOOD, 0.45), 18))


def xylophone(struck=False):
    bars = {number: bar(*look, struck) for number, look in enumerate(BARS, 1)}
    return Drawing(1010, 440, {"frame": xylophone_frame(), **bars})


def piano_key(x, colour, pressed):
    length = 214 if pressed else 198
    face = lighter(colour, 0.5) if pressed else colour
    return (rect(x - 51, 120, 102, 236, darker(colour), 16)
            + rect(x - 51, 120, 102, length + 17, face, 16)
            + circle(x, length + 96, 25, WHITE, opacity=0.9)
            + quaver(x, length + 96, 0.7, darker(colour, 0.1)))


def piano_case():
    feet = "".join(rect(x, 390, 70, 40, darker(CASE, 0.4), 14) for x in (70, 840))
    return (feet + rect(14, 70, 952, 338, darker(CASE, 0.35), 40) + rect(14, 60, 952, 334, CASE, 40)
            + rect(50, 130, 880, 234, darker(INK, 0.6), 18)
            + line("M70 379H910", GOLD, 4))


def piano_lid():
    black_keys = "".join(rect(x + 36, 130, 36, 104, darker(INK, 0.6), 9)
                         + rect(x + 41, 130, 26, 92, INK, 6)
                         for x in (KEY_XS[i] for i in (0, 1, 3, 4, 5)))
    staff = "".join(line(f"M352 {y}H628", SILVER, 2) for y in range(56, 113, 14))
    melody = "".join(quaver(382 + 43 * i, 92 - 4 * step, 0.75, colour)
                     for i, (step, colour) in enumerate(zip((0, 2, 4, 3, 1, 4), RAINBOW[::-1])))
    grilles = "".join(circle(x + 18 * column, 68 + 18 * row, 5, darker(CASE, 0.5))
                      for x in (228, 664) for column in range(3 if x > 500 else 5)
                      for row in range(3))
    return (black_keys + rect(46, 134, 888, 14, RED, 5)
            + path("M14 142V76Q14 36 60 34Q490 6 920 34Q966 36 966 76V142Z", lighter(CASE, 0.14))
            + line("M36 84Q36 54 66 52", WHITE, 6, opacity=0.4) + grilles
            + rect(334, 38, 312, 92, CREAM, 16, stroke=GOLD, stroke_width=5) + staff + melody)


def tune_icon(picture, x, y, lit):
    return (knob(x, y, 38.5, YELLOW if lit else lighter(TEAL, 0.55), GOLD if lit else WHITE)
            + noto(picture, x, y - 2, 54 if lit else 48, degrees=-12 if lit else 0))


def piano(pressed=False):
    keys = {name: piano_key(x, colour, pressed) for x, (name, colour) in zip(KEY_XS, KEYS.items())}
    icons = {number: tune_icon(picture, x, 432 - y, pressed)
             for number, (picture, x, y) in enumerate(ICONS, 1)}
    return Drawing(992, 432, {"case": piano_case(), **keys, "lid": piano_lid(), **icons})


def files():
    yield file_of("zylophone_back"), xylophone().whole("frame")
    for state, drawing in (("on", xylophone()), ("off", xylophone(struck=True))):
        for number, (x, _, length) in enumerate(BARS, 1):
            yield file_of(f"switch_{number}_{state}"), drawing.cut(number, at=(x, 220),
                                                                   size=(108, length))

    yield file_of("piano_instrument_back"), piano().whole("case")
    yield file_of("piano_instrument_front"), piano().whole("lid")
    for state, ending, drawing in (("on", "", piano()), ("off", "_press", piano(pressed=True))):
        for x, name in zip(KEY_XS, KEYS):
            yield file_of(f"switch_{name}_{state}"), drawing.cut(name, at=(x, 185), size=(106, 220))
        for number, (_, x, y) in enumerate(ICONS, 1):
            yield file_of(f"piano_music_icon_{number}{ending}"), drawing.cut(number, at=(x, y),
                                                                             size=(90, 78))
