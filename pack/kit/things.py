"""Toys, notes and paint that more than one area shows."""

from .palette import BLUE, GREEN, INK, ORANGE, RAINBOW, RED, SILVER, WHITE, WOOD, darker, lighter
from .svg import (circle, ellipse, gradient, group, line, marked, path, place, polygon, rect, text,
                  through, turned)

# A blot of paint, in a square of 200 units from the origin.
_SPLAT = ("M100 26C116 4 142 12 138 38C136 54 152 54 166 50C192 46 198 76 176 88"
          "C160 98 166 110 178 120C198 140 176 164 154 152C140 144 130 152 128 168"
          "C124 196 90 196 88 170C86 154 74 150 60 162C38 178 16 154 34 134C44 122 38 112 24 108"
          "C-2 100 6 68 32 72C48 74 56 64 52 50C48 24 76 14 86 30Q93 37 100 26Z")


def splat(colour, **style):
    drops = circle(178, 22, 8, colour) + circle(22, 182, 9, colour) + circle(22, 36, 6, colour)
    return group(path(_SPLAT, colour), drops, **style)


def pencil(colour):
    """It points to the right, with its tip at (111, 30)."""
    return (polygon([(80, 13), (111, 30), (80, 47)], "#F6D7A8", 2)
            + polygon([(97, 22.5), (111, 30), (97, 37.5)], colour, 2)
            + path("M4 11H80q7 6 0 12.5q7 6.5 0 13q7 6 0 12.5H4Z", colour)
            + rect(4, 11, 76, 12, WHITE, opacity=0.3) + rect(4, 37, 76, 12, INK, opacity=0.2))


def balloon(x, y, colour, scale=1):
    """Nearly a circle of radius 100, so that a sign stays on it whichever way it has turned."""
    skin = "M0-100C56-100 95-58 95-7C95 45 50 91 0 95C-50 91-95 45-95-7C-95-58-56-100 0-100Z"
    knot = "M-5 92L-13 105Q-6 109 0 105Q6 109 13 105L5 92Z"
    lit = gradient(lambda fill: circle(-12, -16, 101, fill), lighter(colour, 0.28),
                   lighter(colour, 0.14), colour, direction="out")
    shade = darker(colour, 0.16)
    return place(path(knot, shade, stroke=shade, stroke_width=3) + marked(path(skin, shade), lit)
                 + line("M-76-28Q-70-58-46-73", WHITE, 11, opacity=0.7)
                 + circle(-27, -82, 5.5, WHITE, opacity=0.7), x, y, scale)


def canopy():
    """A parachute's, 220 wide from the origin. Its six corners lie at y 92."""
    dome = "M6 92C6 36 54 4 110 4S214 36 214 92" + "q-20.8-17-41.6 0" * 5 + "Z"
    gores = ellipse(110, 96, 62.4, 93, WHITE) + ellipse(110, 96, 20.8, 93, RED)
    return (marked(path(dome, RED), gores) + line(dome, darker(RED), 2.5)
            + line("M24 60Q32 38 54 25", WHITE, 5, opacity=0.55))


def letter_blocks(x, y, scale=1):
    """A little tower, placed by the middle of its foot."""
    def block(letter, left, top, colour):
        return (rect(left, top, 58, 58, lighter(colour, 0.3), 9)
                + rect(left + 7, top + 7, 44, 44, lighter(colour, 0.8), 5)
                + text(letter, left + 29, top + 29, 40, lighter(colour, 0.15)))

    return place(block("B", -61, -58, BLUE) + block("C", 3, -58, GREEN)
                 + block("A", -29, -117, ORANGE), x, y, scale)


def toy_wheel(x, y, radius, hub=SILVER):
    return (circle(x, y, radius, INK) + circle(x, y, 0.52 * radius, hub)
            + circle(x, y, 0.2 * radius, darker(hub)))


def toy_xylophone():
    """In a square of 200 units from the origin, with room below it for the mallets."""
    def bar(index, colour):
        x, reach = 10 + 26 * index, 62 - 5.5 * index
        return (rect(x, 88 - reach, 23, 2 * reach, darker(colour), 8)
                + rect(x, 84 - reach, 23, 2 * reach, colour, 8)
                + circle(x + 11.5, 98 - reach, 3, WHITE) + circle(x + 11.5, 70 + reach, 3, WHITE))

    return (line("M6 33L194 73M6 139L194 99", WOOD, 11)
            + "".join(bar(*each) for each in enumerate(RAINBOW[:7])))


def mallet(grip, head, radius, colour):
    x, y = head
    return (line(through([grip, head]), darker(WOOD), 0.48 * radius) + circle(x, y, radius, colour)
            + circle(x - radius / 3, y - radius / 3, 0.28 * radius, lighter(colour, 0.7)))


def quaver(x, y, scale, colour, degrees=0):
    shape = (turned(ellipse(-7, 15, 11, 8.5, colour), -20, -7, 15) + line("M1.5 13V-21", colour, 5)
             + path("M0-23Q6-24 8-17T18-4Q21 3 15 8Q16-4 2-7Z", colour))
    return place(shape, x, y, scale, degrees)


def quaver_pair(x, y, scale, colour, degrees=0):
    heads = "".join(turned(ellipse(*at, 10, 8, colour), -20, *at) for at in ((-17, 17), (12, 12)))
    return place(heads + line("M-9.5 15V-16M19.5 10V-21", colour, 5)
                 + polygon([(-10, -17), (20, -23), (20, -15), (-10, -9)], colour, 2),
                 x, y, scale, degrees)
