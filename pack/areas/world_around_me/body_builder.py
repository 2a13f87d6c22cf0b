"""The child of the body builder: whole, as a silhouette, and cut into seven pieces with icons."""

from typing import NamedTuple

from kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, TEAL, YELLOW
from kit.particles import golden_stars
from kit.pictures import Picture
from kit.svg import place
from kit.widgets import card

from .children import body_builder_child

ICON_SIZE = 164


class Piece(NamedTuple):
    picture: str
    at: tuple  # where the scene puts it on the silhouette
    icon: str
    icon_colour: str
    centre: tuple  # of what is drawn, and how large the icon shows it
    zoom: float


PIECES = {
    "face": Piece("face", (152, 467), "face_icon", ORANGE, (146, 112), 0.6),
    "chest": Piece("chest", (150, 309), "chast_icon", TEAL, (146, 262), 0.85),
    "waist": Piece("pet", (146, 225), "pet_icon", YELLOW, (146, 360), 0.9),
    "left hand": Piece("hand2", (46, 265), "hand_icon1", PURPLE, (64, 296), 0.65),
    "right hand": Piece("hand1", (244, 255), "hand_icon2", BLUE, (228, 296), 0.65),
    "left leg": Piece("lag1", (108, 109), "lag_icon1", PINK, (104, 465), 0.62),
    "right leg": Piece("lag2", (178, 109), "lag_icon2", GREEN, (188, 465), 0.62),
}


def icon(body, piece):
    x, y = piece.centre
    shown = place(place(body, -x, -y), ICON_SIZE / 2, ICON_SIZE / 2 - 3, piece.zoom)
    return Picture(ICON_SIZE, ICON_SIZE, card(ICON_SIZE, ICON_SIZE, piece.icon_colour) + shown)


def stars(count, **motion):
    """Gone within the second for which the scene keeps a burst."""
    return golden_stars(count=count, duration=0.15, lifespan=(0.7, 0.1), alpha=(1, 0.6), **motion)


def files():
    child = body_builder_child()
    yield "body_png.png", child.whole()
    yield "body_shadow_png.png", Picture(child.width, child.height, child.silhouette())
    for name, piece in PIECES.items():
        yield piece.picture + ".png", child.cut(name, at=piece.at)
        yield piece.icon + ".png", icon(child.body(name), piece)

    yield "explosion_0.plist", stars(30, speed=(210, 80), size=(34, 10), finish_size=(14, 4))
    yield "bg.plist", stars(110, speed=(430, 220), size=(48, 16), finish_size=(26, 8),
                            spread=(90, 160))
