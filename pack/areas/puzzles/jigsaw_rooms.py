"""The backgrounds of the jigsaws: a playroom to choose in, and a mat on its floor to play on."""

from kit.palette import BLUE, CREAM, GREEN, PINK, PURPLE, RED, SKY, WHITE, WOOD, darker, lighter
from kit.pictures import background
from kit.scenery import HEIGHT, WIDTH, cloud
from kit.svg import circle, ellipse, line, noto, rect, star, text


def floorboards(top):
    wood = lighter(WOOD, 0.45)
    joints = "".join(f"M0 {y}H{WIDTH}" + "".join(f"M{x} {y}v54" for x in
                                                 range(90 + row % 3 * 120, WIDTH, 360))
                     for row, y in enumerate(range(top, HEIGHT, 54)))
    return rect(0, top, WIDTH, HEIGHT, wood) + line(joints, darker(wood, 0.08), 2)


def block(x, y, letter, colour):
    return (rect(x, y, 50, 50, colour, 8) + rect(x + 7, y + 7, 36, 36, CREAM, 5)
            + text(letter, x + 25, y + 25, 32, colour))


def playroom():
    paper = "".join(cloud(x + row % 2 * 120, y, 0.42, opacity=0.7)
                    + star(x + 120 - row % 2 * 120, y, 9, WHITE, rounding=2, opacity=0.8)
                    for row, y in enumerate(range(50, 500, 105)) for x in range(30, WIDTH, 240))
    toys = (noto("teddy-bear", 84, 568, 104) + block(990, 566, "A", RED)
            + block(1046, 566, "B", BLUE) + block(1018, 515, "C", GREEN))
    return background(rect(0, 0, WIDTH, HEIGHT, lighter(SKY, 0.2)), paper, floorboards(540),
                      rect(0, 522, WIDTH, 20, WHITE),
                      ellipse(568, 598, 380, 32, lighter(PINK, 0.6)),
                      ellipse(568, 598, 330, 21, lighter(PINK, 0.78)), toys)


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
