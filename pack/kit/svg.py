"""Shapes as SVG text, to be joined with `+`. Y grows downwards here, as in any SVG.

Further keywords become attributes: `opacity=0.5`, `stroke=INK`, `stroke_width=4`.
"""

import functools
import hashlib
import json
import math
from pathlib import Path
from xml.sax.saxutils import escape

from .palette import INK, WHITE
from .sources import ANDIKA, NOTO_EMOJI

NOTO_UNITS = 128
# Each picture of the set carries this into the drawings that show it, for the credits.
_FROM_PICTURE_SET = "<!--Noto Emoji-->"
_FONT = "Andika"

_PICTURE_SET = Path(__file__).parent.parent / "node_modules/@iconify-json/noto/icons.json"
_EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"'


def element(tag, body="", **attributes):
    def written(value):
        return f"{value:.6g}" if isinstance(value, float) else value

    pairs = "".join(f' {name.replace("_", "-")}="{written(value)}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{body}</{tag}>"


def group(*parts, **style):
    return element("g", "".join(parts), **style)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width, **style):
    """A stroke along path data, with round ends and corners."""
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def edged_line(data, colour, width, edge, rim=2):
    return line(data, edge, width + 2 * rim) + line(data, colour, width)


def edged(shapes, colour, edge, rim=2):
    """`shapes(fill, **style)` with one line around them all, and none where they overlap."""
    return shapes(edge, stroke=edge, stroke_width=2 * rim) + shapes(colour)


def through(points):
    """The path data of straight lines from each point to the next."""
    return "M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, fill, rounding=0, **style):
    """`rounding` grows the shape by that much and takes the points off its corners."""
    if rounding:
        style.update(stroke=fill, stroke_width=2 * rounding)
    return path(through(points) + "Z", fill, **style)


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y), counting clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def spokes(inner, outer, angles):
    """The path data of lines that point away from the origin, between those two distances."""
    return "".join(through([polar(0, 0, inner, angle), polar(0, 0, outer, angle)])
                   for angle in angles)


def star(x, y, radius, fill, points=5, inner=0.5, rounding=0, **style):
    corners = [polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points)
               for i in range(2 * points)]
    return polygon(corners, fill, rounding, **style)


def sparkle(x, y, radius, fill, **style):
    return star(x, y, radius, fill, points=4, inner=0.35, **style)


def text(words, x, y, size, fill=INK, edge=None, edge_width=0):
    """Centred on x, and with the middle of its capitals at y."""
    def written(**style):
        return element("text", escape(str(words)), x=x, y=y + 0.36 * size, font_size=size,
                       font_family=_FONT, font_weight="bold", text_anchor="middle", **style)

    rim = written(fill=edge, stroke=edge, stroke_width=2 * edge_width) if edge else ""
    return rim + written(fill=fill)


def place(part, x=0, y=0, scale=1, degrees=0, flip=False):
    """Scales, mirrors and turns a part about its origin, and moves that origin to (x, y)."""
    across = -scale if flip else scale
    return group(part, transform=f"translate({x:g} {y:g}) rotate({degrees:g}) "
                                 f"scale({across:g} {scale:g})")


def turned(part, degrees, x, y):
    """Clockwise about (x, y)."""
    return group(part, transform=f"rotate({degrees:g} {x:g} {y:g})")


def mirrored(part, x):
    """Left for right, about the upright line through x."""
    return place(part, 2 * x, flip=True)


def both_sides(half, x=0):
    return half + mirrored(half, x)


@functools.cache
def _picture_set():
    return json.loads(_PICTURE_SET.read_text())["icons"]


def noto_body(name):
    """A picture of the set as it comes, in a square of 128 units from the origin."""
    return _FROM_PICTURE_SET + _picture_set()[name]["body"]


def borrowed_by(body):
    """The work of others that a drawing shows: the picture set, and letters in its font."""
    marks = ((NOTO_EMOJI, _FROM_PICTURE_SET), (ANDIKA, f'font-family="{_FONT}"'))
    return tuple(source for source, mark in marks if mark in body)


def noto(name, x, y, size, degrees=0, flip=False):
    """A picture of the set, `size` across and centred on (x, y).

    In place of its name, a function that draws in the set's units will do.
    """
    half = NOTO_UNITS / 2
    body = name() if callable(name) else noto_body(name)
    return place(place(body, -half, -half), x, y, size / NOTO_UNITS, degrees,
                 flip)


def _defined(tag, attributes, body):
    """A definition and the reference to it. Its name follows from its content, so none clash."""
    name = "d" + hashlib.sha1((tag + attributes + body).encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def gradient(shape, *colours, direction="down"):
    """Fills `shape(fill)` with colours that run "down", "right" or "out" from the middle."""
    stops = "".join(element("stop", offset=i / (len(colours) - 1), stop_color=colour)
                    for i, colour in enumerate(colours))
    kind = {"down": ("linearGradient", 'x2="0" y2="1"'), "right": ("linearGradient", ""),
            "out": ("radialGradient", "")}[direction]
    definition, fill = _defined(*kind, stops)
    return definition + shape(fill)


def clipped(part, outline):
    """What lies inside the outline, which is one or more plain shapes."""
    definition, reference = _defined("clipPath", "", outline)
    return definition + group(part, clip_path=reference)


def marked(shape, *markings):
    """A plain shape, with markings that end at its edge."""
    return shape + clipped("".join(markings), shape)


def _filtered(part, steps):
    definition, reference = _defined(
        "filter", f'filterUnits="userSpaceOnUse" {_EVERYWHERE} color-interpolation-filters="sRGB"',
        steps)
    return definition + group(part, filter=reference)


def _flood(colour, shape):
    return f'<feFlood flood-color="{colour}"/><feComposite in2="{shape}" operator="in"/>'


def silhouette(part, colour=INK, opacity=1):
    return group(_filtered(part, _flood(colour, "SourceAlpha")), opacity=opacity)


def outlined(part, width, colour=WHITE):
    """With a rim all round, like a sticker."""
    grown = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 1.6:g}"/>'
             '<feComponentTransfer result="grown">'
             '<feFuncA type="linear" slope="16" intercept="-0.4"/></feComponentTransfer>')
    return _filtered(part, grown + _flood(colour, "grown")) + part


def blurred(part, radius):
    return _filtered(part, f'<feGaussianBlur stdDeviation="{radius:g}"/>')


def without(part, hole):
    """The part with the hole's shape taken out of it."""
    cover = f'<rect {_EVERYWHERE} fill="{WHITE}"/>' + silhouette(hole, "#000000")
    definition, reference = _defined("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', cover)
    return definition + group(part, mask=reference)
