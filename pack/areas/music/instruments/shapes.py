"""What several instruments are drawn with."""

import math

from kit.palette import BROWN, DARK_GOLD, GOLD, PALE_GOLD, WHITE, darker, lighter, mix
from kit.svg import circle, edged_line, line, path, place, polygon

BORE = mix(DARK_GOLD, BROWN, 0.8)


def file_of(name):
    return f"Music_Instrument_{name}.png"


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
    return (edged_line(data, GOLD, width, DARK_GOLD, 3)
            + place(line(data, PALE_GOLD, width / 5), 0, -width / 4.5))


def spline(points, steps=12):
    """A smooth run through points of any number of coordinates."""
    padded = [points[0], *points, points[-1]]
    for window in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            yield [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                   for a, b, c, d in zip(*window)]
    yield points[-1]


def band(spine, fill, first_edge, second_edge, rounding=0):
    """The strip between two edges, each given as a share of the radius from the spine."""
    def edge(share):
        padded = [spine[0], *spine, spine[-1]]
        for before, (x, y, radius), after in zip(padded, spine, padded[2:]):
            heading = math.atan2(after[1] - before[1], after[0] - before[0])
            yield x + share * radius * math.sin(heading), y - share * radius * math.cos(heading)

    return polygon([*edge(first_edge), *reversed(list(edge(second_edge)))], fill, rounding)


def horn(points):
    """Brass that swells and narrows, through points of (x, y, radius)."""
    spine = list(spline(points))
    return (band(spine, DARK_GOLD, 1, -1, 3) + band(spine, GOLD, 1, -1)
            + band(spine, mix(GOLD, DARK_GOLD, 0.35), -0.6, -1)
            + band(spine, PALE_GOLD, 0.68, 0.42))
