"""Animals in profile, whose shadows say what they are.

Each draws in the picture set's 128 units and faces left. The set's own dog, sheep and pig face us,
and its panda is a head, so their shadows would be blobs.
"""

import math
import re

from .faces import cheek, eye
from .palette import INK, SILVER, WHITE, darker
from .svg import circle, edged, ellipse, line, noto_body, path, place, rect, turned

_HARNESS = ("#0ac2e7", "#865953", "#6e4a3a", "#abb0b1")
# Where the harness pressed into the coat, drawn as a second part of the ear.
_HARNESS_SHADOW = "m22.83 37.67l-19.1 4.33l-12.9 2.24l.6 1.96s6.46.56 14.62-.1c8.65-.7 " \
                  "20.07-4.25 20.07-4.25z"


def dog():
    """The set's guide dog, out of its harness."""
    body = noto_body("guide-dog")
    if _HARNESS_SHADOW not in body:
        raise ValueError("the picture set's guide dog has changed")
    body = body.replace(_HARNESS_SHADOW, "")
    return re.sub(r'<path fill="(%s)"[^>]*/>' % "|".join(_HARNESS), "", body)


PIGSKIN, PIG_PINK, PIG_DARK = "#FFD2B1", "#FFA8A7", "#E6508F"


def pig():
    def trunk(fill, **style):
        return (ellipse(72, 70, 42, 28, fill, **style) + ellipse(34, 64, 22, 20, fill, **style)
                + rect(6, 54, 22, 22, fill, 8, **style))

    def leg(x, colour):
        return rect(x, 84, 13, 26, colour, 5) + rect(x, 104, 13, 6, darker(PIG_PINK, 0.3), 2)

    ear = path("M28 48Q30 30 44 22Q48 36 44 50Z", PIG_PINK, stroke=darker(PIG_PINK, 0.15),
               stroke_width=2)
    return (line("M112 64q10-2 9-10t-9-1q0 8 11 8", PIG_DARK, 3.5)
            + leg(48, darker(PIGSKIN, 0.12)) + leg(92, darker(PIGSKIN, 0.12))
            + edged(trunk, PIGSKIN, darker(PIGSKIN, 0.1)) + leg(36, PIGSKIN) + leg(80, PIGSKIN)
            + rect(4, 54, 12, 22, PIG_PINK, 6) + ellipse(8, 60, 2, 3.5, PIG_DARK)
            + ellipse(8, 70, 2, 3.5, PIG_DARK) + eye(30, 56, 3.6, INK) + cheek(34, 70, 6)
            + line("M16 78q6 3 12-1", PIG_DARK, 2) + ear)


SHEEP_FACE, WOOL_EDGE, HOOF = "#6E6E6E", darker(SILVER, 0.12), "#4A4A4A"


def wool(x, y, radius_x, radius_y, curls, curl):
    """A fleece of curls round an oval."""
    def shapes(fill, **style):
        angles = [math.tau * i / curls for i in range(curls)]
        return ellipse(x, y, radius_x, radius_y, fill, **style) + "".join(
            circle(x + radius_x * math.cos(a), y + radius_y * math.sin(a), curl, fill, **style)
            for a in angles)

    return edged(shapes, WHITE, WOOL_EDGE)


def sheep():
    """Its head stands out from its fleece, or the shadow would be a cloud on legs."""
    legs = "".join(line(f"M{x} 80V110", colour, 7)
                   for x, colour in ((62, HOOF), (102, HOOF), (52, SHEEP_FACE), (92, SHEEP_FACE)))
    face = (ellipse(0, 0, 12, 17, SHEEP_FACE) + eye(-3, -3, 2.6, WHITE, 1)
            + circle(-3.5, -2.5, 1.6, INK) + ellipse(-4, 12, 3, 2, INK))
    ear = path("M0 0Q9-10 19-9Q13 2 0 0Z", SHEEP_FACE)
    return (legs + wool(116, 52, 6, 5, 6, 6) + wool(80, 60, 34, 22, 14, 11)
            + turned(place(face, 18, 68), 40, 18, 68) + place(ear, 21, 55, degrees=200)
            + wool(24, 50, 7, 4, 5, 5))


PANDA_BLACK, PANDA_EDGE = "#3C3C3C", "#C9C9C9"


def panda():
    """Walking, with its round ears and black legs."""
    def leg(x, colour):
        return rect(x, 70, 17, 40, colour, 8)

    def coat(fill, **style):
        return (ellipse(70, 64, 40, 28, fill, **style) + circle(30, 50, 21, fill, **style)
                + ellipse(14, 58, 10, 8, fill, **style))

    shoulders = path("M50 38Q62 34 66 44Q70 62 60 92H38Q34 60 50 38Z", PANDA_BLACK)
    return (leg(52, darker(PANDA_BLACK, 0.3)) + leg(98, darker(PANDA_BLACK, 0.3))
            + circle(22, 32, 8, PANDA_BLACK) + circle(40, 30, 8, PANDA_BLACK)
            + edged(coat, WHITE, PANDA_EDGE) + circle(110, 56, 6, PANDA_BLACK)
            + shoulders + leg(38, PANDA_BLACK) + leg(84, PANDA_BLACK)
            + turned(ellipse(24, 50, 6, 9, PANDA_BLACK), 30, 24, 50)
            + circle(23, 48, 2.4, WHITE) + ellipse(5, 55, 4.5, 3.5, PANDA_BLACK)
            + line("M8 64q5 3 10 0", PANDA_BLACK, 2))
