"""A vehicle's whole drawing, and the painted shapes that it is built of. Y grows upwards."""

import math

from kit.palette import GREY, INK, SILVER, WHITE, darker, lighter, mix
from kit.pictures import Drawing, Picture, blank
from kit.svg import circle, clipped, edged_line, group, line, path, place, rect, without

CENTRE, FOOT, TOP = (0.5, 0.5), (0.5, 0), (0.5, 1)
STEEL = mix(GREY, INK, 0.4)


def upside_down(part, height=0):
    return group(part, transform=f"translate(0 {height}) scale(1 -1)")


class Blueprint(Drawing):
    """Its groups are listed in the order in which the scene draws the placed parts."""

    def __init__(self, width, height, **groups):
        super().__init__(width, height,
                         {name: upside_down(part, height) for name, part in groups.items()})

    def part(self, *names, at, at_least=(66, 66)):
        """A thin part gets a clear margin, so that a small finger finds it in the tray."""
        return self.cut(*names, at=at, at_least=at_least)

    def shadow(self):
        """Cut back to the vehicle's own outline, so that no seam shows around a placed part."""
        outside = without(rect(0, 0, self.width, self.height, WHITE), self.body())
        return Picture(self.width, self.height, without(self.silhouette(3), outside))

    def carrier(self, taller_by=0):
        """The unseen body that the parts ride on as they drive off."""
        return blank(self.width, self.height + taller_by)


def sprite(part, at, size, anchor=CENTRE):
    """A picture that is no group of a whole drawing, such as a frame of an animation."""
    return Blueprint(*size, part=part).cut(at=at, size=size, anchor=anchor)


def rounded(radius, *corners):
    """The outline through the corners. A corner may give a radius of its own as a third number."""
    def towards(corner, other):
        length = math.dist(corner[:2], other[:2])
        share = min((*corner, radius)[2] / length, 0.5)
        return " ".join(f"{corner[i] + (other[i] - corner[i]) * share:.1f}" for i in (0, 1))

    curves = (f"{towards(corner, corners[i - 1])}Q{corner[0]} {corner[1]} "
              f"{towards(corner, corners[(i + 1) % len(corners)])}"
              for i, corner in enumerate(corners))
    return "M" + "L".join(curves) + "Z"


def box(left, bottom, right, top, radius=8):
    return rounded(radius, (left, bottom), (right, bottom), (right, top), (left, top))


def limb(*joints):
    """The outline of an arm through (x, y, half its thickness) joints, with round ends."""
    sides = []
    for i, (x, y, reach) in enumerate(joints):
        before, after = joints[max(i - 1, 0)], joints[min(i + 1, len(joints) - 1)]
        heading = math.atan2(after[1] - before[1], after[0] - before[0])
        across = (-reach * math.sin(heading), reach * math.cos(heading))
        sides.append([f"{x + side * across[0]:.1f} {y + side * across[1]:.1f}" for side in (1, -1)])
    left, right = zip(*sides)
    first, last = joints[0][2], joints[-1][2]
    return (f"M{'L'.join(left)}A{last} {last} 0 0 0 {'L'.join(reversed(right))}"
            f"A{first} {first} 0 0 0 {left[0]}Z")


def edge_of(colour):
    return darker(colour, 0.45)


def painted(outline, colour, *markings, shade=9):
    """Sheet metal: lit from above, shaded below, with markings that end at its edge."""
    lit = path(outline, lighter(colour, 0.35)) + place(path(outline, colour), 0, -0.6 * shade)
    coat = path(outline, darker(colour, 0.16)) + clipped(
        lit, path(outline, WHITE, transform=f"translate(0 {shade})"))
    return (clipped(coat + "".join(markings), path(outline, WHITE))
            + line(outline, edge_of(colour), 3))


def disc(x, y, radius, colour):
    return circle(x, y, radius, colour, stroke=edge_of(colour), stroke_width=3)


def tube(data, colour, width):
    return edged_line(data, colour, width, edge_of(colour), 2.5)


def pin(x, y, radius=10):
    return disc(x, y, radius, SILVER) + circle(x, y, 0.4 * radius, STEEL)
