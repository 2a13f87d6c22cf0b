"""The room of the third rhyme, with the sugar jar, the toy car and a blackboard for the words."""

from kit.palette import (BLUE, CREAM, GRASS, GREEN, INK, PINK, PURPLE, RED, SILVER, SKY, SKY_BLUE,
                         TEAL, WHITE, WOOD, YELLOW, darker, lighter, mix)
from kit.pictures import Picture, background
from kit.scenery import HEIGHT, WIDTH, cloud, tree
from kit.svg import circle, clipped, ellipse, line, noto, path, place, rect, text
from kit.widgets import board

from .johny import sugar_lump

FLOOR_LINE = 372
WALL = lighter(TEAL, 0.8)
FLOOR = lighter(WOOD, 0.5)


def wall_and_floor():
    stripes = "".join(rect(x, 0, 36, FLOOR_LINE, lighter(WALL, 0.35)) for x in range(0, WIDTH, 72))
    planks = "".join(f"M0 {y}H{WIDTH}" + "".join(f"M{x} {y}v45" for x in range(row % 2 * 130 + 60,
                                                                                WIDTH, 260))
                     for row, y in enumerate(range(FLOOR_LINE, HEIGHT, 45)))
    return (rect(0, 0, WIDTH, FLOOR_LINE, WALL) + stripes
            + rect(0, FLOOR_LINE, WIDTH, HEIGHT, FLOOR) + line(planks, darker(FLOOR, 0.06), 2)
            + rect(0, FLOOR_LINE - 20, WIDTH, 22, CREAM))


def window():
    pane = rect(-66, -76, 132, 152, SKY, 6)
    view = pane + cloud(-22, -40, 0.4) + ellipse(0, 86, 120, 44, GRASS) + tree(30, 60, 0.42)
    curtain = path("M-84-86H-44Q-46-20-72 14Q-62 50-62 82H-84Z", lighter(PINK, 0.4))
    return (rect(-74, -84, 148, 168, WHITE, 10) + clipped(view, pane)
            + line("M0-76V76M-66 0H66", WHITE, 6) + curtain + place(curtain, flip=True)
            + line("M-92-87H92", WOOD, 7))


def sugar_jar():
    """Stands on the origin, with its lid off."""
    lumps = ((-20, -15, 5), (2, -14, -8), (22, -16, 12), (-12, -36, -14), (12, -38, 20),
             (-18, -58, 10), (6, -60, -20))
    return (rect(-38, -84, 76, 84, lighter(SKY_BLUE, 0.55), 18, stroke=SKY_BLUE, stroke_width=3)
            + rect(-28, -94, 56, 12, lighter(SKY_BLUE, 0.3), 5)
            + "".join(place(sugar_lump(), x, y, 0.9, degrees) for x, y, degrees in lumps)
            + rect(-32, -42, 64, 25, CREAM, 7, stroke=lighter(RED, 0.3), stroke_width=2)
            + text("Sugar", 0, -31, 19, RED)
            + place(sugar_lump(), -56, -11, 0.85) + rect(44, -12, 50, 12, lighter(RED, 0.3), 5)
            + circle(69, -16, 6, lighter(RED, 0.3)))


def cupboard():
    colour = lighter(YELLOW, 0.5)
    doors = "".join(rect(x, -82, 70, 68, lighter(colour, 0.4), 7) for x in (-74, 4))
    return (line("M-66-6V2M66-6V2", WOOD, 14) + rect(-84, -94, 168, 90, colour, 6) + doors
            + circle(-14, -50, 5, WOOD) + circle(14, -50, 5, WOOD)
            + rect(-92, -102, 184, 12, WOOD, 6) + place(sugar_jar(), -10, -103))


def room():
    rug = "".join(ellipse(352, 558, 190 - 14 * ring, 72 - 7 * ring, lighter(colour, 0.45))
                  for ring, colour in enumerate((PURPLE, CREAM, TEAL)))
    return background(wall_and_floor(), place(window(), 176, 176, 0.85),
                      place(cupboard(), 586, 380), rug, noto("teddy-bear", 56, 340, 84),
                      noto("framed-picture", 590, 112, 70), noto("soccer-ball", 626, 590, 56))


def car():
    """Faces left, with a wind-up key at the back."""
    def wheel(x):
        return circle(x, 76, 17, INK) + circle(x, 76, 9, SILVER) + circle(x, 76, 3.5, YELLOW)

    key = line("M128 52h14", darker(YELLOW), 5) + "".join(
        circle(145, y, 6, "none", stroke=darker(YELLOW, 0.1), stroke_width=4.5) for y in (45, 59))
    return Picture(156, 96, (
        key + path("M8 74V58Q8 44 32 40C40 0 104 0 114 40Q132 44 132 60V74Z", RED)
        + path("M43 40Q49 20 70 18V40ZM77 18Q98 20 103 40H77Z", lighter(SKY_BLUE, 0.5))
        + line("M78 49h9", WHITE, 3.5) + ellipse(14, 54, 5, 6.5, YELLOW)
        + rect(3, 68, 134, 10, BLUE, 5) + wheel(38) + wheel(104)))


def files():
    yield "Joney_bg_main.png", room()
    yield "johny_poems_car_toy_animation.png", car()
    slate = darker(mix(GREEN, TEAL, 0.6), 0.58)
    yield "Joney_Text_bg.png", Picture(432, 526, board(432, 526, slate, rim=12))
