"""The drum kit. The scene shows no body for it, so the stands are drawn with the drums' clips."""

from typing import NamedTuple

from kit.palette import (BLUE, CREAM, DARK_GOLD, GOLD, GREEN, GREY, INK, ORANGE, PALE_GOLD, RED,
                         SILVER, SKY_BLUE, WHITE, YELLOW, darker, lighter)
from kit.pictures import Drawing, centred
from kit.svg import circle, edged_line, ellipse, line, path, place, rect, spokes, star

from .shapes import file_of, shine

WIDTH, HEIGHT = 660, 392
FLOOR = 372
SKIN_DEPTH = 23


class Drum(NamedTuple):
    colour: str
    size: tuple
    # The file and the scene's point for the back, the front and the clips.
    pieces: dict
    stand: str


def tripod(x, top):
    return f"M{x} {top}V{FLOOR - 8}M{x - 26} {FLOOR}L{x} {FLOOR - 34}L{x + 26} {FLOOR}"


BASS_DRUM = Drum(ORANGE, (150, 132), {
    "orange_dish_back": (299, 161), "orange_dish_front_seprated": (302, 169),
    "orange_dish_back_clip": (300, 161)}, "")
DRUMS = (
    Drum(darker(BLUE, 0.15), (124, 98), {
        "darkblue_dish_back": (377, 277), "darkblue_dish_back_front_seprated": (377, 287),
        "darkblue_dish_back_clips": (377, 277)}, f"M380 166V{FLOOR}M380 184L497 164V120"),
    Drum(GREEN, (128, 132), {
        "green_dish_back": (456, 122), "green_dish_front_seprated": (459, 131),
        "green_dish_clips": (453, 121)},
        f"M416 330L406 {FLOOR}M496 330L506 {FLOOR}" + tripod(586, 240)),
    BASS_DRUM,
    Drum(RED, (124, 98), {
        "red_dish_back": (210, 284), "red_dish_front_seprated": (215, 299),
        "red_dish_back_clip": (212, 284)}, f"M217 159V{FLOOR}M217 184L99 164V120"),
    Drum(SKY_BLUE, (128, 132), {
        "blue_dish_back": (144, 130), "blue_dish_front_seprated": (145, 141),
        "blue_dish_back_clip": (145, 130)},
        f"M104 322L94 {FLOOR}M184 322L194 {FLOOR}" + tripod(13, 240)),
)
CYMBALS = ((586, 158, 62), (497, 278, 46), (13, 158, 62), (99, 278, 46))
PEDALS = ((332, 57), (260, 57))


def chrome(data, width=6):
    return edged_line(data, lighter(SILVER), width - 1, darker(GREY))


def upright_drum(colour, size):
    """Its shell, its skin, and its hoops and rods, around the origin."""
    radius, reach = size[0] / 2 - 6, size[1] / 2 - SKIN_DEPTH - 4

    def front_arc(y):
        return f"M{-radius} {y}A{radius} {SKIN_DEPTH} 0 0 0 {radius} {y}"

    shell = (path(front_arc(reach) + f"V{-reach}H{-radius}Z", colour)
             + line(f"M{16 - radius} {28 - reach}V{reach + 4}", lighter(colour), 7)
             + ellipse(0, -reach, radius, SKIN_DEPTH, darker(CREAM, 0.2)))
    skin = (ellipse(0, -reach, radius - 3, SKIN_DEPTH - 2, CREAM)
            + ellipse(0, -reach, radius * 0.42, SKIN_DEPTH * 0.4, lighter(colour, 0.6)))
    rods = "".join(f"M{share * radius} {drop - reach}v{2 * reach}"
                   for share, drop in ((-0.45, 21), (0, 23), (0.45, 21), (0.82, 14)))
    back_arc = f"A{radius} {SKIN_DEPTH} 0 0 0 {-radius} {-reach}"
    hoops = front_arc(reach) + front_arc(-reach) + back_arc
    return shell, skin, line(rods, lighter(SILVER), 3.5) + chrome(hoops, 5)


def bass_drum(colour):
    lugs = spokes(52, 63, range(22, 360, 45))
    return (circle(0, 0, 65, darker(colour)) + circle(0, 0, 62, colour)
            + circle(0, 0, 51, darker(CREAM, 0.2)),
            circle(0, 0, 50, CREAM) + star(0, 2, 29, colour, rounding=4) + star(0, 2, 14, YELLOW),
            circle(0, 0, 51, "none", stroke=lighter(SILVER), stroke_width=4) + chrome(lugs, 5))


def cymbal(radius):
    disc = (ellipse(0, 4, 62, 29, DARK_GOLD) + ellipse(0, 0, 62, 29, GOLD)
            + path("M0 0L-52-10-34-20ZM0 0L52 10 34 20Z", PALE_GOLD, opacity=0.8))
    grooves = "".join(ellipse(0, -1, across, across * 0.44, "none", stroke=DARK_GOLD,
                              stroke_width=1.5, opacity=0.6) for across in (34, 48))
    dome = path("M-17 0A17 15 0 0 1 17 0Q0 10-17 0Z", YELLOW, stroke=DARK_GOLD, stroke_width=2)
    return place(disc + grooves + dome + rect(-5, -22, 10, 12, RED, 4), scale=radius / 62)


def pedal(pressed):
    top, colour = (-12, lighter(SKY_BLUE, 0.3)) if pressed else (-26, BLUE)
    plate = (f"M-16 {top}H16Q22 {top} 23 {top + 8}L27 20Q27 26 20 26H-20Q-27 26-27 20"
             f"L-23 {top + 8}Q-22 {top}-16 {top}Z")
    treads = "".join(f"M-13 {top + (26 - top) * share:g}h26" for share in (0.27, 0.5, 0.73))
    return (rect(-32, 14, 64, 20, INK, 8) + chrome("M0-33V0")
            + path(plate, colour, stroke=darker(BLUE), stroke_width=3) + line(treads, WHITE, 4))


def drum_kit():
    groups = {}
    for drum in DRUMS:
        x, y = next(iter(drum.pieces.values()))
        parts = (bass_drum(drum.colour) if drum is BASS_DRUM
                 else upright_drum(drum.colour, drum.size))
        back, front, clips = (place(part, x, HEIGHT - y) for part in parts)
        groups.update(zip(drum.pieces, (back, front, chrome(drum.stand) + clips)))
    groups["cymbals"] = "".join(place(cymbal(radius), x, HEIGHT - y) for x, y, radius in CYMBALS)
    groups["pedals"] = "".join(place(pedal(False), x, HEIGHT - y) for x, y in PEDALS)
    return Drawing(WIDTH, HEIGHT, groups)


def files():
    drawing = drum_kit()
    for drum in DRUMS:
        # Only the back takes touches, so only its size matters.
        for (name, at), size in zip(drum.pieces.items(), (drum.size, None, None)):
            yield file_of(name), drawing.cut(name, at=at, size=size)
    yield file_of("yellow_1"), centred(128, 100, cymbal(62))
    yield file_of("yellow_3"), centred(96, 84, cymbal(46))
    yield file_of("White_Big"), centred(180, 180, shine(88))
    yield file_of("White_Small"), centred(136, 136, shine(66))
    yield file_of("blue_button_1"), centred(70, 74, pedal(False))
    yield file_of("blue_button_2"), centred(70, 74, pedal(True))
