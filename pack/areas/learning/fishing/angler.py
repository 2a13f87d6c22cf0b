"""The angler in her boat, and her hook."""

from kit.palette import BROWN, CREAM, INK, RED, SILVER, SKINS, TEAL, WHITE, WOOD, YELLOW, darker
from kit.pictures import Picture
from kit.svg import blurred, circle, line, marked, noto, path, place, rect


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
    return (marked(path(hull, RED), planks) + line("M-132-2Q10 14 148-8", WOOD, 10)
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


def files():
    yield "Hungry_Cat_rod_1.png", angler_in_boat()
    yield "Hungry_Cat_Hook.png", hook("M32 12V55a12.5 12.5 0 0 1-25 0V44l6 7")
    yield "Hungry_Cat_HookHalf.png", hook("M32 12V34")
