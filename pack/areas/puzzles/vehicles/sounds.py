"""A part picked up, a part that fits, and the engine as the vehicle drives off."""

import math

from kit.midi import GLOCKENSPIEL, WOODBLOCK
from kit.sounds import RATE, Mix, Synth, Wave, effect, tune

ENGINE_SECONDS = 1.85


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
    yield "part_put_sound.mp3", effect(Synth("0.1 sine 420/760 fade h 0.004 0.1 0.06"))
    yield "puzzle_intersect.mp3", effect(longest=0.6, sound=Mix(
        (0, tune(WOODBLOCK, (67,), 0.08)),
        (0.05, tune(GLOCKENSPIEL, (79, 84), 0.08, hold=0.3), -2)))
    yield "Vehicle_Screen_road_vehicle_Voice_4.mp3", effect(Wave(engine, ENGINE_SECONDS))
