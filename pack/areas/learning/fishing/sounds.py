"""The reel, the splash, the cat's munching and the question."""

from kit.sounds import Mix, Synth, effect
from kit.speech import voice


def reel_clicks():
    click = Synth("0.025 square 1500:900 gain -6 lowpass 3200 fade h 0.001 0.025 0.022")
    return Mix(*((0.055 * i, click, -0.6 * i) for i in range(9)))


def splash():
    spray = Synth("0.45 pinknoise highpass 900 fade q 0.02 0.45 0.42")
    drops = ((0.09 * i, Synth(f"0.08 sine {pitch}/{pitch * 2} fade h 0.004 0.08 0.06"), -3 * i)
             for i, pitch in enumerate((300, 520, 430, 680)))
    return Mix((0, spray, -5), *drops)


def munch():
    bite = Mix((0, Synth("0.11 triangle 380:170 fade h 0.006 0.11 0.06")),
               (0, Synth("0.06 pinknoise bandpass 1800 1200 fade h 0.002 0.06 0.05"), -5))
    return Mix((0, bite), (0.15, bite.through("pitch -200")))


def files():
    yield "Rod_Moving.mp3", effect(reel_clicks())
    yield "Fish_Catch.mp3", effect(splash())
    # The question follows the munch by 0.3 s, and the number follows the question by 0.7 s.
    yield "Cat_Eat_Sound.mp3", effect(munch(), longest=0.3)
    # "Catch number" at the pace that fits is heard as "cats number".
    yield "CatchtheNumber.mp3", voice("Catch the number!", 1.6, longest=0.7)
