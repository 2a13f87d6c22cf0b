"""The two boards that end a parachute game."""

from kit.midi import GLOCKENSPIEL
from kit.palette import BLUE, GREEN, NIGHT, ORANGE, PINK, WHITE, WOOD, YELLOW, darker, lighter
from kit.pictures import HEIGHT, WIDTH, Picture, background, from_set
from kit.sounds import effect, tune
from kit.svg import (both_sides, circle, clipped, element, line, place, polar, polygon, rect, star,
                     text)
from kit.widgets import AGAIN, ARROW_RIGHT, HOME, board, button

BUTTONS = {
    "homeBtn": (HOME, ORANGE),
    "refreshBtn": (AGAIN, BLUE),
    "nextBtn": (ARROW_RIGHT, GREEN),
}


def sunburst(size=900):
    """Rays that fade towards their ends."""
    half = size / 2
    rays = "".join(polygon([(half, half), polar(half, half, size, angle),
                            polar(half, half, size, angle + 12)], WHITE)
                   for angle in range(0, 360, 24))
    stops = "".join(element("stop", offset=offset, stop_color=lighter(YELLOW), stop_opacity=opacity)
                    for offset, opacity in ((0.5, 0.9), (1, 0)))
    glow = element("radialGradient", stops, id="glow") + circle(half, half, half, "url(#glow)")
    return Picture(size, size, clipped(glow, rays))


def banner(words, width, colour, headroom=0):
    """Headroom makes it hang lower than the point where the game puts it."""
    tail = polygon([(4, 16), (50, 16), (50, 64), (4, 64), (18, 40)], darker(colour), 2)
    ribbon = (both_sides(tail, width / 2) + rect(32, 2, width - 64, 56, colour, 10)
              + text(words, width / 2, 30, 40, WHITE, darker(colour, 0.35), 2.5))
    return Picture(width, 68 + headroom, place(ribbon, 0, headroom))


def prize_star(fill, edge, shine=""):
    return Picture(100, 100, star(50, 50, 39, edge, inner=0.52, rounding=8)
                   + star(50, 50, 38, fill, inner=0.52, rounding=4.5) + shine)


def files():
    yield "BG_CompleteQuestion.png", background(rect(0, 0, WIDTH, HEIGHT, NIGHT, opacity=0.6))
    yield "Level_Alert_Task.png", board(510, 300, rim=14)
    yield "PopupCircle.png", sunburst()
    for name, (sign, colour) in BUTTONS.items():
        yield name + ".png", button(sign, colour, 92)

    yield "time_out.png", banner("Time's up!", 320, BLUE)
    yield "Level_timer.png", from_set("alarm-clock", 136)
    yield "level_complete.png", banner("You did it!", 340, PINK, headroom=24)
    yield "blank_star.png", prize_star(lighter(WOOD, 0.7), lighter(WOOD, 0.25))
    yield "Level_star.png", prize_star(YELLOW, ORANGE, line("M24 40L39 37 47 21", WHITE, 4,
                                                            opacity=0.75))
    # One for each gold star, and they come 0.4 s apart.
    yield "Level_Finish.mp3", effect(tune(GLOCKENSPIEL, (84, 91, 96), 0.04, hold=0.3), longest=0.4)
