"""The people of the alphabet book."""

from kit.faces import cheek, eye, pair
from kit.palette import (BLUE, GREEN, INK, NIGHT, PINK, PURPLE, RED, SILVER, SKINS, WHITE, YELLOW,
                         darker, lighter, mix)
from kit.pictures import Picture
from kit.scenery import shadow
from kit.svg import (both_sides, circle, clipped, ellipse, line, marked, noto, path, place, rect,
                     turned)

from .parts import FLOOR, MIDDLE, SIZE, animation


def nose():
    """A nose alone is hard to know, so it is on a face, and a finger points at it."""
    skin, hair = SKINS[0], "#B5622E"
    bunch = circle(36, 44, 29, hair) + line("M46 70Q52 52 68 42", GREEN, 10)
    brow = line("M70 100q13-9 26-3", hair, 5)
    fringe = path("M32 134C20 50 80 18 140 18C200 18 260 50 248 134Q240 84 206 72Q160 76 140 48"
                  "Q120 76 74 72Q40 84 32 134Z", hair)
    face = (both_sides(circle(32, 146, 18, darker(skin, 0.07)), MIDDLE)
            + ellipse(MIDDLE, 144, 108, 114, skin) + fringe + both_sides(bunch + brow, MIDDLE)
            + pair(eye, MIDDLE, 122, 56, 10) + pair(cheek, MIDDLE, 166, 74, 16)
            + line("M110 216Q140 238 170 216", darker(RED, 0.3), 6))
    ring = circle(MIDDLE, 154, 47, lighter(skin, 0.5), stroke=RED, stroke_width=5)
    return Picture(SIZE, SIZE, face + ring + noto("nose-medium-light-skin-tone", MIDDLE, 150, 80)
                   + noto("backhand-index-pointing-left-medium-light-skin-tone", 214, 214, 100, 36))


def hand(x, y, skin, degrees=0):
    fingers = "".join(turned(line("M0 0V-14", skin, 5.5), spread, 0, 4)
                      for spread in (-70, -27, -4, 19, 42))
    return place(circle(0, 0, 9, skin) + fingers, x, y, 1, degrees)


def queen(waving):
    skin = "#A56C43"
    gown = path("M118 132H162L168 176Q206 208 210 262Q140 280 70 262Q74 208 112 176Z", PURPLE)
    cloak = path("M108 130H172Q226 190 236 260H44Q54 190 108 130Z", darker(RED, 0.1))
    ermine = (line("M108 136Q140 158 172 136", WHITE, 19)
              + "".join(ellipse(x, y, 1.8, 3.2, INK)
                        for x, y in ((110, 137), (125, 144), (155, 144), (170, 137))))
    sceptre = (line("M204 214L218 108M209 126L222 128", YELLOW, 6)
               + circle(217, 116, 9, RED, stroke=YELLOW, stroke_width=4)
               + circle(219, 101, 4, YELLOW))
    wave = turned(line("M82 168L68 136", lighter(PURPLE, 0.25), 16) + hand(63, 123, skin, -22),
                  -26 * waving, 82, 168)
    return (shadow(MIDDLE, FLOOR, 110) + cloak + gown
            + clipped(path("M140 176L176 280H104Z", lighter(PINK, 0.35))
                      + line("M66 258Q140 276 214 258", YELLOW, 10), gown)
            + line("M114 178Q140 186 166 178", YELLOW, 7) + sceptre
            + line("M112 146L82 168M168 146Q182 172 198 176", lighter(PURPLE, 0.25), 16) + wave
            + circle(208, 176, 9.5, skin) + rect(95, 104, 90, 34, "#3C2C23", 16)
            + rect(131, 116, 18, 26, darker(skin, 0.15)) + ermine
            + circle(MIDDLE, 149, 7, GREEN, stroke=YELLOW, stroke_width=3)
            + noto("princess-medium-dark-skin-tone", MIDDLE, 66, 128))


def x_ray(beat):
    """A child waves from behind the screen, which shows the ribs and a beating heart."""
    skin, bone = SKINS[2], lighter(BLUE, 0.9)
    glow = mix(NIGHT, BLUE, 0.5)
    ribs = "".join(line(f"M134 {y}q{-reach * 0.7:g} -7 {-reach} 9", bone, 6.5)
                   for y, reach in ((134, 32), (148, 37), (162, 37), (176, 32)))
    hip = path("M136 214Q118 194 106 204Q106 224 132 230Z", bone)
    sleeve = line("M98 122L62 154", glow, 24)
    arm_bone = line("M132 121L98 120M92 124L70 146", bone, 6.5)
    spine = "".join(rect(133, y, 14, 9, bone, 3.5) for y in range(110, 226, 11))
    screen = rect(62, 108, 156, 126, NIGHT, 8)
    inside = (rect(92, 108, 96, 130, glow, 18) + both_sides(sleeve + ribs + hip + arm_bone, MIDDLE)
              + spine + noto("red-heart", 156, 156, 34 if beat else 24))
    arm = turned(line("M56 158L34 128", skin, 15) + hand(29, 120, skin, -30),
                 16 * beat - 10, 56, 158)
    leg = rect(108, 236, 24, 26, BLUE) + path("M132 258V274H96Q94 258 112 258Z", RED)
    return (both_sides(leg + arm, MIDDLE) + noto("child-medium-skin-tone", MIDDLE, 54, 108)
            + rect(52, 99, 176, 144, darker(SILVER, 0.12), 16) + marked(screen, inside))


def files():
    yield "nose.png", nose()
    yield from animation("queen{}.png", queen, 2)
    yield from animation("xray{}.png", x_ray, 2)
