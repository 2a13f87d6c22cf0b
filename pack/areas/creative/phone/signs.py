"""Shapes, colours and numbers."""

from kit.faces import cheek, pair, round_eye
from kit.palette import GREY, INK, RAINBOW, WHITE, darker, lighter
from kit.svg import clipped, line, path, place, polar, polygon, rect, star, text, through
from kit.things import splat


def corners(*points):
    return through(points) + "Z"


def oval(radius_x, radius_y):
    arc = f"a{radius_x} {radius_y} 0 0 0"
    return f"M{100 - radius_x} 100{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


OUTLINES = {
    "Circle": oval(88, 88),
    "Diamond": corners((100, 6), (170, 100), (100, 194), (30, 100)),
    "Heart": "M100 184C60 152 8 116 8 68C8 14 78 4 100 54"
             "C122 4 192 14 192 68C192 116 140 152 100 184Z",
    "Oval": oval(95, 62),
    "Pentagon": corners(*(polar(100, 108, 96, 72 * i) for i in range(5))),
    "Rectangle": corners((5, 48), (195, 48), (195, 152), (5, 152)),
    "Square": corners((20, 20), (180, 20), (180, 180), (20, 180)),
    "Star": corners(*(polar(100, 108, 50 if i % 2 else 99, 36 * i) for i in range(10))),
    "Triangle": corners((100, 14), (194, 180), (6, 180)),
}


def shape(name, colour):
    """With a small smile that leaves the outline to speak."""
    face = (pair(round_eye, 0, -6, 17, 6) + pair(cheek, 0, 9, 27, 7, WHITE)
            + line("M-11 10Q0 21 11 10", INK, 4))
    return (path(OUTLINES[name], colour, stroke=darker(colour), stroke_width=6)
            + place(face, 100, 126 if name == "Triangle" else 102))


def paint(colour):
    """A blot has no shape to name, so the child names its colour."""
    if colour == WHITE:
        # The display and the keys are pale themselves: a dark rim lets it show, and its sheen is
        # grey.
        return (splat(WHITE, stroke=darker(GREY, 0.2), stroke_width=5)
                + line("M62 92Q66 72 84 62", lighter(GREY, 0.6), 7))
    return (splat(colour, stroke=darker(colour, 0.25), stroke_width=3.5)
            + line("M62 92Q66 72 84 62", lighter(colour, 0.5), 7))


def all_colours():
    """White on all the others, for the key that is white's and also stands for every colour."""
    rays = "".join(polygon([(100, 100), polar(100, 100, 150, 45 * i),
                            polar(100, 100, 150, 45 * (i + 1))], colour)
                   for i, colour in enumerate(RAINBOW))
    return (clipped(rays, rect(0, 0, 200, 200, WHITE, 32))
            + place(splat(WHITE, stroke=GREY, stroke_width=3), 25, 25, 0.75))


def colour_of(number):
    return RAINBOW[(number - 1) % len(RAINBOW)]


def numeral(number, y=100, size=236):
    colour = colour_of(number)
    return text(number, 100, y, size, colour, darker(colour, 0.35), size / 40)


def counted(number):
    """The numeral over that many stars, in rows of five."""
    rows = [min(5, number - first) for first in range(0, number, 5)]
    top = 172 if len(rows) == 1 else 150
    stars = "".join(star(100 + 39 * (i - (count - 1) / 2), top + 34 * row, 16, colour_of(number),
                         stroke=darker(colour_of(number), 0.35), stroke_width=2.5)
                    for row, count in enumerate(rows) for i in range(count))
    return numeral(number, top / 2 - 9, top + 4) + stars
