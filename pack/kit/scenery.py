"""Parts of places out of doors, for backgrounds. Things that stand are placed by their foot."""

import random

from .faces import cheek, pair
from .palette import (BROWN, CREAM, FAR_GRASS, GRASS, GREEN, HORIZON, INK, PINK, RAINBOW, RED, SKY,
                      SKY_BLUE, WHITE, WOOD, YELLOW, darker, lighter, mix)
from .pictures import HEIGHT, WIDTH
from .svg import (both_sides, circle, ellipse, gradient, line, path, place, polar, polygon, rect,
                  spokes, star)

LEAVES = lighter(GREEN, 0.3)


def sky(top=SKY, bottom=HORIZON, width=WIDTH, height=HEIGHT):
    return gradient(lambda fill: rect(0, 0, width, height, fill), top, bottom)


def cloud(x, y, scale=1, fill=WHITE, opacity=0.9):
    outline = ("M-62 24A24 24 0 0 1-58-24A30 30 0 0 1-18-36A38 38 0 0 1 46-20"
               "A23 23 0 1 1 62 24Z")
    return place(path(outline, fill, opacity=opacity), x, y, scale)


def sun(x, y, scale=1):
    features = darker(YELLOW, 0.55)
    face = (both_sides(circle(14, -6, 4, features)) + pair(cheek, 0, 7, 25, 6.5)
            + line("M-12 10Q0 22 12 10", features, 4))
    return place(line(spokes(54, 68, range(0, 360, 30)), lighter(YELLOW, 0.25), 8)
                 + circle(0, 0, 43, lighter(YELLOW, 0.15)) + face, x, y, scale)


def rainbow(x, y, radius, paleness=0.62):
    """A whole ring, whose lower half is for the ground to hide."""
    return "".join(circle(x, y, radius - 15 * band, "none", stroke=lighter(colour, paleness),
                          stroke_width=15.5) for band, colour in enumerate(RAINBOW[:7]))


def twinkles(*places, colour=WHITE):
    """Small stars. Each place is x, y and a radius."""
    return "".join(star(x, y, radius, colour, rounding=radius / 6) for x, y, radius in places)


def scattered(seed, columns, rows, width, height):
    """One point in each cell of a grid, so that none crowd together, and a size from 0 to 1."""
    luck = random.Random(seed)
    for column in range(columns):
        for row in range(rows):
            yield ((column + 0.2 + 0.6 * luck.random()) * width / columns,
                   (row + 0.2 + 0.6 * luck.random()) * height / rows, luck.random())


def snowfall(width, height, spacing):
    flakes = scattered(4, width // spacing, height // spacing, width, height)
    return "".join(circle(x, y, 3 + 2.5 * size, WHITE) for x, y, size in flakes)


def hill(y, fill, swell=40):
    """Rolling ground from about y to the bottom. A negative swell rolls the other way."""
    return path(f"M0 {y}Q{WIDTH * 0.22} {y - 2 * swell} {WIDTH * 0.5} {y}T{WIDTH} {y - swell / 2}"
                f"V{HEIGHT}H0Z", fill)


def meadow(horizon=470):
    return sky() + hill(horizon, FAR_GRASS, -34) + hill(horizon + 70, GRASS, 26)


def shadow(x, y, radius):
    """On the ground, under something that stands there."""
    return ellipse(x, y, radius, radius / 7, INK, opacity=0.14)


def tree(x, y, scale=1, leaves=LEAVES):
    crown = ((-42, -118, 42), (42, -118, 42), (0, -108, 42), (-22, -160, 42), (24, -162, 40))
    return place(path("M-15 0Q-8-40-10-95H10Q8-40 15 0Z", lighter(BROWN, 0.25))
                 + "".join(circle(*puff, leaves) for puff in crown)
                 + circle(-26, -166, 22, lighter(leaves, 0.18))
                 + circle(38, -124, 15, lighter(leaves, 0.18)), x, y, scale)


def fir(x, y, scale, needles, trunk=lighter(BROWN, 0.25), snowy=False):
    tiers = "".join(polygon([(0, -foot - 56), (half, -foot), (-half, -foot)], needles, 4)
                    for foot, half in ((20, 50), (54, 39), (86, 27)))
    snow = path("M0-147L17-113Q8-106 0-114Q-8-106-17-113Z", WHITE) if snowy else ""
    return place(rect(-8, -20, 16, 20, trunk) + tiers + snow, x, y, scale)


def bush(x, y, scale=1, leaves=LEAVES):
    return place(path("M-58 0A26 26 0 0 1-38-40A36 36 0 0 1 28-46A28 28 0 0 1 58 0Z", leaves)
                 + circle(-10, -44, 13, lighter(leaves, 0.2)), x, y, scale)


def flower(x, y, scale=1, petals=PINK):
    stalk = mix(GREEN, GRASS, 0.3)
    return place(line("M0 0V-30", stalk, 4) + ellipse(8, -11, 8, 4, stalk)
                 + "".join(circle(*polar(0, -36, 10, 72 * i), 7.5, petals) for i in range(5))
                 + circle(0, -36, 6, YELLOW), x, y, scale)


def flowers(*beds, scale=0.9):
    """Each bed is x, y and the colour of the petals."""
    return "".join(flower(x, y, scale, petals) for x, y, petals in beds)


def tufts(*places, scale=1):
    blades = line("M-6 0L-12-13M0 0V-18M6 0L12-13", mix(GREEN, GRASS, 0.45), 4)
    return "".join(place(blades, x, y, scale) for x, y in places)


def fence(left, right, y, scale=1, paint=WHITE):
    length = round((right - left) / scale)
    pickets = "".join(polygon([(x - 6, 0), (x - 6, -52), (x, -60), (x + 6, -52), (x + 6, 0)],
                              paint, 2) for x in range(10, length, 34))
    return place(line(f"M0-40H{length}M0-17H{length}", mix(paint, WOOD, 0.3), 8) + pickets,
                 left, y, scale)


def barn(x, y, scale=1, paint=RED):
    return place(path("M-70 0V-72L-46-116 0-138 46-116 70-72V0Z", paint)
                 + line("M-77-66L-49-118 0-141 49-118 77-66", mix(BROWN, paint, 0.1), 10)
                 + rect(-32, -62, 64, 60, darker(paint, 0.1), stroke=CREAM, stroke_width=5)
                 + line("M-32-62L32-2M32-62L-32-2", CREAM, 5)
                 + circle(0, -98, 14, lighter(SKY_BLUE), stroke=CREAM, stroke_width=5), x, y, scale)


def town_house(left, y, width, height, wall):
    """With as many windows as fit."""
    top, columns = y - height, (width - 14) // 38
    first = left + (width - 38 * columns + 16) / 2
    windows = "".join(rect(first + 38 * column, head, 22, 30, lighter(wall, 0.65), 5)
                      for column in range(columns) for head in range(top + 22, y - 40, 52))
    roof = polygon([(left - 4, top), (left + width / 2, top - 42), (left + width + 4, top)],
                   darker(wall, 0.14), 3)
    return rect(left, top, width, height, wall) + roof + windows
