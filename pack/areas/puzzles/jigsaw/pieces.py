"""Cuts each jigsaw's scene into pieces, and draws the boards and the chooser's cards."""

import math
from dataclasses import dataclass

from kit.palette import CREAM, INK, ORANGE, PURPLE, RAINBOW, TEAL, WHITE, WOOD, darker, mix
from kit.pictures import Drawing, Picture
from kit.svg import circle, clipped, line, path, place, rect, text, turned
from kit.widgets import board, button, card

from .scenes_four import SCENES as FOUR_PIECE_SCENES
from .scenes_six import SCENES as SIX_PIECE_SCENES

HEIGHT = 425
RIM = 12
ROWS = (RIM, HEIGHT / 2, HEIGHT - RIM)
TAB_REACH = 47
# Colour, width and opacity. Half of each line lies on the piece: a pale bevel inside a dark rim,
# which tells a piece in hand apart from the pieces and the board under it.
EDGE = ((WHITE, 7.5, 0.6), (INK, 3, 0.75))
# The list's gaps do not grow with the window, so each card brings a clear margin of its own.
CARD_SHARE = 0.84


def edge(start, end, tab):
    """Path data from start to end, with a tab (1), a socket (-1) or neither in its middle."""
    length = math.dist(start, end)
    along_x, along_y = ((b - a) / length for a, b in zip(start, end))

    def at(along, out):
        along += length / 2
        return (f"{start[0] + along * along_x + tab * out * along_y:.1f} "
                f"{start[1] + along * along_y - tab * out * along_x:.1f}")

    knob = (f"L{at(-28, 0)}Q{at(-6, 0)} {at(-15, 11)}A21 21 0 1 {int(tab > 0)} {at(15, 11)}"
            f"Q{at(6, 0)} {at(28, 0)}")
    return (knob if tab else "") + f"L{end[0]} {end[1]}"


@dataclass(frozen=True)
class Cut:
    """Two rows of pieces, numbered from 1 at the top left."""

    columns: tuple  # where the picture begins, is cut and ends, from left to right
    tabs: tuple  # the piece that has a tab, and the piece that it reaches into
    targets: tuple  # where the game puts each piece, from the board's bottom left

    @property
    def width(self):
        return self.columns[-1] + RIM

    @property
    def pieces(self):
        return range(1, len(self.targets) + 1)

    def window(self, fill, **style):
        return rect(RIM, RIM, self.width - 2 * RIM, HEIGHT - 2 * RIM, fill, 14, **style)

    def sides(self, piece):
        """The start, end and tab of each side, clockwise from the top."""
        across = len(self.columns) - 1
        row, column = divmod(piece - 1, across)
        left, right = self.columns[column:column + 2]
        top, bottom = ROWS[row:row + 2]
        corners = ((left, top), (right, top), (right, bottom), (left, bottom), (left, top))
        neighbours = (piece - across, piece + 1, piece + across, piece - 1)
        return [(start, end, ((piece, other) in self.tabs) - ((other, piece) in self.tabs))
                for start, end, other in zip(corners, corners[1:], neighbours)]

    def outline(self, piece):
        sides = self.sides(piece)
        return "M%g %g" % sides[0][0] + "".join(edge(*side) for side in sides) + "Z"

    def piece(self, scene, piece):
        outline = self.outline(piece)
        edges = "".join(line(outline, colour, width, opacity=opacity)
                        + self.window("none", stroke=colour, stroke_width=width, opacity=opacity)
                        for colour, width, opacity in EDGE)
        return clipped(clipped(scene + edges, path(outline, WHITE)), self.window(WHITE))

    def size(self, piece):
        """What holds the piece around its target. It is odd where the board is, to stay sharp."""
        top, right, bottom, left = self.sides(piece)
        x, y = self.targets[piece - 1][0], HEIGHT - self.targets[piece - 1][1]

        def reach(side, axis, centre):
            start, _, tab = side
            return math.ceil(abs(start[axis] - centre)) + (TAB_REACH if tab > 0 else 0)

        return (2 * max(reach(left, 0, x), reach(right, 0, x)) + 2 + self.width % 2,
                2 * max(reach(top, 1, y), reach(bottom, 1, y)) + 2 + HEIGHT % 2)

    def board(self):
        hollow = mix(CREAM, WOOD, 0.22)
        hollows = "".join(path(self.outline(piece), hollow, stroke=darker(WOOD, 0.1),
                               stroke_width=3.5) for piece in self.pieces)
        return (rect(0, 0, self.width, HEIGHT, darker(WOOD), 24)
                + rect(2, 2, self.width - 4, HEIGHT - 6, WOOD, 22)
                + clipped(hollows, self.window(WHITE))
                + self.window("none", stroke=darker(WOOD, 0.1), stroke_width=2))


FOUR = Cut((RIM, 304, 596), ((1, 3), (2, 1), (3, 4), (4, 2)),
           ((158, 290), (427, 316), (183, 109), (454, 136)))
SIX = Cut((RIM, 247, 497, 723), ((1, 4), (2, 1), (3, 2), (4, 5), (5, 2), (5, 6), (6, 3)),
          ((129, 288), (344, 317), (586, 317), (158, 109), (403, 139), (614, 138)))


def icon(cut, scene, width, colour):
    height = 450
    cuts = "".join(line(cut.outline(piece), WHITE, 2.5, opacity=0.3) for piece in cut.pieces)
    face = (card(width, height, colour)
            + clipped(place(scene + cuts, (width - cut.width) / 2, 10),
                      rect(28, 25, width - 56, height - 56, WHITE, 50)))
    margin = (1 - CARD_SHARE) / 2
    return Picture(width, height, place(face, width * margin, height * margin, CARD_SHARE))


def choice(cut, scene, colour):
    """A card with a jigsaw that lacks only its last piece, and the number of pieces below."""
    width, height, scale = 330, 350, 270 / cut.width
    *placed, last = (cut.piece(scene, piece) + line(cut.outline(piece), darker(colour), 8)
                     for piece in cut.pieces)
    lifted = place(turned(last, 9, cut.width - 120, HEIGHT - 110), 10, 76)
    jigsaw = place(cut.board() + "".join(placed) + lifted, 28, 124 - scale * HEIGHT / 2, scale)
    return Picture(width, height, card(width, height, colour) + jigsaw
                   + circle(165, 276, 44, colour) + text(len(cut.pieces), 165, 275, 72, WHITE))


def files():
    yield "Puzzle_borad.png", board(770, 460)
    # It leads back to the choice between the two sizes.
    piece = path("M-15-11H-6a7 7 0 1 1 9 0H12V-2a7 7 0 1 1 0 9V16H3a6.5 6.5 0 1 0-9 0H-15Z", WHITE,
                 stroke=WHITE, stroke_width=2)
    yield "BT_setting.png", button(place(piece, -2, 2), PURPLE, 102)

    for cut, scenes, icon_width, colour in ((FOUR, FOUR_PIECE_SCENES, 633, ORANGE),
                                            (SIX, SIX_PIECE_SCENES, 767, TEAL)):
        count = len(cut.pieces)
        yield f"Puzzle_Border_{count}.png", Picture(cut.width, HEIGHT, cut.board())
        yield f"Puzzle_{count}x{count}_p.png", choice(cut, scenes[0](), colour)
        for number, draw in enumerate(scenes, 1):
            scene = draw()
            rim = RAINBOW[(number - 1) % len(RAINBOW)]
            yield f"Level_Icon_{count}_{number}.png", icon(cut, scene, icon_width, rim)
            whole = Drawing(cut.width, HEIGHT, {n: cut.piece(scene, n) for n in cut.pieces})
            for n, target in zip(cut.pieces, cut.targets):
                yield f"Puzzle_{count}_{number}_{n}.png", whole.cut(n, at=target, size=cut.size(n))
