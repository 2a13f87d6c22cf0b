"""What the puppets' faces and limbs have in common."""

from kit.palette import INK, PINK, WHITE
from kit.svg import circle, ellipse, line


def both_sides(part):
    """`part(side)` for the left, -1, and the right, 1."""
    return part(-1) + part(1)


def eye(x, y, size):
    return (ellipse(x, y, size, 1.2 * size, INK)
            + circle(x - 0.3 * size, y - 0.45 * size, 0.38 * size, WHITE))


def shut_eye(x, y, size):
    return line(f"M{x - 1.1 * size:g} {y}q{1.1 * size:g} {1.3 * size:g} {2.2 * size:g} 0",
                INK, 0.3 * size + 1)


def eyelid(x, y, size, skin):
    """Covers the open eye of that size, with room to spare for a nodding head."""
    return ellipse(x, y, size + 2.5, 1.2 * size + 2.5, skin) + shut_eye(x, y, size)


def cheek(x, y, radius):
    return ellipse(x, y, radius, 0.8 * radius, PINK, opacity=0.45)


def edged(shapes, colour, edge, width=2):
    """`shapes(fill, **style)` with one line around them all, and none where they overlap."""
    return shapes(edge, stroke=edge, stroke_width=2 * width) + shapes(colour)


def limb(data, colour, edge, width):
    return line(data, edge, width + 4) + line(data, colour, width)
