"""The pond of the fishing game, the angler in her boat, the hook, and the game's sounds."""

from kit.palette import (BLUE, BROWN, CREAM, FAR_GRASS, GRASS, GREEN, INK, RED, SILVER,
                         SKINS, SKY_BLUE, TEAL, WHITE, WOOD, YELLOW, darker, lighter, mix)
from kit.particles import Particles
from kit.pictures import Picture, background
from kit.scenery import HEIGHT, WIDTH, bush, cloud, hill, sky, sun, tree
from kit.sounds import Mix, Synth, effect
from kit.speech import Speech, voice
from kit.svg import (blurred, circle, clipped, ellipse, gradient, line, noto, path, place, polygon,
                     rect)

# The highest fish reach up to y 300.
SURFACE = 272
SHALLOW, DEEP = lighter(SKY_BLUE, 0.35), mix(SKY_BLUE, BLUE, 0.25)
SAND = lighter(WOOD, 0.5)
WEED = mix(GREEN, SKY_BLUE, 0.4)


def water():
    waves = f"M0 {SURFACE}q18-8 35.5 0" + "t35.5 0" * 31
    sunbeams = "".join(polygon([(x, SURFACE + 8), (x + width, SURFACE + 8),
                                (x + 2 * width - 110, HEIGHT), (x - 110, HEIGHT)], WHITE,
                               opacity=0.09)
                       for x, width in ((300, 46), (430, 24), (680, 60), (900, 34)))
    return (gradient(lambda fill: path(f"{waves}V{HEIGHT}H0Z", fill), SHALLOW, DEEP)
            + blurred(sunbeams, 5) + line(waves, WHITE, 5, opacity=0.75))


def weed(x, scale):
    blade = path("M-5 0C-24-36 10-56-6-92C-12-108-4-122 2-130C0-112 16-100 12-78C6-50 2-34 7 0Z",
                 WEED)
    return place(place(blade, -12, 0, 0.7, -16, flip=True) + blade + place(blade, 12, 0, 0.8, 17),
                 x, HEIGHT - 14, scale)


def bed():
    pebbles = "".join(ellipse(x, y, size, size * 0.62, mix(SILVER, BLUE, 0.2))
                      + ellipse(x - size * 0.25, y - size * 0.2, size * 0.4, size * 0.2, SILVER)
                      for x, y, size in ((104, 622, 26), (142, 630, 15), (470, 626, 18),
                                         (712, 628, 22), (746, 633, 12), (1010, 620, 24)))
    weeds = "".join(weed(*plant) for plant in ((46, 1.3), (270, 0.7), (610, 0.6), (930, 0.8),
                                               (1090, 1.4)))
    return (weeds + hill(612, SAND, 9) + pebbles + noto("spiral-shell", 352, 618, 34, -30)
            + noto("crab", 850, 616, 42))


def reeds(x):
    def reed(offset, height, lean):
        return place(line(f"M0 0V{-height - 14}", GREEN, 3.5)
                     + rect(-5.5, -height, 11, 30, lighter(BROWN, 0.15), 5.5),
                     x + offset, SURFACE + 6, degrees=lean)

    leaves = path("M-8 0Q-14-36-38-56Q-24-28-20 0ZM10 0Q18-34 42-50Q26-24 22 0Z", GREEN)
    return reed(-8, 66, -8) + reed(2, 84, 1) + reed(10, 58, 11) + place(leaves, x, SURFACE + 6)


def water_lily(x):
    return (ellipse(x, SURFACE + 2, 44, 8, lighter(GREEN, 0.15))
            + noto("lotus", x, SURFACE - 15, 46))


def pond():
    shore = (hill(214, FAR_GRASS, -22) + tree(410, 246, 0.62) + tree(486, 250, 0.45)
             + noto("house-with-garden", 712, 196, 76) + hill(246, GRASS, 9)
             + bush(560, 262, 0.6) + bush(820, 266, 0.7) + reeds(920) + reeds(1096))
    duck = clipped(noto("duck", 640, SURFACE - 4, 64, flip=True),
                   rect(0, 0, WIDTH, SURFACE + 9, WHITE))
    return background(sky(height=SURFACE), sun(610, 72, 0.8), cloud(330, 70, 0.7),
                      cloud(800, 84, 0.6), shore, water(), bed(), water_lily(330), water_lily(1010),
                      duck, line(f"M612 {SURFACE + 9}q14 5 28 0t28 0", WHITE, 3))


def rod():
    """Around the point where the game puts the picture; the line starts at (200, -135)."""
    pole = line("M52-8Q112-112 200-135", darker(BROWN, 0.3), 5) + line("M46 3L74-42", RED, 9)
    rings = "".join(circle(x, y, 3.6, "none", stroke=INK, stroke_width=1.8)
                    for x, y in ((112, -76), (156, -111), (200, -134)))
    reel = circle(84, -36, 10, SILVER, stroke=INK, stroke_width=2) + circle(84, -36, 3, INK)
    return line("M84-36L112-76 156-111 200-135", WHITE, 2) + pole + rings + reel


def angler():
    coat = darker(YELLOW, 0.12)
    hat = (path("M-26-20Q-24-46 0-46T26-20Z", YELLOW) + rect(-26, -27, 52, 7, RED)
           + path("M-40-12Q-28-24 0-23T40-12Q0-20-40-12Z", coat, stroke=coat, stroke_width=4))
    return (path("M0 20Q-4-44 30-44T58 20Z", YELLOW)
            + place(noto("girl-medium-skin-tone", 0, 0, 70) + place(hat, 0, -3), 30, -68, degrees=6)
            + line("M44-28L68-30", coat, 13) + rod() + circle(68, -32, 7, SKINS[2])
            + line("M18-26Q28-6 52-12", coat, 13) + circle(56, -14, 7, SKINS[2]))


def boat():
    hull = "M-130-2Q10 14 146-8Q132 52 80 54H-90Q-124 48-130-2Z"
    planks = line("M-140 22Q10 38 150 18", WHITE, 7) + rect(-140, 43, 290, 20, darker(RED))
    return (path(hull, RED) + clipped(planks, path(hull, WHITE))
            + line("M-132-2Q10 14 148-8", WOOD, 10)
            + circle(86, 22, 13, "none", stroke=CREAM, stroke_width=8)
            + circle(86, 22, 13, "none", stroke=TEAL, stroke_width=8, stroke_dasharray="10.2",
                     stroke_linecap="butt"))


def angler_in_boat():
    """The game shows it at two fifths of its size, where sharp edges would turn ragged."""
    width, height = 1040, 720
    return Picture(width, height,
                   blurred(place(angler() + boat(), width / 2, height / 2, 2.5), 0.7))


def hook(shank):
    """The line ends in its eye, at (32, 6)."""
    wire = shank + "M32 2.5a4.5 4.5 0 1 0 .01 0"
    return Picture(44, 72, line(wire, INK, 5) + line(wire, SILVER, 2)
                   + circle(32, 22, 8, WHITE, stroke=INK, stroke_width=1.5)
                   + path("M24.7 22a7.3 7.3 0 0 1 14.6 0Z", RED))


def bubble():
    return Picture(32, 32, circle(16, 16, 13, WHITE, fill_opacity=0.2, stroke=WHITE, stroke_width=2)
                   + line("M9 14Q10 10 14 9", WHITE, 2.5))


def reel_clicks():
    click = Synth("0.025 square 1500:900 gain -6 lowpass 3200 fade h 0.001 0.025 0.022")
    return Mix(*((0.055 * i, click, -0.6 * i) for i in range(9)))


def splash():
    spray = Synth("0.45 pinknoise highpass 900 fade q 0.02 0.45 0.42")
    drops = ((0.09 * i, Synth(f"0.08 sine {pitch}/{pitch * 2} fade h 0.004 0.08 0.06"), -3 * i)
             for i, pitch in enumerate((300, 520, 430, 680)))
    return Mix((0, spray, -5), *drops)


def munch():
    bite = Mix((0, Synth("0.11 triangle 380/170 fade h 0.006 0.11 0.06")),
               (0, Synth("0.06 pinknoise bandpass 1800 1200 fade h 0.002 0.06 0.05"), -5))
    return Mix((0, bite), (0.15, bite.through("pitch -200")))


def files():
    yield "Hungry_Cat_Fish_BG.png", pond()
    # Never seen: its size is the frame in which the fish swim.
    yield "Alphabet_Chart_BG_6.png", Picture(1200, 520, "")
    yield "Hungry_Cat_rod_1.png", angler_in_boat()
    yield "Hungry_Cat_Hook.png", hook("M32 12V55a12.5 12.5 0 0 1-25 0V44l6 7")
    yield "Hungry_Cat_HookHalf.png", hook("M32 12V34")
    yield "particle_pond_bubble.png", bubble()
    yield "Bubble_Fishing.plist", Particles(
        "particle_pond_bubble.png", count=5, duration=-1, lifespan=(4, 0.5), speed=(42, 10),
        angle=(90, 9), spread=(14, 6), size=(11, 4), finish_size=(22, 6), alpha=(0.9, 0.15))

    yield "Rod_Moving.mp3", effect(reel_clicks())
    yield "Fish_Catch.mp3", effect(splash())
    # The question follows the munch by 0.3 s, and the number follows the question by 0.7 s.
    yield "Cat_Eat_Sound.mp3", effect(munch(), longest=0.3)
    yield "CatchtheNumber.mp3", voice(Speech("Catch number", 1.32))
