"""The menu's icons, each showing the very instrument that it opens."""

from kit.palette import BLUE, GRASS, GREEN, ORANGE, PINK, PURPLE, RED, SKY_BLUE, TEAL, WHITE, YELLOW
from kit.svg import noto, path, place, rect
from kit.things import mallet, quaver, quaver_pair
from kit.widgets import button, menu_card

from . import drums, keyboards, strings, winds

WIDTH, HEIGHT = 240, 220
MORE_GAMES = "".join(rect(x, y, 15, 15, WHITE, 4) for x in (-17, 2) for y in (-17, 2))


def shown(drawing, scale, x=120, y=107, degrees=0):
    centred = place(drawing.body(), -drawing.width / 2, -drawing.height / 2)
    return place(centred, x, y, scale, degrees)


def piano():
    return (shown(keyboards.piano(), 0.21, 121, 132) + quaver(70, 52, 0.9, PINK, -10)
            + quaver_pair(122, 48, 0.9, BLUE) + quaver(174, 52, 0.9, ORANGE, 10))


def xylophone():
    mallets = mallet((58, 34), (112, 70), 11, BLUE) + mallet((208, 34), (160, 70), 11, PINK)
    return shown(keyboards.xylophone(), 0.2, y=138) + mallets


def guitar():
    return shown(strings.guitar(), 0.3, 118, 104, -22) + quaver_pair(60, 52, 0.9, PURPLE, -10)


def drum_kit():
    """The whole kit, both cymbals too, with a beat above it."""
    return (shown(drums.drum_kit(), 0.29, 129, 128) + quaver(64, 48, 0.85, RED, -10)
            + quaver_pair(120, 44, 0.85, ORANGE) + quaver(176, 48, 0.85, BLUE, 10))


def saxophone():
    return shown(winds.saxophone(), 0.32, 108, 108, 28) + quaver(150, 44, 0.8, BLUE, -10)


def lyre():
    return shown(strings.lyre(), 0.33, 119, 108)


def trumpet():
    return shown(winds.trumpet(), 0.24, 116, 114, -24) + quaver_pair(58, 52, 0.9, TEAL, -10)


def rhymes():
    return (path("M0 150Q120 120 240 150V220H0Z", GRASS) + noto("cow", 96, 128, 138, flip=True)
            + noto("glowing-star", 52, 46, 50) + quaver_pair(158, 48, 0.9, PURPLE, -8)
            + quaver(198, 82, 0.9, RED, 10) + noto("baby-chick", 192, 164, 52))


ICONS = ((RED, piano), (TEAL, xylophone), (YELLOW, guitar), (PINK, drum_kit), (PURPLE, saxophone),
         (GREEN, lyre), (BLUE, trumpet), (SKY_BLUE, rhymes))


def files():
    for number, (colour, glimpse) in enumerate(ICONS, 1):
        yield f"Level_Screen_icon{number}.png", menu_card(WIDTH, HEIGHT, colour, glimpse())
    yield "Level_Screen_more_button_2.png", button(MORE_GAMES, TEAL)
