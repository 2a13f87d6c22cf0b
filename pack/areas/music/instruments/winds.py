"""The trumpet and the saxophone."""

from kit.palette import (BLUE, DARK_GOLD, GOLD, GREEN, INK, ORANGE, PALE_GOLD, PINK, PURPLE, RED,
                         SILVER, TEAL, WHITE, darker, lighter, mix)
from kit.pictures import Drawing, centred
from kit.svg import circle, ellipse, line, path, place, rect, star

from .shapes import BORE, file_of, horn, knob, pipe, shine

EDGED = {"stroke": DARK_GOLD, "stroke_width": 4}

# From the bell to the mouthpiece.
VALVES = ((597, PURPLE), (492, BLUE), (385, GREEN), (278, ORANGE), (175, RED))
# From the mouthpiece to the bell, with y upwards. The last three are too close for wider boxes.
PADS = (((90, 279), RED, 86), ((179, 302), GREEN, 86), ((268, 283), BLUE, 62),
        ((332, 232), PINK, 62), ((400, 189), PURPLE, 62))


def valve_casing(x):
    return (rect(x - 24, 142, 48, 150, GOLD, 8, **EDGED) + line(f"M{x - 11} 164V272", PALE_GOLD, 7)
            + rect(x - 31, 134, 62, 20, GOLD, 8, **EDGED)
            + rect(x - 29, 282, 58, 18, GOLD, 8, **EDGED))


def valve_button(x, colour):
    steel = darker(SILVER, 0.25)
    return (rect(x - 11, 104, 22, 33, SILVER, 3, stroke=steel, stroke_width=3)
            + knob(x, 74, 44, colour) + star(x, 74, 14, WHITE, rounding=2, opacity=0.9))


def trumpet_bell():
    flare = "M630 163C720 160 778 132 816 46V314C778 228 720 200 630 197Z"
    return (path(flare, GOLD, **EDGED)
            + path("M650 191C730 194 782 222 812 290V302C776 224 720 199 650 196Z",
                   mix(GOLD, DARK_GOLD, 0.35))
            + line("M660 170C716 166 758 150 786 116", PALE_GOLD, 8)
            + ellipse(820, 180, 40, 138, GOLD, **EDGED) + ellipse(823, 180, 28, 120, DARK_GOLD)
            + ellipse(816, 180, 17, 74, BORE))


def trumpet():
    steel = {"stroke": darker(SILVER, 0.25), "stroke_width": 4}
    mouthpiece = (path("M16 152Q44 154 54 171H84V189H54Q44 206 16 208Z", SILVER, **steel)
                  + rect(4, 146, 16, 68, lighter(SILVER), 8, **steel))
    tubing = (pipe("M640 186C716 186 716 262 650 262H136C72 262 72 200 140 186", 22)
              + pipe("M84 180H640", 28) + rect(76, 159, 20, 42, GOLD, 7, **EDGED))
    return Drawing(866, 328, {
        "body": mouthpiece + tubing + "".join(valve_casing(x) for x, _ in VALVES),
        "bell": trumpet_bell(),
        **{number: valve_button(*valve) for number, valve in enumerate(VALVES, 1)}})


def saxophone_body():
    tube = horn([(48, 140, 12), (96, 117, 19), (179, 98, 26), (262, 115, 32), (330, 164, 37),
                 (388, 226, 42), (424, 294, 46), (482, 334, 48), (540, 302, 50), (546, 220, 52),
                 (532, 140, 56)])
    mouthpiece = place(path("M0-13L-30-11Q-48-8-56 6L-30 11 0 13Z", INK)
                       + rect(-24, -14, 12, 28, SILVER, 3) + rect(-4, -17, 16, 34, TEAL, 5),
                       54, 137, degrees=-30)
    collars = "".join(place(rect(-width / 2, -8, width, 16, TEAL, 8), x, y, degrees=degrees)
                      for x, y, width, degrees in ((421, 288, 104, -28), (545, 276, 112, 8)))
    holes = "".join(circle(x, y, 17, GOLD, **EDGED) + circle(x, y, 8, PALE_GOLD)
                    for x, y in ((556, 232), (552, 186)))
    return pipe("M420 240L505 226", 10) + tube + mouthpiece + collars + holes


def saxophone_bell():
    flare = path("M-56 86Q-62 36-108 6H108Q62 36 56 86Q0 100-56 86Z", GOLD, **EDGED)
    mouth = (ellipse(0, 0, 114, 42, GOLD, **EDGED) + ellipse(0, -1, 98, 30, DARK_GOLD)
             + ellipse(0, 8, 62, 19, BORE))
    return place(flare + line("M-34 80Q-37 60-48 46", PALE_GOLD, 12) + mouth, 521, 64, degrees=-8)


def saxophone():
    pads = {number: circle(x, 392 - y, 30.5, DARK_GOLD) + knob(x, 392 - y, 28.5, colour)
            for number, ((x, y), colour, _) in enumerate(PADS, 1)}
    return Drawing(660, 392, {"body": saxophone_body(), **pads, "bell": saxophone_bell()})


def files():
    drawing = trumpet()
    yield file_of("instrument_1"), drawing.whole("body")
    yield file_of("instrument_2_1"), drawing.whole("bell")
    for number, (x, _) in enumerate(VALVES, 1):
        yield file_of(f"button_{number}"), drawing.cut(number, at=(x, 190), anchor=(0.5, 0),
                                                       size=(100, 112))
    yield file_of("button_white"), centred(160, 160, shine(78))

    drawing = saxophone()
    yield file_of("instrument_Main_1"), drawing.whole("body")
    yield file_of("instrument_2_seprated"), drawing.cut("bell", at=(521, 320))
    for number, (at, _, width) in enumerate(PADS, 1):
        yield file_of(f"button_7_{number}"), drawing.cut(number, at=at, size=(width, 100))
