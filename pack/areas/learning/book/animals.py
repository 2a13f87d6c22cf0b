"""The animals of the alphabet book. Most are pictures of the set, with a limb or two moved."""

from kit.faces import laughing_eye
from kit.palette import BROWN, GREEN, INK, PINK, SKY_BLUE, WHITE, YELLOW, darker, lighter
from kit.pictures import from_set
from kit.scenery import flower, tufts
from kit.svg import (circle, ellipse, line, noto, noto_body, path, place, polygon, rect, turned,
                     without)
from kit.water import bubbles, seaweed

from .parts import FLOOR, MIDDLE, SIZE, animation, bent, lawn, standing

# The set's own colours, for what is painted over its pictures.
CAT_FUR, ELEPHANT_HIDE, GOAT_PATCH, MONKEY_FUR, MONKEY_SKIN = (
    "#FFB800", "#BEBEBE", "#FFF3DD", "#B68859", "#FFCC8A")


def closed_eye(x, y, radius, fur):
    return circle(x, y, radius, fur) + laughing_eye(x, y + 1, 3.2)


def cat(purring):
    body = noto_body("cat")
    if purring:
        tail = polygon([(92, 30), (128, 30), (128, 74), (101, 74), (97, 62), (92, 56)], INK)
        body = bent(body, tail, (97, 68.5, 6), 24) + closed_eye(42, 40, 5.8, CAT_FUR)
    return lawn() + standing(body, 1.95, MIDDLE - 8, FLOOR + 4)


def dog(panting):
    body = noto_body("dog")
    if panting:
        tongue = (path("M46.5 64.5Q51.5 61 56.5 64.5V69a5 5 0 0 1-10 0Z", PINK)
                  + line("M51.5 65V70", darker(PINK), 0.9))
        body = (bent(body, rect(101.5, 52, 24, 26, INK), (100, 70, 4.6), -32) + tongue
                + line("M115 46q4 2 6 7M120 42q4 3 6 8", darker(SKY_BLUE, 0.1), 1.5))
    return lawn() + standing(body, 1.92, MIDDLE + 4, FLOOR + 6)


def elephant(spraying):
    body = noto_body("elephant")
    if spraying:
        trunk = polygon([(8, 72), (29, 72), (34, 88), (34, 108), (8, 108)], INK)
        raised = path("M14.5 66C15 80 2 80-1 70Q-3 62-3 48Q-8 44-13 48C-14 72-10 91 8 91"
                      "Q27 90 30 71Z", ELEPHANT_HIDE)
        drops = "".join(place(path("M0 5Q-7-5 0-6Q7-5 0 5Z", darker(SKY_BLUE, 0.05)), x, y, 1, tilt)
                        for x, y, tilt in ((-8, 35, 0), (-16, 25, -20), (-4, 20, 10), (-13, 8, -10),
                                           (2, 4, 30), (16, -5, 60), (32, -8, 90)))
        body = bent(without(body, trunk), rect(104, 66, 24, 24, INK), (102, 72, 2), -40)
        body += raised + drops
    return lawn() + standing(body, 1.74, MIDDLE + 10, FLOOR + 8)


def fish(flicked):
    body = turned(noto_body("tropical-fish"), 7 if flicked else -5, 50, 64)
    breath = ((24, 104, 7), (38, 70, 10), (26, 34, 13)) if flicked else ((22, 128, 5), (28, 96, 8))
    weeds = "".join(seaweed(x, 272, 0.55, sway=7 if flicked else -7) for x in (36, 246))
    return (weeds + standing(body, 1.9, MIDDLE + 12 - 6 * flicked, FLOOR - 6)
            + bubbles(*breath, rim=darker(SKY_BLUE, 0.1)))


def goat(chewing):
    body = noto_body("goat")
    if chewing:
        body = (bent(body, rect(85, 26, 20, 15, INK), (94.5, 41, 5.2), 28)
                + closed_eye(51.6, 47.6, 4.3, GOAT_PATCH))
    mouthful = turned(line("M24 61Q14 56 6 60M24 61Q14 62 8 68M24 61Q18 66 16 73", GREEN, 2.6),
                      22 if chewing else 0, 24, 61)
    return (lawn() + standing(body + mouthful, 2, MIDDLE + 4, FLOOR + 4)
            + tufts((44, 252), scale=1.3))


def monkey(moment):
    """It swings from a branch by one hand."""
    swing = 8 * (moment - 2)
    far_fur = darker(MONKEY_FUR, 0.14)
    legs = "".join(
        turned(line(f"M{x} 172q{out} 18 {out / 2} 42", MONKEY_FUR, 17)
               + ellipse(x + out, 218, 14, 9, MONKEY_SKIN), swing, x, 172)
        for x, out in ((-26, -14), (6, 14)))
    hanging = (line("M8 166C52 190 76 164 68 142C62 126 42 132 48 146", far_fur, 9)
               + line("M14 126C56 104 46 40 2 4", MONKEY_FUR, 15) + legs
               + line("M-30 130Q-54 152-68 138", MONKEY_FUR, 15)
               + ellipse(-10, 148, 31, 39, MONKEY_FUR) + ellipse(-10, 153, 19, 26, MONKEY_SKIN)
               + noto("banana", -72, 122, 40, -10, flip=True) + circle(-68, 138, 9.5, MONKEY_SKIN)
               + noto("monkey-face", -18, 80, 108))
    leaves = "".join(place(path("M0 0Q16-14 34 0Q16 14 0 0Z", GREEN), x, y, 1, degrees)
                     for x, y, degrees in ((40, 26, 130), (66, 24, -30), (214, 24, 40),
                                           (238, 24, -24)))
    return (leaves + line("M14 30Q140 16 266 28", BROWN, 13)
            + place(hanging, 156, 24, 1, swing * 0.9) + circle(156, 23, 12, MONKEY_SKIN))


def rabbit(hopping):
    body = (noto_body("rabbit").replace("#dfdfdf", "#DDB68C").replace("#a8a8a8", "#B98A5E")
            .replace("#8e9395", "#A47549").replace("#ecf0f2", WHITE))
    pose = {"y": FLOOR - 28, "degrees": 12} if hopping else {}
    return (lawn() + noto("carrot", 52, 232, 66, 20) + flower(246, 250, 0.8, lighter(YELLOW, 0.7))
            + standing(body, 1.8, MIDDLE + (0 if hopping else 12), **pose))


def zebra(prancing):
    body = noto_body("zebra").replace("#dfdfe0", WHITE)
    if prancing:
        return lawn() + turned(standing(body, 1.8, y=FLOOR + 6), 7, 218, 246)
    return lawn() + standing(body, 1.8, y=FLOOR + 6)


def files():
    yield "Animale_9.png", from_set("lion", SIZE)
    for name, draw in (("cat", cat), ("dog", dog), ("elephant", elephant), ("fish", fish),
                       ("goat", goat), ("rabit", rabbit), ("zebra", zebra)):
        yield from animation(name + "{}.png", draw, 2)
    yield from animation("monkey_{}.png", monkey, 5)
