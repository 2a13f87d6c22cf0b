"""The hungry cat: its round window, and the nineteen frames in which it eats a fish."""

from kit.faces import cheek, eye, laughing_eye, pair
from kit.palette import (CREAM, INK, ORANGE, PINK, RED, SKY_BLUE, TEAL, WHITE, YELLOW, darker,
                         lighter, mix)
from kit.pictures import centred, frames
from kit.svg import blurred, both_sides, circle, ellipse, line, marked, path, place, turned

FUR = mix(YELLOW, ORANGE, 0.45)
STRIPE = mix(ORANGE, RED, 0.25)
THROAT = darker(RED, 0.55)
WIDTH, HEIGHT = 640, 720


def head():
    """Around the origin, in a square of 160 units."""
    ear = (path("M18-46Q36-70 54-72Q63-50 57-20Z", FUR)
           + path("M31-44Q40-58 50-61Q54-48 52-34Z", lighter(PINK, 0.3)))
    outline = path("M0-52C38-52 64-26 64 8C64 42 36 60 0 60S-64 42-64 8C-64-26-38-52 0-52Z", FUR)
    markings = (line("M0-54V-36", STRIPE, 7)
                + both_sides(line("M15-54L13-40M66-8L54-5", STRIPE, 6)))
    return both_sides(ear) + marked(outline, markings)


def open_eyes(size=1):
    return pair(eye, 0, -14, 27, 8.2 * size)


HAPPY_EYES = pair(laughing_eye, 0, -11, 27, 8.5)
SMILE = both_sides(line("M0 2V8Q8 20 18 10", INK, 3.2))


def gaping(depth):
    width = 14 + depth * 0.34
    outline = path(f"M0 7Q{width / 2} 16 {width} 8C{width + 6} {12 + depth * 1.3} "
                   f"{-width - 6} {12 + depth * 1.3} {-width} 8Q{-width / 2} 16 0 7Z", THROAT)
    tongue = ellipse(0, 11 + depth, width * 0.7, depth * 0.4, PINK)
    return marked(outline, tongue) + line("M0 2V8", INK, 3.2)


def chewing(side, drop):
    """One cheek is full, and the jaw is on its way down or up."""
    bulge = circle(46, 24, 23, FUR) + line("M33 14Q27 25 34 36", STRIPE, 2.5) + cheek(48, 22, 11)
    return (place(bulge, flip=side < 0) + line("M0 2V10", INK, 3.2)
            + ellipse(3 * side, 14 + drop, 12 - drop, 2 + drop, THROAT))


def licking(degrees):
    tongue = path("M-8 13V27a8 8 0 0 0 16 0V13Q0 7-8 13Z", PINK) + line("M0 15V26", RED, 1.6)
    return turned(tongue, degrees, 0, 12) + SMILE


def cat(eyes, mouth, tilt=0):
    muzzle = ellipse(0, 22, 32, 26, CREAM) + pair(cheek, 0, 10, 44, 10)
    whiskers = both_sides(line("M52 14L75 9M52 22L75 25", darker(FUR, 0.55), 2.2))
    nose = path("M-7-5Q0-8 7-5Q6 2 0 4Q-6 2-7-5Z", darker(PINK, 0.15))
    face = head() + muzzle + mouth + whiskers + nose + eyes
    # Above the middle, so that the fish flies into the mouth. The game shows the frames at a fifth
    # of their size, where sharp edges would turn ragged.
    return blurred(place(face, WIDTH / 2, HEIGHT / 2 - 52, WIDTH / 164, tilt), 1.4)


# The fish arrives during frame 2 and is gone at the end of frame 6.
MEAL = (
    (open_eyes(), SMILE), (open_eyes(1.1), gaping(18)), (open_eyes(1.2), gaping(32)),
    (open_eyes(1.25), gaping(42)), (open_eyes(1.3), gaping(46)), (HAPPY_EYES, gaping(38)),
    (HAPPY_EYES, gaping(14)),
    (HAPPY_EYES, chewing(1, 1), 3), (HAPPY_EYES, chewing(1, 5), 5),
    (HAPPY_EYES, chewing(-1, 1), -3), (HAPPY_EYES, chewing(-1, 5), -5),
    (HAPPY_EYES, chewing(1, 2), 2), (HAPPY_EYES, chewing(1, 4), 4),
    (open_eyes(), chewing(-1, 1), -2),
    (open_eyes(), licking(50)), (open_eyes(), licking(0)), (HAPPY_EYES, licking(-50)),
    (HAPPY_EYES, SMILE, 3), (open_eyes(1.1), SMILE, 4),
)


def window():
    """The cat's shoulders and napkin. The picture's edges lie off the screen, so it stays small."""
    pane = circle(0, 0, 92, lighter(SKY_BLUE, 0.85))
    dots = "".join(circle(x, y, 3, WHITE) for x, y in
                   ((-23, 52), (0, 56), (23, 52), (-10, 68), (10, 68)))
    shoulders = ellipse(0, 90, 62, 68, FUR) + path("M-46 29Q-36 71 0 80Q36 71 46 29Z", RED) + dots
    return centred(286, 282, circle(0, 4, 103, darker(TEAL)) + circle(0, 0, 103, TEAL)
                   + marked(pane, shoulders))


def files():
    yield "Hungry_Cat_Fish_Text.png", window()
    yield from frames("Hungry_Cat_{}.png", WIDTH, HEIGHT, [cat(*pose) for pose in MEAL])
