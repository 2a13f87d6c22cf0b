"""The phone itself, the playroom that it stands in, and its ring tones."""

from kit import widgets
from kit.palette import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.particles import Particles
from kit.pictures import Picture, background
from kit.scenery import cloud, sky, sun
from kit.sounds import Mix, Synth, effect, tune
from kit.speech import voice
from kit.svg import (circle, clipped, ellipse, gradient, group, line, noto, path, place, polar,
                     rect, silhouette, star, text)

GLOCKENSPIEL, MUSIC_BOX, MARIMBA, WOOD_BLOCK = 9, 10, 12, 115

# A receiver lying on its cradle, to go on a round button.
RECEIVER = path("M-22 3Q-23-10 0-10T22 3V6Q22 9 19 9H12Q9 9 9 6V1Q0-2-9 1V6Q-9 9-12 9H-19"
                "Q-22 9-22 6Z", WHITE)


def window(x, y):
    pane = rect(0, 0, 150, 190, WHITE, 12)
    view = sky(width=150, height=190) + sun(106, 50, 0.5) + cloud(48, 136, 0.55)
    return place(rect(-10, -10, 170, 210, WHITE, 20) + clipped(view, pane)
                 + line("M75 0V190M0 95H150", WHITE, 7)
                 + rect(-20, 194, 190, 13, lighter(WOOD, 0.35), 6), x, y)


def block(letter, x, y, colour):
    return (rect(x, y, 58, 58, lighter(colour, 0.3), 9)
            + rect(x + 7, y + 7, 44, 44, lighter(colour, 0.8), 5)
            + text(letter, x + 29, y + 29, 40, lighter(colour, 0.15)))


def playroom():
    """The upper left stays bare for the settings."""
    wall, floor = lighter(TEAL, 0.8), lighter(WOOD, 0.5)
    teddy = noto("teddy-bear", 1046, 516, 150)
    paper = "".join(star(80 * column + 40 * (row % 2), 36 + 72 * row, 8, WHITE, rounding=1.5)
                    for row in range(7) for column in range(15))
    return background(
        rect(0, 0, 1136, 640, wall), group(paper, opacity=0.6), window(950, 70),
        rect(0, 520, 1136, 120, floor), rect(0, 506, 1136, 18, WHITE),
        line("M0 560H1136M0 602H1136", lighter(WOOD, 0.3), 2),
        ellipse(568, 616, 430, 58, lighter(PURPLE, 0.6)),
        ellipse(568, 616, 404, 46, "none", stroke=lighter(PURPLE, 0.85), stroke_width=6),
        block("B", 26, 540, BLUE), block("C", 90, 540, GREEN), block("A", 58, 481, ORANGE),
        teddy, silhouette(teddy, CREAM, 0.3))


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
                   + place(widgets.ARROW_LEFT, 28, 18, 0.62))


def ring_tones():
    """Bells, a warble and two tunes. Each ends in a rest, since it loops."""
    warble = Mix(*((0.05 * i, Synth(f"0.05 sine {(880, 1109)[i % 2]} fade h 0.004 0.05 0.004"))
                   for i in range(8)))
    yield "Phone Ringing.mp3", effect(tune(GLOCKENSPIEL, (81, 85) * 12, 0.045), loop_seconds=2.6)
    yield "Sfx_Ring 2.mp3", effect(
        tune(MARIMBA, (72, 76, 79, 76, 81, None, 79, None, 77, 74, 76, 79, 84), 0.14),
        loop_seconds=2.52)
    yield "phone.mp3", effect(Mix((0, warble), (0.6, warble)), loop_seconds=2)
    yield "Sfx_Ring 3.mp3", effect(
        tune(MUSIC_BOX, (79, 83, 86, 91, None, 88, 86, None, 84, 81, 83, 86, 79), 0.18, hold=0.4),
        loop_seconds=3.24)


def files():
    yield "Latest_bg_Iphone_6.png", playroom()
    yield "latest_phone_6.png", body()
    yield "display.png", display()
    yield "call.png", widgets.button(place(RECEIVER, degrees=-135), GREEN, 80)
    yield "callend.png", widgets.button(RECEIVER, RED, 80)
    yield "Latest_BackButton.png", back_key()
    yield "comp_star.plist", Particles(
        "particle_star.png", count=26, duration=0.08, lifespan=(0.5, 0.08), speed=(420, 70),
        size=(30, 8), finish_size=(16, 4), tilt=90, spin=240, colour=(1, 0.72, 0.25),
        colour_variance=(0.1, 0.25, 0.25), alpha=(1, 0.4))

    yield from ring_tones()
    yield "ClickOnButton.mp3", effect(tune(WOOD_BLOCK, (72, 79), 0.06), longest=0.3)
    yield "Select_Item.mp3", voice("Pick a picture!")
