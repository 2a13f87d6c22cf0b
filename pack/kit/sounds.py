"""Sources of sound, and the recipes that master one into an MP3 or WAV file.

Every source gives mono samples with the same peak, so the gains in a `Mix` compare like with like.
"""

import functools
import hashlib
import math
import operator
import struct
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .midi import APPLAUSE, DRUMS
from .recipe import Installed, Recipe, run, source_digest
from .sources import ALPHABET_GAME_CALLS, ANIMAL_CALLS, SOUND_FONT, UNPACKED

RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 1)

_SOURCE_PEAK = 0.4
_CEILING_DB = -1.5
_SILENCE_DB = -42
# A cut that begins in the middle of a sound fades in over this many samples, and does not click.
_EDGE = RATE // 40
_FULL = 0.999
_SOUND_FONT = Installed("/usr/share/sounds", "FluidR3_GM.sf2", SOUND_FONT)
# A clip loses what lies below this: nothing that anyone hears, and any offset from zero.
_DC_CUTOFF_HZ = 20


@dataclass(frozen=True)
class Recordings:
    """A package's folder of recordings, and whose work they are."""

    folder: Path
    source: object


# Where the set-up unpacks the stamps' recordings of animals' calls, and where an alphabet game's
# data, which it installs, keeps its noises.
STAMPS = Recordings(UNPACKED / "usr/share/tuxpaint/stamps", ANIMAL_CALLS)
ALPHABET_GAME = Recordings(Path("/usr/share/qabcs/abcs/all/noises"), ALPHABET_GAME_CALLS)


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def _peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def _scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def _add(total, samples, start):
    end = start + len(samples)
    total.frombytes(bytes(total.itemsize * max(0, end - len(total))))
    total[start:end] = array("f", map(operator.add, total[start:end], samples))


def sox(*arguments, stdin=b""):
    """The samples that sox writes to "-". Its noise is the same on every run."""
    return array("f", run("sox", "-R", "-V1", *arguments, stdin=stdin))


class Sound:
    def samples(self):
        samples = self.generate()
        if _peak(samples) < 1e-4:
            raise ValueError(f"{self!r:.120} is silent")
        return _scaled(samples, _SOURCE_PEAK / _peak(samples))

    def generate(self):
        raise NotImplementedError

    def inputs(self):
        return ()

    def borrowed(self):
        return ()

    def through(self, effects):
        """With sox effects, such as "pitch 300 tremolo 8 60"."""
        return Filtered(self, effects)


@dataclass(frozen=True)
class Synth(Sound):
    """What follows sox's `synth`, such as "0.2 sine 400:900 fade q 0.01 0.2 0.1"."""

    arguments: str

    def generate(self):
        return sox("-r", RATE, "-n", *RAW, "-", "synth", *self.arguments.split(), "gain", -6)


class Recording(Sound):
    """A recorded call, without its rumble or clicks: the stretch from `start` to `end` seconds,
    quickened to last `seconds` where it is longer, keeping its pitch; or else the loudest
    `seconds` of it. Refused if it clips there."""

    def __init__(self, name, seconds, start=None, end=None, recordings=STAMPS):
        self.name, self.seconds, self.stretch = name, seconds, (start, end)
        self.recordings = recordings

    def path(self):
        path = self.recordings.folder / self.name
        if not path.exists():
            raise FileNotFoundError(f"{path} is missing; ./play fetches and installs the calls")
        return path

    def __repr__(self):
        content = hashlib.sha256(self.path().read_bytes()).hexdigest()
        return f"Recording({self.name!r}, {self.seconds}, {self.stretch}, {content})"

    def borrowed(self):
        return (self.recordings.source,)

    def generate(self):
        # The high-pass takes the rumble of wind and handling, and any offset, away.
        filtered = sox(self.path(), *RAW, "-", "highpass", 70, "highpass", 70)
        longest = round(self.seconds * RATE)
        # The loudest stretch may end in the middle of a sound, and fades out over its end. A
        # stretch that is given holds a whole call, and ends where it has fallen quiet.
        if self.stretch == (None, None):
            (start, end), fade = _loudest(filtered, longest), 0.1
        else:
            (start, end), fade = (round(seconds * RATE) for seconds in self.stretch), 0.02
        recorded = sox(self.path(), *RAW, "-")[start:end]
        # One wave that grazes full scale is harmless; a clipped call has flat tops on many.
        flat_tops = sum(1 for at in range(1, len(recorded) - 1) if abs(recorded[at - 1]) < _FULL
                        <= min(abs(recorded[at]), abs(recorded[at + 1])))
        if flat_tops > 2:
            raise ValueError(f"{self.name} clips {flat_tops} times in its stretch")
        cut = _mended(filtered[start:end])
        if len(cut) > longest:
            cut = sox(*RAW, "-", *RAW, "-", "tempo", f"{len(cut) / longest:.4f}",
                      stdin=cut.tobytes())[:longest]
        for at in range(min(len(cut), _EDGE)):
            cut[at] *= at / _EDGE
        return _faded_out(cut, fade)


def step_ratio(samples):
    """A sound's largest one-sample step against its usual largest, and where it is. The usual
    largest is the largest of a hundredth of a second that only a tenth of them exceed. A step of
    more than twice that is a click: a bark's onset or a harsh voice breaking stays under one and
    three quarters."""
    steps = array("f", map(abs, map(operator.sub, samples[1:], samples)))
    block = RATE // 100
    largest = sorted(max(steps[at:at + block]) for at in range(0, len(steps), block))
    usual = largest[round(0.9 * (len(largest) - 1))]
    at = max(range(len(steps)), key=steps.__getitem__)
    return steps[at] / usual if usual else 0, at


CLICK = 2
# A click is bridged over this many samples either side of its step, and the bridge blended in over
# half that at each end.
_BRIDGE = RATE // 500


def _mended(samples, tries=8):
    """Each click bridged by the wave on either side of it, as the tone would have run on."""
    samples = array("f", samples)
    for _ in range(tries):
        ratio, at = step_ratio(samples)
        if ratio <= CLICK:
            break
        _bridge(samples, at - _BRIDGE, at + _BRIDGE)
    return samples


def _period(samples, before, shortest=RATE // 1000, longest=RATE // 60, span=RATE // 50):
    """The period, in samples, that best repeats the `span` samples before `before`; None where
    there are too few."""
    if before < span + longest:
        return None
    reference = samples[before - span:before]

    def likeness(period):
        earlier = samples[before - span - period:before - period]
        energy = math.sqrt(sum(map(operator.mul, earlier, earlier)) or 1)
        return sum(map(operator.mul, reference, earlier)) / energy

    return max(range(shortest, longest + 1), key=likeness)


def _bridge(samples, first, last):
    """The wave before the stretch repeated at its period, blended into the wave after it repeated
    back at its own; only one where the other side is too short."""
    blend = _BRIDGE // 2
    low, high = max(0, first - blend), min(len(samples), last + blend)
    original = array("f", samples)
    before, after = _period(original, low), _period(original[::-1], len(original) - high)
    if before is None and after is None:
        return
    for at in range(low, high):
        later = 1 if before is None else 0 if after is None else (at - low) / (high - low)
        continued = later and later * original[high + (at - high) % after]
        if later < 1:
            continued += (1 - later) * original[low - before + (at - low) % before]
        share = min(1, (at - low) / blend, (high - at) / blend)
        samples[at] = share * continued + (1 - share) * original[at]


def spike_ratio(samples):
    """A clip's largest one-sample step against the step that only a thousandth of its steps
    exceed, and where it is. The voice's bursts and onsets stay under two and a half, and a
    click stands far above: from three to ten."""
    steps = array("f", map(abs, map(operator.sub, samples[1:], samples)))
    usual = sorted(steps)[int(0.999 * (len(steps) - 1))] if steps else 0
    at = max(range(len(steps)), key=steps.__getitem__, default=0)
    return steps[at] / usual if usual else 0, at


SPIKE = 2.5
# A spike is softened over this many samples either side of its step.
_SOFTENED = RATE // 1000


def softened(samples, tries=8):
    """Each spike blended, over a millisecond, into the same sound without its highs: the burst
    is still heard, but not as a click."""
    samples = array("f", samples)
    smooth = sox(*RAW, "-", *RAW, "-", "sinc", "-4000", stdin=samples.tobytes())
    for _ in range(tries):
        ratio, at = spike_ratio(samples)
        if ratio <= SPIKE:
            break
        for near in range(max(0, at - _SOFTENED), min(len(samples), at + _SOFTENED + 1)):
            share = 0.5 + 0.5 * math.cos(math.pi * (near - at) / (_SOFTENED + 1))
            samples[near] = share * smooth[near] + (1 - share) * samples[near]
    return samples


def _loudest(samples, count):
    """The stretch of `count` samples that holds the most energy, ended early at a pause in it."""
    block = RATE // 100
    energies = [sum(map(operator.mul, part, part))
                for part in (samples[at:at + block] for at in range(0, len(samples), block))]
    blocks = min(len(energies), count // block)
    sums = [sum(energies[first:first + blocks]) for first in range(len(energies) - blocks + 1)]
    first = max(range(len(sums)), key=sums.__getitem__)
    window = energies[first:first + blocks]
    quiet = max(window) * _amplitude(-30) ** 2
    # A pause late in the stretch is a better end than the middle of the next sound, and the call
    # ends where it falls quiet before that pause, with a little of its echo.
    end = min(range(blocks * 3 // 5, blocks), key=window.__getitem__, default=blocks - 1)
    if window[end] > quiet:
        end = blocks - 1
    else:
        while end > 0 and window[end - 1] <= quiet:
            end -= 1
        end = min(blocks - 1, end + 8)
    return first * block, min(len(samples), (first + end + 1) * block)


class Wave(Sound):
    """Samples from `function(*arguments)`, for what takes a little arithmetic."""

    def __init__(self, function, *arguments):
        self.function, self.arguments = function, arguments

    def __repr__(self):
        return f"Wave({self.function.__name__}, {source_digest(self.function)}, {self.arguments})"

    def generate(self):
        return array("f", self.function(*self.arguments))


@functools.cache
def _sound_font():
    return _SOUND_FONT.path()


def _play_midi(midi):
    raw = midi.with_suffix(".raw")
    # Even when it writes to a file, the synthesiser starts a sound server's client, which leaves a
    # note of its own in the home's settings and, where there is no runtime folder (under cron, su
    # or CI), a folder in /tmp that nobody removes: it is given both in the midi's folder instead,
    # which is the build's own, and private.
    home = midi.parent
    # Loading only the samples that the notes use takes half the time and a third of the memory.
    run("fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-g", 0.4, "-r", RATE,
        "-T", "raw", "-O", "float", "-F", raw, _sound_font(), midi,
        environment={"HOME": home, "XDG_CONFIG_HOME": home / ".config", "XDG_RUNTIME_DIR": home})
    both = array("f", raw.read_bytes())
    return array("f", map(operator.add, both[0::2], both[1::2]))


@dataclass(frozen=True)
class Score(Sound):
    """A tune in ABC notation; "%%MIDI program N" chooses a voice's instrument."""

    abc: str

    def generate(self):
        with tempfile.TemporaryDirectory() as folder:
            score, midi = Path(folder, "score.abc"), Path(folder, "score.mid")
            score.write_text("".join(line.strip() + "\n" for line in self.abc.strip().splitlines()))
            report = run("abc2midi", score, "-o", midi).decode()
            if "Error" in report or "Warning" in report:
                raise ValueError(report)
            return _play_midi(midi)

    def borrowed(self):
        return _SOUND_FONT.borrowed()


@dataclass(frozen=True)
class Notes(Sound):
    """(start, seconds, key) for each note, on a program of `midi`. Key 60 is middle C."""

    program: int
    notes: tuple

    def generate(self):
        channel = 9 if self.program == DRUMS else 0
        events = [(0, bytes((0xC0 | channel, max(self.program, 0))))]
        for start, seconds, key in self.notes:
            events.append((start + 0.001, bytes((0x90 | channel, key, 100))))
            events.append((start + seconds, bytes((0x80 | channel, key, 0))))
        events.sort(key=operator.itemgetter(0))
        events.append((events[-1][0] + 1.5, b"\xff\x2f\x00"))

        # At the standard tempo, 500 ticks to the beat make a tick one millisecond.
        track, now = b"", 0
        for seconds, message in events:
            wait = round(1000 * seconds) - now
            now += wait
            track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F)) + message
        with tempfile.TemporaryDirectory() as folder:
            midi = Path(folder, "notes.mid")
            header = struct.pack(">4sI3H4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track))
            midi.write_bytes(header + track)
            return _play_midi(midi)

    def borrowed(self):
        return _SOUND_FONT.borrowed()


def tune(program, keys, step, hold=None):
    """Keys one after another, `step` seconds apart. None is a rest."""
    return Notes(program, tuple((i * step, hold or step, key)
                                for i, key in enumerate(keys) if key is not None))


def chord(program, keys, seconds):
    return Notes(program, tuple((0, seconds, key) for key in keys))


def applause(seconds):
    return chord(APPLAUSE, (60,), seconds)


@dataclass(frozen=True)
class Filtered(Sound):
    source: Sound
    effects: str

    def inputs(self):
        return (self.source,)

    def generate(self):
        return sox(*RAW, "-", *RAW, "-", *self.effects.split(),
                   stdin=self.source.samples().tobytes())


class Mix(Sound):
    """Layers of (start in seconds, sound) or (start, sound, gain in decibels)."""

    def __init__(self, *layers):
        self.layers = [(*layer, 0)[:3] for layer in layers]

    def __repr__(self):
        return f"Mix({self.layers})"

    def inputs(self):
        return [sound for _, sound, _ in self.layers]

    def generate(self):
        total = array("f")
        for start, sound, gain in self.layers:
            _add(total, _scaled(sound.samples(), _amplitude(gain)), round(start * RATE))
        return total


def repeated(sound, times, step):
    return Mix(*((i * step, sound) for i in range(times)))


def _loudness(samples):
    """The mean level of the parts that sound, so that pauses do not count."""
    block = RATE // 20
    powers = [sum(map(operator.mul, part, part)) / block
              for part in (samples[at:at + block] for at in range(0, len(samples), block))]
    threshold = max(powers) * _amplitude(-20) ** 2
    sounding = [power for power in powers if power >= threshold]
    return math.sqrt(sum(sounding) / len(sounding))


def _k_weighting():
    """The two filters that weight a loudness in LUFS, as biquads for sox at the pack's rate: a
    shelf that lifts the highs by 4 dB, and a high-pass at 38 Hz."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    q, high = 0.7071752369554196, 10 ** (3.999843853973347 / 20)
    band = high ** 0.4996667741545416
    shelf = (high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
             1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k)
    k, q = math.tan(math.pi * 38.13547087602444 / RATE), 0.5003270373238773
    scale = 1 + k / q + k * k
    high_pass = (1, -2, 1, 1, 2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale)
    return [word for biquad in (shelf, high_pass)
            for word in ("biquad", *(f"{v:.12f}" for v in biquad))]


K_WEIGHTING = _k_weighting()


def lufs(samples):
    """Integrated loudness, gated as broadcasters gate it: 400 ms blocks every 100 ms. None for
    silence."""
    weighted = sox(*RAW, "-", *RAW, "-", *K_WEIGHTING, stdin=samples.tobytes())
    step = RATE // 10
    quarters = [sum(s * s for s in weighted[at:at + step]) / step
                for at in range(0, len(weighted) - step + 1, step)]
    blocks = [sum(quarters[i:i + 4]) / 4 for i in range(len(quarters) - 3)]

    def level(powers):
        return -0.691 + 10 * math.log10(sum(powers) / len(powers))

    blocks = [p for p in blocks if p > 0 and level([p]) > -70]
    if not blocks:
        return None
    gate = level(blocks) - 10
    return level([p for p in blocks if level([p]) > gate])


def _without_dc(samples):
    """An offset from zero thumps where the sound starts and stops, and wastes headroom."""
    return sox(*RAW, "-", *RAW, "-", "highpass", _DC_CUTOFF_HZ, stdin=samples.tobytes())


def _faded_out(samples, seconds):
    count = min(len(samples), round(seconds * RATE))
    for back in range(count):
        samples[-1 - back] *= back / count
    return samples


def _trimmed(samples):
    threshold = _peak(samples) * _amplitude(_SILENCE_DB)
    first = next(i for i, sample in enumerate(samples) if abs(sample) > threshold)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > threshold)
    return _faded_out(samples[max(0, first - 40):last + 400], 0.008)


@dataclass(frozen=True)
class Clip(Recipe):
    """A sound with no silence around it, at a set loudness, and never clipped."""

    source: Sound
    loudness_db: float
    longest: float = None
    # With this the clip lasts exactly so long, and what rings on past its end sounds at its start.
    loop_seconds: float = None
    # Otherwise a sound that is longer than `longest` is an error.
    may_cut: bool = True
    # Levelled in LUFS, as a listener hears it, rather than by the mean of what sounds. Calls that
    # are compared side by side need it: a bark and a whistle with the same mean differ by 5 LU.
    heard: bool = False
    # Heard as if said this many times over, so that a clip shorter than the blocks by which a
    # loudness is gated is gated as a longer one is, its pauses included.
    heard_times: int = 1

    def inputs(self):
        return (self.source,)

    def write(self, path):
        samples = self._shaped(_without_dc(self.source.samples()))
        level = (_amplitude(lufs(samples * self.heard_times)) if self.heard
                 else _loudness(samples))
        gain = min(_amplitude(self.loudness_db) / level, _amplitude(_CEILING_DB) / _peak(samples))
        wav = path.with_suffix(".wav")
        sox(*RAW, "-", "-b", 16, "-D", wav, stdin=_scaled(samples, gain).tobytes())
        if path.suffix == ".mp3":
            run("lame", "--quiet", "-V", 4, wav, path)

    def _shaped(self, samples):
        if self.loop_seconds:
            length = round(self.loop_seconds * RATE)
            loop = array("f", bytes(samples.itemsize * length))
            for start in range(0, len(samples), length):
                _add(loop, samples[start:start + length], 0)
            return loop
        samples = _trimmed(samples)
        if self.longest and len(samples) > self.longest * RATE:
            if not self.may_cut:
                raise ValueError(f"it lasts {len(samples) / RATE:.2f} s of {self.longest} allowed")
            return _faded_out(samples[:round(self.longest * RATE)], min(0.4, self.longest / 4))
        return samples


def effect(sound, longest=None, loop_seconds=None):
    return Clip(sound, -20, longest, loop_seconds)


def call(sound, longest=None):
    """An animal's or a bird's call, all at one loudness as heard."""
    return Clip(sound, -19.5, longest, heard=True)


def note(sound, longest=None):
    return Clip(sound, -19, longest)


def song(sound):
    """Music that is listened to for its own sake."""
    return Clip(sound, -22)


def background_music(sound, loop_seconds):
    return Clip(sound, -31, None, loop_seconds)
