"""The game's own tune, its praise, and the effects that several areas play."""

from kit.midi import BASS, CELESTA, GLOCKENSPIEL, MARIMBA, NYLON_GUITAR, XYLOPHONE
from kit.sounds import Mix, Score, Synth, applause, background_music, effect, repeated, tune
from kit.speech import PACE, number_name, voice

PRAISE = {
    "Excellent": "Excellent!", "excellent_01": "Great work!", "thatsGreat": "That's great!",
    "awesome1": "Awesome!", "Awesome": "That's awesome!", "fantastic": "Fantastic!",
    "good_job_01": "Good job!", "nice": "Very nice!", "perfect-04": "Perfect!",
    "Superb": "Superb!", "well_done_01": "Well done!", "woow_01": "Wow!", "done": "Done!",
}
# The quizzes ask their next question this long after the praise begins.
LONGEST_PRAISE = 0.9
# Paces that fit, and at which a speech recogniser hears "done" and "wow" as themselves rather than
# as "diamond" and "twelve".
PRAISE_PACES = {"fantastic": 1.06, "Awesome": 0.9, "perfect-04": 0.9, "done": 0.75,
                "woow_01": 1.05}

MAIN_TUNE_BEATS, MAIN_TUNE_TEMPO = 96, 108
MAIN_TUNE = f"""
    X:1
    M:4/4
    L:1/8
    Q:1/4={MAIN_TUNE_TEMPO}
    K:C
    %%MIDI program {MARIMBA}
    %%MIDI chordprog {NYLON_GUITAR}
    %%MIDI bassprog {BASS}
    %%MIDI chordvol 48
    %%MIDI bassvol 70
    %%MIDI gchord fzczfzcz
    "C"E2G2 c2G2 | "F"A2cA "C"G4 | "F"F2A2 "C"G2E2 | "G"DEFE D4 |
    "C"E2G2 c2e2 | "F"d2cA "C"G4 | "F"A2c2 "G"B2d2 | "C"c4 z4 |
    %%MIDI program {CELESTA}
    "F"ABc2 A2F2 | "C"GAG2 E4 | "Dm"FGA2 F2D2 | "C"EFG2 c4 |
    "F"ABc2 f2c2 | "C"e2dc G4 | "D"^F2A2 d2c2 | "G"B2A2 G4 |
    %%MIDI program {MARIMBA}
    "C"EFG2 c2G2 | "F"ABcA "C"G4 | "F"FGA2 "C"G2E2 | "G"DEFE D4 |
    "C"EFG2 c2e2 | "F"f2ed "C"e2c2 | "Dm"d2A2 "G"B2d2 | "C"c4 z4 |
"""


def files():
    for name, words in PRAISE.items():
        yield name + ".mp3", voice(words, PRAISE_PACES.get(name, PACE), LONGEST_PRAISE)
    for number in range(1, 51):
        yield f"Number_name_{number}.mp3", number_name(number)

    yield "MainSound.mp3", background_music(Score(MAIN_TUNE),
                                            MAIN_TUNE_BEATS * 60 / MAIN_TUNE_TEMPO)
    yield "cheer_star.mp3", effect(longest=2.8, sound=Mix(
        (0, tune(GLOCKENSPIEL, (72, 76, 79, 84, None, 79, 84), 0.11, hold=0.5)),
        (0.1, applause(2.2), -3)))
    yield "LevelIcon.mp3", effect(tune(MARIMBA, (72, 79, 84), 0.07, hold=0.2), longest=0.6)
    yield "next.mp3", effect(tune(MARIMBA, (79, 72), 0.08, hold=0.15), longest=0.4)
    yield "pop_up_open.mp3", effect(Synth("0.14 sine 330/990 fade h 0.004 0.14 0.09"))
    # The wrong answer: two soft, low notes.
    yield "C_sound1.mp3", effect(tune(MARIMBA, (62, 57), 0.16, hold=0.25), longest=0.6)
    yield "button_general.mp3", effect(tune(XYLOPHONE, (79,), 0.1), longest=0.25)
    yield "10 - tools selcet.mp3", effect(tune(XYLOPHONE, (76, 81), 0.05), longest=0.3)
    yield "MenuOpen.mp3", effect(tune(CELESTA, (72, 76, 79), 0.05), longest=0.5)
    yield "PlayButton.mp3", effect(tune(MARIMBA, (76, 84), 0.07), longest=0.4)
    yield "BtnSound.mp3", effect(tune(MARIMBA, (81,), 0.1), longest=0.25)
    # A toy car's horn, on the phone and in the third rhyme.
    honk = Mix(*((0, Synth(f"0.2 square {pitch} gain -6 lowpass 1800 fade h 0.01 0.2 0.04"))
                 for pitch in (415, 523)))
    yield "Latest_Voice_Toy_3.mp3", effect(repeated(honk, 2, 0.27))
