"""Lays built pictures side by side with their names, for looking at them together."""

import base64
import fnmatch
import math
import re

from . import png, svg
from .pictures import Picture

_WIDTH = 1600
_CAPTION = 18


def _in_counting_order(file):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", file.name)]


def write(path, folder, patterns):
    files = sorted((file for file in folder.glob("*.png")
                    if any(fnmatch.fnmatchcase(file.name, pattern) for pattern in patterns)),
                   key=_in_counting_order)
    columns = max(2, math.ceil(math.sqrt(1.5 * len(files))))
    cell = _WIDTH // columns
    height = max(1, math.ceil(len(files) / columns)) * (cell + _CAPTION)

    body = svg.rect(0, 0, _WIDTH, height, "#D9E2EA")
    for index, file in enumerate(files):
        x, y = index % columns * cell, index // columns * (cell + _CAPTION)
        data = file.read_bytes()
        scale = min(1, (cell - 8) / max(png.size(data)))
        across, down = (side * scale for side in png.size(data))
        box = (x + (cell - across) / 2, y + (cell - down) / 2, across, down)
        body += svg.rect(*box, "#C5D0DB")
        body += svg.element("image", **dict(zip(("x", "y", "width", "height"), box)),
                            href="data:image/png;base64," + base64.b64encode(data).decode())
        body += svg.text(file.stem[-cell // 7:], x + cell / 2, y + cell + _CAPTION / 3, 12)
    Picture(_WIDTH, height, body).write(path)
