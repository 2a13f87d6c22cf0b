"""The lyre and the guitar."""

import math

from kit.palette import (BLUE, BROWN, CREAM, DARK_GOLD, GOLD, GREEN, INK, ORANGE, PALE_GOLD, PINK,
                         RAINBOW, RED, SILVER, TEAL, WHITE, WOOD, YELLOW, darker, lighter)
from kit.pictures import Drawing, Picture, centred
from kit.svg import both_sides, circle, edged_line, group, line, path, place, rect, star, through
from kit.things import quaver

from .shapes import file_of, horn, knob, pipe

LYRE_MIDDLE = 374
LYRE_STRINGS = tuple(zip(range(200, 549, 58), RAINBOW))

# Each string's middle and slant, with y upwards as the scene has them.
GUITAR_STRINGS = ((168, 208, 4.5), (174, 186, 0), (179, 165, -2), (184, 146, -4), (191, 123, -7.5))
GUITAR_BUTTONS = ((340, 212), (407, 231), (472, 253))
# The game tests a string against its picture, turned as drawn. This height reaches from each string
# to beyond the middle of the widest gap beside it (29 pixels), so a finger anywhere between two
# strings is on one; where two pictures overlap, the game gives the finger to the nearer string.
STRING_LENGTH, STRING_HEIGHT = 184, 30
GUITAR_SIZE = (740, 386)


def lyre_frame():
    arm = (horn([(200, 330, 28), (132, 284, 29), (108, 212, 25), (132, 136, 20), (150, 76, 17),
                 (134, 30, 14), (100, 24, 12)])
           + circle(94, 42, 27, GOLD, stroke=DARK_GOLD, stroke_width=4) + knob(94, 42, 15, PINK))
    pegs = "".join(knob(x, 40, 15, colour) for x, colour in LYRE_STRINGS)
    sound_box = (path("M150 292Q374 272 598 292Q616 296 606 316Q584 362 520 362H228"
                      "Q164 362 142 316Q132 296 150 292Z", TEAL,
                      stroke=darker(TEAL), stroke_width=4)
                 + line("M166 303Q374 284 582 303", lighter(TEAL, 0.45), 6)
                 + "".join(star(x, 329, 17 if x == LYRE_MIDDLE else 10, PALE_GOLD, rounding=2)
                           for x, _ in LYRE_STRINGS))
    return pipe("M146 40H602", 20) + both_sides(arm, LYRE_MIDDLE) + pegs + sound_box


def lyre_string(x, colour, swing=0):
    def cord(reach, **style):
        data = f"M{x} 44Q{x + 2 * reach} 168 {x} 292"
        return group(edged_line(data, colour, 11, WHITE, 3), **style)

    blur = cord(-swing, opacity=0.45) + cord(0, opacity=0.3) if swing else ""
    return blur + cord(swing) + knob(x + swing, 168, 10 if swing else 17, colour)


def lyre(swing=0):
    strings = {number: lyre_string(x, colour, swing)
               for number, (x, colour) in enumerate(LYRE_STRINGS, 1)}
    return Drawing(744, 366, {**strings, "frame": lyre_frame()})


NECK_AT, NECK_TURN = (180, 223), -17
# Where the strings cross the nut, across the neck, from the top string down.
NUT = 460
NUT_SPREAD = (-24, -12, 0, 12, 24)


def along_neck(part):
    """From a frame whose x runs from the middle of the guitar's body up its neck."""
    return place(part, *NECK_AT, degrees=NECK_TURN)


def on_neck(x, y):
    """A point of the neck's frame in the picture."""
    turn = math.radians(NECK_TURN)
    return (NECK_AT[0] + x * math.cos(turn) - y * math.sin(turn),
            NECK_AT[1] + x * math.sin(turn) + y * math.cos(turn))


def guitar_body():
    outline = ("M-158 4C-158-84-104-134-30-134C30-134 46-96 82-96C104-96 116-104 142-104"
               "C196-104 216-54 216 4C216 66 196 116 142 116C116 116 104 110 82 110"
               "C46 110 30 144-30 144C-104 144-158 92-158 4Z")
    return along_neck(place(path(outline, darker(RED)), 0, 7) + path(outline, CREAM)
                      + place(path(outline, RED), 2, 0, 0.945)
                      + line("M-128-44Q-108-104-46-112", lighter(RED, 0.5), 8)
                      + star(150, 76, 15, YELLOW, rounding=2)
                      + star(150, -68, 11, YELLOW, rounding=2))


def neck_edge(x, side):
    """How far each edge of the neck lies from its middle: it narrows from the body to the nut."""
    start, end = (44, 38) if side < 0 else (52, 37)
    return side * (start + (end - start) * (max(x, 200) - 200) / (NUT - 200))


def guitar_neck():
    frets = "".join(line(f"M{x} {neck_edge(x, -1) + 3:.1f}V{neck_edge(x, 1) - 3:.1f}",
                         lighter(WOOD, 0.5), 4) for x in (202, 271, 342, 388, 430))
    head = path("M466-36Q480-44 540-44Q560-44 560-24V24Q560 44 540 44Q480 44 466 36Z", RED,
                stroke=darker(RED), stroke_width=4)
    # Behind the headstock, with only their edges hidden, so that they sit on it.
    pegs = "".join(knob(x, 50 * side, 12, colour)
                   for x, side, colour in ((494, -1, BLUE), (534, -1, GREEN), (494, 1, ORANGE),
                                           (534, 1, PINK)))
    neck = path(f"M92-16Q130-44 170-44L{NUT + 10} {neck_edge(NUT, -1)}V{neck_edge(NUT, 1)}"
                f"L200 {neck_edge(200, 1)}Q150 54 94 66Z", BROWN)
    return along_neck(neck + frets + pegs + head + star(516, 0, 20, YELLOW, rounding=3)
                      + rect(NUT, -40, 11, 80, CREAM, 4))


def neck_strings():
    """What the five strings become past the sound hole: they run on up the neck to its nut."""
    return "".join(line(through([end, on_neck(NUT, spread)]), INK, 6, opacity=0.45)
                   + line(through([end, on_neck(NUT, spread)]), WHITE, 4)
                   for end, spread in zip(string_ends(1), NUT_SPREAD))


def string_ends(side):
    for x, y, degrees in GUITAR_STRINGS:
        reach, angle = side * STRING_LENGTH / 2, math.radians(degrees)
        yield x + reach * math.cos(angle), GUITAR_SIZE[1] - y + reach * math.sin(angle)


def string_holder(side, width):
    ends = list(string_ends(side))
    return edged_line(through([ends[0], ends[-1]]), GOLD, width, DARK_GOLD, 3)


def guitar():
    """The bridge holds the strings below the sound hole, and a fret where the neck begins."""
    sound_hole = circle(178, 222, 74, YELLOW) + circle(178, 222, 66, darker(BROWN, 0.6))
    body = (guitar_body() + sound_hole + guitar_neck() + neck_strings() + string_holder(-1, 22)
            + string_holder(1, 10))
    height = GUITAR_SIZE[1]
    return Drawing(*GUITAR_SIZE, {
        "body": body,
        "buttons": "".join(tune_button(x, height - y) for x, y in GUITAR_BUTTONS),
        "strings": "".join(place(guitar_string(), x, height - y, degrees=degrees)
                           for x, y, degrees in GUITAR_STRINGS)})


def guitar_string(bent=False):
    data = "M-87 0q14.5-9 29 0t29 0 29 0 29 0 29 0 29 0" if bent else "M-87 0H87"
    return line(data, INK, 7, opacity=0.5) + line(data, YELLOW if bent else WHITE, 5)


def tune_button(x, y, lit=False):
    return knob(x, y, 31, YELLOW if lit else TEAL) + quaver(x, y - 1, 0.66, RED if lit else WHITE)


def files():
    still, plucked = lyre(), lyre(swing=17)
    yield file_of("instrument_2"), still.whole("frame")
    for number, (x, _) in enumerate(LYRE_STRINGS, 1):
        box = {"at": (x, 6), "anchor": (0.5, 0), "size": (56, 340)}
        yield file_of(f"stick_{number}"), still.cut(number, **box)
        yield file_of(f"stick_{number}_band"), plucked.cut(number, **box)

    yield file_of("instrument_6"), guitar().whole("body")
    for name, bent in (("stick_normal", False), ("stick_bend", True)):
        yield file_of(name), centred(STRING_LENGTH, STRING_HEIGHT, guitar_string(bent))
    for name, lit in (("button", False), ("button_off", True)):
        yield file_of(name), Picture(64, 64, tune_button(32, 32, lit))
