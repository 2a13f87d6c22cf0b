"""Fourteen workers whom a child meets in town, each with the one tool or vehicle that is theirs."""

import math

from kit.palette import (BLUE, BROWN, GREEN, GREY, INK, LIME, ORANGE, RED, SILVER, SKINS, SKY_BLUE,
                         TEAL, WHITE, YELLOW, darker, lighter)
from kit.svg import circle, ellipse, line, noto, path, place, polygon, rect, turned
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


def steering_wheel(x, y, radius, skin):
    """Held at ten to two, as a driver holds it."""
    grey = darker(SILVER, 0.45)
    spokes = line(f"M{x - radius} {y}H{x + radius}M{x} {y}V{y + radius}", grey, 5)
    rim = circle(x, y, radius, "none", stroke=INK, stroke_width=7)
    hands = "".join(circle(*point, 7.5, skin) for point in ((x - 0.8 * radius, y - 0.6 * radius),
                                                             (x + 0.8 * radius, y - 0.6 * radius)))
    return spokes + circle(x, y, 7, grey) + rim + hands


def bus_driver():
    """In the colours of the bus, with one on the cap, at the wheel."""
    return (dressed("man-medium-dark-skin-tone", 3, ORANGE)
            + path("M57 96L64 106 71 96 68 124H60Z", darker(ORANGE, 0.35))
            + cap(lighter(YELLOW, 0.55), darker(ORANGE, 0.2)) + noto("bus", 64, 20, 30)
            + steering_wheel(64, 108, 23, SKINS[3]))


def paw(x, y, scale, colour):
    toes = "".join(ellipse(dx, dy, 4.2, 5, colour) for dx, dy in ((-9, -8), (-3, -13), (4, -13),
                                                                   (10, -8)))
    return place(toes + path("M0-5C7-5 12 2 11 7 10 11 5 10 0 10-5 10-10 11-11 7-12 2-7-5 0-5Z",
                             colour), x, y, scale)


def vet():
    """An animal's doctor: in scrubs with a paw on the pocket, and a puppy in her arms."""
    scrubs = TEAL
    return (dressed("woman-light-skin-tone", 0, scrubs)
            + path("M52 94L64 110 76 94Z", darker(scrubs, 0.2))
            + rect(28, 104, 22, 16, lighter(scrubs, 0.25), 3) + paw(39, 113, 0.55, WHITE)
            + noto("dog-face", 94, 100, 46) + circle(72, 118, 7, SKINS[0])
            + circle(114, 120, 7, SKINS[0]))


def dog_in_a_cone():
    """A puppy in the collar that only a vet gives, so that it leaves its stitches alone."""
    size = 102
    # The middle of the puppy's head, in the picture of the set.
    x, y = 68 + (0.37 - 0.5) * size, 76 + (0.26 - 0.5) * size
    inner, outer = 29, 47

    def circle_data(radius, sweep):
        arc = f"a{radius} {radius} 0 1 {sweep}"
        return f"M{x - radius:.1f} {y:.1f}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"

    def at(radius, turn):
        return f"{x + radius * math.sin(turn):.1f} {y - radius * math.cos(turn):.1f}"

    pleats = "".join(f"M{at(inner + 2, k * math.pi / 9)}L{at(outer - 3, k * math.pi / 9)}"
                     for k in range(18))
    collar = (path(circle_data(outer, 0) + circle_data(inner, 1), lighter(SKY_BLUE, 0.55),
                   fill_rule="evenodd", opacity=0.85, stroke=darker(SKY_BLUE, 0.05),
                   stroke_width=3)
              + line(pleats, lighter(SKY_BLUE, 0.2), 2))
    return noto("dog", 68, 76, size) + collar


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


def waves(top, colour):
    crests = "".join("q8-8 16 0" for _ in range(9))
    return path(f"M-8 {top}{crests}V128H-8Z", colour)


def lifeguard():
    """At the water's edge, with her whistle, her red float and the red and yellow flag."""
    skin = SKINS[4]
    flag = (line("M8 20V122", darker(SILVER, 0.3), 4)
            + path("M10 20Q17 17 24 20T36 20V31Q30 28 24 31T10 31Z", RED)
            + path("M10 31Q17 28 24 31T36 31V42Q30 39 24 42T10 42Z", YELLOW))
    float_ = (line("M110 72Q100 60 90 92", darker(RED, 0.25), 3)
              + rect(101, 70, 19, 54, RED, 9.5, stroke=darker(RED, 0.2), stroke_width=2)
              + rect(101, 88, 19, 7, WHITE) + rect(101, 106, 19, 7, WHITE))
    return (flag + path("M34 126Q34 96 72 94 110 96 110 126Z", RED)
            + path("M63 84H81V96L72 105 63 96Z", darker(skin, 0.1))
            + noto("woman-dark-skin-tone", 72, 50, 74)
            + path("M59 96Q72 114 85 96", "none", stroke=YELLOW, stroke_width=3)
            + rect(68, 104, 18, 9, SILVER, 4, stroke=GREY, stroke_width=1.5)
            + circle(70, 110, 6, SILVER, stroke=GREY, stroke_width=1.5)
            + float_ + circle(104, 102, 7, skin)
            + waves(117, lighter(BLUE, 0.2)) + waves(122, lighter(SKY_BLUE, 0.1)))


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
    (vet, dog_in_a_cone),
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
