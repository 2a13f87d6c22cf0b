"""The balloons, the numbers and letters that ride on them, and their pop."""

from kit.palette import BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY_BLUE, TEAL, WHITE, YELLOW
from kit.particles import Particles
from kit.pictures import Picture
from kit.sounds import Mix, Synth, effect
from kit.speech import LETTER_NAMES, letter_name
from kit.svg import text
from kit.things import balloon

COLOURS = (RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, TEAL, PINK, SKY_BLUE)
# Drawn out, since a letter's name begins in the same instant as the pop and must outlast it.
LETTER_PACE = 0.6


def sign(words, size, width):
    """White in a dark rim, which reads on every colour and on the sky."""
    return Picture(width, 150, text(words, width / 2, 75, size, WHITE, INK, 7))


def files():
    for number, colour in enumerate(COLOURS, 1):
        yield f"Balloon_{number}.png", Picture(220, 220, balloon(110, 110, colour))
    for number in range(1, 51):
        yield f"Number_{number}.png", sign(number, 150 if number < 10 else 128, 180)
    # In the row of popped letters even W must fit into 133 pixels.
    for number, letter in enumerate(LETTER_NAMES, 1):
        yield f"Tapping_Object_Letter_{number}.png", sign(letter, 130, 150)
        yield f"Alphabet_{number}.mp3", letter_name(letter, LETTER_PACE)

    yield "bomb.mp3", effect(Mix(
        (0, Synth("0.07 pinknoise highpass 500 fade l 0.001 0.07 0.068")),
        (0, Synth("0.08 sine 520/140 fade h 0.002 0.08 0.07"), -2)))
    yield "Balloon1.plist", Particles(
        "star", count=36, duration=0.06, lifespan=(0.75, 0.2), speed=(330, 150),
        spread=(30, 30), gravity=(0, -380), size=(48, 14), finish_size=(20, 8), tilt=180, spin=360,
        colour=(1, 0.65, 0.35), colour_variance=(0, 0.35, 0.55), alpha=(1, 0.6))
