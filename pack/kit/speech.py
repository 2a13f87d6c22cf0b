"""The game's one voice.

Where it would mispronounce a word, give the phones in braces with their stresses: "{z iy1} for
zebra". `build.py --say TEXT` prints the phones that a text gets.
"""

import hashlib
import os
import re
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from .recipe import run, source_digest
from .sounds import RAW, Clip, Sound, sox

# Unhurried. The voice's own pace is 1.
PACE = 0.85

_OPENING = """
(voice_cmu_us_slt_arctic_hts)
(set! usual_params hts_engine_params)
(define (speak words pace)
  (set! hts_engine_params (append usual_params (list (list "-r" pace))))
  (utt.synth (eval (list 'Utterance 'Text words))))
"""

_recordings = None

LETTER_NAMES = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", ("{%s}" % phones for phones in (
    "ey1", "b iy1", "s iy1", "d iy1", "iy1", "eh1 f", "jh iy1", "ey1 ch", "ay1", "jh ey1", "k ey1",
    "eh1 l", "eh1 m", "eh1 n", "ow1", "p iy1", "k y uw1", "aa1 r", "eh1 s", "t iy1", "y uw1",
    "v iy1", "d ah1 b ax0 l y uw0", "eh1 k s", "w ay1", "z iy1"))))


@dataclass(frozen=True, repr=False)
class Speech(Sound):
    text: str
    pace: float = PACE

    def __repr__(self):
        return f"Speech({self.text!r}, {self.pace}, {source_digest(Speech)})"

    def recording(self):
        return _recordings / (hashlib.sha1(repr(self).encode()).hexdigest() + ".wav")

    def generate(self):
        if not self.recording().exists():
            raise RuntimeError(f"festival could not say {self.text!r}")
        return sox(self.recording(), *RAW, "-", "gain", -6, "highpass", 80)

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


def voice(words, pace=PACE, longest=None):
    """Words are never cut short. Those that outlast `longest` need a higher pace."""
    return Clip(Speech(words, pace), -18, longest, may_cut=False)


def _speeches_in(recipe):
    if isinstance(recipe, Speech):
        yield recipe
    for source in getattr(recipe, "inputs", tuple)():
        yield from _speeches_in(source)


def _festival(expressions):
    return run("festival", "--pipe", stdin=(_OPENING + "\n".join(expressions)).encode()).decode()


def record(recipes, folder):
    """Speaks all that the recipes need, many clips to a process, since starting one is slow."""
    global _recordings
    _recordings = folder
    saves = sorted({f'(utt.save.wave {speech.utterance()} "{speech.recording()}" \'riff)'
                    for recipe in recipes for speech in _speeches_in(recipe)})
    processes = min(os.cpu_count(), -(-len(saves) // 20))
    with ThreadPoolExecutor() as pool:
        list(pool.map(_festival, (saves[i::processes] for i in range(processes))))


def phones_of(texts):
    segments = (f"(utt.relation.items {Speech(text).utterance()} 'Segment)" for text in texts)
    return _festival(f'(format t "%l\\n" (mapcar item.name {items}))' for items in segments)
