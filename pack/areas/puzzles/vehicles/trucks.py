"""The four lorries: the cement mixer, the pipe truck, the dump truck and the fire engine."""

from kit.palette import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, PURPLE, RED, SILVER, SKY_BLUE, TEAL,
                         WHITE, WOOD, YELLOW, darker, lighter)
from kit.svg import circle, ellipse, line, path, place, rect, star

from .blueprint import STEEL, Blueprint, box, disc, edge_of, painted, pin, rounded, tube
from .fittings import (beacon, chassis, fuel_tank, hazard_band, ladder, tail_lamp, truck_cab, wheel,
                       window)


def mixer_drum():
    shell = rounded(26, (-172, -44, 6), (-50, -104), (84, -104), (146, -58), (146, 58), (84, 104),
                    (-50, 104), (-172, 44, 6))
    spiral = line("".join(f"M{x} -120q56 110 70 240" for x in (-184, -84, 16)), ORANGE, 42)
    gleam = line("M-34 84H70", WHITE, 8, opacity=0.65)
    return place(painted(box(136, -24, 166, 24), STEEL)
                 + painted(shell, CREAM, spiral, gleam, shade=18)
                 + painted(box(-184, -52, -164, 52), STEEL, shade=5), 270, 254, degrees=-13)


def mixer_chute():
    funnel = rounded(6, (36, 248), (72, 248), (86, 304), (8, 304))
    slide = rounded(6, (74, 206), (76, 168), (16, 122), (4, 146))
    return (tube("M56 252V190", GREY, 20) + painted(slide, YELLOW, shade=7)
            + painted(funnel, YELLOW, rect(0, 284, 90, 8, ORANGE)))


def cement_mixer():
    rear_cradle = painted(rounded(6, (122, 116), (226, 116), (200, 210), (140, 240)), STEEL)
    front_cradle = painted(rounded(6, (358, 116), (462, 116), (462, 190), (388, 190)), STEEL)
    drop = path("M427 212q22-30 13-42a16 16 0 0 0-26 0q-9 12 13 42Z", WHITE)
    truck = Blueprint(
        640, 410,
        cab=front_cradle + truck_cab(458, 84, 622, 292, TEAL, "pig-face", (533, 59, 56)),
        drum=rear_cradle + mixer_drum(),
        tank=painted(box(416, 240, 438, 256, 4), STEEL, shade=3)
        + painted(box(400, 116, 454, 244, 22), SKY_BLUE, drop),
        chassis=chassis(76, 590, 70, 90) + chassis(72, 462, 88, 118, TEAL) + tail_lamp(76, 102)
        + fuel_tank(362, 50, 460, 98),
        chute=mixer_chute(),
        ladder=place(ladder(156, 34, 6), 96, 121, degrees=90),
        wheel=wheel(167, 59, 56, ORANGE),
        other_wheels=wheel(292, 59, 56, ORANGE) + wheel(533, 59, 56, ORANGE))
    name = "Vehicle_Puzzle_ciment_truck_{}.png".format
    yield name("black"), truck.shadow()
    yield name(1), truck.part("cab", at=(489, 184))
    yield name(2), truck.part("drum", at=(267, 252))
    yield name(3), truck.part("tank", at=(427, 181))
    yield name(4), truck.part("chassis", at=(348, 99), at_least=(2, 200))
    yield name(5), truck.part("wheel", at=(167, 59))
    yield name(6), truck.part("chute", at=(45, 215))
    yield name(7), truck.part("ladder", at=(94, 199))


def pipe(left, right, y, colour):
    """Seen a little from behind, so that its open end shows."""
    barrel = f"M{left} {y - 29}H{right}a16 29 0 0 1 0 58H{left}Z"
    collar = line(f"M{right - 26} {y - 29}a16 29 0 0 1 0 58", darker(colour), 5)
    gleam = line(f"M{left + 34} {y + 14}H{right - 40}", WHITE, 5, opacity=0.5)
    return (painted(barrel, colour, gleam, collar, shade=12)
            + ellipse(left, y, 19, 29, lighter(colour), stroke=edge_of(colour), stroke_width=3)
            + ellipse(left, y, 11, 20, darker(colour, 0.65)))


def pipe_truck():
    pipes = pipe(54, 384, 194, SKY_BLUE) + pipe(66, 376, 252, ORANGE) + pipe(82, 362, 310, GREEN)
    straps = "".join(tube(f"M{x} 168V338", YELLOW, 11)
                     + painted(box(x - 12, 208, x + 12, 234, 5), SILVER, shade=4)
                     for x in (150, 290))
    bed = (chassis(90, 530, 66, 88) + chassis(76, 424, 86, 126)
           + painted(box(70, 122, 418, 164), PURPLE, hazard_band(70, 418, 136, 14), shade=6)
           + tail_lamp(76, 104) + fuel_tank(326, 52, 424, 104))
    truck = Blueprint(
        640, 390, load=pipes + straps,
        cab=beacon(486, 256) + truck_cab(428, 90, 612, 262, PURPLE, "fox", (526, 60, 57)),
        bed=bed, wheel=wheel(123, 60, 57, YELLOW),
        other_wheels=wheel(254, 60, 57, YELLOW) + wheel(526, 60, 57, YELLOW))
    name = "Vehicle_Puzzle_pipe_truck_{}.png".format
    yield name("black"), truck.shadow()
    yield name(""), truck.part("load", at=(217, 252))
    yield name(1), truck.part("cab", at=(522, 184))
    yield name("2_Full"), truck.part("bed", at=(316, 110))
    yield name(5), truck.part("wheel", at=(123, 60))


def tipper():
    sand = lighter(WOOD, 0.3)
    pebbles = "".join(ellipse(x, y, 7, 5, darker(sand, 0.2)) for x, y in (
        (118, 292), (168, 306), (204, 292), (228, 318), (268, 300), (312, 306), (352, 291)))
    heap = painted("M56 270Q110 316 160 318Q226 350 290 322Q356 320 410 270Z", sand, pebbles)
    tub = rounded(10, (58, 146), (440, 146), (446, 272), (16, 272))
    ribs = "".join(painted(box(x, 168, x + 56, 246, 10), darker(ORANGE, 0.1), shade=-6)
                   for x in range(76, 400, 72))
    rim = rounded(6, (9, 260), (456, 260), (460, 312), (432, 312), (414, 284), (9, 284))
    return heap + painted(tub, ORANGE, ribs) + painted(rim, YELLOW, shade=6)


def dump_truck():
    frame = (chassis(70, 550, 78, 106) + chassis(40, 468, 104, 146, BLUE) + tail_lamp(42, 124)
             + fuel_tank(328, 62, 430, 118) + pin(68, 138, 12))
    truck = Blueprint(
        690, 340, tipper=tipper(),
        cab=truck_cab(466, 114, 662, 322, YELLOW, "bear", (507, 73, 64), stripe=BLUE),
        frame=frame, wheel=wheel(117, 73, 64, YELLOW),
        other_wheels=wheel(249, 73, 64, YELLOW) + wheel(507, 73, 64, YELLOW))
    name = "Vehicle_Puzzle_truck_{}.png".format
    yield name("black"), truck.shadow()
    yield name(1), truck.cut("tipper", at=(51, 145), anchor=(0.1, 0.1), size=(460, 214))
    yield name(2), truck.part("cab", at=(565, 216))
    yield name("3_Full"), truck.part("frame", at=(352, 107), at_least=(2, 130))
    yield name(5), truck.part("wheel", at=(117, 73))


def hose_reel(x, y):
    coils = "".join(circle(x, y, radius, "none", stroke=darker(YELLOW), stroke_width=2.5)
                    for radius in (18, 26))
    return (disc(x, y, 42, SILVER) + tube(f"M{x} {y - 30}h44", YELLOW, 7) + disc(x, y, 34, YELLOW)
            + coils + pin(x, y)
            + painted(rounded(2, (x + 42, y - 38), (x + 64, y - 34), (x + 64, y - 26),
                              (x + 42, y - 22)), SILVER, shade=3))


def locker(left):
    slats = line("".join(f"M{left} {y}h80" for y in range(192, 250, 12)), GREY, 2)
    return (painted(box(left, 172, left + 80, 254, 6), SILVER, slats, shade=4)
            + line(f"M{left + 28} 182h24", INK, 4))


def fire_engine():
    body = (painted(box(22, 108, 372, 270, 16), RED, rect(0, 144, 380, 12, WHITE))
            + hose_reel(84, 212) + locker(176) + locker(272)
            + painted(box(14, 102, 70, 122), SILVER, shade=4))
    crew = (painted(box(375, 118, 483, 278, 12), RED, rect(370, 144, 120, 12, WHITE))
            + window(box(391, 202, 467, 262, 12), 420, 214)
            + star(429, 179, 13, YELLOW, rounding=2, transform="rotate(180 429 179)"))
    mount = (painted(rounded(5, (70, 270), (150, 270), (134, 312), (86, 312)), STEEL)
             + painted(box(404, 278, 428, 300, 3), STEEL, shade=4))
    engine = Blueprint(
        690, 380,
        chassis=chassis(146, 550, 74, 122) + fuel_tank(346, 62, 462, 112),
        cab=truck_cab(486, 82, 662, 278, RED, "dog-face", (537, 73, 58), stripe=WHITE),
        crew=crew, body=body, siren=beacon(559, 277, SKY_BLUE, 1.7),
        ladder=mount + place(ladder(410, 36, 11), 58, 318) + pin(110, 298),
        wheel=wheel(150, 73, 58), other_wheels=wheel(270, 73, 58) + wheel(537, 73, 58))
    name = "Building_firebrigade_{}.png".format
    yield name("black_part"), engine.shadow()
    yield name(1), engine.part("cab", at=(574, 179))
    yield name(2), engine.part("crew", at=(429, 198))
    yield name("3_Full"), engine.part("body", at=(197, 188))
    yield name(4), engine.part("chassis", at=(349, 109))
    yield name(5), engine.part("wheel", at=(150, 73))
    yield name("6_2"), engine.part("siren", at=(559, 294))
    yield name(7), engine.part("ladder", at=(263, 310))


def files():
    for vehicle in (cement_mixer, pipe_truck, dump_truck, fire_engine):
        yield from vehicle()
