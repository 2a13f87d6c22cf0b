"""The seven kinds of fish. Each has a pale patch in the middle, where the game writes a number."""

from kit.palette import (BLUE, CREAM, GREEN, INK, LIME, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                         YELLOW, darker, lighter)
from kit.pictures import Picture
from kit.svg import circle, ellipse, group, line, marked, mirrored, path

WIDTH, HEIGHT = 200, 140

# All are drawn facing right.
OVAL = "M42 70C60 16 160 12 182 70C164 126 60 122 42 70Z"
ROUND = "M46 70C52 4 166 0 178 70C168 138 52 134 46 70Z"
POINTED = "M42 70C70 8 146 12 186 74C150 126 70 128 42 70Z"
BLUNT = "M40 70C66 26 126 22 152 30C192 44 192 98 152 110C126 118 66 112 40 70Z"

# An outline and its ribs.
FORKED = ("M54 70Q36 36 8 30Q12 54 24 70Q12 86 8 110Q36 104 54 70Z", "M40 62L22 46M40 78L22 94")
FAN = ("M56 70L24 36Q6 40 6 70T24 104Z", "M40 62L22 50M38 70H17M40 78L22 90")
VEIL = ("M56 70C44 30 8 16 7 42Q7 60 22 70Q7 80 7 98C8 124 44 110 56 70Z",
        "M42 62Q30 44 18 40M42 78Q30 96 18 100")

SMALL_FINS = "M80 38Q84 8 112 12Q130 16 136 34ZM92 104Q88 128 102 129Q118 126 124 106Z"
SWEPT_FINS = "M78 42Q78 20 64 7Q116 2 140 38ZM80 100Q80 120 70 133Q108 134 128 104Z"
WAVY_FINS = ("M66 44Q54 22 76 22Q78 4 98 13Q112 0 124 14Q142 10 142 36Z"
             "M70 98Q58 122 80 122Q92 140 108 126Q128 134 132 106Z")
LONG_FINS = "M62 48Q50 20 78 16Q116 10 138 30ZM64 92Q56 118 76 122Q92 122 100 108Z"


def bands(colour):
    curves = "M66 10Q54 70 66 130M122 10Q140 70 122 130"
    return line(curves, INK, 17, opacity=0.55) + line(curves, colour, 12)


def stripes(colour):
    return line("".join(f"M{x} 10Q{x - 14} 70 {x} 130" for x in range(66, 140, 22)), colour, 8)


def spots(colour):
    return "".join(circle(*spot, colour) for spot in (
        (57, 66, 5), (70, 42, 6), (92, 30, 5), (114, 29, 6), (135, 36, 4), (68, 94, 5),
        (90, 108, 6), (114, 109, 5), (134, 102, 4)))


def scales(colour):
    return line("".join(f"M{x + (y // 16 % 2) * 8} {y}q-11 8 0 16"
                        for x in range(52, 130, 16) for y in range(6, 130, 16)), colour, 2.5)


def face(colour):
    return (circle(152, 58, 12, WHITE) + circle(154.5, 58, 7, INK) + circle(157, 55, 2.4, WHITE)
            + circle(146, 81, 6, lighter(PINK, 0.45))
            + line("M156 81Q162 89 170 81", darker(colour, 0.7), 3.2))


def fish(body, colour, tail, fins, fin_colour, pattern):
    outline, ribs = tail
    fin_edge = darker(fin_colour, 0.2)
    skin = ellipse(112, 128, 84, 40, lighter(colour, 0.35)) + pattern
    return (group(path(outline, fin_colour), path(fins, fin_colour), stroke=fin_edge,
                  stroke_width=2.5)
            + line(ribs, fin_edge, 2.5)
            + marked(path(body, colour), skin) + line(body, darker(colour, 0.25), 2.5)
            + ellipse(100, 70, 35, 31, CREAM, stroke=darker(colour, 0.12), stroke_width=2)
            + face(colour))


KINDS = (
    (OVAL, ORANGE, FAN, SMALL_FINS, darker(ORANGE, 0.08), bands(WHITE)),
    (POINTED, YELLOW, FORKED, SWEPT_FINS, BLUE, stripes(ORANGE)),
    (ROUND, PINK, VEIL, WAVY_FINS, PURPLE, spots(lighter(PINK, 0.7))),
    (BLUNT, GREEN, FORKED, LONG_FINS, YELLOW, scales(LIME)),
    (OVAL, RED, VEIL, SWEPT_FINS, ORANGE, scales(lighter(RED, 0.5))),
    (ROUND, PURPLE, FAN, WAVY_FINS, TEAL, stripes(lighter(PURPLE, 0.45))),
    (BLUNT, BLUE, FORKED, SMALL_FINS, YELLOW, spots(YELLOW)),
)
FACING_RIGHT = (1, 2, 6)


def files():
    for number, kind in enumerate(KINDS, 1):
        body = fish(*kind) if number in FACING_RIGHT else mirrored(fish(*kind), WIDTH / 2)
        yield f"Hungry_Cat_Fish_{number}.png", Picture(WIDTH, HEIGHT, body)
