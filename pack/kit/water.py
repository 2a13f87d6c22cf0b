"""Waves, the shore, and what lies under the surface. Things that stand are placed by their foot."""

from .palette import BROWN, GREEN, INK, ORANGE, RED, SAND, SKY_BLUE, WHITE, lighter
from .pictures import HEIGHT, WIDTH
from .scenery import hill
from .svg import circle, line, path, place, polygon, rect, star


def surface(y, swell=8, shift=0):
    """The path data of waves right across the screen."""
    return f"M{-shift} {y}q18 {-swell} 35.5 0" + "t35.5 0" * 33


def waves(y, fill, swell=8, shift=0):
    """Water from about y to the bottom."""
    return path(f"{surface(y, swell, shift)}V{HEIGHT}H{-shift}Z", fill)


def ripples(*places):
    return "".join(line(f"M{x} {y}q10 8 20 0q10 8 20 0", WHITE, 3, opacity=0.7) for x, y in places)


def shore(horizon, tide_line):
    """The sea, a line of foam, and the sand in front."""
    return (rect(0, horizon, WIDTH, HEIGHT, lighter(SKY_BLUE, 0.3)) + hill(tide_line, WHITE, 11)
            + hill(tide_line + 10, lighter(SAND, 0.3), 11))


def bubbles(*places, rim=WHITE):
    """Each place is x, y and a radius."""
    return "".join(circle(x, y, radius, WHITE, fill_opacity=0.3, stroke=rim, stroke_width=2)
                   + place(line("M-7-2Q-6-6-2-7", WHITE, 2.5), x, y, radius / 13)
                   for x, y, radius in places)


def seaweed(x, y, scale=1, colour=GREEN, sway=0):
    blade = path("M-5 0C-24-36 10-56-6-92C-12-108-4-122 2-130C0-112 16-100 12-78C6-50 2-34 7 0Z",
                 colour)
    return place(place(blade, -12, 0, 0.7, -16, flip=True) + blade + place(blade, 12, 0, 0.8, 17),
                 x, y, scale, sway)


def bulrush(x, y, height, scale=1, lean=0):
    return place(line(f"M0 0V{-height - 14}", GREEN, 3.5)
                 + rect(-5.5, -height, 11, 30, lighter(BROWN, 0.15), 5.5), x, y, scale, lean)


def starfish(x, y, colour=ORANGE):
    face = circle(-5, -2, 2, INK) + circle(5, -2, 2, INK) + line("M-4 4q4 4 8 0", INK, 1.8)
    return place(star(0, 0, 22, colour, inner=0.45, rounding=5) + face, x, y, degrees=14)


def sandcastle(x, y, scale=1):
    wet_sand = "#E5B45E"

    def tower(middle, width, height):
        left = middle - width / 2
        return rect(left, -height, width, height, wet_sand) + "".join(
            rect(left + i * width * 0.38, -height - 13, width * 0.24, 16, wet_sand, 2)
            for i in range(3))

    flag = line("M0-120V-176", BROWN, 4) + polygon([(2, -176), (40, -163), (2, -150)], RED)
    windows = "".join(rect(across - 6, top, 12, 20, BROWN, 6)
                      for across, top in ((-74, -62), (0, -98), (74, -62)))
    return place(flag + tower(0, 66, 116) + rect(-70, -56, 140, 56, "#EDC373") + tower(-74, 50, 80)
                 + tower(74, 50, 80) + path("M-18 0V-24a18 18 0 0 1 36 0V0Z", BROWN) + windows,
                 x, y, scale)
