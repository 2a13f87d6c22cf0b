"""Johny, the boy of the third rhyme.

His upper arms belong to his body, and the scene puts a forearm on each elbow for every pose.
"""

from kit.faces import eye, eyelid, pair
from kit.palette import (BLUE, GREY, ORANGE, PINK, RED, SILVER, SKINS, WHITE, YELLOW, darker,
                         lighter, mix)
from kit.pictures import Drawing, blank, centred
from kit.svg import both_sides, circle, edged_line, ellipse, line, marked, path, place, rect, star

FRAME = (328, 402)
FACE = (184, 186)
MIDLINE = 163
SKIN = mix(SKINS[1], SKINS[2], 0.55)
SKIN_EDGE = mix(SKIN, SKINS[4], 0.5)
BLUSH = mix(SKIN, RED, 0.3)
HAIR = "#4A322D"
JUMPER = ORANGE
JUMPER_EDGE = darker(JUMPER, 0.14)
MOUTH = darker(RED, 0.5)

# By the numbers of their pictures: the outline, and how far down the teeth come. 4 is wide open.
MOUTHS = {
    2: ("M-21-7Q0-2 21-7C16 12-16 12-21-7Z", 0),
    3: ("M-22-8Q0-4 22-8C20 19-20 19-22-8Z", -1),
    4: ("M0-13C32-15 25 20 0 20S-32-15 0-13Z", -7),
    5: ("M0-8C14-8 14 13 0 13S-14-8 0-8Z", -10),
    6: ("M-20-6Q0 4 20-6Q0 13-20-6Z", -10),
    7: ("M-17-7Q0-9 17-7C18 18-18 18-17-7Z", -3),
}


def face():
    eyes = pair(eye, 92, 116, 30, 10) + pair(circle, 95.5, 121, 30, 1.8, WHITE)
    ear = (circle(16, 122, 14, SKIN, stroke=SKIN_EDGE, stroke_width=2)
           + circle(14, 122, 6.5, darker(SKIN, 0.12)))
    hair = (path("M17 112C0 56 36 18 84 18Q80 8 70 5Q94 0 102 16Q110 6 124 8Q116 14 116 21"
                 "C160 28 180 68 167 112Q154 96 152 72Q136 76 122 60Q108 78 82 70Q88 66 90 58"
                 "Q62 80 32 74Q30 98 17 112Z", HAIR)
            + line("M46 50Q58 36 78 33", lighter(HAIR, 0.2), 5))
    head = (both_sides(ear, 92)
            + path("M18 104C18 14 166 14 166 104C170 160 136 185 92 185S14 160 18 104Z", SKIN,
                   stroke=SKIN_EDGE, stroke_width=2)
            + eyes + pair(ellipse, 92, 141, 50, 13, 10, BLUSH)
            + line("M86 135Q92 141 98 135", darker(SKIN, 0.3), 3) + hair)
    return Drawing(*FACE, {
        "head": head,
        "eyelids": pair(eyelid, 92, 116, 30, 10, SKIN),
        "eyebrow": line("M52 94Q63 87 74 94", HAIR, 4.5),
    })


def mouth(outline, teeth):
    inside = ellipse(0, 18, 14, 11, mix(PINK, RED, 0.4)) + rect(-12, -16, 24, teeth + 16, WHITE, 4)
    return centred(56, 48, marked(path(outline, MOUTH), inside) + line(outline, MOUTH, 2))


def trunk():
    leg = (line("M54 338L57 360", WHITE, 24)
           + path("M-1 286H52L74 336Q54 348 30 345Q18 322-1 318Z", BLUE)
           + line("M72 336Q54 347 33 344", lighter(BLUE, 0.35), 8))
    jumper = "M-30 202H30Q50 206 50 240L54 290Q0 302-54 290L-50 240Q-50 206-30 202Z"
    arms = "M-36 222L-76 252M36 222L76 252"
    return (both_sides(leg)
            + line(arms, JUMPER_EDGE, 36) + path(jumper, JUMPER, stroke=JUMPER_EDGE, stroke_width=4)
            + line(arms, JUMPER, 32) + path(jumper, JUMPER)
            + line("M-51 289Q0 301 51 289", YELLOW, 9)
            + ellipse(-4, 204, 30, 17, YELLOW) + ellipse(-4, 200, 21, 13, darker(SKIN, 0.12))
            + star(0, 256, 18, WHITE, rounding=3))


def hand(fingers):
    """Points upwards from its wrist at the origin."""
    return (line(fingers, SKIN_EDGE, 12) + circle(0, -13, 16, SKIN_EDGE)
            + line(fingers, SKIN, 8.5) + circle(0, -13, 14.2, SKIN))


def forearm(length, held):
    """Points upwards from its elbow at the origin."""
    return (place(held, 0, -length) + edged_line(f"M0 0V{12 - length}", JUMPER, 20, JUMPER_EDGE)
            + circle(0, 1, 12.5, JUMPER) + rect(-13, -length - 2, 26, 10, YELLOW, 4))


def sugar_lump():
    outline = "M0-13L12-7V7L0 13-12 7V-7Z"
    return (path(outline, WHITE) + path("M0-1L12-7V7L0 13Z", lighter(SILVER, 0.3))
            + path("M0-1L-12-7V7L0 13Z", lighter(SILVER, 0.75)) + line(outline, lighter(GREY), 1.5))


def boy():
    open_hand = hand("M-8-20L-16-35M-3-22L-6-41M3-22L6-41M9-19L17-34M-9-11L-20-18")
    holding = (place(sugar_lump(), -3, -37, degrees=12)
               + hand("M-10-16L-16-29M4-20L10-33M10-16L15-26"))
    shoe = (path("M142 352Q126 360 112 350Q104 358 90 360Q76 364 76 380H142Z", RED)
            + path("M92 360Q76 364 76 380H98Q100 368 92 360Z", WHITE)
            + line("M110 356l5 7M102 361l4 6", WHITE, 3)
            + rect(73, 377, 72, 9, WHITE, 4.5, stroke=SILVER, stroke_width=1.5))
    return Drawing(*FRAME, {
        "body": place(trunk(), MIDLINE),
        "shoe": place(shoe, -24),
        "low_hand": place(forearm(30, hand("M-6-18V-26M4-18V-26")), 239, 252, degrees=-126),
        "open_hand": place(forearm(38, open_hand), 241.5, 253, degrees=17),
        "sugar_hand": place(forearm(30, holding), 238.5, 250.5, degrees=-46),
    })


def files():
    head, figure = face(), boy()
    pictures = {
        "dummy_2": blank(*FRAME),
        "boy_body_facepart1": head.whole("head"),
        "closeeye_boy": head.cut("eyelids", at=(92, 10)),
        "boy_left_eyebrow": head.cut("eyebrow", at=(63, 93)),
        "boy_body_bodypart": figure.cut("body", at=(164, 202)),
        "boy_left_leg_shoes": figure.cut("shoe", at=(123, 45), anchor=(1, 0.35)),
        "right_downhannd": figure.cut("low_hand", at=(171, 211), anchor=(0, 1)),
        "right_hand_up": figure.cut("open_hand", at=(228, 135), anchor=(0, 0)),
        "right_hand_on_nmouth": figure.cut("sugar_hand", at=(252, 138), anchor=(1, 0)),
        **{f"lips_{number}": mouth(*shape) for number, shape in MOUTHS.items()},
    }
    for name, picture in pictures.items():
        yield f"johny_poems_{name}.png", picture
