"""Shapes, colours and numbers."""

from kit.palette import INK, RAINBOW, WHITE, darker, lighter
from kit.svg import circle, group, line, path, place, polar, star, text


def _corners(*points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def _round(radius_x, radius_y):
    arc = f"a{radius_x} {radius_y} 0 0 0"
    return f"M{100 - radius_x} 100{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


OUTLINES = {
    "Circle": _round(88, 88),
    "Diamond": _corners((100, 6), (170, 100), (100, 194), (30, 100)),
    "Heart": "M100 184C60 152 8 116 8 68C8 14 78 4 100 54"
             "C122 4 192 14 192 68C192 116 140 152 100 184Z",
    "Oval": _round(95, 62),
    "Pentagon": _corners(*(polar(100, 108, 96, 72 * i) for i in range(5))),
    "Rectangle": _corners((5, 48), (195, 48), (195, 152), (5, 152)),
    "Square": _corners((20, 20), (180, 20), (180, 180), (20, 180)),
    "Star": _corners(*(polar(100, 108, 50 if i % 2 else 99, 36 * i) for i in range(10))),
    "Triangle": _corners((100, 14), (194, 180), (6, 180)),
}

SPLASH = ("M100 26C116 4 142 12 138 38C136 54 152 54 166 50C192 46 198 76 176 88"
          "C160 98 166 110 178 120C198 140 176 164 154 152C140 144 130 152 128 168"
          "C124 196 90 196 88 170C86 154 74 150 60 162C38 178 16 154 34 134C44 122 38 112 24 108"
          "C-2 100 6 68 32 72C48 74 56 64 52 50C48 24 76 14 86 30Q93 37 100 26Z")


def shape(name, colour):
    """With a small smile that leaves the outline to speak."""
    face = (line("M-11 10Q0 21 11 10", INK, 4)
            + "".join(circle(x, -6, 6, INK) + circle(x - 2, -8, 2, WHITE)
                      + circle(1.6 * x, 9, 6.5, WHITE, opacity=0.35) for x in (-17, 17)))
    return (path(OUTLINES[name], colour, stroke=darker(colour), stroke_width=6)
            + place(face, 100, 126 if name == "Triangle" else 102))


def splash(colour):
    """Paint has no shape to name, so the child names its colour."""
    drops = circle(178, 22, 8, colour) + circle(22, 182, 9, colour) + circle(22, 36, 6, colour)
    return (group(path(SPLASH, colour), drops, stroke=darker(colour, 0.25), stroke_width=3.5)
            + line("M62 92Q66 72 84 62", lighter(colour, 0.5), 7))


def _colour_of(number):
    return RAINBOW[(number - 1) % len(RAINBOW)]


def numeral(number, y=100, size=236):
    colour = _colour_of(number)
    return text(number, 100, y, size, colour, darker(colour, 0.35), size / 40)


def counted(number):
    """The numeral over that many stars, in rows of five."""
    rows = [min(5, number - first) for first in range(0, number, 5)]
    top = 172 if len(rows) == 1 else 150
    stars = "".join(star(100 + 39 * (i - (count - 1) / 2), top + 34 * row, 16, _colour_of(number),
                         stroke=darker(_colour_of(number), 0.35), stroke_width=2.5)
                    for row, count in enumerate(rows) for i in range(count))
    return numeral(number, top / 2 - 9, top + 4) + stars
