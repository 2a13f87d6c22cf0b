#!/usr/bin/env python3
"""Lets a speech recogniser listen to every word that the pack's voice says, and names the unclear.

Its grammar is the game's own phrases, so it picks, for each clip, the phrase that sounds most
alike. Letter names are counted apart: they confuse a recogniser more than a child. It needs the
Debian packages pocketsphinx and pocketsphinx-en-us, and a built pack (python3 pack/build.py).

    python3 tools/hear_words.py            # the figure, and each clip that it hears wrong
    python3 tools/hear_words.py -v 'Number_name_*'   # what it hears in each of those clips
"""

import argparse
import fnmatch
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MODEL = Path("/usr/share/pocketsphinx/model/en-us")
ONES = ("", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
        "nineteen")
TENS = ("", "", "twenty", "thirty", "forty", "fifty")
# The silence before and after each clip: a word is clear when it is heard right after each.
PAUSES = (0.2, 0.25, 0.3)
# The recogniser learnt from many voices, mostly lower than this one: it hears this woman's back
# vowels as front ones ("car" as "black") unless her formants are scaled down by about a fifth.
VOICE_WARP = 1.2
# Words that the recogniser's dictionary lacks.
OWN_PRONUNCIATIONS = {"capsicum": "K AE P S IH K AH M"}
# What a run of phones for the voice stands for, if it is not a letter's name.
SPELT = {"{f ao1 r}": "four", "{p aa1 m ax0 g r ae1 n ax0 t}": "pomegranate", "{eh1 k s} ray": "x-ray"}


def number_words(number):
    return ONES[number] if number < 20 else f"{TENS[number // 10]} {ONES[number % 10]}".strip()


def spoken_clips():
    """The clip's name, the words that it should be heard as, and whether they name a letter."""
    sys.path.insert(0, str(ROOT / "pack"))
    import build
    from kit.speech import CLEARER, LETTER_NAMES, Speech, voice

    letters = {phones: capital.lower() for capital, phones in LETTER_NAMES.items()}
    for name, recipe in sorted(build.collect_recipes().items()):
        source = getattr(recipe, "source", None)
        # The voice also imitates animals, but then it is one of the effects.
        if not isinstance(source, Speech) or recipe.loudness_db != voice("").loudness_db:
            continue
        text = source.text
        is_letter = text.rstrip(".") in letters
        spelt = {phones: word for word, phones in CLEARER.items()} | SPELT
        for phones, word in letters.items() | spelt.items():
            text = text.replace(phones, " " + word + " ")
        if "{" in text:
            sys.exit(f"hear_words: say what {source.text!r} stands for in SPELT")
        text = re.sub(r"\d+", lambda match: number_words(int(match[0])), text.lower())
        yield name, re.sub(r"[^a-z' -]", " ", text).replace(" ' ", " ").split(), is_letter


def dictionary(words, folder):
    """The recogniser's pronunciations of the grammar's words, and of nothing else."""
    lines, found = [], set()
    for line in (MODEL / "cmudict-en-us.dict").read_text().splitlines():
        head = re.sub(r"\(\d+\)$", "", line.split(" ", 1)[0])
        if head in words:
            lines.append(line)
            found.add(head)
    lines += [f"{word} {phones}" for word, phones in custom_pronunciations(words - found)]
    path = folder / "words.dict"
    path.write_text("\n".join(lines) + "\n")
    return path


def custom_pronunciations(words):
    """Hyphenated words and others that the dictionary lacks, from their parts."""
    known = {}
    for line in (MODEL / "cmudict-en-us.dict").read_text().splitlines():
        head, phones = line.split(" ", 1)
        known.setdefault(head, phones)
    for word in sorted(words):
        if word in OWN_PRONUNCIATIONS:
            yield word, OWN_PRONUNCIATIONS[word]
            continue
        parts = [part for part in re.split(r"-", word) if part]
        if not all(part in known for part in parts):
            sys.exit(f"hear_words: the recogniser's dictionary has no {word!r}")
        yield word, " ".join(known[part] for part in parts)


def grammar(phrases, folder):
    path = folder / "words.gram"
    choices = "\n    | ".join(sorted({" ".join(words) for words in phrases}))
    path.write_text(f"#JSGF V1.0;\ngrammar words;\npublic <phrase> = {choices};\n")
    return path


def listen(clips, phrases, folder, pause=0.3, warp=1.0):
    """What the recogniser hears in each clip (a path, by name), in one run of it."""
    for index, clip in enumerate(clips.values()):
        if clip.suffix == ".mp3":
            subprocess.run(["lame", "--quiet", "--decode", clip, folder / "clip.wav"], check=True)
            clip = folder / "clip.wav"
        # A little silence on each side, as when a clip is heard in a room.
        subprocess.run(["sox", "-R", "-V1", clip, "-r", "16000", "-c", "1", "-b", "16", "-e", "signed",
                        folder / f"{index}.raw", "pad", str(pause), str(pause)], check=True)
    (folder / "clips.ctl").write_text("".join(f"{index}\n" for index in range(len(clips))))
    subprocess.run(["pocketsphinx_batch", "-hmm", MODEL / "en-us", "-adcin", "yes",
                    "-cepdir", folder, "-cepext", ".raw", "-ctl", folder / "clips.ctl",
                    "-dict", dictionary({w for words in phrases for w in words}, folder),
                    "-jsgf", grammar(phrases, folder), "-hyp", folder / "heard.txt",
                    "-logfn", folder / "log.txt", "-warp_type", "inverse_linear",
                    "-warp_params", str(warp)], check=True)
    heard = {}
    for line in (folder / "heard.txt").read_text().splitlines():
        match = re.fullmatch(r"(.*?)\s*\((\d+)(?:\s+-?\d+)?\)", line)
        if match:
            heard[int(match[2])] = match[1].split()
    return {name: heard.get(index, []) for index, name in enumerate(clips)}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("patterns", nargs="*", default=["*"], help="only the clips that match")
    parser.add_argument("-v", "--verbose", action="store_true", help="show every clip")
    parser.add_argument("--warp", type=float, default=VOICE_WARP,
                        help=f"scales the voice's frequencies down by this, {VOICE_WARP} unless given")
    options = parser.parse_args()
    if not shutil.which("pocketsphinx_batch") or not MODEL.is_dir():
        sys.exit("hear_words: install the Debian packages pocketsphinx and pocketsphinx-en-us")

    everything = {name: (name, words, is_letter) for name, words, is_letter in spoken_clips()}
    # Every phrase stays in the grammar, so that a clip may be mistaken for any other.
    phrases = [words for _, words, _ in everything.values()]
    files = {name: ROOT / "build" / "assets" / name for name in everything}
    heard = {}
    for pause in PAUSES:
        with tempfile.TemporaryDirectory() as folder:
            for name, words in listen(files, phrases, Path(folder), pause, options.warp).items():
                heard.setdefault(name, []).append(words)
    chosen = [name for name in everything
              if any(fnmatch.fnmatchcase(name, pattern) for pattern in options.patterns)]
    for letters, kind in ((False, "words"), (True, "letter names")):
        names = [name for name in chosen if everything[name][2] == letters]
        if not names:
            continue
        right = [name for name in names if all(words == everything[name][1]
                                               for words in heard[name])]
        each = [sum(heard[name][run] == everything[name][1] for name in names)
                for run in range(len(PAUSES))]
        print(f"{len(right)} of {len(names)} {kind} heard right after each pause "
              f"({', '.join(f'{count} after {pause} s' for count, pause in zip(each, PAUSES))})")
        for name in names:
            if options.verbose or name not in right:
                mark = "  " if name in right else "x "
                print(f"  {mark}{name}: {' '.join(everything[name][1])!r} heard as "
                      + ", ".join(repr(" ".join(words)) for words in heard[name]))


if __name__ == "__main__":
    main()
