"""The instruments' notes, all in C major, and the little tunes of the piano and the guitar."""

from kit.midi import (CRASH_CYMBAL, DRUMS, HARP, HIGH_FLOOR_TOM, HIGH_TOM, KICK, LOW_FLOOR_TOM,
                      MIDDLE_TOM, MUSIC_BOX, PIANO, SNARE, SPLASH_CYMBAL, STEEL_GUITAR, TENOR_SAX,
                      TRUMPET, XYLOPHONE)
from kit.sounds import Notes, chord, note

PITCHES = dict(zip("gCDEFGABcd", (55, 60, 62, 64, 65, 67, 69, 71, 72, 74)))

# For each instrument its voice, how long a note is held, how many octaves it is moved up, and its
# notes by file number. The trumpet and the xylophone count their keys from the right.
SCALES = {
    1: (TRUMPET, 0.45, 0, "G F E D C"),
    2: (HARP, 1.4, 0, "g C D E G A c"),
    # The tenor, low in its range, holds its pitch from the first moment; the alto scoops up to it.
    3: (TENOR_SAX, 0.45, -1, "C D E F G"),
    # The second note is played by a bar at each end, so it sounds in both octaves.
    4: (XYLOPHONE, 0.8, 1, "d Cc A G F E D"),
    5: (PIANO, 1.0, 0, "C D E F G A B c"),
    8: (STEEL_GUITAR, 1.2, 0, "g C E G"),
}

DRUM_KIT = {1: (MIDDLE_TOM,), 3: (KICK, LOW_FLOOR_TOM), 4: (HIGH_FLOOR_TOM,), 5: (KICK,),
            6: (HIGH_TOM,), 7: (CRASH_CYMBAL,), 8: (SPLASH_CYMBAL,), 10: (SNARE,)}

# A letter is a note of one step, and each dash holds it for one more.
TUNES = {
    1: (PIANO, 0.15, "E-- D C- D- E- E- E--- D- D- D--- E- G- G---"),  # Mary had a little lamb
    2: (PIANO, 0.17, "C-- C-- C- D E-- E- D E- F G-----"),  # Row, row, row your boat
    4: (STEEL_GUITAR, 0.15, "G-- A G- F- E- F- G--- D- E- F--- E- F- G---"),  # London Bridge
    5: (STEEL_GUITAR, 0.15, "E--- D--- C------- E--- D--- C-----"),  # Hot cross buns
    6: (MUSIC_BOX, 0.27, "C D E C C D E C E F G- E F G-"),  # Are you sleeping?
}


def melody(program, step, score):
    notes, now = [], 0
    for written in score.split():
        notes.append((now * step, (len(written) - 0.1) * step, PITCHES[written[0]]))
        now += len(written)
    return Notes(program, tuple(notes))


def files():
    for instrument, (program, seconds, octaves, scale) in SCALES.items():
        for number, letters in enumerate(scale.split(), 1):
            keys = [PITCHES[letter] + 12 * octaves for letter in letters]
            yield (f"Music_{instrument}_Key_{number}.mp3",
                   note(chord(program, keys, seconds), longest=seconds + 0.3))
    for number, keys in DRUM_KIT.items():
        yield f"Music_6_Key_{number}.mp3", note(chord(DRUMS, keys, 1.5), longest=1.6)
    for number, tune in TUNES.items():
        yield f"Tools_Tone_Key_{number}.mp3", note(melody(*tune), longest=5.2)
