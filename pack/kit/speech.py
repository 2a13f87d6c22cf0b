"""The game's one voice.

Where it would mispronounce a word, give the phones in braces with their stresses: "{z iy1} for
zebra". `build.py --say TEXT` prints the phones that a text gets.
"""

import hashlib
import math
import os
import re
import struct
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from .recipe import Installed, parts, run, source_digest
from .sounds import RATE, RAW, Clip, Sound, softened, sox
from .sources import VOICE

# Unhurried. The voice's own pace is 1.
PACE = 0.85

_MODEL = Installed("/usr/share/festival/voices", "cmu_us_slt_arctic_hts.htsvoice", VOICE)
_OPENING = """
(voice_cmu_us_slt_arctic_hts)
(set! usual_params hts_engine_params)
(define (speak words pace)
  (set! hts_engine_params (append usual_params (list (list "-r" pace))))
  (utt.synth (eval (list 'Utterance 'Text words))))
"""
# The engine reads its model once, so a process speaks with one model only.
_WITH_MODEL = """
(set! usual_params (cons (list "-m" "{}") usual_params))
"""

_recordings = None

# Spellings for the voice of words that a speech recogniser (tools/hear-words) mistakes for others
# as the voice reads them: "drum" for "brown", "awesome" for "ten", and "twenty" and "thirty" for
# "twenty-eight" and "thirty-eight". The voice begins the vowel of "two" so far forward that it is
# heard as "q", as it is even within "twenty-two", unless it starts as in "book". Its "four", with
# the open vowel of "law", is heard as "heart", and with the closer one that many say before an r
# as itself.
CLEARER = {"Drum": "{d r uh1 m}", "Awesome": "{ao1 s ax0 m}", "20": "{t w eh1 n iy1}",
           "30": "{th er1 d ih0}", "2": "{t uh1 uw0}", "4": "{f ow1 r}"}
# At the usual pace it hears "six" as "ten", and "thirty" and "forty" as "thirty-eight" and
# "forty-eight". "Two" is as long as in "twenty-two".
NUMBER_PACES = {2: 1.05, 6: 1.0, 30: 0.8, 40: 1.1}
# Clips whose words it mistakes at every spelling and pace, and the settings of the voice's model
# that make them clear (see Speech): "owl" is heard as "bell", "finch" as "fantastic", and "goat"
# and "boat", even said slower, as "parrot" and "thirty" unless sharper, "chest" as "jet", "fish"
# as "finch", "sheep" as "tuba" after a long pause and "wow" as "twelve" unless smoother, "two" as
# "ten" after a short pause unless smoother and a semitone lower, "one" as "lion" unless sharper
# and a semitone lower, "car", even said slower, as "black" and "apple" after a long pause as "bell"
# unless a semitone lower.
TUNED = {"Owl.": {"detail": 1.4}, "Finch.": {"detail": 1.4}, "Goat.": {"detail": 1.4},
         "Boat.": {"detail": 1.7}, "1.": {"detail": 1.4, "pitch": -1},
         "2.": {"detail": 0, "pitch": -1}, "Chest.": {"detail": 0}, "Fish.": {"detail": 0},
         "Sheep.": {"detail": 0}, "Wow!": {"detail": 0}, "Car.": {"pitch": -1},
         "Apple.": {"pitch": -1}}

LETTER_NAMES = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", ("{%s}" % phones for phones in (
    "ey1", "b iy1", "s iy1", "d iy1", "iy1", "eh1 f", "jh iy1", "ey1 ch", "ay1", "jh ey1", "k ey1",
    "eh1 l", "eh1 m", "eh1 n", "ow1", "p iy1", "k y uw1", "aa1 r", "eh1 s", "t iy1", "y uw1",
    "v iy1", "d ah1 b ax0 l y uw0", "eh1 k s", "w ay1", "z iy1"))))
# Letters whose consonant the voice says too faintly to be heard. It ends F with a breath of "f"
# 40 dB under its vowel unless smoother, and sounds the bursts of B and P at 35 and 29 dB under,
# which come out some 8 and 3 dB stronger said smoother still, and B only when it is also quicker:
# a slow pace smooths its burst away.
LETTERS_TUNED = {"B": {"detail": 0.3, "pace": 0.8}, "F": {"detail": 0}, "P": {"detail": 0.5}}
# Letters whose hiss the voice puts almost all above 11 kHz, where a tablet's speaker plays little,
# so that V is heard as "ee": each is given the same hiss again in the band, in hertz, where it is
# heard. Below 11 kHz, V's then comes to some 27 dB under its vowel, where it was 32, and Z's to
# 27 or 28, where it was 28 or 31; this voice's S is 22 dB under. V's is as flat as a "v" is, and
# Z's lies higher, as a sibilant's does.
LETTERS_HISSED = {"V": "2500-10000", "Z": "4000-10000"}
# A letter's name is shorter than the blocks by which loudness is gated, and its vowel can be as
# short as F's: levelled as heard said five times over, letters are as loud as each other. The
# voice's words, said so, are heard at this loudness.
LETTER_LOUDNESS = -19.3


@dataclass(frozen=True, repr=False)
class Speech(Sound):
    """Pitch, in semitones, and swing, how far the tune moves, are set in the voice's own model, so
    that a voice imitating an animal keeps its formants, as resampling would not. So is detail, how
    far the spectrum moves from sound to sound: the model's expected variance of it is scaled by
    this, and at 0 the engine leaves that expectation out and gives its smoother average. A hiss
    is a band, in hertz, where a noise is added that follows the voice's own hiss above 11 kHz."""

    text: str
    pace: float = PACE
    pitch: float = 0
    swing: float = 1
    detail: float = 1
    hiss: str = None

    def __repr__(self):
        tune = f", {self.pitch}, {self.swing}" if (self.pitch, self.swing) != (0, 1) else ""
        detail = f", detail={self.detail}" if self.detail != 1 else ""
        hiss = f", hiss={self.hiss}" if self.hiss else ""
        return f"Speech({self.text!r}, {self.pace}{tune}{detail}{hiss}, {source_digest(Speech)})"

    def borrowed(self):
        return _MODEL.borrowed()

    def tuned(self):
        return (self.pitch, self.swing, self.detail) != (0, 1, 1)

    def recording(self):
        return _recordings / (hashlib.sha1(repr(self).encode()).hexdigest() + ".wav")

    def model(self):
        return _recordings / f"voice {self.pitch} {self.swing} {self.detail}.htsvoice"

    def generate(self):
        if not self.recording().exists():
            raise RuntimeError(f"festival could not say {self.text!r}")
        # The engine sounds the release of some stops, as in "umbrella", "done" and "panda", as one
        # pulse through the flat spectrum of a burst: a click where a speaker's burst is a puff.
        said = softened(sox(self.recording(), *RAW, "-", "gain", -6, "highpass", 80))
        return _with_hiss_lowered(said, self.hiss) if self.hiss else said

    def utterance(self):
        """The Scheme expression that speaks it. Each run of phones becomes a new word."""
        entries = []

        def as_word(match):
            digest = hashlib.sha1(match[1].encode()).digest()
            word = "zq" + "".join("aeiou"[byte % 5] + "bdgkm"[byte // 5 % 5] for byte in digest[:5])
            syllables = f"(lex.syllabify.phstress '({match[1]}))"
            entries.append(f'(lex.add.entry (list "{word}" nil {syllables}))')
            return word

        words = re.sub(r"\{([a-z0-9 ]+)\}", as_word, self.text).replace('"', "")
        return f'(begin {" ".join(entries)} (speak "{words}" {self.pace}))'


# The voice's hiss is followed over a millisecond, which keeps the beat of a voiced fricative.
_HISS_FOLLOWED = 1 - math.exp(-1000 / RATE)


def _with_hiss_lowered(said, band):
    """With a noise in the band added, whose level follows that of the hiss above 11 kHz."""
    high = sox(*RAW, "-", *RAW, "-", "sinc", 11000, stdin=said.tobytes())
    noise = sox("-r", RATE, "-n", *RAW, "-", "synth", len(said) / RATE + 0.01, "whitenoise",
                "sinc", band)[:len(said)]
    # A noise's mean magnitude is its root mean square times the root of 2 / pi.
    scale = math.sqrt(math.pi / 2 * len(noise) / sum(n * n for n in noise))
    followed, level = array("f", said), 0
    for at, (hissed, added) in enumerate(zip(high, noise)):
        level += _HISS_FOLLOWED * (abs(hissed) - level)
        followed[at] += scale * level * added
    return followed


def clearer(words):
    return re.sub(r"\b\w+\b", lambda word: CLEARER.get(word[0], word[0]), words)


def voice(words, pace=PACE, longest=None):
    """Words are never cut short. Those that outlast `longest` need a higher pace."""
    return _said(Speech(clearer(words), pace, **TUNED.get(words, {})), longest)


def _said(speech, longest=None):
    return Clip(speech, -18, longest, may_cut=False)


def number_name(number):
    return voice(f"{number}.", NUMBER_PACES.get(number, PACE))


def letter_name(letter, pace):
    """The letter's name, at the pace that its scene leaves room for unless it has one of its
    own."""
    settings = {"pace": pace, "hiss": LETTERS_HISSED.get(letter)} | LETTERS_TUNED.get(letter, {})
    return Clip(Speech(f"{LETTER_NAMES[letter]}.", **settings), LETTER_LOUDNESS, may_cut=False,
                heard=True, heard_times=5)


def _festival(expressions, model=None):
    opening = _OPENING + (_WITH_MODEL.format(model) if model else "")
    return run("festival", "--pipe", stdin=(opening + "\n".join(expressions)).encode()).decode()


def _save(speech):
    return f'(utt.save.wave {speech.utterance()} "{speech.recording()}" \'riff)'


def record(recipes, folder):
    """Speaks all that the recipes need, many clips to a process, since starting one is slow."""
    global _recordings
    _recordings = folder
    speeches = {part for recipe in recipes for part in parts(recipe) if isinstance(part, Speech)}
    saves = sorted(_save(speech) for speech in speeches if not speech.tuned())
    tuned = {speech for speech in speeches if speech.tuned()}
    for speech in tuned:
        _write_tuned_model(speech.pitch, speech.swing, speech.detail, speech.model())
    processes = min(os.cpu_count(), -(-len(saves) // 20))
    with ThreadPoolExecutor() as pool:
        jobs = [pool.submit(_festival, saves[i::processes]) for i in range(processes)]
        jobs += [pool.submit(_festival, [_save(speech)], speech.model()) for speech in tuned]
        for job in jobs:
            job.result()


def _write_tuned_model(pitch, swing, detail, path, model=None):
    """A copy of the voice's model whose log-F0 means are raised and spread around their centre,
    and whose spectrum's expected variance is scaled or, at 0, left out."""
    model = model or _MODEL.path()
    data = bytearray(Path(model).read_bytes())
    start = data.index(b"[DATA]\n") + len(b"[DATA]\n")
    header = data[:start].decode()

    def span(key):
        first, last = map(int, re.search(re.escape(key) + r":(\d+)-(\d+)", header).groups())
        return start + first, start + last + 1

    def floats(key, skip, each):
        """The section's numbers after its counts, which must come in groups of `each`."""
        first, last = span(key)
        numbers = array("f", data[first + 4 * skip:last])
        count = sum(struct.unpack_from(f"<{skip}i", data, first))
        if len(numbers) != each * count:
            raise ValueError(f"{model} is not laid out as expected")
        return numbers, first + 4 * skip, last

    if (pitch, swing) != (0, 1):
        # For each of its five states a count, then each pdf: the means of the value, its change
        # and the change of that, their variances, and the weight of being voiced.
        pdfs, first, last = floats("STREAM_PDF[LF0]", 5, 7)
        centre = sum(pdfs[0::7]) / len(pdfs[0::7])
        for at in range(0, len(pdfs), 7):
            pdfs[at] = centre + swing * (pdfs[at] - centre) + pitch * math.log(2) / 12
            for order in range(1, 3):
                pdfs[at + order] *= swing
            for order in range(3, 6):
                pdfs[at + order] *= swing**2
        data[first:last] = pdfs.tobytes()
        # How far the tune moves over a sentence: the mean and variance of its variance.
        spread, first, last = floats("GV_PDF[LF0]", 1, 2)
        for at in range(0, len(spread), 2):
            spread[at] *= swing**2
            spread[at + 1] *= swing**4
        data[first:last] = spread.tobytes()
    if detail == 0:
        header = header.replace("USE_GV[MCP]:1", "USE_GV[MCP]:0")
    elif detail != 1:
        # A count, then for each pdf the means of the variances of the spectrum's coefficients
        # over a sentence, and their variances. The first coefficient, the loudness, stays.
        size = int(re.search(r"VECTOR_LENGTH\[MCP\]:(\d+)", header)[1])
        spread, first, last = floats("GV_PDF[MCP]", 1, 2 * size)
        for at in range(0, len(spread), 2 * size):
            for order in range(1, size):
                spread[at + order] *= detail
        data[first:last] = spread.tobytes()
    Path(path).write_bytes(header.encode() + data[start:])


def phones_of(texts):
    segments = (f"(utt.relation.items {Speech(text).utterance()} 'Segment)" for text in texts)
    return _festival(f'(format t "%l\\n" (mapcar item.name {items}))' for items in segments)
