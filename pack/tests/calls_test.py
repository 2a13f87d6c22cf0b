"""The animals' and birds' calls: clicks found and bridged, a long call quickened without changing
its pitch, and every call of the phone whole of clicks, as loud as the others, and dying away as a
call does."""

import math
import statistics
import tempfile
import unittest
from array import array
from pathlib import Path

from areas.creative.phone import items
from kit import sounds, speech
from kit.recipe import parts
from kit.sounds import CLICK, RATE, Clip, Mix, Recording, lufs, step_ratio

WHOLE_LU = 2
BLOCK = RATE // 100
# A call's last 10 ms that sound, above this of full scale, lie at least so far under its loudest,
# in decibels; and between its first and last sound it is never this long without a sound.
SOUNDING = 10 ** (-60 / 20)
ENDS_UNDER_DB = 20
LONGEST_SILENCE = RATE // 200


def tone(seconds, hertz=440, rise=0.01):
    """A voice-like tone: a fundamental and two harmonics, rising and falling away."""
    count = round(seconds * RATE)
    return array("f", (min(1, i / (rise * RATE + 1), (count - i) / (0.01 * RATE)) * 0.3 * sum(
        math.sin(math.tau * n * hertz * i / RATE) / n for n in (1, 2, 3)) for i in range(count)))


def crossings(samples):
    return sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)


class Clicks(unittest.TestCase):
    def test_a_click_is_found_and_bridged_wherever_it_lies(self):
        clean = tone(0.4)
        self.assertLess(step_ratio(clean)[0], 1.5)
        for seconds in (0.2, 0.02, 0.38):
            with self.subTest(seconds=seconds):
                at = round(seconds * RATE)
                clicked = array("f", clean)
                clicked[at:at + 4] = array("f", (0.9, -0.6, 0.5, -0.2))
                ratio, where = step_ratio(clicked)
                self.assertGreater(ratio, CLICK)
                self.assertLessEqual(abs(where - at), 4)

                mended = sounds._mended(clicked)
                self.assertLessEqual(step_ratio(mended)[0], CLICK)
                # The tone runs on through the bridge, from one side where the other is short, and
                # is left alone beyond it.
                near = range(max(0, at - 200), min(len(clean), at + 200))
                self.assertLess(max(abs(mended[i] - clean[i]) for i in near), 0.1)
                far = [i for i in range(len(clean)) if i not in near]
                self.assertEqual([mended[i] for i in far], [clean[i] for i in far])

    def test_a_sound_without_a_click_is_left_alone(self):
        # A bark's sudden start is no click.
        burst = array("f", bytes(4 * 4410)) + tone(0.3, rise=0)
        self.assertEqual(sounds._mended(burst), burst)


class Recordings(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.calls = Path(folder.name)
        self.recordings = sounds.Recordings(self.calls, None)

    def test_a_long_stretch_is_quickened_to_fit_and_keeps_its_pitch(self):
        sounds.run("sox", "-n", "-r", RATE, self.calls / "hum.wav", "synth", 2, "sine", 300,
                   "gain", -6)
        for stretch, seconds in (((0.2, 1.8), 0.78), ((0.5, 1.0), 0.5), ((None, None), 0.78)):
            with self.subTest(stretch=stretch):
                samples = Recording("hum.wav", 0.78, *stretch, self.recordings).generate()
                self.assertAlmostEqual(len(samples) / RATE, seconds, delta=0.01)
                self.assertAlmostEqual(crossings(samples) / (len(samples) / RATE), 300, delta=6)


def call_recipes():
    return {name: recipe for name, recipe in items.sounds_of_things()
            if isinstance(recipe, Clip) and recipe.heard}


def made(recipe):
    """Whether a call is made here rather than recorded."""
    return not any(isinstance(part, Recording) for part in parts(recipe))


def built_calls():
    """Each of the phone's animals' and birds' calls, made as the pack makes it."""
    recipes = call_recipes()
    made = {}
    with tempfile.TemporaryDirectory() as folder:
        speech.record(recipes.values(), Path(folder))
        for name, recipe in recipes.items():
            path = Path(folder) / name
            recipe.write(path)
            made[name] = sounds.sox(path, *sounds.RAW, "-")
    return made


def decibels(samples):
    return 10 * math.log10(sum(s * s for s in samples) / len(samples) or 1e-20)


def longest_silence(samples):
    """The most samples of exact zero in a row."""
    longest = run = 0
    for sample in samples:
        run = run + 1 if sample == 0 else 0
        longest = max(longest, run)
    return longest


class TheCalls(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.calls = built_calls()

    def test_each_call_is_without_clicks_short_enough_whole_and_as_loud_as_the_others(self):
        calls = self.calls
        self.assertEqual(len(calls), 18)
        levels = {name: lufs(samples) for name, samples in calls.items()}
        middle = statistics.median(levels.values())
        for name, samples in calls.items():
            with self.subTest(name):
                self.assertLessEqual(step_ratio(samples)[0], CLICK)
                self.assertLessEqual(len(samples) / RATE, items.LONGEST_NOISE)
                self.assertLessEqual(abs(levels[name] - middle), WHOLE_LU)
                if made(call_recipes()[name]):
                    # Over before the phone would cut it, its loudest not in its last tenth.
                    self.assertLess(len(samples), round(items.LONGEST_NOISE * RATE))
                    loudest = max(range(0, len(samples) - BLOCK, BLOCK),
                                  key=lambda at: sum(s * s for s in samples[at:at + BLOCK]))
                    self.assertLess(loudest + BLOCK, 0.9 * len(samples))

    def test_each_call_dies_away_at_its_end_and_is_never_silent_within(self):
        for name, samples in self.calls.items():
            with self.subTest(name):
                sounding = [at for at, sample in enumerate(samples) if abs(sample) > SOUNDING]
                first, last = sounding[0], sounding[-1] + 1
                loudest = max(decibels(samples[at:at + BLOCK])
                              for at in range(0, len(samples) - BLOCK, BLOCK // 4))
                self.assertLessEqual(decibels(samples[last - BLOCK:last]), loudest - ENDS_UNDER_DB)
                self.assertLess(longest_silence(samples[first:last]), LONGEST_SILENCE)

    def test_no_made_call_repeats_a_note_exactly(self):
        made_calls = {name: recipe for name, recipe in call_recipes().items() if made(recipe)}
        for name, recipe in made_calls.items():
            for mix in (part for part in parts(recipe) if isinstance(part, Mix)):
                with self.subTest(name):
                    notes = [repr(sound) for _, sound, _ in mix.layers]
                    self.assertEqual(len(set(notes)), len(notes))
        self.assertEqual(len(made_calls), 5)


if __name__ == "__main__":
    unittest.main()
