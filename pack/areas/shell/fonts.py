"""The five fonts. Andika is made for early readers, but its lines are too tall for the lyrics."""

from kit.recipe import Installed
from kit.sources import ANDIKA, LIBERATION_SANS

FONTS = "/usr/share/fonts"


def files():
    yield "Arial Bold.ttf", Installed(FONTS, "LiberationSans-Bold.ttf", LIBERATION_SANS)
    for name in ("Arial-RoundedExtraBold.ttf", "ArialRoundedMTStd-ExtraBold.otf", "20THBOLD_0.TTF",
                 "ARLRDBD_0.TTF"):
        yield name, Installed(FONTS, "Andika-Bold.ttf", ANDIKA)
