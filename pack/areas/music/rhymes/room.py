"""The room of the third rhyme, with the sugar jar, the toy car and a blackboard for the words."""

from kit.palette import (BLUE, CREAM, GREEN, PINK, PURPLE, RED, SKY_BLUE, TEAL, WHITE, WOOD, YELLOW,
                         darker, lighter, mix)
from kit.pictures import Picture, background
from kit.rooms import room, rug, striped_paper, window
from kit.svg import both_sides, circle, ellipse, line, noto, path, place, rect, text
from kit.things import toy_wheel
from kit.widgets import board

from .johny import sugar_lump


def curtained_window():
    curtain = path("M-74-76H-38Q-40-18-62 12Q-53 43-53 72H-74Z", lighter(PINK, 0.4))
    return window(-56, -65, 112, 130) + both_sides(curtain) + line("M-80-76H80", WOOD, 6)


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


def playroom():
    return background(
        room(lighter(TEAL, 0.8), 372, striped_paper()), place(curtained_window(), 176, 176),
        place(cupboard(), 586, 380),
        rug(352, 558, 190, 72, *(lighter(colour, 0.45) for colour in (PURPLE, CREAM, TEAL))),
        noto("teddy-bear", 56, 340, 84), noto("framed-picture", 590, 112, 70),
        noto("soccer-ball", 626, 590, 56))


def car():
    """Faces left, with a wind-up key at the back."""
    key = line("M128 52h14", darker(YELLOW), 5) + "".join(
        circle(145, y, 6, "none", stroke=darker(YELLOW, 0.1), stroke_width=4.5) for y in (45, 59))
    return Picture(156, 96, (
        key + path("M8 74V58Q8 44 32 40C40 0 104 0 114 40Q132 44 132 60V74Z", RED)
        + path("M43 40Q49 20 70 18V40ZM77 18Q98 20 103 40H77Z", lighter(SKY_BLUE, 0.5))
        + line("M78 49h9", WHITE, 3.5) + ellipse(14, 54, 5, 6.5, YELLOW)
        + rect(3, 68, 134, 10, BLUE, 5) + toy_wheel(38, 76, 17) + toy_wheel(104, 76, 17)))


def files():
    yield "Joney_bg_main.png", playroom()
    yield "johny_poems_car_toy_animation.png", car()
    slate = darker(mix(GREEN, TEAL, 0.6), 0.58)
    yield "Joney_Text_bg.png", board(432, 526, slate, rim=12)
