"""What the animals, birds, instruments and toys sound like. Each must be over within 0.8 s."""

import math

from kit.midi import (CHURCH_ORGAN, DRUMS, ELECTRIC_GUITAR, LOW_TOM, PIANO, REED_ORGAN, SNARE, TUBA,
                      TUBULAR_BELLS, VIOLIN, XYLOPHONE)
from kit.sounds import RATE, Mix, Notes, Synth, Wave, repeated, tune
from kit.speech import Speech

# The strength of each harmonic.
WHISTLE = (1, 0.08)
HOOT = (1, 0.22, 0.06)
REED = (0.6, 1, 0.8, 0.55, 0.35, 0.2, 0.1)
BRASS = (0.7, 1, 0.9, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12)


def gliding(seconds, pitches, harmonics, waver):
    count = round(seconds * RATE)
    edge = min(0.04, seconds / 4) * RATE
    rate, depth = waver
    phase = 0
    for i in range(count):
        step, share = divmod(i / count * (len(pitches) - 1), 1)
        pitch = pitches[int(step)] * (1 - share) + pitches[int(step) + 1] * share
        phase += math.tau * pitch * (1 + depth * math.sin(math.tau * rate * i / RATE)) / RATE
        yield min(1, i / edge, (count - i) / (2 * edge)) * sum(
            strength * math.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def cry(seconds, pitches, harmonics=WHISTLE, waver=(0, 0)):
    """A tone that slides through the pitches, in hertz. A waver is a rate and a depth."""
    return Wave(gliding, seconds, pitches, harmonics, waver)


def spoken(call, effects, pace):
    """The voice playing the animal, as a parent would."""
    return Speech(call, pace).through(effects)


ANIMALS = {
    "camel": spoken("{hh r ah1 m f}.", "pitch -900 tremolo 24 70", 0.7),
    "cat": spoken("{m iy0 aw1}.", "pitch 450", 0.68),
    "cow": spoken("{m uw1}.", "pitch -700", 0.45),
    "dog": spoken("{w uh1 f} {w uh1 f}!", "pitch -350", 1.1),
    "elephant": cry(0.72, (330, 560, 620, 640, 620, 500), BRASS, (32, 0.035)),
    "horse": spoken("{n ey1}!", "pitch 500 tremolo 12 80", 0.6),
    "lion": spoken("{r ao1 r}!", "pitch -900 tremolo 30 55", 0.55),
    "monkey": spoken("{uw1} {uw1} {aa1} {aa1}!", "pitch 600 tremolo 6 60", 1.1),
    "zebra": repeated(Mix((0, cry(0.12, (520, 860, 800), REED, (45, 0.04))),
                          (0.12, cry(0.1, (430, 340), REED, (45, 0.06)), -4)), 3, 0.25),
}

BIRDS = {
    "sparrow": repeated(cry(0.12, (2600, 4000, 3100, 3700, 2700)), 3, 0.23),
    "kingfisher": Mix((0, cry(0.24, (3700, 4300, 4100), waver=(70, 0.02))),
                      (0.32, repeated(cry(0.07, (4300, 3800)), 4, 0.1))),
    "finch": Mix(*((0.065 * i, cry(0.05, (3900 - 150 * i, 2900 - 110 * i))) for i in range(8)),
                 (0.54, cry(0.18, (2200, 3900, 2600)))),
    "peacock": Mix((0, cry(0.2, (620, 820, 800), REED)),
                   (0.22, cry(0.48, (900, 1080, 1000, 680), REED, (9, 0.012)))),
    "Pigeon": Mix((0, cry(0.16, (340, 400), HOOT)),
                  (0.2, cry(0.52, (360, 470, 430, 340), HOOT).through("tremolo 24 75"))),
    "heron": repeated(cry(0.3, (300, 390, 350, 270), BRASS, (62, 0.14)), 2, 0.4),
    "hen": spoken("{k aa1 k ax0 d uw1 d ax0 l d uw1}!", "pitch 550 tempo -s 1.06", 1.15),
    "Parrot": spoken("Hello!", "pitch 800 tremolo 45 45", 0.55),
    "Owl": Mix((0, cry(0.22, (380, 420, 390), HOOT)),
               (0.32, cry(0.42, (390, 430, 400, 350), HOOT))),
}

INSTRUMENTS = {
    "Latest_bell": tune(TUBULAR_BELLS, (77, 77), 0.26, hold=0.5),
    "drum": Notes(DRUMS, ((0, 0.1, SNARE), (0.11, 0.1, SNARE), (0.22, 0.1, SNARE),
                          (0.42, 0.3, LOW_TOM))),
    "guitar": tune(ELECTRIC_GUITAR, (48, 52, 55, 60, 64), 0.045, hold=0.7),
    "harmonium": tune(REED_ORGAN, (60, 62, 64, 67), 0.16, hold=0.2),
    "organ": tune(CHURCH_ORGAN, (48, 60, 64, 67, 72), 0.05, hold=0.55),
    "piano": tune(PIANO, (60, 64, 67, 72), 0.12, hold=0.35),
    "tuba": tune(TUBA, (48, 43, 48), 0.23, hold=0.19),
    "Violin": tune(VIOLIN, (74, 79), 0.32, hold=0.36),
    "xylophone": tune(XYLOPHONE, (72, 74, 76, 77, 79, 84), 0.09),
}

TOYS = {
    "rocket": Mix((0, Synth("0.75 pinknoise highpass 120 lowpass 1500 fade q 0.15 0.75 0.35")),
                  (0, cry(0.75, (160, 300, 700, 1500)), -14)),
    "submarine": Mix((0, Synth("0.75 sine 1180 fade l 0.004 0.75 0.74")),
                     (0.22, Synth("0.5 sine 1180 fade l 0.004 0.5 0.49"), -9),
                     (0.36, repeated(cry(0.06, (350, 900)), 4, 0.09), -7)),
    "spaceship": cry(0.74, (500, 1100, 800, 1400), HOOT, (13, 0.16)),
    "helicopter": Synth("0.75 pinknoise highpass 120 lowpass 900 tremolo 13 100 "
                        "fade q 0.05 0.75 0.15"),
    "ball": Mix(*((start, cry(0.13 - 0.02 * i, (150, 260, 430), HOOT), -3 * i)
                  for i, start in enumerate((0, 0.27, 0.47, 0.61)))),
    "truck": cry(0.74, (85, 145, 100, 180, 130), BRASS).through("tremolo 26 70"),
    "boat": Mix(*((start, cry(seconds, (pitch, pitch), REED))
                  for start, seconds in ((0, 0.24), (0.3, 0.44)) for pitch in (147, 185))),
    "aeroplane": Mix((0, cry(0.75, (210, 230, 220, 150), BRASS).through("tremolo 42 55")),
                     (0, Synth("0.75 pinknoise lowpass 2500 fade q 0.3 0.75 0.35"), -8)),
}
