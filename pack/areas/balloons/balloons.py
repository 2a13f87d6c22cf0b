"""The balloons, the numbers and letters that ride on them, and their pop."""

from kit.palette import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY_BLUE, TEAL, WHITE, YELLOW,
                         darker, lighter)
from kit.particles import Particles
from kit.pictures import Picture
from kit.sounds import Mix, Synth, effect
from kit.speech import LETTER_NAMES, Speech, voice
from kit.svg import circle, clipped, gradient, line, path, place, text

COLOURS = (RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, TEAL, PINK, SKY_BLUE)
# Nearly a circle about the origin, so that the sign stays on it whichever way it has turned.
SKIN = "M0-100C56-100 95-58 95-7C95 45 50 91 0 95C-50 91-95 45-95-7C-95-58-56-100 0-100Z"
KNOT = "M-5 92L-13 105Q-6 109 0 105Q6 109 13 105L5 92Z"
# Drawn out, since a letter's name begins in the same instant as the pop and must outlast it.
LETTER_PACE = 0.6


def balloon(colour):
    lit = gradient(lambda fill: circle(-12, -16, 101, fill), lighter(colour, 0.28),
                   lighter(colour, 0.14), colour, direction="out")
    shade = darker(colour, 0.16)
    drawn = (path(KNOT, shade, stroke=shade, stroke_width=3) + path(SKIN, shade)
             + clipped(lit, path(SKIN, WHITE))
             + line("M-76-28Q-70-58-46-73", WHITE, 11, opacity=0.7)
             + circle(-27, -82, 5.5, WHITE, opacity=0.7))
    return Picture(220, 220, place(drawn, 110, 110))


def sign(words, size, width):
    """White in a dark rim, which reads on every colour and on the sky."""
    return Picture(width, 150, text(words, width / 2, 75, size, WHITE, INK, 7))


def files():
    for number, colour in enumerate(COLOURS, 1):
        yield f"Balloon_{number}.png", balloon(colour)
    for number in range(1, 51):
        yield f"Number_{number}.png", sign(number, 150 if number < 10 else 128, 180)
    # In the row of popped letters even W must fit into 133 pixels.
    for number, (letter, name) in enumerate(LETTER_NAMES.items(), 1):
        yield f"Tapping_Object_Letter_{number}.png", sign(letter, 130, 150)
        yield f"Alphabet_{number}.mp3", voice(Speech(name + ".", LETTER_PACE))

    yield "bomb.mp3", effect(Mix(
        (0, Synth("0.07 pinknoise highpass 500 fade l 0.001 0.07 0.068")),
        (0, Synth("0.08 sine 520/140 fade h 0.002 0.08 0.07"), -2)))
    yield "Balloon1.plist", Particles(
        "particle_star.png", count=36, duration=0.06, lifespan=(0.75, 0.2), speed=(330, 150),
        spread=(30, 30), gravity=(0, -380), size=(48, 14), finish_size=(20, 8), tilt=180, spin=360,
        colour=(1, 0.65, 0.35), colour_variance=(0, 0.35, 0.55), alpha=(1, 0.6))
