"""Eyes and cheeks. An eye's size is half its width, and the light is always from the upper left."""

from .palette import INK, PINK, WHITE
from .svg import circle, ellipse, line


def eye(x, y, size, colour=INK, tall=1.2):
    return (ellipse(x, y, size, tall * size, colour)
            + circle(x - 0.3 * size, y - 0.375 * tall * size, 0.38 * size, WHITE))


def round_eye(x, y, size):
    return eye(x, y, size, tall=1)


def _lashes(x, y, size, droop, colour):
    return line(f"M{x - 1.1 * size:g} {y}q{1.1 * size:g} {droop * size:g} {2.2 * size:g} 0",
                colour, 0.3 * size + 1)


def shut_eye(x, y, size):
    return _lashes(x, y, size, 1.3, INK)


def laughing_eye(x, y, size, colour=INK):
    return _lashes(x, y, size, -1.5, colour)


def eyelid(x, y, size, skin):
    """Covers the open eye of that size, with room to spare for a nodding head."""
    return ellipse(x, y, size + 2.5, 1.2 * size + 2.5, skin) + shut_eye(x, y, size)


def cheek(x, y, radius, colour=PINK):
    return ellipse(x, y, radius, 0.8 * radius, colour, opacity=0.45)


def pair(feature, x, y, reach, *look):
    """One to each side of x, without mirroring the light: pair(eye, 0, -5, 16, 4.8)."""
    return feature(x - reach, y, *look) + feature(x + reach, y, *look)
