"""What several instruments are drawn with."""

import math

from kit.palette import BROWN, INK, WHITE, darker, lighter, mix
from kit.svg import circle, ellipse, line, path, place, polygon, turned

GOLD = "#FFC531"
DARK_GOLD = "#D98E1B"
PALE_GOLD = "#FFEDA8"
BORE = mix(DARK_GOLD, BROWN, 0.8)


def file_of(name):
    return f"Music_Instrument_{name}.png"


def quaver(x, y, scale, colour, degrees=0):
    shape = (turned(ellipse(-7, 15, 11, 8.5, colour), -20, -7, 15) + line("M1.5 13V-21", colour, 5)
             + path("M0-23Q6-24 8-17T18-4Q21 3 15 8Q16-4 2-7Z", colour))
    return place(shape, x, y, scale, degrees)


def quaver_pair(x, y, scale, colour, degrees=0):
    heads = "".join(turned(ellipse(*at, 10, 8, colour), -20, *at) for at in ((-17, 17), (12, 12)))
    return place(heads + line("M-9.5 15V-16M19.5 10V-21", colour, 5)
                 + polygon([(-10, -17), (20, -23), (20, -15), (-10, -9)], colour, 2),
                 x, y, scale, degrees)


def knob(x, y, radius, colour, rim=WHITE):
    """Round, glossy and asking to be pressed."""
    face = (circle(0, 0, 40, rim) + circle(0, 0, 35, darker(colour))
            + path("M-35 0A35 35 0 0 1 35 0A35 29 0 0 1-35 0Z", colour)
            + line("M-26-12A29 29 0 0 1-9-27", lighter(colour, 0.65), 5))
    return place(face, x, y, radius / 40)


def shine(radius):
    """The flash on something that has just been struck, around the origin."""
    return circle(0, 0, radius, WHITE, opacity=0.6) + circle(0, 0, radius * 0.8, WHITE)


def pipe(data, width):
    """Brass tubing of one width."""
    return (line(data, DARK_GOLD, width + 6) + line(data, GOLD, width)
            + place(line(data, PALE_GOLD, width / 5), 0, -width / 4.5))


def _spline(points, steps=12):
    """A smooth run through points of any number of coordinates."""
    padded = [points[0], *points, points[-1]]
    for window in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            yield [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                   for a, b, c, d in zip(*window)]
    yield points[-1]


def _band(spine, fill, first_edge, second_edge, rounding=0):
    """The strip between two edges, each given as a share of the radius from the spine."""
    def edge(share):
        padded = [spine[0], *spine, spine[-1]]
        for before, (x, y, radius), after in zip(padded, spine, padded[2:]):
            heading = math.atan2(after[1] - before[1], after[0] - before[0])
            yield x + share * radius * math.sin(heading), y - share * radius * math.cos(heading)

    return polygon([*edge(first_edge), *reversed(list(edge(second_edge)))], fill, rounding)


def horn(points):
    """Brass that swells and narrows, through points of (x, y, radius)."""
    spine = list(_spline(points))
    return (_band(spine, DARK_GOLD, 1, -1, 3) + _band(spine, GOLD, 1, -1)
            + _band(spine, mix(GOLD, DARK_GOLD, 0.35), -0.6, -1)
            + _band(spine, PALE_GOLD, 0.68, 0.42))


def shadow(x, y, radius):
    return ellipse(x, y, radius, radius / 7, INK, opacity=0.14)
