"""Fifteen things that belong in school, and fifteen that plainly do not."""

from kit.palette import GREEN, PINK, WHITE, WOOD, YELLOW, darker
from kit.svg import line, noto, path, rect, text
from kit.widgets import board

from .pools import pool
from .quiz import FACE

SIZE = 156


def blackboard():
    return (line("M34 90L24 122M94 90L104 122", darker(WOOD), 6) + rect(6, 12, 116, 82, WOOD, 6)
            + rect(13, 19, 102, 68, darker(GREEN, 0.5), 2) + text("ABC", 64, 39, 30, WHITE)
            + text("1 2 3", 64, 69, 24, YELLOW) + line("M92 85h12", PINK, 4))


def globe():
    return (noto("globe-showing-europe-africa", 60, 52, 92)
            + line("M82 6A51 51 0 0 1 38 98M62 104V116", darker(YELLOW, 0.15), 5)
            + path("M34 124Q36 112 62 112T90 124Z", darker(WOOD)))


SCHOOL_THINGS = (
    "backpack", "books", "pencil", "crayon", "straight-ruler", "triangular-ruler", "abacus",
    "notebook", globe, "pen", blackboard, "eraser", "open-book", "artist-palette", "paintbrush",
)
OTHER_THINGS = (
    "bathtub", "bed", "cooking", "teapot", "tractor", "crocodile", "octopus", "cactus",
    "couch-and-lamp", "sailboat", "anchor", "cow", "helicopter", "tent", "crown",
)


def files():
    yield from pool("ga_obj_{}.png", SCHOOL_THINGS + OTHER_THINGS, SIZE)
    yield "ga_frame.png", board(860, 640, FACE, rim=14)
