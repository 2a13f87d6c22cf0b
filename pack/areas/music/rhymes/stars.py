"""The dancing star of the second rhyme. All its layers are centred on its body."""

from kit.faces import cheek, eye, pair, shut_eye
from kit.palette import ORANGE, PINK, RED, SKY_BLUE, WHITE, YELLOW, darker, lighter, mix
from kit.pictures import centred, frames
from kit.svg import both_sides, circle, ellipse, line, marked, path, place, rect, sparkle, star

BODY = (106, 98)
LIMB = mix(YELLOW, ORANGE, 0.6)
MOUTH = darker(RED, 0.4)


def layers(pattern, size, parts):
    for number, part in enumerate(parts, 1):
        yield pattern.format(number), centred(*size, part)


def body():
    return (star(0, 4, 44, LIMB, inner=0.6, rounding=8)
            + star(0, 4, 44, YELLOW, inner=0.6, rounding=5.5)
            + line("M-3-35L-12-23", lighter(YELLOW, 0.7), 4)
            + pair(cheek, 0, 9, 21, 6))


def hands(elbow, wrist, degrees):
    glove = (circle(0, -5, 7.5, WHITE)
             + line("M-4-7L-6-15M0-8V-17M4-7L6-15M-4-3L-11-6", WHITE, 4.6))
    arm = (line("M28 8Q%d %d %d %d" % (*elbow, *wrist), LIMB, 5.5)
           + place(glove, *wrist, degrees=degrees))
    return both_sides(arm)


def legs(left_kick, right_kick):
    def leg(kick):
        shoe = path("M-6 30Q4 26 9 31Q19 31 19 40H-7Z", RED) + rect(-8, 38, 28, 4.5, WHITE, 2)
        return place(line("M0 0Q3 16 0 30", LIMB, 5.5) + shoe, 11, 28, degrees=-kick)

    return place(leg(left_kick), flip=True) + leg(right_kick)


def eyes(glance=0, left=eye, right=eye):
    return left(glance - 12, -3, 5.2) + right(glance + 12, -3, 5.2)


def singing(outline):
    return marked(path(outline, MOUTH), ellipse(0, 24, 7, 5.5, PINK))


def light(step):
    """Sparkles that fly up and to the left, out of the picture's lower right corner."""
    colour = (WHITE, lighter(YELLOW), lighter(PINK), lighter(SKY_BLUE))[step]
    along = 32 - 6 * step
    return (sparkle(along, along, (6, 9, 11, 7)[step], colour, rounding=0.5)
            + circle(along + 9, along - 8 - step, 1.8, colour)
            + circle(along - 8 - step, along + 9, 1.8, colour))


def files():
    yield "Twinkle_star-face.png", centred(*BODY, body())
    yield "Twinkle_hand_animation_up.png", centred(170, 98, hands((58, 18), (63, -6), 15))
    yield "Twinkle_hand_animation_down.png", centred(170, 98, hands((50, 8), (58, 22), 135))
    yield from layers("Twinkle_leg_animation_{}.png", (130, 150),
                      (legs(0, 0), legs(32, -4), legs(12, 12), legs(-4, 32)))
    yield from layers("Twinkle_eye_{}.png", BODY,
                      (eyes(), eyes(-2.5), eyes(2.5), eyes(0, right=shut_eye),
                       eyes(0, shut_eye, shut_eye)))
    yield from layers("Twinkle_lip_{}.png", BODY, map(singing, (
        "M0 9A6 7 0 0 0 0 23A6 7 0 0 0 0 9Z", "M-10 11Q0 14 10 11C8 23-8 23-10 11Z",
        "M-11 9Q0 12 11 9C11 29-11 29-11 9Z")))
    yield from frames("Twinkle_decoration_light_{}.png", 44, 44, map(light, range(4)))
