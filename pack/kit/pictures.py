"""Recipes for PNG files."""

import math
from dataclasses import dataclass

from . import png, svg
from .palette import SLATE
from .recipe import Recipe, run

WIDTH, HEIGHT = 1136, 640


def _render(body, left, top, width, height):
    document = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="{left:g} {top:g} {width} {height}" '
        f'stroke-linecap="round" stroke-linejoin="round">{body}</svg>')
    return run("rsvg-convert", stdin=document.encode())


@dataclass(frozen=True)
class Picture(Recipe):
    width: int
    height: int
    body: str

    def write(self, path):
        path.write_bytes(_render(self.body, 0, 0, self.width, self.height))

    def borrowed(self):
        return svg.borrowed_by(self.body)


def background(*parts):
    return Picture(WIDTH, HEIGHT, "".join(parts))


def centred(width, height, part):
    """A part that is drawn around the origin."""
    return Picture(width, height, svg.place(part, width / 2, height / 2))


def blank(width, height):
    """Never seen. The game needs only its size."""
    return Picture(width, height, "")


def from_set(name, size):
    """One picture of the set, as large as fits."""
    return Picture(size, size, svg.noto(name, size / 2, size / 2, size - 4))


def frames(pattern, width, height, bodies):
    """An animation's files: frames("cat{}.png", 280, 280, [sitting, blinking])."""
    for number, body in enumerate(bodies, 1):
        yield pattern.format(number), Picture(width, height, body)


@dataclass(frozen=True)
class Piece(Recipe):
    """The smallest picture that holds the body and has its anchor on the pivot."""

    body: str
    canvas: tuple
    pivot: tuple
    anchor: tuple
    at_least: tuple

    def write(self, path):
        left, top, right, bottom = png.covered_box(_render(self.body, *self.canvas))
        x, y = self.pivot
        canvas_x, canvas_y = self.canvas[:2]
        share_x, share_y = self.anchor[0], 1 - self.anchor[1]
        width = _span(x - canvas_x - left, canvas_x + right - x, share_x, self.at_least[0])
        height = _span(y - canvas_y - top, canvas_y + bottom - y, share_y, self.at_least[1])
        path.write_bytes(_render(self.body, x - share_x * width, y - share_y * height, width,
                                 height))

    def borrowed(self):
        return svg.borrowed_by(self.body)


def _span(before, after, share, at_least):
    """An even length that reaches both ways from a point lying at that share of it."""
    needs = [(reach + 1) / room for reach, room in ((before, share), (after, 1 - share))
             if room > 0]
    return 2 * math.ceil(max(at_least, *needs) / 2)


class Drawing:
    """One whole drawing with a named group for each piece, listed from back to front.

    Pieces that are cut from it fit together by construction.
    """

    # How far a group may reach beyond the drawing's edges.
    _OVERHANG = 100

    def __init__(self, width, height, groups):
        self.width, self.height, self.groups = width, height, dict(groups)

    def body(self, *names):
        """The named groups, or all of them."""
        unknown = set(names) - self.groups.keys()
        if unknown:
            raise KeyError(f"the drawing has no group {unknown}")
        return "".join(part for name, part in self.groups.items() if not names or name in names)

    def whole(self, *names):
        return Picture(self.width, self.height, self.body(*names))

    def silhouette(self, seam=2):
        """With a pale line around each group, to show where it goes."""
        return "".join(svg.outlined(svg.silhouette(part, SLATE), seam)
                       for part in self.groups.values())

    def cut(self, *names, at, anchor=(0.5, 0.5), size=None, at_least=(2, 2)):
        """The groups as a sprite that the scene puts `at` a point, with that anchor.

        Point and anchor are the scene's: they count from the drawing's bottom left, with y upwards.
        The picture is as small as can be, unless it is given a `size`.
        """
        x, y = at[0], self.height - at[1]
        if size:
            shift = (anchor[0] * size[0] - x, (1 - anchor[1]) * size[1] - y)
            return _placed(Picture(*size, svg.place(self.body(*names), *shift)), at)
        edge = self._OVERHANG
        canvas = (-edge, -edge, self.width + 2 * edge, self.height + 2 * edge)
        return _placed(Piece(self.body(*names), canvas, (x, y), anchor, at_least), at)


def _placed(recipe, at):
    """Keeps the scene's point beside the recipe, out of its digest, for the tests to compare."""
    object.__setattr__(recipe, "scene_point", tuple(at))
    return recipe
