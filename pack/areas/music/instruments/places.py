"""The places where the instruments are played."""

from kit.palette import (BLUE, CREAM, GRASS, INK, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY_BLUE,
                         TEAL, WHITE, YELLOW, darker, lighter, mix)
from kit.pictures import HEIGHT, WIDTH, background, blank
from kit.rooms import FLOORBOARDS, room, rug, striped_paper, window
from kit.scenery import (bush, cloud, flowers, hill, meadow, rainbow, sky, sun, town_house, tree,
                         tufts, twinkles)
from kit.svg import both_sides, circle, ellipse, line, noto, path, polygon, rect
from kit.things import quaver, quaver_pair
from kit.water import ripples, shore, starfish

from .shapes import file_of


def stage(top, wood=FLOORBOARDS):
    """Boards that run away from the audience."""
    seams = "".join(f"M{x} {top}L{WIDTH / 2 + (x - WIDTH / 2) * 1.4:g} {HEIGHT}"
                    for x in range(28, WIDTH, 90))
    return (rect(0, top, WIDTH, HEIGHT - top, wood) + line(seams, darker(wood, 0.08), 3)
            + rect(0, top - 6, WIDTH, 10, darker(wood, 0.12)))


def theatre():
    velvet = lighter(RED, 0.42)
    curtain = (path("M0 0H130Q140 210 52 330Q96 410 88 500H0Z", velvet)
               + line("M42 0Q48 200 20 326M88 0Q94 190 36 326M26 350Q44 420 36 494",
                      darker(velvet, 0.1), 5)
               + line("M0 338L54 330", lighter(YELLOW, 0.3), 14))
    beams = "".join(polygon([(x - 24, 0), (x + 24, 0), (to + 250, 500), (to - 250, 500)], WHITE,
                            opacity=0.25) for x, to in ((300, 420), (836, 860)))
    return background(
        sky(lighter(BLUE, 0.55), lighter(SKY_BLUE, 0.7)), beams,
        twinkles((240, 140, 15), (420, 116, 9), (590, 150, 13), (760, 112, 9), (900, 160, 15)),
        stage(490), ellipse(568, 566, 500, 52, WHITE, opacity=0.3),
        both_sides(curtain, WIDTH / 2))


def garden():
    beds = ((36, 612, PINK), (120, 626, WHITE), (206, 600, ORANGE), (936, 606, WHITE),
            (1020, 628, PINK), (1100, 604, PURPLE))
    return background(
        sky(), rainbow(568, 520, 450), sun(1046, 130, 0.85),
        cloud(190, 130, 0.7), cloud(900, 110, 0.5),
        hill(430, lighter(GRASS, 0.4), -26), tree(1110, 440, 0.8), bush(40, 440, 0.8),
        hill(490, GRASS, 16), noto("butterfly", 130, 236, 44, 18), flowers(*beds),
        tufts((80, 580), (270, 620), (870, 622), (1060, 574)))


def evening_town():
    far, near = lighter(PURPLE, 0.58), lighter(PURPLE, 0.46)
    skyline = ((-10, 136, 170, near), (126, 98, 230, far), (224, 136, 130, near),
               (360, 98, 190, far), (458, 136, 110, near), (594, 98, 210, far),
               (692, 136, 140, near), (828, 98, 180, far), (926, 98, 250, near),
               (1024, 136, 190, far))
    return background(
        sky(mix(lighter(BLUE, 0.35), lighter(PURPLE, 0.35), 0.5), lighter(PINK, 0.6), height=500),
        noto("crescent-moon", 1010, 124, 92),
        twinkles((190, 110, 10), (340, 150, 7), (480, 96, 11), (760, 104, 8), (880, 150, 11),
                 (1100, 210, 7), colour=CREAM),
        *(town_house(left, 500, *look) for left, *look in skyline),
        stage(500, lighter(PURPLE, 0.72)))


def beach():
    return background(
        sky(height=330), sun(1040, 116, 0.8), cloud(330, 116, 0.7), cloud(720, 100, 0.5),
        shore(310, 437), ripples((30, 350), (220, 382), (640, 344), (1040, 372)),
        # Far out on the left: on a wide screen the player stands further right, under x 320.
        noto("sailboat", 50, 298, 64), noto("spiral-shell", 330, 598, 46, -20),
        noto("crab", 900, 580, 70), starfish(1050, 590, lighter(ORANGE, 0.3)))


def playroom():
    return background(
        room(lighter(YELLOW, 0.62), 490, striped_paper()), window(472, 70, 192, 162),
        rug(568, 578, 540, 54, lighter(TEAL, 0.55), lighter(TEAL, 0.85), lighter(TEAL, 0.55)),
        noto("potted-plant", 56, 456, 120), noto("teddy-bear", 1086, 474, 96))


def loudspeaker(x):
    cones = "".join(circle(x, y, radius, lighter(INK, 0.3))
                    + circle(x, y, radius / 2.6, lighter(INK, 0.6))
                    for y, radius in ((240, 24), (318, 40)))
    return rect(x - 56, 194, 112, 186, lighter(INK, 0.45), 14) + cones


def concert():
    lamps = ""
    for x, aim, colour in ((200, 420, YELLOW), (380, 200, PINK), (756, 936, WHITE),
                           (936, 716, YELLOW)):
        lamps += (polygon([(x - 14, 74), (x + 14, 74), (aim + 130, 320), (aim - 130, 320)],
                          lighter(colour), opacity=0.3)
                  + line(f"M{x} 0V60", lighter(INK, 0.4), 6)
                  + circle(x, 72, 20, lighter(colour), stroke=lighter(INK, 0.4), stroke_width=7))
    return background(
        sky(lighter(PURPLE, 0.35), lighter(PINK, 0.55), height=320), lamps,
        twinkles((190, 250, 10), (300, 150, 9), (840, 170, 12), (1050, 130, 15), (950, 240, 8)),
        stage(316, lighter(PURPLE, 0.7)), ellipse(560, 490, 430, 148, lighter(PURPLE, 0.5)),
        loudspeaker(84), loudspeaker(WIDTH - 84))


def music_room():
    """Behind the menu: a staff of pale notes that winds across a meadow's sky."""
    staff = "".join(line(f"M170 {y}C330 {y + 60} 420 {y - 40} 580 {y}S860 {y + 50} 980 {y - 10}",
                         WHITE, 3, opacity=0.8) for y in range(36, 85, 12))
    notes = ""
    for i, y in enumerate((68, 74, 52, 48, 66, 80, 74, 60)):
        shape, degrees = (quaver_pair, -10) if i % 2 else (quaver, 10)
        notes += shape(240 + 96 * i, y, 1.05, lighter(RAINBOW[i], 0.2), degrees)
    beds = ((34, 616, PINK), (310, 630, WHITE), (570, 626, ORANGE), (830, 630, PINK),
            (1104, 614, PURPLE))
    return background(meadow(), cloud(40, 200, 0.6), cloud(1104, 330, 0.55), staff, notes,
                      flowers(*beds),
                      tufts((150, 620), (450, 612), (700, 618), (980, 622)))


def files():
    for name, scene in (("bg_2", garden), ("bg_3", theatre), ("bg_4", playroom),
                        ("bg_5", evening_town), ("bg_6", concert), ("zylophonebg", beach)):
        yield file_of(name), scene()
    yield "Level_Screen_level_screen_instrumentbg.png", music_room()
    # Its size is the frame in which the instruments are placed.
    yield file_of("phone"), blank(1010, 440)
