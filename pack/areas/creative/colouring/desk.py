"""The colouring book's desk, paper, pencils and tools."""

from kit.palette import (BLUE, CREAM, GREEN, GREY, ORANGE, PINK, PURPLE, SKY_BLUE, TEAL, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.pictures import HEIGHT, WIDTH, Picture, background
from kit.svg import circle, group, line, noto, outlined, place, rect, star, turned
from kit.things import pencil, splat
from kit.widgets import AGAIN, ARROW_RIGHT, HOME, board, button

# The eraser paints in this colour, and each pencil in its own.
PAPER = "#F4F1EF"
PENCILS = {"red": "#E12328", "pink": "#DF22DB", "yellow": "#E5CF31", "blue": "#44C7EC",
           "green": "#22DF25", "purple": "#A24DF1"}

ERASER = (turned(rect(-19, -12, 38, 21, WHITE, 5) + rect(-4, -9, 20, 15, BLUE, 3), -40, 0, 0)
          + line("M-2 19H16", WHITE, 3.5))
CAMERA = (rect(-20, -11, 40, 28, WHITE, 6) + rect(-9, -17, 18, 10, WHITE, 3)
          + circle(0, 3, 8, "none", stroke=PURPLE, stroke_width=4))
BUTTONS = {
    "home_button": (HOME, ORANGE),
    "refresh_button": (AGAIN, TEAL),
    "eraser_button": (ERASER, PINK),
    "share_button": (CAMERA, PURPLE),
    "next_button_2": (ARROW_RIGHT, GREEN),
}


def desk():
    wood = lighter(WOOD, 0.5)
    planks = "".join(f"M0 {y}H{WIDTH}" for y in range(80, HEIGHT, 128))
    grain = "".join(f"M{(row * 397) % WIDTH - 60} {y}q70-8 140 0t140 0"
                    for row, y in enumerate(range(30, HEIGHT, 32)))
    spills = ((318, 150, 0.36, SKY_BLUE), (338, 486, 0.44, PINK), (1068, 150, 0.4, PURPLE),
              (1090, 452, 0.24, GREEN), (300, 590, 0.24, ORANGE))
    return background(rect(0, 0, WIDTH, HEIGHT, wood), line(planks, darker(wood, 0.09), 3),
                      line(grain, darker(wood, 0.04), 2.5),
                      *(place(place(splat(lighter(colour, 0.35)), -100, -100), x, y, scale, x)
                        for x, y, scale, colour in spills),
                      group(noto("artist-palette", 1068, 572, 96, -12), opacity=0.6))


def paper():
    """Paint can reach the top edge and come close to the others, so the sheet itself is bare."""
    rings = "".join(circle(22, y, 5, darker(WOOD, 0.1))
                    + line(f"M22 {y}Q8 {y - 9} 3 {y + 1}", GREY, 5)
                    for y in range(36, 470, 37))
    return Picture(560, 490, rect(8, 4, 552, 486, TEAL, 12) + rect(12, 4, 543, 480, "#DDD7D3", 8)
                   + rect(10, 0, 542, 480, PAPER, 6) + rings)


def chosen_pencil(colour):
    return (outlined(outlined(pencil(colour), 3), 3, darker(colour))
            + star(46, 31, 12, WHITE, rounding=1.5))


def files():
    yield "brush.png", Picture(40, 40, circle(20, 20, 19, WHITE))
    pictures = {
        "colorbook_bg": desk(),
        "frame": paper(),
        # These two are tall enough for a 4:3 window, which spreads out what they hold.
        "colorpencil_frame": board(232, 570, CREAM, YELLOW, 8),
        "button_frame": board(104, 556, lighter(BLUE, 0.75), BLUE, 7),
    }
    for name, (sign, colour) in BUTTONS.items():
        pictures[name] = button(sign, colour)
    for name, colour in PENCILS.items():
        pictures[name] = Picture(120, 60, pencil(colour))
        pictures[name + "1"] = Picture(120, 60, chosen_pencil(colour))
    for name, picture in pictures.items():
        yield f"Coloring_Screen_{name}.png", picture
