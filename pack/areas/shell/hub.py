"""The hub's background, and its twelve icons, each a small scene from its activity."""

from kit.faces import cheek, eye, pair
from kit.palette import (BLUE, CREAM, GRASS, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RAINBOW,
                         RED, SILVER, SKY, SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, darker, lighter)
from kit.pictures import WIDTH, Picture, background
from kit.scenery import bush, cloud, flower, flowers, meadow, sun, tree, tufts
from kit.svg import (both_sides, circle, clipped, ellipse, line, marked, noto, path, place, polygon,
                     rect, sparkle, star, text, turned)
from kit.things import balloon, canopy, mallet, pencil, quaver_pair, toy_wheel, toy_xylophone
from kit.water import bubbles, waves
from kit.widgets import menu_card

SIZE = 200
# Around each card, so that the top row stands clear of the awning.
MARGIN = 8


def balloons(signs, colours):
    drawn = ""
    for sign, colour, (x, y) in zip(signs, colours, ((53, 92), (100, 58), (147, 98))):
        drawn += (line(f"M{x} {y + 36}Q{x - 6} {y + 64} 100 190", INK, 2, opacity=0.45)
                  + balloon(x, y, colour, 0.36) + text(sign, x, y, 46, WHITE))
    return drawn


def world():
    return (path("M0 140Q100 118 200 140V200H0Z", GRASS) + noto("deciduous-tree", 148, 78, 92)
            + noto("giraffe", 66, 98, 130, flip=True) + noto("elephant", 138, 140, 76))


def fishing():
    return (waves(62, SKY_BLUE, 12)
            + line("M44 0V86", INK, 2.5) + line("M44 84v20a11 11 0 0 1-22 0", INK, 5)
            + path("M150 126l32-26q-8 26 0 52Z", darker(ORANGE, 0.1))
            + path("M92 96q22-26 42 4Z", RED)
            + ellipse(108, 126, 52, 37, ORANGE) + circle(120, 126, 24, CREAM)
            + text(3, 120, 126, 40)
            + circle(77, 117, 8, WHITE) + circle(75, 117, 4.5, INK)
            + line("M63 135q8 6 15 2", INK, 3)
            + bubbles((38, 146, 6), (48, 164, 4)))


def vehicle():
    return (rect(0, 150, 200, 50, SILVER)
            + path("M44 66q28-36 60 0Z", WOOD)
            + polygon([(26, 68), (110, 68), (110, 112), (36, 112)], ORANGE, 3)
            + line("M54 78v24M72 78v24M90 78v24", darker(ORANGE, 0.15), 4)
            + path("M118 58h30q8 0 12 8l14 30v32h-56Z", YELLOW)
            + path("M127 68h21l12 28h-33Z", SKY_BLUE)
            + rect(28, 116, 150, 16, darker(BLUE), 6) + toy_wheel(144, 136, 20)
            + circle(62, 136, 20, WHITE, stroke=INK, stroke_width=3, stroke_dasharray="5 7")
            + toy_wheel(88, 160, 20))


def parachute():
    cords = "".join(f"M{35 + 26 * i} 82L{88 + 5 * i} 132" for i in range(6))
    return (cloud(38, 140, 0.42) + cloud(166, 122, 0.36) + line(cords, INK, 2, opacity=0.6)
            + place(canopy(), 31.25, 24.5, 0.625) + noto("cat-face", 100, 144, 70))


def book():
    page = path("M100 58Q66 40 28 50V150Q66 140 100 158Z", WHITE)
    return (rect(21, 54, 158, 108, BLUE, 8) + both_sides(page, 100)
            + line("M100 58V158", SILVER, 3) + text("A", 63, 98, 76, RED)
            + noto("red-apple", 137, 98, 62))


def colouring():
    pear = ("M88 46q18 0 22 26 3 14 16 30 20 30 2 54-14 16-40 16"
            "t-40-16q-18-24 2-54 13-16 16-30 4-26 22-26Z")
    return (marked(path(pear, WHITE), path("M20 122L120 108 150 190H20Z", LIME))
            + line(pear, INK, 5) + line("M88 46q0-12 8-20", INK, 5)
            + place(place(pencil(GREEN), -111, -30), 116, 128, 0.85, 122))


def jigsaw():
    outline = "M100 30H168V98H142a13 13 0 1 1-16 0H100V72a13 13 0 1 0 0-16Z"
    picture = (rect(32, 30, 136, 136, SKY) + sun(142, 56, 0.3) + rect(32, 132, 136, 34, GRASS)
               + noto("house", 84, 106, 92) + flower(148, 158, 0.7))
    cuts = line("M100 98V124a13 13 0 1 1 0 16V166M32 98H58a13 13 0 1 1 16 0H100", WHITE, 3)
    gap = path(outline, lighter(PURPLE, 0.35))
    lifted = clipped(picture, path(outline, WHITE)) + line(outline, WHITE, 3)
    return place(picture + cuts + gap + place(turned(lifted, 9, 134, 64), 14, -12), 0, 14, 0.92)


def rhymes():
    sparkles = "".join(sparkle(x, y, 7, WHITE)
                       for x, y in ((34, 40), (166, 150), (36, 156), (120, 28)))
    face = pair(eye, 0, -4, 13, 5.2) + pair(cheek, 0, 9, 22, 7) + ellipse(0, 14, 7, 8, darker(RED))
    return (rect(0, 0, 200, 200, NIGHT) + sparkles
            + place(star(0, 0, 54, YELLOW, inner=0.55, rounding=7) + face, 86, 112, degrees=-10)
            + quaver_pair(154, 56, 0.95, WHITE))


def instruments():
    return (place(toy_xylophone(), 23, 62, 0.77) + noto("drum", 138, 54, 74)
            + mallet((34, 28), (80, 62), 11, PURPLE))


def phone():
    keys = "".join(circle(78 + 22 * (i % 3), 122 + 21 * (i // 3), 8.5, RAINBOW[i + 1])
                   for i in range(6))
    return (turned(rect(120, 18, 10, 26, darker(RED), 5) + rect(56, 34, 88, 134, RED, 20)
                   + rect(66, 46, 68, 58, CREAM, 10) + noto("dog-face", 100, 75, 52)
                   + keys, -8, 100, 100)
            + line("M156 58q10 14 5 30M168 48q15 22 8 46M42 84q-6 16 4 30M30 80q-9 22 6 44",
                   darker(TEAL), 4))


# In the hub's order: from the bottom right, leftwards and then upwards.
ICONS = (
    (GREEN, world), (BLUE, fishing), (RED, vehicle),
    (ORANGE, lambda: balloons("123", (RED, BLUE, GREEN))), (SKY_BLUE, parachute),
    (PINK, lambda: balloons("ABC", (PURPLE, ORANGE, TEAL))),
    (YELLOW, book), (RED, colouring), (PURPLE, jigsaw),
    (BLUE, rhymes), (ORANGE, instruments), (TEAL, phone),
)


def awning():
    """The list is cut off 40 pixels from the top, so the icons slide in under this."""
    stripe = WIDTH / 20
    return "".join(path(f"M{i * stripe} 0h{stripe + 0.5}v30q0 11-12 11h{24 - stripe}q-12 0-12-11Z",
                        lighter(RAINBOW[i % 8], 0.3)) for i in range(20))


def backdrop():
    beds = ((40, 612, PINK), (98, 630, WHITE), (418, 618, ORANGE), (718, 626, PINK),
            (1030, 628, WHITE), (1098, 606, PURPLE))
    return background(
        meadow(), sun(1062, 124, 0.9), cloud(70, 140, 0.75), cloud(430, 96, 0.6),
        cloud(730, 330, 0.7), cloud(1090, 290, 0.55), cloud(400, 372, 0.5),
        tree(58, 540, 1.1), tree(1082, 556, 0.9), bush(130, 548, 0.7), bush(1010, 580, 0.6),
        noto("butterfly", 70, 252, 46, 18), noto("lady-beetle", 1064, 596, 28, -30),
        flowers(*beds),
        tufts((200, 600), (330, 570), (520, 610), (650, 590), (880, 616)),
        awning())


def files():
    yield "Level_Screen_Background.png", backdrop()
    for number, (colour, glimpse) in enumerate(ICONS, 1):
        card = menu_card(SIZE, SIZE, colour, glimpse()).body
        yield f"Level_Screen_icon_{number}.png", Picture(
            SIZE, SIZE, place(card, MARGIN, MARGIN, 1 - 2 * MARGIN / SIZE))
