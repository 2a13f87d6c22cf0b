"""The pond, above and below the water."""

from kit.palette import BLUE, FAR_GRASS, GRASS, GREEN, SILVER, SKY_BLUE, WHITE, WOOD, lighter, mix
from kit.particles import Particles
from kit.pictures import HEIGHT, WIDTH, background, blank
from kit.scenery import bush, cloud, hill, sky, sun, tree
from kit.svg import blurred, clipped, ellipse, gradient, line, noto, path, place, polygon, rect
from kit.water import bulrush, seaweed, surface, waves

# The highest fish reach up to y 300.
WATERLINE = 272
SHALLOW, DEEP = lighter(SKY_BLUE, 0.35), mix(SKY_BLUE, BLUE, 0.25)
WEED = mix(GREEN, SKY_BLUE, 0.4)


def water():
    sunbeams = "".join(polygon([(x, WATERLINE + 8), (x + width, WATERLINE + 8),
                                (x + 2 * width - 110, HEIGHT), (x - 110, HEIGHT)], WHITE,
                               opacity=0.09)
                       for x, width in ((300, 46), (430, 24), (680, 60), (900, 34)))
    return (gradient(lambda fill: waves(WATERLINE, fill), SHALLOW, DEEP)
            + blurred(sunbeams, 5) + line(surface(WATERLINE), WHITE, 5, opacity=0.75))


def bed():
    pebbles = "".join(ellipse(x, y, size, size * 0.62, mix(SILVER, BLUE, 0.2))
                      + ellipse(x - size * 0.25, y - size * 0.2, size * 0.4, size * 0.2, SILVER)
                      for x, y, size in ((104, 622, 26), (142, 630, 15), (470, 626, 18),
                                         (712, 628, 22), (746, 633, 12), (1010, 620, 24)))
    weeds = "".join(seaweed(x, HEIGHT - 14, scale, WEED) for x, scale in
                    ((46, 1.3), (270, 0.7), (610, 0.6), (930, 0.8), (1090, 1.4)))
    return (weeds + hill(612, lighter(WOOD, 0.5), 9) + pebbles
            + noto("spiral-shell", 352, 618, 34, -30) + noto("crab", 850, 616, 42))


def reeds(x):
    stalks = "".join(bulrush(across, 0, height, lean=lean)
                     for across, height, lean in ((-8, 66, -8), (2, 84, 1), (10, 58, 11)))
    leaves = path("M-8 0Q-14-36-38-56Q-24-28-20 0ZM10 0Q18-34 42-50Q26-24 22 0Z", GREEN)
    return place(stalks + leaves, x, WATERLINE + 6)


def water_lily(x):
    return (ellipse(x, WATERLINE + 2, 44, 8, lighter(GREEN, 0.15))
            + noto("lotus", x, WATERLINE - 15, 46))


def pond():
    bank = (hill(214, FAR_GRASS, -22) + tree(410, 246, 0.62) + tree(486, 250, 0.45)
            + noto("house-with-garden", 712, 196, 76) + hill(246, GRASS, 9)
            + bush(560, 262, 0.6) + bush(820, 266, 0.7) + reeds(920) + reeds(1096))
    duck = clipped(noto("duck", 640, WATERLINE - 4, 64, flip=True),
                   rect(0, 0, WIDTH, WATERLINE + 9, WHITE))
    return background(sky(height=WATERLINE), sun(610, 72, 0.8), cloud(330, 70, 0.7),
                      cloud(800, 84, 0.6), bank, water(), bed(), water_lily(330), water_lily(1010),
                      duck, line(f"M612 {WATERLINE + 9}q14 5 28 0t28 0", WHITE, 3))


def files():
    yield "Hungry_Cat_Fish_BG.png", pond()
    # Its size is the frame in which the fish swim.
    yield "Alphabet_Chart_BG_6.png", blank(1200, 520)
    yield "Bubble_Fishing.plist", Particles(
        "bubble", count=5, duration=-1, lifespan=(4, 0.5), speed=(42, 10),
        angle=(90, 9), spread=(14, 6), size=(11, 4), finish_size=(22, 6), alpha=(0.9, 0.15))
