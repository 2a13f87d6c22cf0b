"""The nine animals who dance and play along. Each is drawn standing on the origin."""

import math
from typing import Callable, NamedTuple

from kit.palette import (BLUE, CREAM, DARK_GOLD, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED,
                         SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, darker, lighter)
from kit.pictures import Picture
from kit.scenery import shadow
from kit.svg import circle, ellipse, line, marked, noto, path, place, polar, rect, star, turned
from kit.things import mallet

WIDTH, HEIGHT = 380, 350
SHOULDER = (36, -128)
ARM = 58
TORSO = "M-36-152H36Q58-110 54-66Q52-44 0-44Q-52-44-54-66Q-58-110-36-152Z"


# What a paw holds. It is held at the origin and points upwards.

def maraca():
    egg = ellipse(0, -52, 21, 26, RED)
    band = rect(-22, -61, 44, 17, YELLOW) + line("M-21-49l7-7 7 7 7-7 7 7 7-7 7 7", GREEN, 3)
    return line("M0 14V-30", WOOD, 9) + marked(egg, band)


def tambourine():
    jingles = "".join(circle(*polar(0, -34, 31, angle), 7.5, GOLD, stroke=DARK_GOLD, stroke_width=2)
                      for angle in range(30, 360, 60))
    return (circle(0, -34, 30, CREAM, stroke=RED, stroke_width=9) + jingles
            + star(0, -33, 12, PINK, rounding=2))


def hand_bell():
    return line("M0 12V-24", RED, 9) + noto("bell", 0, -42, 58, degrees=180)


def blue_mallet():
    return mallet((0, 16), (0, -62), 15, BLUE)


def drumstick():
    return line("M0 18V-68", CREAM, 8) + ellipse(0, -72, 8, 11, RED)


def baton():
    return line("M0 12V-56", INK, 6) + star(0, -64, 15, YELLOW, rounding=3)


def hand_cymbal():
    return (ellipse(-16, 0, 13, 42, GOLD, stroke=DARK_GOLD, stroke_width=3)
            + ellipse(-11, 0, 7, 15, DARK_GOLD))


def empty():
    return ""


# How an arm moves. Given the beat in radians and the side, it gives the paw's place and the angle
# of what it holds, both as for the arm on the right.

def swung(degrees, wrist):
    return polar(*SHOULDER, ARM, degrees), wrist


def shaking(beat, side):
    swing = side * math.sin(beat)
    return swung(84 + 26 * swing, 24 + 20 * swing)


def waving(beat, _):
    lift = math.cos(beat)
    return swung(76 + 24 * lift, 24 + 14 * lift)


def drumming(beat, side):
    swing = side * math.sin(beat)
    return swung(82 + 24 * swing, 62 + 52 * swing)


def clashing(beat, _):
    apart = (1 + math.cos(beat)) / 2
    return (28 + 72 * apart, -100 - 22 * apart), 22 * apart


class Player(NamedTuple):
    prefix: str
    frames: int
    face: str
    fur: str
    shirt: str
    trousers: str
    moves: Callable
    left: Callable
    right: Callable
    size: float
    tail: str = ""


PLAYERS = (
    Player("character_5_", 6, "bear", "#855B52", RED, BLUE,
           clashing, hand_cymbal, hand_cymbal, 1.1),
    Player("character_7_1_", 8, "frog", "#B7D019", ORANGE, PURPLE,
           shaking, hand_bell, hand_bell, 0.68),
    Player("character_7_2_", 7, "hamster", "#F2A159", SKY_BLUE, PINK,
           waving, empty, tambourine, 0.68),
    Player("instrument_3_", 9, "cat-face", "#FFC022", PINK, TEAL,
           shaking, tambourine, empty, 1.1, tail="M40-56Q92-40 96-76"),
    Player("charcater_2_", 11, "pig-face", "#FFD3B0", GREEN, BLUE,
           shaking, blue_mallet, blue_mallet, 0.95),
    Player("charcater1_", 13, "koala", "#B0B0B0", ORANGE, GREEN,
           waving, hand_bell, hand_bell, 1.1),
    Player("charcater2_", 10, "dog-face", "#D27856", TEAL, RED,
           shaking, empty, baton, 1.2),
    Player("instrument_4_", 10, "monkey-face", "#B6885A", YELLOW, TEAL,
           drumming, drumstick, drumstick, 1.15),
    Player("charcater_6_", 15, "panda", "#4D4D4D", TEAL, ORANGE,
           shaking, maraca, maraca, 0.84),
)


def leg(player, side, lift):
    x, y = 30 + lift / 2, -12 - lift
    return place(line(f"M24-52L{x:.1f} {y:.1f}", player.fur, 28)
                 + line(f"M25-58L{(24 + x) / 2:.1f} {y / 2 - 32:.1f}", player.trousers, 42)
                 + turned(ellipse(x + 8, y, 26, 14, darker(player.shirt, 0.12))
                          + line(f"M{x - 12:.1f} {y + 10:.1f}h41", WHITE, 6), -lift, x, y),
                 flip=side < 0)


def arm(player, side, beat):
    (x, y), wrist = player.moves(beat, side)
    elbow = ((SHOULDER[0] + x) / 2 + 10, (SHOULDER[1] + y) / 2 + 12)
    reach = "M%d %dQ%.1f %.1f %.1f %.1f" % (*SHOULDER, *elbow, x, y)
    held = (player.right if side > 0 else player.left)()
    sleeve = line(reach, player.shirt, 30, stroke_dasharray="20 200")
    return place(line(reach, player.fur, 23) + sleeve + place(held, x, y, degrees=wrist)
                 + circle(x, y, 15, player.fur), flip=side < 0)


def torso(player):
    stripes = "".join(rect(-60, y, 120, 7, lighter(player.shirt, 0.55)) for y in (-108, -93))
    return marked(path(TORSO, player.shirt), stripes, rect(-60, -78, 120, 40, player.trousers))


def pose(player, frame):
    turn = 2 * math.pi * frame / player.frames
    # The longer dances fit in two beats, so all keep about the same pace.
    beat = turn * (2 if player.frames > 9 else 1)
    sway = math.sin(turn)
    hop = 5 * (1 - math.cos(beat))
    # The head is a little ahead of the body, and upright at rest.
    nod = 7 * math.sin(turn + 0.8) if frame else 0
    head = turned(noto(player.face, 0, -204, 150), nod, 0, -150)
    upper = (line(player.tail, player.fur, 14) + torso(player) + head
             + arm(player, -1, beat) + arm(player, 1, beat))
    legs = "".join(leg(player, side, max(0, -16 * side * sway)) for side in (-1, 1))
    return shadow(0, 2, 74) + place(legs + turned(upper, 5 * sway, 0, -50), 0, -hop)


def files():
    for player in PLAYERS:
        width, height = (2 * round(side * player.size / 2) for side in (WIDTH, HEIGHT))
        for frame in range(player.frames):
            body = place(pose(player, frame), width / 2, height - 30 * player.size, player.size)
            yield f"{player.prefix}{frame + 1:02}.png", Picture(width, height, body)
