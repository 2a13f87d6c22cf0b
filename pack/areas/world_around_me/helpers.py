"""Fourteen workers whom a child meets in town, each with the one tool or vehicle that is theirs."""

from kit.palette import (BROWN, GREEN, GREY, INK, LIME, ORANGE, RED, SILVER, SKINS, SKY_BLUE, TEAL,
                         WHITE, YELLOW, darker, lighter)
from kit.svg import circle, line, noto, path, place, polygon, rect, turned
from kit.widgets import board

from .pools import pool
from .school import blackboard

SIZE = 196


def letter(x, y, scale, degrees):
    return place(rect(-20, -13, 40, 26, WHITE, 2, stroke=darker(SILVER), stroke_width=1.5)
                 + line("M-19-12L0 3 19-12", darker(SILVER), 1.5) + circle(0, 3, 3.5, RED),
                 x, y, scale, degrees)


def dressed(head, skin, shirt):
    """A head of the set, with shoulders in that shirt."""
    return (path("M16 124Q16 94 64 92 112 94 112 124Z", shirt)
            + path("M54 84H74V96L64 106 54 96Z", darker(SKINS[skin], 0.1)) + noto(head, 64, 54, 84))


def cap(colour, band):
    """A peaked cap, which the set's heads lack."""
    return (path("M30 34Q26 6 64 5T98 34Z", colour)
            + path("M28 32H100Q90 44 64 43T28 32Z", band))


def postman():
    return (dressed("man-medium-skin-tone", 2, SKY_BLUE) + line("M36 100L58 121", BROWN, 7)
            + cap(RED, darker(RED)) + letter(64, 20, 0.5, 0) + letter(100, 102, 1.15, -14) + circle(104, 118, 7, SKINS[2]))


def postbox():
    return (rect(30, 112, 68, 12, darker(RED, 0.5), 3) + rect(36, 28, 56, 86, RED)
            + path("M30 32Q32 4 64 4T98 32Z", darker(RED, 0.12))
            + rect(44, 42, 40, 8, darker(RED, 0.7), 3)
            + line("M36 104H92", YELLOW, 3, stroke_linecap="butt") + letter(64, 76, 0.95, 0)
            + letter(104, 50, 0.9, 24))


def bus_driver():
    """In the colours of the bus, with one on the cap."""
    return (dressed("man-medium-dark-skin-tone", 3, ORANGE)
            + path("M57 96L64 106 71 96 68 124H60Z", darker(ORANGE, 0.35))
            + cap(lighter(YELLOW, 0.55), darker(ORANGE, 0.2)) + noto("bus", 64, 22, 24))


def vet():
    """With a kitten in her arms, and no stethoscope, which is the doctor's."""
    return (dressed("woman-light-skin-tone", 0, TEAL)
            + path("M52 94L64 110 76 94Z", darker(TEAL, 0.2)) + noto("cat-face", 94, 104, 44)
            + circle(74, 116, 7, SKINS[0]) + circle(112, 118, 7, SKINS[0]))


def poorly_puppy():
    return noto("dog-face", 64, 68, 112) + noto("adhesive-bandage", 44, 30, 44, -35)


def refuse_collector():
    stripes = line("M18 112H110", SILVER, 5, stroke_linecap="butt")
    bag = (path("M78 84Q84 74 92 82Q96 72 102 82Q110 90 116 112Q118 126 98 126H86Q66 126 70 110"
                "Q72 96 78 84Z", "#3C3F48") + path("M84 88Q92 82 100 88", "#5A5E6B", opacity=0.8))
    return (dressed("man-medium-light-skin-tone", 1, LIME) + stripes
            + cap(darker(GREEN, 0.1), darker(GREEN, 0.35)) + bag + circle(90, 86, 6.5, SKINS[1]))


def wheelie_bin():
    green, dark = GREEN, darker(GREEN, 0.35)
    return (path("M30 32H98L92 116H36Z", green) + rect(24, 22, 80, 14, dark, 4)
            + rect(54, 14, 20, 10, dark, 3) + line("M42 48L46 104M64 48V104M86 48L82 104",
                                                  darker(GREEN, 0.15), 4)
            + circle(40, 116, 9, INK) + circle(40, 116, 4, GREY)
            + circle(88, 116, 9, INK) + circle(88, 116, 4, GREY))


def lifeguard():
    """In red, with her whistle on a cord and a visor against the sun."""
    return (dressed("woman-dark-skin-tone", 4, RED)
            + path("M48 95Q64 118 80 95", "none", stroke=YELLOW, stroke_width=3)
            + rect(60, 108, 22, 11, SILVER, 4, stroke=GREY, stroke_width=1.5)
            + circle(62, 115, 7, SILVER, stroke=GREY, stroke_width=1.5)
            + path("M26 28Q64 0 102 28L110 36Q64 24 18 36Z", YELLOW))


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
    (bus_driver, "bus"),
    ("man-pilot-medium-dark-skin-tone", "airplane"),
    (vet, poorly_puppy),
    ("man-construction-worker-medium-light-skin-tone", brick_wall),
    (refuse_collector, wheelie_bin),
    (lifeguard, "ring-buoy"),
    (postman, postbox),
)


def files():
    workers, tools = zip(*WORKERS)
    yield from pool("helper_{}_1.png", workers, SIZE)
    yield from pool("helper_{}_2.png", tools, SIZE)
    yield "helper_frame.png", board(1060, 620, lighter(SKY_BLUE, 0.75), rim=14)
