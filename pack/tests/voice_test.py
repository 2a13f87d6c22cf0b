"""The voice as the pack makes it: every letter's name carries its consonant, and no spoken clip
clicks."""

import math
import multiprocessing
import statistics
import tempfile
import unittest
from array import array
from pathlib import Path

import build
from kit import sounds, speech
from kit.recipe import run
from kit.sounds import RATE, RAW, Clip, lufs, softened, sox, spike_ratio
from kit.speech import Speech

# Where each letter's consonant lies, beside its vowel, and the lowest frequency of its noise: the
# hiss of a fricative or an affricate, or the burst of a stop. The other letters are vowels, or
# hold a consonant that is voiced as its vowel is (L, M, N, R) or glides into it (U, Y).
CONSONANTS = {"B": ("before", 1000), "C": ("before", 2500), "D": ("before", 2500),
              "F": ("after", 2500), "G": ("before", 2500), "H": ("after", 2500),
              "J": ("before", 2500), "K": ("before", 1000), "P": ("before", 1000),
              "Q": ("before", 1000), "S": ("after", 2500), "T": ("before", 2500),
              "V": ("before", 2500), "W": ("before", 2500), "X": ("after", 2500),
              "Z": ("before", 2500)}
# The noise of a consonant against the loudest of its vowel, in decibels, below the highest
# frequency that a tablet's speaker plays well. The voice says each letter's within 28 dB of its
# vowel, but for those that it said too faintly: F's 40 dB under, B's 35, and V's hiss, which it
# puts above that frequency, 32.
FAINTEST = -30
HIGHEST_HEARD = 11000
# A letter said five times over, against the middle letter of its set, in loudness units.
LETTERS_LU = 2.5
# The alphabet book says "For" half a second after the letter.
BEFORE_FOR = 0.5
# Over 3 a step is heard as a click.
HIGHEST_SPIKE = 3
FRAME = RATE // 200


def levels(samples, band=None):
    """The level of each 5 ms, in decibels of full scale, within a band of hertz ("80-900")."""
    filtered = sox(*RAW, "-", *RAW, "-", "sinc", band, stdin=samples.tobytes()) if band else samples
    return [10 * math.log10(sum(s * s for s in part) / FRAME or 1e-15)
            for part in (filtered[at:at + FRAME]
                         for at in range(0, len(filtered) - FRAME + 1, FRAME))]


def consonant(samples, where, lowest):
    """The loudest of the noise from `lowest` hertz to the highest heard, before or after the vowel,
    against the vowel's loudest. The vowel is where the voice's lowest formants sound within 15 dB
    of their loudest."""
    voice = levels(samples, "80-900")
    vowel = [at for at, level in enumerate(voice) if level > max(voice) - 15]
    noise = levels(samples, f"{lowest}-{HIGHEST_HEARD}")
    beside = noise[:vowel[0]] if where == "before" else noise[vowel[-1] + 1:]
    return max(beside, default=-150) - max(levels(samples)[vowel[0]:vowel[-1] + 1])


def spoken_recipes():
    return {name: recipe for name, recipe in build.collect_recipes().items()
            if isinstance(recipe, Clip) and isinstance(recipe.source, Speech)}


def _make(job):
    (name, recipe), folder = job
    path = Path(folder) / name
    recipe.write(path)
    if path.suffix == ".mp3":
        # Heard as a player decodes it.
        run("lame", "--quiet", "--decode", path, path.with_suffix(".heard.wav"))
        path = path.with_suffix(".heard.wav")
    return name, sox(path, *RAW, "-")


def setUpModule():
    global CLIPS
    with tempfile.TemporaryDirectory() as folder:
        recipes = spoken_recipes()
        speech.record(recipes.values(), Path(folder))
        with multiprocessing.get_context("fork").Pool() as pool:
            CLIPS = dict(pool.map(_make, [(item, folder) for item in recipes.items()]))


def letter_clips(letter):
    number = ord(letter) - ord("A") + 1
    return {name: CLIPS[name] for name in (f"{letter.lower()}.mp3", f"Alphabet_{number}.mp3")}


class LetterNames(unittest.TestCase):
    def test_each_letter_is_heard_with_its_consonant_in_both_sets(self):
        for letter, (where, lowest) in CONSONANTS.items():
            for name, samples in letter_clips(letter).items():
                with self.subTest(name):
                    self.assertGreater(consonant(samples, where, lowest), FAINTEST)

    def test_each_letter_said_five_times_over_is_as_loud_as_the_others_of_its_set(self):
        for each in ("{small}.mp3", "Alphabet_{number}.mp3"):
            names = [each.format(small=letter.lower(), number=number)
                     for number, letter in enumerate(speech.LETTER_NAMES, 1)]
            levels = {name: lufs(CLIPS[name] * 5) for name in names}
            middle = statistics.median(levels.values())
            for name, level in levels.items():
                with self.subTest(name):
                    self.assertLessEqual(abs(level - middle), LETTERS_LU)

    def test_each_letter_of_the_book_ends_before_its_for(self):
        for letter in speech.LETTER_NAMES:
            with self.subTest(letter):
                self.assertLess(len(CLIPS[f"{letter.lower()}.mp3"]) / RATE, BEFORE_FOR)


class Spikes(unittest.TestCase):
    def test_no_spoken_clip_clicks(self):
        self.assertGreater(len(CLIPS), 200)
        for name, samples in CLIPS.items():
            with self.subTest(name):
                self.assertLessEqual(spike_ratio(samples)[0], HIGHEST_SPIKE)

    def test_a_spike_is_softened_and_the_rest_left_alone(self):
        count = RATE // 4
        voice = array("f", (0.3 * math.sin(math.tau * 220 * i / RATE)
                            + 0.1 * math.sin(math.tau * 1500 * i / RATE) for i in range(count)))
        clicked = array("f", voice)
        at = count // 2
        clicked[at] += 0.8
        self.assertGreater(spike_ratio(clicked)[0], HIGHEST_SPIKE)
        mended = softened(clicked)
        self.assertLessEqual(spike_ratio(mended)[0], sounds.SPIKE)
        far = [i for i in range(count) if abs(i - at) > RATE // 500]
        self.assertEqual([mended[i] for i in far], [clicked[i] for i in far])
        self.assertEqual(softened(voice), voice)


if __name__ == "__main__":
    unittest.main()
