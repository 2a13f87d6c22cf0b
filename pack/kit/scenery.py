"""Parts of places, for backgrounds. Things that stand are placed by their foot."""

from .palette import (BROWN, FAR_GRASS, GRASS, GREEN, HORIZON, PINK, SKY, WHITE, YELLOW, darker,
                      lighter, mix)
from .pictures import SCREEN
from .svg import circle, ellipse, gradient, line, path, place, polar, rect

WIDTH, HEIGHT = SCREEN
LEAVES = lighter(GREEN, 0.3)


def sky(top=SKY, bottom=HORIZON, width=WIDTH, height=HEIGHT):
    return gradient(lambda fill: rect(0, 0, width, height, fill), top, bottom)


def cloud(x, y, scale=1, fill=WHITE, opacity=0.9):
    outline = ("M-62 24A24 24 0 0 1-58-24A30 30 0 0 1-18-36A38 38 0 0 1 46-20"
               "A23 23 0 1 1 62 24Z")
    return place(path(outline, fill, opacity=opacity), x, y, scale)


def sun(x, y, scale=1):
    rays = "".join("M%.1f %.1fL%.1f %.1f" % (*polar(0, 0, 54, angle), *polar(0, 0, 68, angle))
                   for angle in range(0, 360, 30))
    features = darker(YELLOW, 0.55)
    cheeks_and_eyes = "".join(circle(14 * side, -6, 4, features)
                              + circle(25 * side, 7, 6, PINK, opacity=0.45) for side in (-1, 1))
    return place(line(rays, lighter(YELLOW, 0.25), 8) + circle(0, 0, 43, lighter(YELLOW, 0.15))
                 + cheeks_and_eyes + line("M-12 10Q0 22 12 10", features, 4), x, y, scale)


def hill(y, fill, swell=40):
    """Rolling ground from about y to the bottom. A negative swell rolls the other way."""
    return path(f"M0 {y}Q{WIDTH * 0.22} {y - 2 * swell} {WIDTH * 0.5} {y}T{WIDTH} {y - swell / 2}"
                f"V{HEIGHT}H0Z", fill)


def meadow(horizon=470):
    return sky() + hill(horizon, FAR_GRASS, -34) + hill(horizon + 70, GRASS, 26)


def tree(x, y, scale=1, leaves=LEAVES):
    crown = ((-42, -118, 42), (42, -118, 42), (0, -108, 42), (-22, -160, 42), (24, -162, 40))
    return place(path("M-15 0Q-8-40-10-95H10Q8-40 15 0Z", lighter(BROWN, 0.25))
                 + "".join(circle(*puff, leaves) for puff in crown)
                 + circle(-26, -166, 22, lighter(leaves, 0.18))
                 + circle(38, -124, 15, lighter(leaves, 0.18)), x, y, scale)


def bush(x, y, scale=1, leaves=LEAVES):
    return place(path("M-58 0A26 26 0 0 1-38-40A36 36 0 0 1 28-46A28 28 0 0 1 58 0Z", leaves)
                 + circle(-10, -44, 13, lighter(leaves, 0.2)), x, y, scale)


def flower(x, y, scale=1, petals=PINK):
    stalk = mix(GREEN, GRASS, 0.3)
    return place(line("M0 0V-30", stalk, 4) + ellipse(8, -11, 8, 4, stalk)
                 + "".join(circle(*polar(0, -36, 10, 72 * i), 7.5, petals) for i in range(5))
                 + circle(0, -36, 6, YELLOW), x, y, scale)


def tuft(x, y, scale=1, colour=mix(GREEN, GRASS, 0.45)):
    return place(line("M-6 0L-12-13M0 0V-18M6 0L12-13", colour, 4), x, y, scale)
