"""The phone itself, the playroom that it stands in, and its ring tones."""

from kit.midi import GLOCKENSPIEL, MARIMBA, MUSIC_BOX, WOODBLOCK
from kit.palette import (CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW,
                         darker, lighter)
from kit.particles import Particles
from kit.pictures import Picture, background
from kit.rooms import room, rug, starry_paper, window
from kit.sounds import Mix, Synth, effect, repeated, tune
from kit.speech import voice
from kit.svg import circle, gradient, line, noto, path, place, polar, rect, silhouette
from kit.things import letter_blocks
from kit.widgets import ARROW_LEFT, button

# A receiver lying on its cradle, to go on a round button.
RECEIVER = path("M-22 3Q-23-10 0-10T22 3V6Q22 9 19 9H12Q9 9 9 6V1Q0-2-9 1V6Q-9 9-12 9H-19"
                "Q-22 9-22 6Z", WHITE)


def playroom():
    """The upper left stays bare for the settings."""
    teddy = noto("teddy-bear", 1046, 516, 150)
    return background(
        room(lighter(TEAL, 0.8), 522, starry_paper()), window(950, 70, 150, 190),
        rug(568, 616, 430, 58, *(lighter(PURPLE, share) for share in (0.6, 0.85, 0.6))),
        letter_blocks(87, 598), teddy, silhouette(teddy, CREAM, 0.3))


def speaker(x, y):
    holes = [(x, y)] + [polar(x, y, 13, angle) for angle in range(0, 360, 60)]
    return "".join(circle(*hole, 4, darker(YELLOW, 0.2)) for hole in holes)


def body():
    lights = "".join(circle(x, 92 + 54 * i, 13, darker(RED)) + circle(x, 91 + 54 * i, 10, colour)
                     + circle(x - 3, 88 + 54 * i, 3, WHITE, opacity=0.8)
                     for x in (66, 604) for i, colour in enumerate((YELLOW, GREEN, SKY, PINK)))
    return Picture(680, 640, "".join((
        rect(30, 20, 614, 614, darker(RED), 84), rect(30, 6, 614, 616, RED, 84),
        line("M48 70Q56 32 94 22", lighter(RED, 0.5), 7),
        rect(285, 19, 100, 11, darker(RED, 0.4), 5.5), lights,
        rect(45, 320, 586, 286, darker(RED), 64),
        rect(45, 325, 586, 281, lighter(YELLOW, 0.35), 64),
        speaker(108, 550), speaker(568, 550))))


def display():
    """Tinted, so that white things show on it."""
    glass = gradient(lambda fill: rect(16, 12, 456, 256, fill, 26), lighter(SKY, 0.7),
                     lighter(SKY, 0.2), direction="out")
    return Picture(480, 280, rect(7, 3, 472, 274, WHITE, 34) + glass
                   + line("M32 62Q32 28 66 28", WHITE, 7, opacity=0.9))


def back_key():
    """Low and wide, since it stands close above the call button."""
    return Picture(56, 42, rect(1, 3, 54, 36, INK, 15, opacity=0.22) + rect(1, 1, 54, 36, WHITE, 15)
                   + rect(3.5, 3.5, 49, 31, darker(ORANGE), 13) + rect(3.5, 3.5, 49, 28, ORANGE, 13)
                   + place(ARROW_LEFT, 28, 18, 0.62))


def ring_tones():
    """Bells, a warble and two tunes. Each ends in a rest, since it loops."""
    warble = Mix(*((0.05 * i, Synth(f"0.05 sine {(880, 1109)[i % 2]} fade h 0.004 0.05 0.004"))
                   for i in range(8)))
    yield "Phone Ringing.mp3", effect(tune(GLOCKENSPIEL, (81, 85) * 12, 0.045), loop_seconds=2.6)
    yield "Sfx_Ring 2.mp3", effect(
        tune(MARIMBA, (72, 76, 79, 76, 81, None, 79, None, 77, 74, 76, 79, 84), 0.14),
        loop_seconds=2.52)
    yield "phone.mp3", effect(repeated(warble, 2, 0.6), loop_seconds=2)
    yield "Sfx_Ring 3.mp3", effect(
        tune(MUSIC_BOX, (79, 83, 86, 91, None, 88, 86, None, 84, 81, 83, 86, 79), 0.18, hold=0.4),
        loop_seconds=3.24)


def files():
    yield "Latest_bg_Iphone_6.png", playroom()
    yield "latest_phone_6.png", body()
    yield "display.png", display()
    yield "call.png", button(place(RECEIVER, degrees=-135), GREEN, 80)
    yield "callend.png", button(RECEIVER, RED, 80)
    yield "Latest_BackButton.png", back_key()
    yield "comp_star.plist", Particles(
        "star", count=26, duration=0.08, lifespan=(0.5, 0.08), speed=(420, 70),
        size=(30, 8), finish_size=(16, 4), tilt=90, spin=240, colour=(1, 0.72, 0.25),
        colour_variance=(0.1, 0.25, 0.25), alpha=(1, 0.4))

    yield from ring_tones()
    yield "ClickOnButton.mp3", effect(tune(WOODBLOCK, (72, 79), 0.06), longest=0.3)
    yield "Select_Item.mp3", voice("Pick a picture!")
