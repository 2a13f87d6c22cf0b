"""The colouring book's desk, paper, pencils and tools."""

from kit import widgets
from kit.palette import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RAINBOW, TEAL, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.pictures import Picture, background
from kit.scenery import HEIGHT, WIDTH
from kit.svg import (circle, group, line, noto, outlined, path, place, polar, polygon, rect, star,
                     turned)

# The eraser paints in this colour, and each pencil in its own.
PAPER = "#F4F1EF"
PENCILS = {"red": "#E12328", "pink": "#DF22DB", "yellow": "#E5CF31", "blue": "#44C7EC",
           "green": "#22DF25", "purple": "#A24DF1"}

ERASER = (turned(rect(-19, -12, 38, 21, WHITE, 5) + rect(-4, -9, 20, 15, BLUE, 3), -40, 0, 0)
          + line("M-2 19H16", WHITE, 3.5))
CAMERA = (rect(-20, -11, 40, 28, WHITE, 6) + rect(-9, -17, 18, 10, WHITE, 3)
          + circle(0, 3, 8, "none", stroke=PURPLE, stroke_width=4))
BUTTONS = {
    "home_button": (widgets.HOME, ORANGE),
    "refresh_button": (widgets.AGAIN, TEAL),
    "eraser_button": (ERASER, PINK),
    "share_button": (CAMERA, PURPLE),
    "next_button_2": (widgets.ARROW_RIGHT, GREEN),
}


def splash(x, y, scale, colour):
    drops = "".join(line("M0 0L%.1f %.1f" % polar(0, 0, 22 + 5 * (i % 3), 51 * i), colour, 15)
                    for i in range(7))
    return place(drops + circle(0, 0, 22, colour) + circle(44, 20, 5, colour), x, y, scale, x)


def desk():
    wood = lighter(WOOD, 0.5)
    planks = "".join(f"M0 {y}H{WIDTH}" for y in range(80, HEIGHT, 128))
    grain = "".join(f"M{(row * 397) % WIDTH - 60} {y}q70-8 140 0t140 0"
                    for row, y in enumerate(range(30, HEIGHT, 32)))
    splashes = ((318, 150, 0.9, 4), (338, 486, 1.1, 7), (1068, 150, 1, 6), (1090, 452, 0.6, 3),
                (300, 590, 0.6, 1))
    return background(rect(0, 0, WIDTH, HEIGHT, wood), line(planks, darker(wood, 0.09), 3),
                      line(grain, darker(wood, 0.04), 2.5),
                      *(splash(x, y, scale, lighter(RAINBOW[colour], 0.35))
                        for x, y, scale, colour in splashes),
                      group(noto("artist-palette", 1068, 572, 96, -12), opacity=0.6))


def paper():
    """Paint can reach the top edge and come close to the others, so the sheet itself is bare."""
    rings = "".join(circle(22, y, 5, darker(WOOD, 0.1))
                    + line(f"M22 {y}Q8 {y - 9} 3 {y + 1}", GREY, 5)
                    for y in range(36, 470, 37))
    return Picture(560, 490, rect(8, 4, 552, 486, TEAL, 12) + rect(12, 4, 543, 480, "#DDD7D3", 8)
                   + rect(10, 0, 542, 480, PAPER, 6) + rings)


def pencil(colour):
    """It points to the right, and its blunt end lies under the tools."""
    return (polygon([(80, 13), (111, 30), (80, 47)], "#F6D7A8", 2)
            + polygon([(97, 22.5), (111, 30), (97, 37.5)], colour, 2)
            + path("M4 11H80q7 6 0 12.5q7 6.5 0 13q7 6 0 12.5H4Z", colour)
            + rect(4, 11, 76, 12, WHITE, opacity=0.3) + rect(4, 37, 76, 12, INK, opacity=0.2))


def chosen_pencil(colour):
    return (outlined(outlined(pencil(colour), 3), 3, darker(colour))
            + star(46, 31, 12, WHITE, rounding=1.5))


def files():
    yield "brush.png", Picture(40, 40, circle(20, 20, 19, WHITE))
    pictures = {
        "colorbook_bg": desk(),
        "frame": paper(),
        # These two are tall enough for a 4:3 window, which spreads out what they hold.
        "colorpencil_frame": Picture(232, 570, widgets.board(232, 570, CREAM, YELLOW, 8)),
        "button_frame": Picture(104, 556, widgets.board(104, 556, lighter(BLUE, 0.75), BLUE, 7)),
    }
    for name, (sign, colour) in BUTTONS.items():
        pictures[name] = widgets.button(sign, colour)
    for name, colour in PENCILS.items():
        pictures[name] = Picture(120, 60, pencil(colour))
        pictures[name + "1"] = Picture(120, 60, chosen_pencil(colour))
    for name, picture in pictures.items():
        yield f"Coloring_Screen_{name}.png", picture
