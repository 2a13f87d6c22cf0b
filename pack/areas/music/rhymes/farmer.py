"""Old MacDonald, who pats his tummy and thumps the ground with his hay fork."""

from kit.faces import cheek, eye, eyelid, pair
from kit.palette import (BLUE, BROWN, GREY, ORANGE, RED, SKINS, WHITE, WOOD, YELLOW, darker,
                         lighter, mix)
from kit.pictures import Drawing
from kit.svg import (both_sides, circle, clipped, edged, edged_line, ellipse, line, marked, path,
                     place, rect)

MIDLINE = 72
SKIN = mix(SKINS[0], SKINS[1], 0.4)
SKIN_EDGE = darker(SKIN, 0.15)
STRAW = mix(YELLOW, WOOD, 0.4)
BEARD_EDGE = lighter(GREY, 0.5)
SEAM = darker(BLUE)


def on_head(part):
    return place(part, MIDLINE, 88)


def hat():
    crown = "M-34-34C-36-88 36-88 34-34Q0-24-34-34Z"
    return (path("M-67-26C-60-54 60-54 67-26C56-12 34-26 0-26S-56-12-67-26Z", STRAW,
                 stroke=darker(STRAW, 0.15), stroke_width=2)
            + path(crown, lighter(STRAW, 0.15), stroke=darker(STRAW, 0.15), stroke_width=2)
            + clipped(line("M-36-41Q0-30 36-41", RED, 11), path(crown, WHITE))
            + line("M-16-62l3 7M0-66v8M16-62l-3 7M-54-28l7-3M54-28l-7-3", darker(STRAW, 0.15), 2))


def head():
    def beard(fill, **style):
        puffs = ((35, 14, 9), (30, 28, 12), (17, 39, 14), (0, 44, 15))
        return "".join(circle(x * side, y, radius, fill, **style)
                       for x, y, radius in puffs for side in (-1, 1))

    moustache = path("M0 15C8 8 16 18 26 15C24 27 8 28 0 21C-8 28-24 27-26 15C-16 18-8 8 0 15Z",
                     WHITE, stroke=BEARD_EDGE, stroke_width=1.5)
    return (both_sides(circle(41, 2, 8, SKIN_EDGE))
            + ellipse(0, 0, 40, 42, SKIN) + edged(beard, WHITE, BEARD_EDGE, 1.5)
            + path("M-11 23C-11 42 11 42 11 23Z", darker(RED, 0.4))
            + ellipse(0, 34, 5.5, 3, lighter(RED, 0.3)) + moustache
            + pair(eye, 0, -5, 16, 4.8) + pair(cheek, 0, 7, 25, 7)
            + both_sides(line("M9-18q8-5 16 1", WHITE, 4.5))
            + ellipse(0, 8, 9, 7.5, mix(SKIN, RED, 0.25)) + hat())


def clothes():
    shirt = "M-44 20Q-44-4-16-6H16Q44-4 44 20L47 100H-47Z"
    grid = "".join(f"M{step - 42} -10V100M-50 {step + 6}H50" for step in range(0, 92, 14))
    checks = line(grid, darker(RED), 4, opacity=0.35)
    boot = (path("M6 206H42V228Q62 228 62 246H6Z", BROWN)
            + rect(4, 243, 60, 8, darker(BROWN, 0.4), 4))
    leg = boot + path("M-1 126H53L45 208H4Z", BLUE) + rect(2, 200, 46, 14, lighter(BLUE, 0.35), 5)
    strap = line("M24-2L21 40", BLUE, 10) + circle(21, 42, 5, YELLOW)
    return (both_sides(leg) + marked(path(shirt, RED), checks)
            + path("M-29 34H29Q30 70 50 76Q58 100 52 134H-52Q-58 100-50 76Q-30 70-29 34Z", BLUE)
            + both_sides(strap)
            + path("M-15 56H15V70Q15 82 0 82T-15 70Z", lighter(BLUE, 0.2), stroke=SEAM,
                   stroke_width=2)
            + rect(15, 162, 22, 22, ORANGE, 4, stroke=WHITE, stroke_width=1.5,
                   stroke_dasharray="2 4"))


def sleeve(course):
    return edged_line(course, RED, 20, darker(RED))


def fist(x, y, degrees):
    return place(rect(-13, -12, 27, 25, SKIN, 11, stroke=SKIN_EDGE, stroke_width=2)
                 + line("M5-4h8M5 4h8", SKIN_EDGE, 2), x, y, degrees=degrees)


def farmer():
    fork = (line("M154 108V372", darker(WOOD, 0.1), 8) + line("M154 104v14", GREY, 11)
            + line("M139 66V88Q139 104 154 104T169 88V66M154 62V104", GREY, 6))
    return Drawing(180, 396, {
        "man": place(clothes(), MIDLINE, 140) + on_head(head()),
        "fork": fork,
        "left_hand": sleeve("M34 158Q12 180 15 198T40 222") + fist(48, 224, 15),
        "right_hand": sleeve("M110 156Q116 204 144 204") + fist(153, 203, -4),
        "eyelids": on_head(pair(eyelid, 0, -5, 16, 4.8, SKIN)),
    })


def files():
    drawing = farmer()
    yield "Rymes_2_Man.png", drawing.whole("man")
    yield "Rymes_2_Vector Smart Object1.png", drawing.cut("fork", at=(118, 145))
    yield "Rymes_2_left_hand.png", drawing.cut("left_hand", at=(0, 256), anchor=(0, 0.5))
    yield "Rymes_2_right_hand.png", drawing.cut("right_hand", at=(109, 259), anchor=(0.8, 1))
    yield "Rymes_2_closeeye_man.png", drawing.cut("eyelids", at=(90, 198))
