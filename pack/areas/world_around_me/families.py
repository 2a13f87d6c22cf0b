"""Nine mothers and their babies. A baby has its mother's colours, a big head and big eyes."""

from kit.faces import cheek, pair, round_eye
from kit.palette import INK, ORANGE, PINK, RED, WHITE, darker, lighter
from kit.pictures import Picture
from kit.svg import circle, ellipse, line, noto, path, polar, polygon, turned

from .pools import pool, symmetric

SIZE = 160
BABY_SIZE = 122
SOFT_PINK = "#FFB0B8"


def baby(coat, behind="", markings="", snout="", paws=None):
    """Sitting, and seen from the front. The markings lie under the eyes, the snout over them."""
    shade = darker(coat, 0.12)
    paws = paws or shade
    hind = ellipse(41, 110, 13, 13, shade) + ellipse(33, 119, 11, 6.5, paws)
    fore = (line("M55 96V117", shade, 14) + line("M55 94V117", coat, 11)
            + ellipse(55, 121, 7.5, 5, paws))
    return (symmetric(hind) + behind + ellipse(64, 99, 23, 22, coat) + symmetric(fore)
            + ellipse(64, 60, 29, 26, shade) + ellipse(64, 53, 34, 29, coat) + markings
            + pair(round_eye, 64, 53, 14, 6) + pair(cheek, 64, 64, 24, 5.5) + snout)


def ear(x, y, length, width, degrees, outside, inside=SOFT_PINK):
    return symmetric(turned(ellipse(x, y, length, width, outside)
                            + ellipse(x, y, length * 0.65, width * 0.55, inside), degrees, x, y))


def little_mouth(nose=INK):
    return (line("M56 68q4 5 8-2 4 7 8 2", INK, 2)
            + polygon([(61, 61), (67, 61), (64, 64)], nose, 1.8))


def nostrils(y, colour):
    return symmetric(ellipse(59, y, 2, 3, colour))


def calf():
    coat, patch = "#E0E0E0", "#4F4F4F"
    horn = line("M50 27l-3-8", "#FFC21F", 7)
    return baby(coat, ear(25, 42, 16, 9, 15, patch) + symmetric(horn),
                path("M62 24Q88 23 95 42 84 46 76 40 62 38 62 24Z", patch)
                + path("M31 46Q35 32 47 28 50 40 31 46Z", patch) + ellipse(83, 97, 5, 8, patch),
                ellipse(64, 71, 18, 12, SOFT_PINK) + nostrils(68, darker(PINK))
                + line("M58 76q6 4 12 0", darker(PINK), 2), paws=patch)


def puppy():
    coat, patch, ears = "#FFD1B0", "#D07655", "#855C52"
    return baby(coat, line("M88 108q16-2 17-18", coat, 7), ellipse(78, 52, 11, 12, patch),
                symmetric(path("M44 26Q22 22 19 52 20 72 31 66 40 48 44 26Z", ears))
                + ellipse(64, 74, 4, 5, PINK) + little_mouth() + ellipse(64, 62, 6, 4.5, INK))


def kitten():
    coat, stripes = "#FFB800", "#FF8F1F"
    ears = (polygon([(33, 42), (33, 13), (56, 28)], coat, 3)
            + polygon([(38, 34), (38, 22), (48, 29)], SOFT_PINK, 1))
    return baby(coat, symmetric(ears) + line("M88 114q22 0 20-20-2-8 4-12", coat, 7),
                line("M56 28v8M64 27v11M72 28v8", stripes, 4),
                little_mouth(PINK) + symmetric(line("M40 63l-19-3M40 68l-18 4", "#85807A", 1.8)))


def piglet():
    coat, rose = "#FFD1B0", "#FF7C86"
    ears = path("M34 42Q22 26 28 16 44 16 53 28Z", coat) + path("M36 34q-6-8-4-13 8 1 13 7Z", rose)
    return baby(coat, symmetric(ears) + line("M90 108q16 2 14-9-7-6-7 2 4 8 14 0", coat, 3.5),
                snout=ellipse(64, 66, 13, 9.5, rose) + nostrils(66, INK), paws=SOFT_PINK)


def lamb():
    face, rim = "#BDBDBD", "#8A8A8A"

    def fleece(puffs, radius):
        return ("".join(circle(x, y, radius + 2, rim) for x, y in puffs)
                + "".join(circle(x, y, radius, WHITE) for x, y in puffs))

    around = [polar(0, 0, 1, angle) for angle in range(0, 360, 36)]
    wool = fleece([(66 + 25 * x, 90 + 12 * y) for x, y in around] + [(66, 90)], 11)
    legs = line("M44 104v15M88 104v15", rim, 9) + line("M56 106v16M76 106v16", face, 10)
    return (legs + wool + ear(26, 50, 16, 8, -18, face)
            + ellipse(64, 55, 30, 27, face) + little_mouth(PINK)
            + pair(round_eye, 64, 54, 13, 5.5)
            + fleece(((42, 34), (52, 25), (66, 22), (78, 26), (87, 35), (72, 34), (56, 34)), 10))


def elephant_calf():
    coat = "#BDBDBD"
    crease = darker(coat, 0.35)
    trunk = (path("M56 60Q54 96 76 94 90 92 90 78H81Q80 85 75 84 70 82 72 60", lighter(coat, 0.15),
                  stroke=crease, stroke_width=2) + line("M60 68h8M60 74h7", crease, 1.5))
    return baby(coat, ear(25, 50, 22, 27, -10, darker(coat, 0.12), lighter(SOFT_PINK, 0.2)),
                line("M62 25l-3-7M66 25l3-7", crease, 1.8), trunk)


def bunny():
    coat = "#DEDEDE"
    return baby(coat, ear(48, 20, 19, 9, 78, coat) + circle(97, 110, 8, darker(coat, 0.06)),
                snout=path("M60 69h8v7h-8Z", WHITE) + little_mouth(PINK)
                + symmetric(line("M41 64l-16-2M41 68l-15 4", "#85807A", 1.5)), paws=SOFT_PINK)


def baby_monkey():
    coat, face = "#A9825A", "#FFCC9C"
    return baby(coat, ear(27, 54, 11, 11, 0, coat, face)
                + line("M88 114q24 0 22-20-3-10-11-4", coat, 5) + line("M64 26q-2-9 6-10", coat, 4),
                symmetric(circle(51, 52, 14, face)) + ellipse(64, 66, 23, 14, face),
                symmetric(circle(61.5, 62, 1.4, INK)) + line("M55 69q9 8 18 0", darker(RED), 2.4),
                paws=face)


def chick():
    return noto("baby-chick", 64, 70, 100)


def hen():
    feathers = "#D9823F"
    body = "M19 36A18 18 0 0 1 55 34Q58 58 80 58 98 56 110 50 116 104 66 108 16 106 22 56Z"
    return (line("M56 104v17m-8 1l8-1 6 2M74 104v17m-8 1l8-1 6 2", "#FFB800", 4)
            + path("M86 62Q92 34 104 30q6 4 3 12 8-6 13-2 2 7-4 14 8 0 8 6-4 14-16 22Z",
                   darker(feathers))
            + "".join(circle(x, y, 7, RED) for x, y in ((28, 17), (37, 12), (46, 17)))
            + path(body, feathers) + ellipse(21, 49, 5, 8, RED)
            + polygon([(22, 31), (7, 38), (22, 42)], "#FFB800", 1)
            + path("M48 72q20-10 46-2-1 8-8 9 0 8-9 8-22 12-29-15Z", lighter(ORANGE, 0.35))
            + round_eye(32, 33, 3.8))


FAMILIES = (
    ("cow", calf), (hen, chick), ("dog", puppy), ("cat", kitten), ("pig", piglet),
    ("ewe", lamb), ("elephant", elephant_calf), ("rabbit", bunny), ("monkey", baby_monkey),
)


def files():
    mothers, babies = zip(*FAMILIES)
    yield from pool("animal_child_{}_1.png", mothers, SIZE, flip=True)
    for number, young in enumerate(babies, 1):
        picture = Picture(SIZE, SIZE, noto(young, SIZE / 2, SIZE / 2, BABY_SIZE))
        yield f"animal_child_{number}_2.png", picture
