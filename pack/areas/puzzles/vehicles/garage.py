"""The garage, its lift and tray, the hand that shows the way, and all that is heard there."""

import math

from kit.palette import (BLUE, CREAM, GREEN, GREY, INK, ORANGE, RED, SILVER, SKY, TEAL, WHITE, WOOD,
                         YELLOW, darker, lighter, mix)
from kit.particles import Particles
from kit.pictures import Picture, background
from kit.scenery import bush, cloud
from kit.sounds import RATE, Mix, Synth, Wave, effect, tune
from kit.svg import (circle, clipped, ellipse, gradient, group, line, noto, outlined, path, place,
                     polygon, rect, without)

GLOCKENSPIEL, WOODBLOCK = 9, 115
WALL = lighter(TEAL, 0.84)
FLOOR = mix(CREAM, WOOD, 0.28)
FLOOR_LINE = 388
ENGINE_SECONDS = 1.85


def wall():
    bricks = "".join(rect(x + across, y + down, 44, 18, lighter(TEAL, 0.75), 4)
                     for x, y in ((440, 60), (820, 180), (330, 230), (600, 200))
                     for across, down in ((0, 0), (50, 0), (25, 23)))
    return (rect(0, 0, 1136, FLOOR_LINE, WALL) + bricks
            + rect(0, 306, 1136, FLOOR_LINE - 306, lighter(TEAL, 0.66))
            + rect(0, 298, 1136, 10, CREAM))


def floor():
    joints = "".join(f"M{x} {FLOOR_LINE}L{494 + (x - 494) * 1.7:g} 640"
                     for x in range(14, 1136, 160))
    return (gradient(lambda fill: rect(0, FLOOR_LINE, 1136, 640 - FLOOR_LINE, fill), FLOOR,
                     lighter(FLOOR))
            + line(joints + "M0 440H1136M0 512H1136M0 604H1136", darker(FLOOR, 0.06), 2)
            + rect(0, FLOOR_LINE - 8, 1136, 12, lighter(TEAL, 0.5)))


def garage_window(x, y):
    pane = rect(0, 0, 190, 104, lighter(SKY, 0.2), 10)
    view = cloud(56, 34, 0.42) + bush(140, 112, 0.8, lighter(GREEN, 0.5))
    return place(rect(-8, -8, 206, 120, WHITE, 16) + pane + clipped(view, pane)
                 + line("M95 0V104", WHITE, 7) + rect(-16, 106, 222, 11, CREAM, 5), x, y)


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
    return background(wall(), floor(), tool_board(150, 34), garage_window(660, 36), lamp(400),
                      lamp(590), shelf, tyre_stack(62, 412), cone(52, 590))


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
    return Picture(780, 196, top + studs + lip + clipped(stripes, lip))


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


def engine(seconds):
    """A friendly diesel: soft puffs that quicken as it revs, and slow down again."""
    puffs = tone = 0
    for sample in range(round(seconds * RATE)):
        revs = math.sin(math.pi * sample / (seconds * RATE)) ** 0.7
        puffs += (11 + 13 * revs) / RATE
        tone += (70 + 55 * revs) / RATE
        buzz = sum(math.sin(math.tau * tone * k) / k for k in range(1, 9))
        yield buzz * (0.25 + math.sin(math.pi * puffs) ** 4) * min(1, 4 * revs)


def files():
    yield "Vehicle_Puzzle_vehicle_puzzle_bg.png", garage()
    yield "Vehicle_Puzzle_suppoter_crane_back.png", lift_base()
    yield "Vehicle_Puzzle_suppoter_crane_top.png", lift_deck()
    yield "Vehicle_Puzzle_vehicle_puzzle_panel.png", tray()
    yield "Hand1_1.png", hand()
    yield "star2.plist", Particles(
        "particle_star.png", count=60, duration=0.35, lifespan=(1.2, 0.3), speed=(330, 130),
        spread=(120, 50), gravity=(0, -220), size=(46, 14), finish_size=(26, 8), tilt=180, spin=360,
        colour=(1, 0.8, 0.25), colour_variance=(0, 0.2, 0.25), alpha=(1, 0.4))

    yield "part_put_sound.mp3", effect(Synth("0.1 sine 420/760 fade h 0.004 0.1 0.06"))
    yield "puzzle_intersect.mp3", effect(longest=0.6, sound=Mix(
        (0, tune(WOODBLOCK, (67,), 0.08)),
        (0.05, tune(GLOCKENSPIEL, (79, 84), 0.08, hold=0.3), -2)))
    yield "Vehicle_Screen_road_vehicle_Voice_4.mp3", effect(Wave(engine, ENGINE_SECONDS))
