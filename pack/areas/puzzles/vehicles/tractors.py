"""The three machines on big wheels: the loader, the road roller and the log loader."""

from kit.palette import (BLUE, BROWN, CREAM, GREEN, GREY, LIME, ORANGE, PINK, RED, SILVER, WOOD,
                         YELLOW, darker, lighter)
from kit.svg import circle, line, place, polar, rect

from .blueprint import STEEL, Blueprint, disc, limb, painted, pin, rounded, tube
from .fittings import (beacon, exhaust, handle, hazard_band, headlamp, hub, ladder, machine_cab,
                       ram, tail_lamp, tractor_wheel, vents, window)


def open_cab(left, sill, right, top, colour, driver):
    """A cab whose roof is a part of its own."""
    shell = rounded(6, (left, sill - 60), (right, sill - 60), (right, sill + 10),
                    (right - 18, top), (left + 8, top))
    glass = rounded(14, (left + 14, sill), (right - 13, sill), (right - 29, top - 12),
                    (left + 21, top - 12))
    return (painted(shell, colour) + window(glass, (left + right) / 2 - 4, sill + 46, driver, 78)
            + handle(left + 20, sill - 18))


def roof(x, y, colour):
    slab = rounded(18, (x - 88, y, 5), (x + 88, y, 5), (x + 76, y + 24), (x - 80, y + 24))
    return beacon(x - 26, y + 22) + painted(slab, colour, shade=6)


def mudguard(x, y, radius, start, end, colour):
    """An arc over a wheel, between angles that count from straight up towards the front."""
    def at(angle):
        return "%.1f %.1f" % polar(x, y, radius, 180 - angle)

    return tube(f"M{at(start)}A{radius} {radius} 0 0 0 {at(end)}", colour, 15)


def loader_bucket():
    rocks = "".join(painted(rounded(12, (x - 24, y - 18), (x + 24, y - 18), (x + 18, y + 16),
                                    (x - 6, y + 24), (x - 24, y + 8)), colour, shade=7)
                    for x, y, colour in ((548, 200, SILVER), (514, 198, lighter(BROWN)),
                                         (580, 170, WOOD), (548, 172, lighter(BROWN))))
    tooth = painted(rounded(3, (588, 120), (632, 150), (584, 156)), SILVER, shade=4)
    scoop = rounded(8, (464, 212), (488, 212), (504, 186, 20), (612, 146), (560, 76, 30),
                    (478, 76, 36), (460, 140, 30))
    return (rocks + tooth
            + painted(scoop, ORANGE, line("M504 172L600 138", darker(ORANGE), 6),
                      line("M506 152L504 100M534 142V100M562 132L556 106", darker(ORANGE), 5),
                      shade=12)
            + disc(466, 146, 17, STEEL) + pin(466, 146))


def loader():
    body = (painted(rounded(10, (46, 120), (250, 120), (290, 84), (378, 84), (378, 236, 24),
                            (262, 242), (46, 242, 26)), GREEN,
                    rect(40, 222, 100, 6, CREAM), vents(284, 188, 3, GREEN, 28))
            + open_cab(122, 250, 266, 358, GREEN, "frog") + tail_lamp(52, 204))
    machine = Blueprint(
        636, 410, body=body,
        frame=painted(rounded(10, (90, 84), (296, 84), (296, 160), (90, 160)), STEEL,
                      hazard_band(90, 296, 132, 16))
        + mudguard(93, 86, 92, -42, 62, YELLOW),
        steps=place(ladder(76, 44, 3), 233, 50, degrees=90),
        roof=roof(191, 356, YELLOW),
        link=painted(limb((386, 196, 11), (420, 246, 15)), STEEL, shade=4)
        + ram((420, 246), (470, 204), 17) + pin(420, 246, 12),
        arm=painted(limb((354, 208, 19), (412, 194, 22), (452, 148, 16)), YELLOW)
        + pin(354, 208, 11) + pin(408, 194, 8),
        bucket=loader_bucket(), wheel=tractor_wheel(93, 86, 81, YELLOW),
        exhaust=exhaust(76, 240, 328), front_wheel=tractor_wheel(359, 84, 81, YELLOW))
    name = "Vehicle_Puzzle_vehicle_2_{}.png".format
    yield name("black"), machine.shadow()
    yield name("img"), machine.carrier()
    yield name(1), machine.part("body", at=(213, 229))
    yield name(2), machine.part("frame", "steps", at=(162, 136))
    yield name(3), machine.part("roof", at=(191, 378))
    yield name(4), machine.cut("steps", at=(233, 91))
    yield name(5), machine.cut("link", at=(427, 190), size=(108, 150))
    yield name(6), machine.cut("arm", at=(401, 161), size=(140, 138))
    yield name(7), machine.cut("bucket", at=(548, 143), size=(212, 170))
    yield name(8), machine.part("wheel", at=(93, 86))
    yield name(9), machine.cut("exhaust", at=(76, 284), size=(60, 88))


def roller_drum():
    rivets = "".join(circle(*polar(0, 0, 92, 30 * i), 4.5, STEEL) for i in range(12))
    drum = disc(0, 0, 104, SILVER) + rivets + disc(0, 0, 80, GREY) + hub(70, ORANGE)
    return place(drum, 457, 120)


def road_roller():
    body = (painted(rounded(10, (44, 194), (196, 194), (226, 140), (338, 140), (356, 252, 40),
                            (44, 254, 24)), ORANGE,
                    vents(62, 214, 3, ORANGE, 20), vents(282, 190, 3, ORANGE, 34))
            + open_cab(118, 264, 264, 372, ORANGE, "koala") + headlamp(350, 214))
    machine = Blueprint(
        576, 430,
        frame=painted(rounded(14, (66, 84), (200, 62), (366, 62), (366, 180), (66, 196)), STEEL,
                      hazard_band(170, 366, 80, 22), vents(92, 130, 5, GREY, 40))
        + pin(226, 122) + pin(262, 122) + pin(298, 122),
        drum=roller_drum(), exhaust=exhaust(68, 250, 340), wheel=tractor_wheel(85, 85, 78, ORANGE),
        mudguard=mudguard(85, 85, 94, -26, 82, BLUE) + tube("M178 98h28", BLUE, 15),
        body=body,
        yoke=painted(limb((330, 130, 23), (400, 126, 20), (457, 120, 25)), BLUE)
        + pin(457, 120, 14) + pin(330, 130),
        roof=roof(190, 370, BLUE))
    name = "Vehicle_Puzzle_Road roller_{}.png".format
    yield name("black_part"), machine.shadow()
    yield name(1), machine.part("frame", at=(216, 120))
    yield name(2), machine.part("wheel", at=(85, 85))
    yield name(3), machine.part("drum", at=(457, 120))
    yield name(4), machine.part("exhaust", at=(68, 294))
    yield name(5), machine.part("body", at=(211, 237))
    yield name(6), machine.part("yoke", at=(395, 123))
    yield name(7), machine.part("mudguard", at=(124, 144))
    yield name(8), machine.part("roof", at=(190, 393), at_least=(70, 70))


def log_end(x, y):
    rings = "".join(circle(x, y, radius, "none", stroke=darker(WOOD, 0.15), stroke_width=2.5)
                    for radius in (5, 14, 23))
    return disc(x, y, 39, BROWN) + circle(x, y, 31, lighter(WOOD)) + rings


def claw(x, y, flip=False):
    """The left one, hanging from its hinge."""
    blade = "M-8 6Q-50-44-10-86Q2-96 16-96Q-26-56 10-4Z"
    return place(painted(blade, RED, shade=4), x, y, flip=flip)


def log_loader():
    # The cab stands in a notch, as it is drawn over the body at first and behind it later.
    shell = rounded(10, (34, 130), (250, 130), (276, 74), (456, 74), (456, 196, 30), (380, 204),
                    (366, 266, 20), (312, 266), (312, 202, 0), (150, 202, 0), (150, 270),
                    (34, 270, 28))
    machine = Blueprint(
        680, 460,
        boom=ram((362, 250), (470, 364))
        + painted(limb((344, 244, 22), (398, 346, 26), (496, 378, 20)), YELLOW),
        exhaust=exhaust(96, 272, 358),
        stick=painted(limb((500, 376, 19), (530, 330, 22), (564, 204, 14)), YELLOW)
        + ram((526, 330), (552, 240), 10) + pin(499, 376, 11),
        body=painted(shell, PINK, vents(66, 222, 4, PINK, 26), hazard_band(240, 460, 160, 16))
        + place(ladder(70, 40, 3), 288, 74, degrees=90) + pin(340, 240, 13) + tail_lamp(38, 226),
        left_claw=log_end(569, 120) + claw(541, 175),
        right_claw=claw(596, 175, flip=True),
        wrist=painted(rounded(10, (526, 164), (604, 164), (604, 186), (580, 201), (548, 201),
                              (526, 186)), STEEL, shade=5) + pin(541, 177, 7) + pin(592, 177, 7),
        wheel=tractor_wheel(145, 102, 94, LIME), front_wheel=tractor_wheel(410, 71, 70.5, LIME),
        cab=machine_cab(153, 203, 309, 428, PINK, "cat-face"))
    name = "Vehicle_Puzzle_vehicle_{}.png".format
    yield name("black"), machine.shadow()
    yield name("demo"), machine.carrier()
    yield name(1), machine.cut("body", at=(236, 171), size=(450, 202))
    yield name(2), machine.part("left_claw", "right_claw", "wrist", at=(578, 148))
    yield name(3), machine.cut("boom", at=(429, 317), size=(224, 198))
    yield name(4), machine.cut("cab", at=(231, 316), size=(168, 232))
    yield name(5), machine.cut("exhaust", at=(96, 315), size=(60, 86))
    yield name(6), machine.cut("stick", at=(545, 293), size=(132, 212))
    yield name(7), machine.cut("front_wheel", at=(410, 71))
    yield name(8), machine.part("wheel", at=(145, 102))
    hook = "Vehicle_Puzzle_tree_hook_{}.png".format
    yield hook(1), machine.cut("wrist", at=(564, 182), size=(86, 44))
    yield hook(2), machine.cut("left_claw", at=(541, 175), anchor=(0.5, 0.85))
    yield hook(3), machine.cut("right_claw", at=(596, 177), anchor=(0.65, 0.85))


def files():
    for vehicle in (loader, road_roller, log_loader):
        yield from vehicle()
