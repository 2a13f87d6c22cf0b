"""Fourteen workers, each with the one tool or vehicle that is theirs."""

from kit.palette import BROWN, RED, SILVER, SKINS, SKY_BLUE, WHITE, YELLOW, darker, lighter
from kit.svg import circle, line, noto, path, place, polygon, rect, turned
from kit.widgets import board

from .pools import pool
from .school import blackboard

SIZE = 196


def letter(x, y, scale, degrees):
    return place(rect(-20, -13, 40, 26, WHITE, 2, stroke=darker(SILVER), stroke_width=1.5)
                 + line("M-19-12L0 3 19-12", darker(SILVER), 1.5) + circle(0, 3, 3.5, RED),
                 x, y, scale, degrees)


def postman():
    return (path("M16 124Q16 94 64 92 112 94 112 124Z", SKY_BLUE)
            + path("M54 84H74V96L64 106 54 96Z", darker(SKINS[2], 0.1))
            + line("M36 100L58 121", BROWN, 7) + noto("man-medium-skin-tone", 64, 54, 84)
            + path("M30 34Q26 6 64 5T98 34Z", RED)
            + path("M28 32H100Q90 44 64 43T28 32Z", darker(RED))
            + letter(64, 20, 0.5, 0) + letter(100, 102, 1.15, -14) + circle(104, 118, 7, SKINS[2]))


def postbox():
    return (rect(30, 112, 68, 12, darker(RED, 0.5), 3) + rect(36, 28, 56, 86, RED)
            + path("M30 32Q32 4 64 4T98 32Z", darker(RED, 0.12))
            + rect(44, 42, 40, 8, darker(RED, 0.7), 3)
            + line("M36 104H92", YELLOW, 3, stroke_linecap="butt") + letter(64, 76, 0.95, 0)
            + letter(104, 50, 0.9, 24))


def brick_wall():
    bricks = "".join(rect(x + 15 * row, 102 - 19 * row, 28, 17, "#D9603B", 2)
                     for row in range(4) for x in range(5, 110 - 30 * row, 30))
    trowel = (polygon([(0, 0), (-12, -30), (12, -30)], darker(SILVER, 0.3), 2)
              + line("M0-28V-40", darker(SILVER), 3) + line("M0-40V-54", lighter(BROWN, 0.2), 8))
    return bricks + turned(place(trowel, 82, 50), 42, 82, 50)


WORKERS = (
    ("woman-firefighter-medium-skin-tone", "fire-engine"),
    ("man-police-officer-dark-skin-tone", "police-car"),
    ("woman-health-worker-medium-dark-skin-tone", "stethoscope"),
    ("man-farmer-light-skin-tone", "tractor"),
    ("man-cook-medium-skin-tone", "cooking"),
    ("woman-teacher-medium-light-skin-tone", blackboard),
    ("woman-mechanic-dark-skin-tone", "wrench"),
    ("woman-artist-light-skin-tone", "artist-palette"),
    ("man-pilot-medium-dark-skin-tone", "airplane"),
    ("woman-astronaut-medium-light-skin-tone", "rocket"),
    ("man-construction-worker-medium-light-skin-tone", brick_wall),
    ("man-scientist-light-skin-tone", "test-tube"),
    ("woman-singer-medium-dark-skin-tone", "microphone"),
    (postman, postbox),
)


def files():
    workers, tools = zip(*WORKERS)
    yield from pool("helper_{}_1.png", workers, SIZE)
    yield from pool("helper_{}_2.png", tools, SIZE)
    yield "helper_frame.png", board(1060, 620, lighter(SKY_BLUE, 0.75), rim=14)
