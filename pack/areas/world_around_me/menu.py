"""The menu's eight cards, each a glimpse of its game."""

from kit.palette import BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SLATE, TEAL, WHITE, YELLOW
from kit.svg import line, noto, place, silhouette
from kit.widgets import ARROW_RIGHT, menu_card

from .children import body_builder_child
from .families import elephant_calf
from .personal_care import comb, teeth
from .seasons import rain
from .wild_animals import lion

WIDTH, HEIGHT = 230, 200


def half_built_body():
    child = body_builder_child()
    return (place(silhouette(child.body(), SLATE) + child.body("face"), 24, 14, 0.29)
            + place(ARROW_RIGHT.replace(WHITE, ORANGE), 115, 78, 0.7)
            + place(child.body(), 122, 14, 0.29))


def personal_care():
    return (noto(teeth, 76, 62, 92) + noto("toothbrush", 162, 66, 90) + noto("soap", 72, 140, 76)
            + noto(comb, 158, 142, 80))


def helpers():
    return (noto("woman-firefighter-medium-skin-tone", 72, 128, 118)
            + noto("man-police-officer-dark-skin-tone", 160, 128, 118)
            + noto("fire-engine", 72, 42, 56) + noto("police-car", 160, 40, 60))


def seasons():
    return (noto("sun", 56, 52, 68) + noto(rain, 116, 54, 66) + noto("snowflake", 176, 52, 58)
            + noto("soft-ice-cream", 52, 134, 76) + noto("umbrella", 115, 134, 76)
            + noto("scarf", 180, 134, 70))


def mother_and_baby():
    return (noto("elephant", 84, 104, 136, flip=True) + noto(elephant_calf, 178, 134, 70)
            + noto("red-heart", 176, 58, 42))


def danger():
    return noto("warning", 115, 62, 88) + noto("fire", 62, 134, 80) + noto("scissors", 168, 136, 76)


def school():
    return noto("backpack", 80, 98, 124) + noto("pencil", 172, 58, 68) + noto("books", 172, 136, 74)


def animal_and_shadow():
    return (silhouette(noto(lion, 164, 130, 92, flip=True), opacity=0.85)
            + noto(lion, 74, 72, 108, flip=True)
            + line("M142 42Q172 42 176 72", INK, 4, stroke_dasharray="1 9"))


CARDS = {
    "body_part": (ORANGE, half_built_body), "personal_care": (TEAL, personal_care),
    "helper": (BLUE, helpers), "monsoon": (PURPLE, seasons),
    "animal_child": (PINK, mother_and_baby), "danger": (RED, danger),
    "school obj": (YELLOW, school), "wild_animal": (GREEN, animal_and_shadow),
}


def files():
    for name, (colour, glimpse) in CARDS.items():
        yield f"Level_{name}.png", menu_card(WIDTH, HEIGHT, colour, glimpse())
