"""The parachute game's sky, its parachute, and the eight animals that ride it."""

from kit.animals import dog, pig
from kit.palette import (BLUE, CREAM, FAR_GRASS, GRASS, GREEN, INK, ORANGE, PINK, PURPLE, SKY_BLUE,
                         WHITE, YELLOW, darker, lighter, mix)
from kit.pictures import Picture, background
from kit.scenery import bush, cloud, flowers, hill, rainbow, sky, tree, tufts
from kit.speech import voice
from kit.svg import circle, ellipse, line, noto, outlined, place, rect, silhouette
from kit.things import canopy
from kit.widgets import card

# No two have a like outline. The first four borrow their voices from the animal partners.
ANIMALS = ("cat", "cow", pig, dog, "giraffe", "rabbit", "duck", "butterfly")
VOICES = {3: "Giraffe.", 4: "Rabbit.", 12: "Duck.", 10: "Butterfly."}

SEAT = (164, 160)
RIDER_SIZE = 116
BIG_SIZE = 200
# Small enough to be out of sight where they turn back.
CLOUD_SCALES = (1.5, 1.15, 1.3, 0.9)


def rider(animal):
    return noto(animal, SEAT[0] / 2, SEAT[1] / 2 - 3, RIDER_SIZE)


def parachute():
    """The seat's centre is where the game puts the outline, 83 above the bottom edge."""
    cords = "".join(f"M{6 + 41.6 * i:g} 92L{50 + 24 * i} 144" for i in range(6))
    return Picture(220, 300, line(cords, darker(SKY_BLUE, 0.6), 2.2) + canopy()
                   + place(card(*SEAT, ORANGE, CREAM), 110 - SEAT[0] / 2, 217 - SEAT[1] / 2))


def drifting_cloud(scale, flip):
    width, height = round(180 * scale), round(110 * scale)
    puffs = cloud(0, 0, fill=lighter(SKY_BLUE, 0.8), opacity=1)
    lit = cloud(0, -4, 0.97, opacity=1)
    return Picture(width, height, place(puffs + lit, width / 2, height * 0.62, scale, flip=flip))


def landing_field():
    beds = ((50, 616, PINK), (196, 596, WHITE), (318, 624, ORANGE), (800, 612, PURPLE),
            (918, 628, WHITE), (1080, 618, PINK))
    clearing = (ellipse(568, 530, 190, 52, lighter(GRASS, 0.35))
                + ellipse(568, 530, 150, 38, lighter(GRASS, 0.6)))
    return background(
        sky(lighter(mix(SKY_BLUE, BLUE, 0.15), 0.3)), rainbow(568, 560, 330),
        hill(420, mix(FAR_GRASS, SKY_BLUE, 0.22), 26), hill(440, FAR_GRASS, -22),
        noto("house-with-garden", 890, 410, 70), tree(812, 440, 0.36),
        tree(236, 480, 0.6), tree(166, 476, 0.44), hill(474, GRASS, 8), bush(330, 486, 0.6),
        bush(940, 500, 0.55), clearing, flowers(*beds),
        tufts((130, 620), (270, 560), (430, 616), (690, 622), (850, 556)))


def panel(width, colour, sign=""):
    """Dark enough for the white figures that the game writes on it."""
    return Picture(width, 62, rect(1, 1, width - 2, 60, WHITE, 22)
                   + rect(5, 5, width - 10, 52, darker(colour, 0.15), 18) + sign)


def files():
    yield "ParashootBg.png", landing_field()
    yield "New_perachut.png", parachute()
    for number, scale in enumerate(CLOUD_SCALES, 1):
        yield f"Prsht_cloud_{number}.png", drifting_cloud(scale, flip=number % 2 == 0)
    yield "Timer.png", panel(150, BLUE, circle(30, 31, 17, YELLOW) + circle(30, 31, 13, WHITE)
                             + line("M30 22V31L36 35", INK, 3))
    yield "Target.png", panel(130, PURPLE)

    for number, animal in enumerate(ANIMALS, 1):
        big = outlined(noto(animal, BIG_SIZE / 2, BIG_SIZE / 2, BIG_SIZE - 14), 4)
        yield f"Prsht_Big_obj_{number}.png", Picture(BIG_SIZE, BIG_SIZE, big)
        yield f"Prsht_shape_{number}.png", Picture(*SEAT, silhouette(rider(animal)))
        # On a seat of its own, which hides the outline and shows that this one is done.
        yield f"Prsht_obj_{number}.png", Picture(*SEAT, card(*SEAT, GREEN) + rider(animal))
    for number, name in VOICES.items():
        yield f"Wild_Animal_Sound_{number}.mp3", voice(name)
