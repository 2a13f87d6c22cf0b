"""The three machines on tracks: the crane, the digger and the drilling truck."""

from kit.palette import BLUE, GREY, INK, LIME, ORANGE, RED, SILVER, WHITE, YELLOW, darker
from kit.svg import circle, clipped, line, place, rect, without

from .blueprint import (FOOT, STEEL, TOP, Blueprint, box, disc, limb, painted, pin, rounded, sprite,
                        tube)
from .fittings import (TRACK_SIZE, exhaust, hazard_band, headlamp, hub, machine_cab, ram, tail_lamp,
                       track, vents)

PULLEY = (535, 442)


def turntable(left, bottom, right, top):
    teeth = line("".join(f"M{x} {bottom}V{top}" for x in range(left + 12, right, 14)), INK, 3)
    return painted(box(left, bottom, right, top, 4), GREY, teeth, shade=3)


def crane_boom():
    """A lattice, drawn along the x axis from its foot."""
    def half_width(x):
        return min(22, 6 + x / 3, 6 + (322 - x) / 3)

    zigzag = "M" + "L".join(f"{x} {half_width(x) * (-1) ** i:.1f}"
                            for i, x in enumerate(range(24, 300, 25)))
    chords = "M4 6L48 22H274L322 6V-6L274-22H48L4-6Z"
    foot = painted(rounded(6, (4, 8), (40, 17), (40, -17), (4, -8)), YELLOW, shade=4)
    return (place(tube(zigzag, YELLOW, 5) + tube(chords, YELLOW, 8) + foot, 341, 185, degrees=53)
            + pin(341, 185, 8))


def crane_hook():
    return (tube("M535 336v-8a17 17 0 1 1 17-19", SILVER, 9)
            + painted(box(516, 332, 554, 361, 10), YELLOW, hazard_band(516, 554, 340, 13), shade=3))


def crane():
    pulley = place(hub(27, RED), *PULLEY)
    boom_tip = clipped(crane_boom(), circle(*PULLEY, 29, WHITE))
    machine = Blueprint(
        620, 490,
        exhaust=exhaust(54, 206, 280),
        filter=painted(box(76, 207, 118, 238, 10), STEEL, vents(88, 216, 2, GREY, 12), shade=5),
        body=painted(rounded(12, (24, 120), (352, 120), (352, 208), (24, 208, 26)), RED,
                     hazard_band(22, 352, 132, 16), vents(60, 164, 5, RED, 26))
        + place(hub(20, YELLOW), 230, 177),
        cab=machine_cab(136, 208, 300, 413, RED, "monkey-face"),
        stay=painted(limb((308, 278, 10), (*PULLEY, 9)), SILVER, shade=4)
        + painted(limb((308, 278, 16), (436, 370, 16)), BLUE, shade=6) + pin(308, 278),
        # Its tip is drawn with the pulley, which covers it, so the boom waits smaller in the tray.
        boom=without(crane_boom(), circle(*PULLEY, 26, WHITE)),
        cable=line("M530 438V358M540 438V358", INK, 3),
        pulley=pulley + boom_tip, hook=crane_hook(),
        turntable=turntable(96, 104, 248, 122),
        track=track(172, 58, YELLOW))
    name = "Vehicle_Puzzle_crane_{}.png".format
    yield name("black"), machine.shadow()
    yield name("img"), machine.carrier()
    yield name("1_"), machine.cut("track", at=(172, 58), size=TRACK_SIZE)
    yield name(1), machine.cut("track", at=(172, 58), size=TRACK_SIZE)
    for frame, phase in ((1, 0.25), (2, 0.75)):
        yield name(f"1_{frame}"), sprite(track(0, 0, YELLOW, phase), (0, 0), TRACK_SIZE)
    yield name(2), machine.cut("turntable", at=(170, 101))
    yield name(3), machine.cut("exhaust", at=(54, 243), size=(60, 74))
    yield name(4), machine.cut("filter", at=(95, 206), anchor=FOOT)
    yield name(6), machine.cut("body", at=(179, 160))
    yield name("6_Full"), machine.part("filter", "body", "turntable", at=(192, 171))
    yield name(8), machine.cut("cab", at=(218, 311), size=(176, 210))
    yield name("backpart"), machine.cut("stay", at=(430, 369), size=(310, 230))
    yield name("frontpart"), machine.cut("boom", at=(436, 311), size=(294, 344))
    yield name("hook_toppart"), machine.cut("pulley", at=PULLEY)
    yield name("hook_toppart_Full"), machine.part("cable", "pulley", "hook", at=(562, 378))
    yield ("Vehicle_Puzzle_pipe_fiting_crane_line_1.png",
           sprite(line("M530 414V358M540 414V358", INK, 3), (537, 441), (24, 86), TOP))
    yield ("Vehicle_Puzzle_pipe_fiting_crane_tool.png",
           machine.cut("hook", at=(535, 361), anchor=TOP))


def digger_bucket():
    teeth = "".join(painted(rounded(2, (x, y), (x - 16, y + 18), (x + 12, y + 12)), SILVER, shade=2)
                    for x, y in ((424, 128), (438, 146), (452, 164)))
    scoop = "M492 204L418 124Q432 78 482 80Q540 88 536 160Q534 190 522 206Z"
    return (teeth + painted(scoop, STEEL, line("M496 180L446 124", GREY, 7),
                            line("M468 98Q518 104 518 160", GREY, 5), shade=12)
            + disc(507, 205, 13, YELLOW))


def digger():
    elbow = disc(393, 423, 22, darker(YELLOW, 0.08)) + pin(393, 423, 11)
    machine = Blueprint(
        580, 470,
        bucket=digger_bucket(),
        stick=painted(limb((393, 423, 20), (424, 376, 27), (505, 214, 15)), YELLOW) + elbow
        + ram((428, 366), (486, 252), 13)
        + pin(505, 213),
        boom=ram((348, 280), (380, 404))
        + painted(limb((331, 268, 20), (322, 362, 27), (393, 423, 20)), YELLOW) + elbow,
        bracket=painted(rounded(22, (294, 228, 3), (372, 228, 3), (356, 294), (306, 294)), STEEL)
        + pin(331, 268, 12),
        cab=machine_cab(134, 225, 292, 448, YELLOW, "tiger-face"),
        exhaust=exhaust(48, 222, 312),
        track=track(192, 59, YELLOW, scale=1.096),
        turntable=turntable(116, 115, 268, 131),
        body=painted(rounded(12, (24, 129, 24), (370, 129), (370, 225), (24, 225, 20)), YELLOW,
                     rect(20, 146, 360, 16, INK), vents(62, 178, 5, YELLOW, 28))
        + headlamp(360, 194) + tail_lamp(31, 186))
    name = "Vehicle_Puzzle_jcb_{}.png".format
    yield name("black_part"), machine.shadow()
    # The body appears 20 higher than the lowered silhouette; its added height makes up for that.
    yield name("demoimg"), machine.carrier(taller_by=40)
    yield name(1), machine.cut("bucket", at=(473, 147), size=(136, 148))
    yield name(2), machine.cut("stick", at=(442, 322), size=(162, 252))
    yield name(3), machine.part("boom", "bracket", at=(338, 340))
    yield name("3_1"), machine.cut("bracket", at=(312, 258))
    yield name("3_2"), machine.cut("boom", at=(331, 268), anchor=(0.45, 0.15), size=(144, 214))
    yield name(4), machine.cut("cab", at=(214, 339), size=(172, 232))
    yield name(5), machine.cut("body", at=(197, 172), size=(352, 110))
    yield name("5_Full"), machine.part("turntable", "body", at=(199, 163))
    yield name(6), machine.cut("exhaust", at=(48, 267), size=(60, 92))
    yield name(7), machine.cut("turntable", at=(191, 107))
    yield name(8), machine.part("track", at=(192, 59), at_least=(2, 124))


def drill_bit(phase):
    """Its thread moves on with the phase, so two phases in turn make it spin."""
    thread = line("".join(f"M460 {y + 36 * phase}l96 34" for y in range(50, 310, 36)), STEEL, 12)
    cone = rounded(8, (468, 296), (548, 296), (536, 206, 40), (508, 126), (480, 206, 40))
    return painted(cone, SILVER, thread, line("M490 284L500 180", WHITE, 6, opacity=0.55), shade=3)


def drilling_truck():
    # Low and narrow, so that the drill lies on its shelf in the tray, turned as it is there.
    motor = (painted(box(476, 296, 540, 314, 3), STEEL, shade=3)
             + painted(rounded(12, (470, 308), (546, 308), (538, 342), (478, 342)), ORANGE,
                       hazard_band(464, 552, 316, 12)) + pin(508, 331, 8))
    body = (exhaust(44, 206, 290)
            + painted(rounded(12, (14, 108), (268, 108), (268, 170), (14, 170)), darker(BLUE, 0.1))
            + painted(rounded(8, (14, 128), (96, 128), (96, 210), (14, 210, 24)), BLUE,
                      vents(36, 154, 3, BLUE, 30))
            + painted(rounded(22, (206, 128, 3), (270, 128, 3), (264, 230), (206, 230)), STEEL)
            + pin(244, 204, 11) + machine_cab(78, 128, 224, 316, BLUE, "panda"))
    machine = Blueprint(
        600, 500,
        arm=ram((384, 414), (500, 384))
        + painted(limb((362, 432, 22), (456, 440, 23), (508, 396, 17)), LIME)
        + painted(limb((508, 396, 14), (508, 346, 14)), STEEL, shade=4) + pin(508, 396),
        boom=ram((262, 226), (348, 408))
        + painted(limb((244, 214, 22), (272, 350, 29), (362, 432, 23)), ORANGE) + pin(362, 432, 13),
        body=body, track=track(184, 59, ORANGE), drill=drill_bit(0) + motor)
    name = "puzzle_drilling_truck_{}.png".format
    yield "puzzle_drilling_truck.png", machine.shadow()
    yield name(1), machine.cut("track", at=(184, 59), size=TRACK_SIZE)
    yield name("1_1"), machine.cut("track", at=(184, 59), size=TRACK_SIZE)
    yield name(2), machine.part("body", at=(137, 182))
    yield name(3), machine.part("boom", at=(268, 324))
    yield name(4), machine.part("arm", at=(457, 403))
    yield name(5), machine.cut("drill", at=(508, 241), size=(94, 278))
    yield "drilling_truck_4_2.png", sprite(drill_bit(0.5), (508, 241), (94, 278))


def files():
    for vehicle in (crane, digger, drilling_truck):
        yield from vehicle()
