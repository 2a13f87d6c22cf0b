"""The one way to draw a button, a card and a board, and the signs that buttons carry."""

from .palette import CREAM, INK, WHITE, WOOD, darker, lighter
from .pictures import Picture, centred
from .svg import circle, clipped, line, path, place, polygon, rect, star, turned

# Each sign is white, and about 44 units across around the origin.
ARROW_LEFT = polygon([(-18, 0), (-2, -16), (-2, -5), (16, -5), (16, 5), (-2, 5), (-2, 16)], WHITE,
                     3)
ARROW_RIGHT = place(ARROW_LEFT, flip=True)
HOME = polygon([(0, -18), (19, -1), (12, -1), (12, 15), (6, 15), (6, 3), (-6, 3), (-6, 15),
                (-12, 15), (-12, -1), (-19, -1)], WHITE, 2)
AGAIN = line("M14 5A15 15 0 1 1 7-13", WHITE, 7) + polygon([(18, -6), (14, -21), (3, -6)], WHITE, 2)
GEAR = circle(0, 0, 11, "none", stroke=WHITE, stroke_width=9) + "".join(
    turned(rect(-4.5, -21, 9, 9, WHITE, 2.5), 45 * tooth, 0, 0) for tooth in range(8))
STAR = star(0, 1, 19, WHITE, rounding=2.5)
SHARE = line("M10-13L-13 0 10 13", WHITE, 4) + "".join(
    circle(x, y, 7, WHITE) for x, y in ((10, -13), (-13, 0), (10, 13)))
_SPEAKER = polygon([(-19, -6), (-11, -6), (-1, -15), (-1, 15), (-11, 6), (-19, 6)], WHITE, 2)
SOUND_ON = _SPEAKER + line("M7-7Q12 0 7 7M14-13Q23 0 14 13", WHITE, 4)
SOUND_OFF = _SPEAKER + line("M8-7L20 7M20-7L8 7", WHITE, 4.5)
TICK = line("M-15 1L-4 12 16-11", WHITE, 9)
CROSS = line("M-12-12L12 12M12-12L-12 12", WHITE, 9)


def button(sign, colour, size=76):
    face = (circle(0, 1.5, 36, INK, opacity=0.22) + circle(0, -1, 36, WHITE)
            + circle(0, -1, 32, darker(colour))
            + path("M-32-1A32 32 0 0 1 32-1A32 27 0 0 1-32-1Z", colour)
            + line("M-24-15A28 28 0 0 1-9-27", lighter(colour, 0.55), 3.5))
    return centred(size, size, place(face + place(sign, 0, -2), scale=size / 76))


def _card_face(width, height, fill=WHITE):
    return rect(14, 12, width - 28, height - 30, fill, min(width, height) * 0.16 - 9)


def card(width, height, colour, face=None):
    """Something to tap: a thick bright rim around a pale face."""
    radius = min(width, height) * 0.16
    return (rect(4, 9, width - 8, height - 11, darker(colour), radius)
            + rect(4, 2, width - 8, height - 10, colour, radius)
            + _card_face(width, height, face or lighter(colour, 0.82)))


def menu_card(width, height, colour, glimpse):
    """A card whose face shows what lies behind it."""
    return Picture(width, height,
                   card(width, height, colour) + clipped(glimpse, _card_face(width, height)))


def board(width, height, face=CREAM, frame=WOOD, rim=18):
    """Something to play on: a calm face in a wooden frame."""
    inside = (rim, rim, width - 2 * rim, height - 2 * rim - 5)
    return Picture(width, height, rect(0, 6, width, height - 6, darker(frame), 34)
                   + rect(0, 0, width, height - 6, frame, 34)
                   + rect(*inside, face, 20, stroke=darker(frame, 0.15), stroke_width=3))
