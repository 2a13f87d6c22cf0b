"""The backgrounds of the jigsaws: a playroom to choose in, and a mat on its floor to play on."""

from kit.palette import CREAM, PINK, PURPLE, SKY, WHITE, lighter
from kit.pictures import WIDTH, background
from kit.rooms import floorboards, room, rug
from kit.scenery import cloud, twinkles
from kit.svg import circle, line, noto, rect
from kit.things import letter_blocks


def playroom():
    paper = "".join(cloud(x + row % 2 * 120, y, 0.42, opacity=0.7)
                    + twinkles((x + 120 - row % 2 * 120, y, 9))
                    for row, y in enumerate(range(50, 500, 105)) for x in range(30, WIDTH, 240))
    return background(room(lighter(SKY, 0.2), 540, paper),
                      rug(568, 598, 380, 32, lighter(PINK, 0.6), lighter(PINK, 0.78)),
                      noto("teddy-bear", 84, 568, 104), letter_blocks(1043, 616, 0.88))


def play_mat():
    mat = lighter(PURPLE, 0.74)
    dots = "".join(circle(x + row % 2 * 32, y, 5, WHITE, opacity=0.55)
                   for row, y in enumerate(range(78, 580, 54)) for x in range(0, WIDTH, 64))
    fringe = "".join(f"M{x} 22v596" for x in range(8, WIDTH, 16))
    stitches = line(f"M0 52H{WIDTH}M0 588H{WIDTH}", WHITE, 4, stroke_dasharray="14 12")
    return background(floorboards(0), line(fringe, CREAM, 6),
                      rect(0, 34, WIDTH, 572, lighter(PURPLE, 0.52)), rect(0, 42, WIDTH, 556, mat),
                      dots, stitches)


def files():
    yield "Shape_BG.png", playroom()
    yield "Puzzle_BG.png", play_mat()
