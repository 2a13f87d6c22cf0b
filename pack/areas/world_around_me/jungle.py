"""The setting of the two animal games: the jungle, its board, the giraffe and the parrot."""

from kit.faces import eye, pair, shut_eye
from kit.palette import BROWN, GREEN, INK, LIME, PINK, WHITE, darker, lighter, mix
from kit.pictures import Picture, background
from kit.scenery import LEAVES, bush, cloud, flower, meadow, tree
from kit.svg import both_sides, circle, ellipse, line, marked, noto_body, path, place, turned
from kit.widgets import board

COAT, SPOTS, MUZZLE = "#FFC83D", "#D9822B", "#FFE9B8"


def spots(*places):
    return "".join(turned(ellipse(x, y, radius, radius * 0.8, SPOTS), 7 * x + y, x, y)
                   for x, y, radius in places)


def giraffe_body():
    """The head's picture stands on (140, 130). The neck goes on a little way behind it."""
    def legs(colour, *feet):
        return "".join(line(f"M{x} 250V362", colour, 17)
                       + path(f"M{x - 9} 360h18l2 14h-22Z", BROWN)
                       for x in feet)

    trunk = path("M123 112H157L160 130Q172 190 168 230 164 272 120 274H72Q32 270 32 234"
                 "Q34 200 78 194 112 186 120 130Z", COAT)
    hide = spots((146, 152, 10), (128, 182, 11), (156, 198, 9), (96, 212, 12), (60, 222, 11),
                 (130, 226, 13), (84, 250, 11), (156, 246, 8), (114, 260, 8), (46, 252, 7))
    return (line("M38 220Q18 236 20 276", COAT, 6) + ellipse(20, 284, 7, 13, BROWN)
            + legs(darker(COAT, 0.14), 76, 124) + legs(COAT, 52, 148)
            + marked(trunk, hide))


def giraffe_face(openness):
    """The head on its neck, with the eyes that far open."""
    neck = path("M60 100H90L95 240H55Z", COAT)
    horn = line("M62 44L57 18", COAT, 8) + circle(56, 14, 8, BROWN)
    ear = place(ellipse(0, 0, 22, 11, COAT) + ellipse(0, 0, 14, 5.5, lighter(PINK)), 27, 52,
                degrees=22)
    eyes = (pair(eye, 75, 72, 17, 6.5, INK, 1.2 * openness) if openness
            else pair(shut_eye, 75, 72, 17, 6.5))
    return (marked(neck, spots((66, 152, 10), (88, 178, 11), (64, 202, 10), (84, 224, 9)))
            + both_sides(horn + ear, 75) + ellipse(75, 74, 37, 40, COAT) + spots((75, 48, 7))
            + ellipse(75, 108, 35, 26, MUZZLE) + eyes + pair(ellipse, 75, 100, 11, 3, 4, BROWN)
            + line(f"M60 114q15 {18 - 7 * openness} 30 0", BROWN, 3.5))


def parrot(wing_degrees):
    wing = "M65 42Q46 50 45 68 48 96 90 105 88 70 65 42Z"
    bird = noto_body("parrot")
    if wing_degrees:
        bird += (path(wing, "#00AD45", stroke="#00AD45", stroke_width=4)
                 + turned(path(wing, "#B5D11B"), -wing_degrees, 58, 56))
    branch = (line("M16 128Q70 120 140 130", lighter(BROWN, 0.1), 10)
              + turned(ellipse(34, 136, 13, 6, GREEN), -40, 34, 136))
    return Picture(120, 150, place(branch + bird, 0, 8, 0.92))


def grass():
    blades = ((22, -18, 44), (38, -12, 62), (54, -4, 50), (66, 4, 68), (82, 12, 54), (98, 20, 42))
    return Picture(130, 80, "".join(
        path(f"M{x - 9} 78Q{x - 6} {78 - height / 2} {x + lean} {78 - height}"
             f"Q{x + 6} {78 - height / 2} {x + 11} 78Z", (GREEN, mix(GREEN, LIME, 0.6))[index % 2])
        for index, (x, lean, height) in enumerate(blades)) + flower(88, 77, 0.85))


def foliage():
    def leaves(colour, shift, drop):
        return "".join(turned(ellipse(x, drop, 22, 44, colour), (x % 7 - 3) * 11, x, 0)
                       for x in range(shift, 1200, 58))

    return leaves(lighter(GREEN, 0.45), -20, 20) + leaves(LEAVES, 9, 0)


def files():
    yield "animal_child_bg.png", background(
        meadow(430), cloud(40, 210, 0.6), tree(10, 480, 1.1), tree(1128, 560, 2.9), foliage(),
        bush(1070, 610, 1.1), bush(30, 560, 0.8), flower(1100, 634), flower(1060, 636, 0.8, WHITE))
    yield "animal_child_board.png", board(944, 586, face="#E3F6CE")
    yield "grass.png", grass()
    yield "giraffe_Body.png", Picture(200, 380, giraffe_body())
    for suffix, openness, wing_degrees in (("", 1, 0), ("1", 0.5, 28), ("2", 0, 58)):
        yield f"giraffe_Face{suffix}.png", Picture(150, 240, giraffe_face(openness))
        yield f"parrot{suffix}.png", parrot(wing_degrees)
