"""The garage, its lift and tray, and the hand that shows the way."""

from kit.palette import (BLUE, CREAM, GREY, INK, ORANGE, RED, SILVER, TEAL, WHITE, WOOD, YELLOW,
                         darker, lighter, mix)
from kit.particles import golden_stars
from kit.pictures import HEIGHT, WIDTH, Picture, background
from kit.rooms import window
from kit.svg import (circle, clipped, ellipse, gradient, group, line, marked, noto, outlined, path,
                     place, polygon, rect, without)

WALL = lighter(TEAL, 0.84)
FLOOR = mix(CREAM, WOOD, 0.28)
FLOOR_LINE = 388


def wall():
    bricks = "".join(rect(x + across, y + down, 44, 18, lighter(TEAL, 0.75), 4)
                     for x, y in ((440, 60), (820, 180), (330, 230), (600, 200))
                     for across, down in ((0, 0), (50, 0), (25, 23)))
    return (rect(0, 0, WIDTH, FLOOR_LINE, WALL) + bricks
            + rect(0, 306, WIDTH, FLOOR_LINE - 306, lighter(TEAL, 0.66))
            + rect(0, 298, WIDTH, 10, CREAM))


def floor():
    joints = "".join(f"M{x} {FLOOR_LINE}L{494 + (x - 494) * 1.7:g} {HEIGHT}"
                     for x in range(14, WIDTH, 160))
    rows = "".join(f"M0 {y}H{WIDTH}" for y in (440, 512, 604))
    return (gradient(lambda fill: rect(0, FLOOR_LINE, WIDTH, HEIGHT - FLOOR_LINE, fill), FLOOR,
                     lighter(FLOOR))
            + line(joints + rows, darker(FLOOR, 0.06), 2)
            + rect(0, FLOOR_LINE - 8, WIDTH, 12, lighter(TEAL, 0.5)))


def tool_board(x, y):
    holes = "".join(circle(across, down, 2, WOOD)
                    for across in range(16, 190, 20) for down in range(14, 100, 19))
    tools = "".join(noto(name, 38 + 57 * i, 52, 62, degrees)
                    for i, (name, degrees) in enumerate(
                        (("hammer", 40), ("wrench", 45), ("screwdriver", 45))))
    return place(rect(0, 0, 192, 104, lighter(WOOD, 0.55), 12) + holes + group(tools, opacity=0.7),
                 x, y)


def lamp(x):
    return place(line("M0 0V22", lighter(GREY), 4) + circle(0, 48, 11, lighter(YELLOW, 0.5))
                 + path("M-32 48A32 28 0 0 1 32 48Z", lighter(ORANGE, 0.45)), x)


def tyre_stack(x, y):
    rubber = lighter(INK, 0.55)
    return "".join(rect(x - 46 + shift, y - 28 * (i + 1), 92, 27, rubber, 12)
                   + line("".join(f"M{x + shift + across} {y - 28 * i - 7}l4-13"
                                  for across in range(-32, 32, 15)), lighter(rubber, 0.3), 3)
                   for i, shift in enumerate((0, 5, -3)))


def cone(x, y):
    shape = polygon([(-22, -8), (-5, -66), (5, -66), (22, -8)], lighter(ORANGE, 0.3), 2)
    return place(shape + clipped(rect(-30, -46, 60, 14, WHITE), shape)
                 + rect(-32, -9, 64, 9, lighter(ORANGE, 0.15), 4), x, y)


def garage():
    shelf = (group(noto("toolbox", 62, 204, 66), noto("gear", 122, 214, 40), opacity=0.65)
             + rect(16, 234, 136, 10, lighter(WOOD, 0.3), 5))
    return background(wall(), floor(), tool_board(150, 34), window(660, 36, 190, 104),
                      lamp(400), lamp(590), shelf, tyre_stack(62, 412), cone(52, 590))


def lift_base():
    """The pit and the legs, of which only the front shows under the deck."""
    legs = "".join(rect(x - 13, 130, 26, 48, SILVER) + rect(x - 7, 130, 5, 48, WHITE)
                   + rect(x - 24, 174, 48, 10, RED, 4) for x in (110, 295, 480, 665))
    return Picture(780, 200, polygon([(70, 70), (706, 70), (768, 190), (8, 190)], GREY, 6)
                   + polygon([(76, 78), (700, 78), (752, 184), (24, 184)], darker(GREY, 0.5), 2)
                   + legs)


def lift_deck():
    """Seen from above, and deep enough for the wheels to stand on it in a window of any shape."""
    top = polygon([(68, 6), (712, 6), (774, 134), (6, 134)], lighter(BLUE, 0.62), 4)
    studs = "".join(ellipse(390 + (column + row % 2 / 2 - 0.25) * (41 + 1.8 * row),
                            20 + 25 * row, 6, 2.5, lighter(BLUE, 0.45))
                    for row in range(5) for column in range(-7, 8))
    lip = rect(1, 134, 778, 18, YELLOW, 6)
    stripes = "".join(path(f"M{x} 152l18-18h20l-18 18Z", INK) for x in range(-10, 780, 44))
    return Picture(780, 196, top + studs + marked(lip, stripes))


def tray():
    """The scene tints it black, so its shelves are told from its frame by opacity alone."""
    shelves = "".join(rect(24, 30 + 195 * shelf, 260, 189, WHITE, 20) for shelf in range(3))
    frame = rect(12, 18, 290, 603, WHITE, 30)
    return Picture(260, 640,
                   group(frame, opacity=0.14) + group(without(frame, shelves), opacity=0.7))


def hand():
    """Its fingertip is the middle of the picture."""
    pointing = outlined(noto("backhand-index-pointing-up", 0, 0, 104), 4)
    return Picture(240, 240, circle(120, 120, 20, WHITE, opacity=0.55)
                   + place(place(pointing, 10, 46), 120, 120, degrees=-25))


def files():
    yield "Vehicle_Puzzle_vehicle_puzzle_bg.png", garage()
    yield "Vehicle_Puzzle_suppoter_crane_back.png", lift_base()
    yield "Vehicle_Puzzle_suppoter_crane_top.png", lift_deck()
    yield "Vehicle_Puzzle_vehicle_puzzle_panel.png", tray()
    yield "Hand1_1.png", hand()
    yield "star2.plist", golden_stars(
        count=60, duration=0.35, lifespan=(1.2, 0.3), speed=(330, 130), spread=(120, 50),
        gravity=(0, -220), size=(46, 14), finish_size=(26, 8), alpha=(1, 0.4))
