"""What the animals, birds, instruments and toys sound like. Each must be over within 0.8 s.

An animal's call is a recording where an open one exists, and only then made here.
"""

import math
import random
from array import array
from dataclasses import dataclass
from itertools import zip_longest

from kit.midi import (CHURCH_ORGAN, DRUMS, ELECTRIC_GUITAR, LOW_TOM, PIANO, REED_ORGAN, SNARE, TUBA,
                      TUBULAR_BELLS, VIOLIN, XYLOPHONE)
from kit.sounds import (ALPHABET_GAME, RATE, RAW, STAMPS, Filtered, Mix, Notes, Recording, Sound,
                        Synth, Wave, repeated, sox, tune)
from kit.speech import Speech

# The name of a thing follows its sound by 0.8 s.
LONGEST = 0.78

# The strength of each harmonic.
WHISTLE = (1, 0.08)
HOOT = (1, 0.22, 0.06)
SONG = (1, 0.2, 0.05)
THROAT = (1, 0.6, 0.35, 0.2, 0.1, 0.05)
SCREAM = (0.7, 1, 0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.38, 0.3, 0.24, 0.18, 0.14, 0.1)
REED = (0.6, 1, 0.8, 0.55, 0.35, 0.2, 0.1)
BRASS = (0.7, 1, 0.9, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12)


def along(values, share):
    """The value a share of the way through, sliding from one to the next."""
    step, part = divmod(share * (len(values) - 1), 1)
    step = int(step)
    return values[step] * (1 - part) + values[min(step + 1, len(values) - 1)] * part


def gliding(seconds, pitches, harmonics, waver, rasp, flutter):
    count = round(seconds * RATE)
    edge = min(0.04, seconds / 4) * RATE
    rate, depth = waver
    beat, dip = flutter
    chance = random.Random(count)
    phase = jitter = 0
    for i in range(count):
        pitch = along(pitches, i / count)
        # A quick random wobble of the pitch is heard as breath and grit around each harmonic.
        jitter += 0.3 * (chance.gauss(0, 1) - jitter)
        bend = depth * math.sin(math.tau * rate * i / RATE) + rasp * jitter
        phase += math.tau * pitch * (1 + bend) / RATE
        loudness = 1 - dip * (0.5 + 0.5 * math.sin(math.tau * beat * i / RATE))
        # Harmonics above half the sampling rate would fold back as false tones.
        yield min(1, i / edge, (count - i) / (2 * edge)) * loudness * sum(
            strength * math.sin(n * phase) for n, strength in enumerate(harmonics, 1)
            if n * pitch < RATE / 2.2)


def cry(seconds, pitches, harmonics=WHISTLE, waver=(0, 0), rasp=0, flutter=(0, 0)):
    """A tone that slides through the pitches, in hertz. A waver is a rate and a depth of pitch, a
    flutter the same of loudness, and a rasp the share of noise in the pitch."""
    return Wave(gliding, seconds, pitches, harmonics, waver, rasp, flutter)


def calling(seconds, pitches, harmonics, formant, onset, grit, seed, fall=0.02):
    """A living voice: a tone through the pitches, in hertz, whose harmonics are shaped by a
    formant that moves (its centres in hertz, and its width) rather than kept parallel. It rises
    over `onset` seconds, to the power of its curve, and dies away over the last `fall` seconds,
    ever more slowly, as a call does. Grit is a rasp, a wandering of the pitch, a shimmer of the
    loudness, a roughness of half harmonics, a breath of noise at the formant and, where given, a
    growl: the loudness torn from moment to moment by noise, which frays every harmonic into a
    band of it, as in a squawk. All are drawn from the seed."""
    count = round(seconds * RATE)
    (centres, width), (rise, curve) = formant, onset
    rasp, wander, shimmer, roughness, breath, growl = (*grit, 0)[:6]
    chance = random.Random(seed)
    pole = math.exp(-math.pi * width / RATE)

    def wandered(value, quickness):
        """A step of a walk at random around zero, whose spread is one."""
        return (1 - quickness) * value + math.sqrt(quickness * (2 - quickness)) * chance.gauss(0, 1)

    phase = jitter = drift = swell = tear = echo = before = 0
    for i in range(count):
        pitch, centre = along(pitches, i / count), along(centres, i / count)
        # From sample to sample, and over some tens of milliseconds.
        jitter, drift, swell = wandered(jitter, 0.3), wandered(drift, 8e-4), wandered(swell, 1e-3)
        # Some hundreds of times a second; drawn only for a growl, so that the rest of a call
        # without one is drawn as it always was.
        tear = growl and wandered(tear, 0.05)
        phase += math.tau * pitch * (1 + rasp * jitter + wander * drift) / RATE
        # The roughness comes and goes, as a strained voice breaks into half its pitch.
        voice = sum(strength * math.sin(n * phase) / (1 + ((n * pitch - centre) / width) ** 2)
                    for n, strength in enumerate(harmonics, 1) if n * pitch < RATE / 2.2)
        voice += roughness * max(0, swell) * sum(
            math.sin((n - 0.5) * phase) / (1 + (((n - 0.5) * pitch - centre) / width) ** 2)
            for n in range(1, len(harmonics) + 1) if n * pitch < RATE / 2.2)
        # Noise through a resonance at the formant.
        echo, before = (chance.gauss(0, 1) * (1 - pole) + 2 * pole
                        * math.cos(math.tau * centre / RATE) * echo - pole * pole * before), echo
        level = min(1, (i / (rise * RATE)) ** curve, ((count - i) / (fall * RATE)) ** 2)
        voice *= 1 + growl * math.tanh(tear)
        yield level * (1 + shimmer * swell) * (voice + breath * echo)


def living(seconds, pitches, harmonics, formant, onset, grit, seed, fall=0.02):
    return Wave(calling, seconds, pitches, harmonics, formant, onset, grit, seed, fall)


# A bird is heard outdoors, and the made ones as the recorded are: with the echo of the trees
# around, this far under the notes, and over the hush of the air, this far under the loudest 10 ms,
# which runs on between the notes from where the call first sounds within 40 dB of that to where it
# last does, and then dies away over AIR_FALLS seconds. The echo rings on after the last note and
# dies away over ECHO_FALLS seconds, rather than stopping where the notes do.
ECHO = "reverb -w 15 70 20 100 4"
ECHO_DB = -18
ECHO_FALLS = 0.02
AIR = "pinknoise highpass 150 lowpass 12000"
AIR_DB = -46
AIR_FALLS = 0.06
_BLOCK = RATE // 100


@dataclass(frozen=True)
class Outdoors(Sound):
    """Made notes as a recording of a bird outdoors holds them: never switched off between the
    notes, nor at the end, but dying away into the air."""

    notes: Sound

    def inputs(self):
        return (self.notes,)

    def generate(self):
        notes = self.notes.samples()
        echo = Filtered(self.notes, f"pad 0 {ECHO_FALLS} {ECHO}").samples()
        falls, echo_falls = round(AIR_FALLS * RATE), round(ECHO_FALLS * RATE)
        heard = array("f", bytes(4 * (len(notes) + falls)))
        for at, (note, echoed) in enumerate(zip_longest(notes, echo, fillvalue=0)):
            dying = min(1, max(0, at - len(notes)) / echo_falls)
            echoed *= 10 ** (ECHO_DB / 20) * (0.5 + 0.5 * math.cos(math.pi * dying))
            heard[at] = note + echoed
        powers = [sum(s * s for s in heard[at:at + _BLOCK]) / _BLOCK
                  for at in range(0, len(heard), _BLOCK)]
        sounding = [at for at, power in enumerate(powers) if power > max(powers) * 1e-4]
        first, last = sounding[0] * _BLOCK, (sounding[-1] + 1) * _BLOCK + falls
        air = sox("-r", RATE, "-n", *RAW, "-", "synth", len(heard) / RATE + 0.01, *AIR.split())
        gain = 10 ** (AIR_DB / 20) * math.sqrt(max(powers) * len(air) / sum(s * s for s in air))
        for at in range(first, min(last, len(heard))):
            share = min(1, (at - first) / (2 * _BLOCK), (last - at) / falls)
            heard[at] += gain * (0.5 - 0.5 * math.cos(math.pi * share)) * air[at]
        return heard


def kingfisher():
    """Shrill piping in an uneven run that slows and fades: each whistle sharply up and down, or
    only down."""
    chance = random.Random("kingfisher")
    notes, start = [], 0.0
    for number in range(5):
        seconds = round(chance.uniform(0.045, 0.095), 3)
        top = round(chance.uniform(6000, 7600))
        shape = chance.choice(((0.8, 1, 0.93, 0.78), (0.9, 1, 0.82), (1, 0.95, 0.86, 0.8)))
        pitches = tuple(round(top * share * chance.uniform(0.98, 1.02)) for share in shape)
        onset = (round(chance.uniform(0.003, 0.02), 3), round(chance.uniform(0.6, 2), 2))
        grit = (0.006, 0.02, 0.2, 0, 0.05)
        notes.append((round(start, 3),
                      living(seconds, pitches, WHISTLE, ((top,), 1500), onset, grit, number),
                      round(-1.2 * number - chance.uniform(0, 2), 1)))
        start += seconds + chance.uniform(0.045, 0.06 + 0.02 * number)
    return Outdoors(Mix(*notes))


def finch():
    """A quickening trill that falls, each note its own, and a flourish at its end."""
    chance = random.Random("finch")
    notes, start, gap = [], 0.0, 0.068
    for number in range(8):
        seconds = round(chance.uniform(0.028, 0.042), 3)
        top = round((5300 - 170 * number) * chance.uniform(0.95, 1.05))
        pitches = (top, round(top * chance.uniform(0.72, 0.8)),
                   round(top * chance.uniform(0.62, 0.7)))
        onset = (round(chance.uniform(0.002, 0.01), 3), round(chance.uniform(0.7, 1.6), 2))
        notes.append((round(start, 3),
                      living(seconds, pitches, SONG, ((top, top * 0.7), 2500), onset,
                             (0.01, 0.03, 0.25, 0, 0.03), number),
                      round(chance.uniform(-3, 0), 1)))
        start += seconds + gap * chance.uniform(0.6, 0.8)
        gap *= 0.9
    flourish = tuple(round(pitch * chance.uniform(0.96, 1.04))
                     for pitch in (2700, 4300, 5500, 5100, 4200, 2900))
    # It dies away within the phone's time, as a bird's song does.
    notes.append((round(start + 0.01, 3),
                  living(0.2, flourish, SONG, ((3500, 5000, 3500), 3000), (0.015, 1.2),
                         (0.012, 0.08, 0.35, 0, 0.04), 99, fall=0.1)))
    return Outdoors(Mix(*notes))


def pigeon():
    """A low, breathy coo, and a longer one whose pitch rolls up and down as it swells and
    fades: "coo, rrroo"."""
    chance = random.Random("pigeon")
    coo = living(0.2, (330, 390, 370), THROAT, ((600, 700), 500), (0.04, 1.5),
                 (0.01, 0.05, 0.3, 0.1, 0.25), 1, fall=0.08)
    # Each roll a little different, as the breath that drives it is.
    rolls = tuple(round(pitch * chance.uniform(0.97, 1.03)) for pitch in
                  (340, 420, 380, 450, 400, 440, 390, 420, 360, 390, 330, 300))
    rrroo = living(0.46, rolls, THROAT, ((650, 800, 600), 500), (0.06, 1.5),
                   (0.015, 0.05, 0.5, 0.15, 0.3), 2, fall=0.16)
    return Outdoors(Mix((0, coo), (0.26, rrroo, 1)))


def peacock():
    """A nasal, quick "may", and a loud "AWW" that strains and breaks, with breath in it."""
    chance = random.Random("peacock")
    may = living(0.16, (560, 760, 820), SCREAM, ((2300, 2600), 900), (0.012, 1.5),
                 (0.03, 0.05, 0.3, 0.25, 0.25), 1)
    top = round(chance.uniform(1000, 1080))
    aww = living(0.5, (780, top, round(top * 0.97), round(top * 0.88), round(top * 0.72), 560),
                 SCREAM, ((1900, 1500, 1300, 1150), 700), (0.03, 1.2),
                 (0.045, 0.08, 0.35, 0.7, 0.45), 2, fall=0.12)
    return Outdoors(Mix((0, may), (round(0.16 + chance.uniform(0.04, 0.06), 3), aww, 1.5)))


def recorded(name, start=None, end=None, recordings=STAMPS):
    return Recording(name, LONGEST, start, end, recordings)


# The voice begins with a pause, which a mix must not keep, and then starts as softly as a word.
LEAD_TRIMMED = "silence 1 0.002 -50d fade q 0.02 "


def spoken(call, pace, pitch, swing):
    """The voice playing the animal, as a parent would, higher and with more tune."""
    return Speech(call, pace, pitch, swing)


ANIMALS = {
    "camel": recorded("animals/mammals/camel/dromedary.ogg"),
    # The whole miaow, from its soft start to where it dies away.
    "cat": recorded("seasonal/halloween/blackcat.ogg", 0.08, 1.32),
    "cow": recorded("animals/mammals/bovines/cow.ogg"),
    # Both barks, from the first one's start to the second one's end.
    "dog": recorded("animals/mammals/dogs/dog.ogg", 0, 0.93),
    "elephant": recorded("animals/mammals/elephant.ogg"),
    "horse": recorded("animals/mammals/equines/horse.ogg"),
    "lion": recorded("animals/mammals/cats/lion.ogg"),
    # The second hoot of the recording with the breath drawn after it, quiet on either side.
    "monkey": recorded("animals/mammals/apes/chimp.ogg", 0.54, 1.16),
    # Four of its barks, to the quiet after the fourth. The stamps' zebra clips.
    "zebra": recorded("zebra.ogg", 0, 0.97, ALPHABET_GAME),
}

BIRDS = {
    # A trill, a chirp falling from high, and a trill, from quiet to quiet.
    "sparrow": recorded("sparrow.ogg", 1.82, 2.48, ALPHABET_GAME),
    "kingfisher": kingfisher(),
    "finch": finch(),
    "peacock": peacock(),
    "Pigeon": pigeon(),
    "heron": recorded("animals/birds/heron_greatblue_flying.ogg"),
    # The rooster's whole cock-a-doodle-doo, without the end of the crow before it.
    "hen": recorded("animals/birds/rooster.ogg", 0.29, 1.76),
    # A squawk, harsh and torn, and a word said as a parrot says it.
    "Parrot": Outdoors(Mix(
        (0, living(0.2, (600, 850, 800, 650), SCREAM, ((1800, 2600, 2200), 1400), (0.015, 1.5),
                   (0.05, 0.05, 0.15, 0.6, 0.5, 1), 5, fall=0.05).through("lowpass 7000")),
        (0.24, spoken("Hello!", 0.55, 14, 2).through(LEAD_TRIMMED + "tremolo 45 45"), 2))),
    # The second of two hoots, whole: the first is already sounding where the recording begins.
    "Owl": recorded("animals/birds/owl.ogg", 0.34, 1.16),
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

# Noise carries a little offset, which the high-passes take away.
TOYS = {
    # A roar whose whoosh climbs as it lifts off.
    "rocket": Mix((0, Synth("0.75 brownnoise highpass 60 lowpass 900 fade q 0.1 0.75 0.3")),
                  (0, cry(0.75, (150, 260, 600, 1400, 2600), BRASS, rasp=0.5), -4)
                  ).through("highpass 40 lowpass 9000"),
    # A sonar's ping and its echo, and bubbles.
    "submarine": Mix((0, Synth("0.75 sine 1180 fade l 0.004 0.75 0.74")),
                     (0.22, Synth("0.5 sine 1180 fade l 0.004 0.5 0.49"), -9),
                     (0.36, repeated(cry(0.06, (350, 900)), 4, 0.09), -7)),
    "spaceship": cry(0.74, (500, 1100, 800, 1400), HOOT, (13, 0.16), flutter=(26, 0.3)),
    # The rotor's beat, over the whine of its engine.
    "helicopter": Mix((0, Synth("0.75 pinknoise highpass 120 lowpass 900 tremolo 13 100 "
                                "fade q 0.05 0.75 0.15")),
                      (0, cry(0.75, (72, 76), BRASS, rasp=0.05, flutter=(13, 0.95)), -5),
                      (0, cry(0.75, (1650, 1720), WHISTLE, rasp=0.003), -24)
                      ).through("highpass 40"),
    # A thump, and a boing, for each bounce.
    "ball": Mix(*((start, layer, gain - 3 * i)
                  for i, start in enumerate((0, 0.27, 0.47, 0.61))
                  for layer, gain in (
                      (cry(0.13 - 0.02 * i, (150, 260, 430), HOOT), 0),
                      (Synth("0.04 brownnoise lowpass 500 fade q 0.002 0.04 0.035"), -6)))
                ).through("highpass 40"),
    # An engine revving: a beat of firing, with grit.
    "truck": Mix((0, cry(0.74, (70, 115, 90, 150, 110), BRASS, rasp=0.06, flutter=(30, 0.75))),
                 (0, Synth("0.74 brownnoise lowpass 700 tremolo 30 60 fade q 0.05 0.74 0.2"), -10)
                 ).through("highpass 40"),
    # A ship's horn, two notes together, short and long.
    "boat": Mix(*((start, cry(seconds, (pitch, pitch * 1.01, pitch), REED, (5, 0.004), 0.01))
                  for start, seconds in ((0, 0.24), (0.3, 0.44)) for pitch in (147, 185))),
    # Propellers drumming as it flies past, their note falling.
    "aeroplane": Mix((0, cry(0.75, (210, 230, 220, 150), BRASS, rasp=0.02, flutter=(42, 0.55))),
                     (0, Synth("0.75 pinknoise lowpass 2500 fade q 0.3 0.75 0.35"), -8)
                     ).through("highpass 40"),
}
