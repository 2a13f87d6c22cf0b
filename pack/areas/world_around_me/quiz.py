"""What the tapping games share: the frame, the box for a question, the tick and the cross."""

from kit.palette import GREEN, RED, SILVER, WHITE, YELLOW, lighter
from kit.pictures import Picture
from kit.svg import outlined, place, rect
from kit.widgets import CROSS, TICK, board

FACE = lighter(YELLOW, 0.78)


def mark(sign, colour):
    return Picture(120, 120, outlined(place(sign.replace(WHITE, colour), 60, 60, 2.4), 5))


def files():
    yield "danger_frame.png", board(810, 630, FACE, rim=14)
    # The scene tints it grey, and sets its text ten pixels above the picture's middle.
    yield "fruits_box.png", Picture(560, 100, rect(3, 6, 554, 72, WHITE, 26, stroke=SILVER,
                                                   stroke_width=5))
    yield "checkmark.png", mark(TICK, GREEN)
    yield "Wrongcheckmark.png", mark(CROSS, RED)
