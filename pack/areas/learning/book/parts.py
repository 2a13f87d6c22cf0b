"""What the pictures of the alphabet book's pages share."""

from kit.palette import GRASS, INK
from kit.pictures import frames
from kit.svg import clipped, ellipse, place, turned, without

SIZE = 280
MIDDLE = SIZE / 2
FLOOR = 256


def animation(pattern, draw, count):
    """The files of `draw(0)` to `draw(count - 1)`."""
    return frames(pattern, SIZE, SIZE, map(draw, range(count)))


def lawn():
    return ellipse(MIDDLE, FLOOR - 8, 134, 28, GRASS)


def standing(body, scale, x=MIDDLE, y=FLOOR, degrees=0):
    """A picture in the set's own units, put down by the middle of its foot."""
    return place(place(body, -64, -124), x, y, scale, degrees)


def bent(body, limb, joint, degrees):
    """With what lies inside the shape `limb` turned about a round `joint`, which hides the cut."""
    x, y, radius = joint
    knuckle = ellipse(x, y, radius, radius, INK)
    return (turned(clipped(body, limb + knuckle), degrees, x, y) + without(body, limb)
            + clipped(body, knuckle))
