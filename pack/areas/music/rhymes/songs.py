"""Our arrangements of the three traditional tunes. The lead plays one note to each syllable."""

from kit.midi import (BANJO, BASS, CELESTA, CLARINET, FLUTE, GLOCKENSPIEL, HARP, MUSIC_BOX,
                      NYLON_GUITAR, PIANO, STRINGS, TUBA, XYLOPHONE)
from kit.sounds import Mix, Score, applause, song


def sung(bars):
    return True, bars


def played(bars):
    """Between the verses. The lead rests, so a child can hear when to sing."""
    return False, bars


def arrangement(sections, key, tempo, lead, shine, interlude, chords, bass, rhythm,
                backing=(50, 72), shine_velocity=76):
    """The lead, doubled an octave up by a `shine` that marks each syllable, over chords. The
    backing's volumes, of the chords and the bass, and the shine's velocity keep the lead clear."""
    chord_volume, bass_volume = backing

    def music(singer):
        return "\n".join(f"%%MIDI program {singer if is_sung else interlude}\n{bars}"
                         for is_sung, bars in sections)

    return Score(f"""
        X:1
        M:4/4
        L:1/4
        Q:1/4={tempo}
        K:{key}
        V:1
        %%MIDI beat 118 112 106 1
        %%MIDI trim 1/5
        %%MIDI chordprog {chords}
        %%MIDI bassprog {bass}
        %%MIDI chordvol {chord_volume}
        %%MIDI bassvol {bass_volume}
        %%MIDI gchord {rhythm}
        {music(lead)}
        V:2
        %%MIDI gchordoff
        %%MIDI transpose 12
        %%MIDI beat {shine_velocity} {shine_velocity - 6} {shine_velocity - 12} 1
        {music(shine)}
    """)


def old_macdonald():
    """A bar lasts 1.25 s, which brings the verses in at 0, 20, 45 and 70 s, with their words."""
    def had_a_farm(upbeat="z"):
        return sung(f'"G"G G G D | "C"E E "G"D2 | "G"B B "D"A A | "G"G3 {upbeat} |')

    def hoedown(upbeat):
        return played(f'"G"G/A/B/d/ B G | "C"c/B/A/G/ E G | "D"F/G/A/B/ A F | "G"G G z {upbeat} |')

    noises = sung('"G"G G G D/D/ | G G G z | G/G/ G G/G/ G | G/G/G/G/ "D"G G |')
    and_on_his_farm = had_a_farm("D/D/")
    barn_dance = played('"C"E/G/c c/B/A | "G"D/G/B B/A/G | "A"A/B/^c/A/ E A | "D"d c B A |')
    sections = (
        had_a_farm("D"), and_on_his_farm, noises, had_a_farm("D"),
        and_on_his_farm, noises, had_a_farm(), had_a_farm(), hoedown("D"),
        and_on_his_farm, noises, had_a_farm(), barn_dance, hoedown("z"),
        had_a_farm("D"), and_on_his_farm, noises, had_a_farm(),
        played('"G"B B "D"A A | "G"G z G z |\n%%MIDI gchordoff\n[G,DG]4 |'))
    return arrangement(sections, "G", 192, lead=CLARINET, shine=XYLOPHONE, interlude=BANJO,
                       chords=NYLON_GUITAR, bass=BASS, rhythm="fcfc")


def twinkle():
    tempo = 100
    little_star = sung('"C"C C G G | "F"A A "C"G2 | "F"F F "C"E E | "G"D D "C"C2 |')
    up_above = sung('"C"G G "F"F F | "C"E E "G"D2 | "C"G G "F"F F | "C"E E "G"D2 |')
    chimes = played('"F"A/c/A/F/ "C"G/c/G/E/ | "G"D/G/B/d/ "C"c2 |')
    verse = (chimes, little_star, up_above, little_star)
    music = arrangement((*verse, *verse, played("%%MIDI gchordoff\n[CEGc]4 |")), "C", tempo,
                        lead=FLUTE, shine=CELESTA, interlude=MUSIC_BOX, chords=HARP, bass=STRINGS,
                        rhythm="fhihfhih", shine_velocity=64)
    beats_before_the_cheer = 2 * 14 * 4 + 1
    return Mix((0, music), (beats_before_the_cheer * 60 / tempo, applause(3), -5))


def johny():
    """A stanza and its tag last as long as the boy's four poses, so his mouth opens on cue."""
    stanza = (
        sung('"D"D D A A | "G"B B "D"A2 | "G"G G "D"F F | "A"E E "D"D2 |'),
        sung('"D"A A "G"G2 | "D"F F "A"E2 | "D"A/A/ A "G"G2 | "A"F E "D"D2 |'),
        played('"G"B/A/G/B/ "D"A/G/F/A/ | "A"G/F/E/A/ "D"D z |'))
    return arrangement(4 * stanza, "D", 155, lead=PIANO, shine=GLOCKENSPIEL, interlude=XYLOPHONE,
                       chords=NYLON_GUITAR, bass=TUBA, rhythm="fzczfzcz", backing=(40, 50),
                       shine_velocity=64)


def files():
    yield "Old MacDonald had a farm E I E I O.mp3", song(old_macdonald())
    yield "Twinkle Twinkle Full Mix w cheer.mp3", song(twinkle())
    yield "jonyjony.mp3", song(johny())
