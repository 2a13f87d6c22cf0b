"""Three children: the one of the body builder, the schoolgirl and the careful boy.

All are drawn 292 by 570, about the upright line through MIDDLE.
"""

from kit.faces import cheek
from kit.palette import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKINS, TEAL, WHITE, YELLOW,
                         darker, lighter)
from kit.pictures import Drawing, Picture
from kit.scenery import shadow
from kit.svg import (both_sides, circle, ellipse, line, marked, mirrored, noto, path, place, rect,
                     star)

WIDTH, HEIGHT = 292, 570
MIDDLE = 146
DARK_HAIR, BROWN_HAIR = "#3B2B2B", "#7A4A2B"

SHORT_HAIR = ("M66 112Q52 44 104 24 120 6 150 12l-4 8Q236 14 226 112 214 96 210 72"
              "Q176 84 150 60 122 88 84 74 78 96 66 112Z")
PARTED_HAIR = "M64 120Q50 22 146 20 242 22 228 120 200 104 146 54 92 104 64 120Z"


def left_and_right(half):
    return both_sides(half, MIDDLE)


def head(skin, hair, hair_colour):
    shade = darker(skin, 0.14)
    ear = circle(68, 122, 16, skin) + line("M69 115q-7 6 0 14", shade, 3.5)
    eye = (ellipse(114, 118, 13, 14, WHITE) + ellipse(115.5, 118.5, 10.5, 12, INK)
           + line("M102 96q11-8 23-3", hair_colour, 4) + cheek(96, 146, 12))
    glints = circle(119, 114, 3.6, WHITE) + circle(180, 114, 3.6, WHITE)
    mouth = path("M122 153Q146 160 170 153 166 177 146 177T122 153Z", darker(RED, 0.45))
    return (rect(128, 176, 36, 40, shade, 12) + left_and_right(ear)
            + ellipse(MIDDLE, 114, 78, 78, skin) + left_and_right(eye) + glints
            + line("M140 138q6 6 12 0", darker(skin, 0.3), 3.5)
            + marked(mouth, ellipse(MIDDLE, 178, 15, 10, PINK), rect(120, 150, 52, 11, WHITE))
            + path(hair, hair_colour))


def hand(skin, x, y, degrees):
    """Open, with its wrist at (x, y). At 0 degrees the fingers point down."""
    fingers = line("M-12 24L-18 43M-4 26L-6 50M5 26L6 49M12 22L17 42M12 10L28 21", skin, 9)
    return place(ellipse(0, 16, 17, 18, skin) + fingers, x, y, degrees=degrees)


def sleeve(colour):
    return path("M108 202Q82 204 58 250L90 270 112 240Z", colour)


def hanging_arm(skin, colour):
    return line("M90 232Q58 280 44 338", skin, 26) + hand(skin, 44, 336, 12) + sleeve(colour)


def raised_arm(skin, colour, wrist=35):
    """Held up, with the wrist that far across: the nearer the middle, the closer to the body."""
    return (line(f"M92 236Q{wrist + 25} 290 {wrist + 7} 256 {wrist + 1} 240 {wrist} 214", skin, 26)
            + mirrored(hand(skin, wrist, 216, 180), wrist) + sleeve(colour))


def leg(skin, shoe):
    return (path("M92 392Q92 370 114 370T137 392L134 440Q137 462 131 500H97Q90 464 96 440Z", skin)
            + line("M106 437q9 6 18 0", darker(skin, 0.14), 3) + rect(95, 492, 38, 36, WHITE, 5)
            + rect(95, 498, 38, 6, shoe)
            + path("M94 520H134Q139 540 137 556H68Q62 532 94 520Z", shoe)
            + rect(65, 551, 74, 12, lighter(INK, 0.85), 6)
            + line("M93 528l9 6M84 534l8 6", WHITE, 3.5))


def shirt(colour, print_on_it):
    return (path("M106 202L126 197Q146 216 166 197L186 202Q200 212 199 250L201 326H91L93 250"
                 "Q92 212 106 202Z", colour)
            + line("M126 199Q146 218 166 199", darker(colour), 6) + print_on_it)


def shorts(colour):
    seam = darker(colour)
    return (path("M91 320H201L208 400H152L146 372 140 400H84Z", colour)
            + left_and_right(line("M93 356q19-3 20-22", seam, 3)
                             + rect(83, 392, 58, 11, lighter(colour), 4))
            + rect(89, 316, 114, 17, seam, 5) + circle(MIDDLE, 324.5, 5, YELLOW))


def body_builder_child():
    skin = SKINS[1]
    arm, one_leg = hanging_arm(skin, darker(RED, 0.06)), leg(skin, GREEN)
    return Drawing(WIDTH, HEIGHT, {
        "left leg": one_leg, "right leg": mirrored(one_leg, MIDDLE),
        "face": head(skin, SHORT_HAIR, BROWN_HAIR),
        "left hand": arm, "right hand": mirrored(arm, MIDDLE),
        "chest": shirt(RED, star(MIDDLE, 264, 26, YELLOW, rounding=3)),
        "waist": shorts(BLUE),
    })


def schoolgirl():
    skin = SKINS[3]
    bunch = circle(54, 62, 36, DARK_HAIR) + ellipse(80, 68, 11, 20, YELLOW)
    skirt = path("M94 304H198L224 420Q146 438 68 420Z", PURPLE) + line(
        "M116 330L104 420M146 330V424M176 330L188 420", darker(PURPLE, 0.15), 3)
    strap = line("M118 250L112 204", PURPLE, 10) + circle(121, 256, 4.5, YELLOW)
    bib = rect(112, 246, 68, 70, PURPLE, 8) + left_and_right(strap)
    return (rect(70, 206, 152, 124, TEAL, 28) + left_and_right(leg(skin, RED) + bunch)
            # She waves close by her head, clear of the board that she stands beside.
            + head(skin, PARTED_HAIR, DARK_HAIR) + mirrored(raised_arm(skin, YELLOW, 58), MIDDLE)
            + shirt(YELLOW, bib) + skirt + noto("green-book", 50, 398, 84, 8)
            + hanging_arm(skin, YELLOW))


def careful_boy():
    """He holds up a hand: stop and think."""
    skin = SKINS[2]
    stripes = "".join(rect(93, y, 106, 11, WHITE, 3) for y in (236, 262, 288))
    return (left_and_right(leg(skin, BLUE)) + head(skin, SHORT_HAIR, DARK_HAIR)
            + hanging_arm(skin, GREEN) + mirrored(raised_arm(skin, GREEN), MIDDLE)
            + shirt(GREEN, stripes) + shorts(ORANGE))


def standing(child):
    return Picture(236, 460, place(shadow(MIDDLE, 558, 106) + child, 1, 0, 0.8))


def files():
    yield "ga_girl.png", standing(schoolgirl())
    yield "danger_boy.png", standing(careful_boy())
