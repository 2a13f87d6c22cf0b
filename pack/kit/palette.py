"""The game's colours. Bright ones are for what can be touched, pale ones for what lies behind."""

RED = "#F0524A"
ORANGE = "#FF9A2E"
YELLOW = "#FFD23F"
LIME = "#A5D63F"
GREEN = "#4CB852"
TEAL = "#25BFAE"
SKY_BLUE = "#4FC3F7"
BLUE = "#3D86E8"
PURPLE = "#9B62D9"
PINK = "#F777B0"
BROWN = "#96623C"
RAINBOW = (RED, ORANGE, YELLOW, GREEN, SKY_BLUE, BLUE, PURPLE, PINK)

WHITE = "#FFFFFF"
CREAM = "#FFF8E7"
SILVER = "#CFD8DF"
GREY = "#8A97A3"
INK = "#37324D"
WOOD = "#DDA465"
GOLD, DARK_GOLD, PALE_GOLD = "#FFC531", "#D98E1B", "#FFEDA8"
# The shape of something that is still to be put together.
SLATE = "#4E6090"

SKY = "#A8DFFA"
HORIZON = "#E9F8FF"
FAR_GRASS = "#C4E9A6"
GRASS = "#A3DC82"
SAND = "#F7DFA0"
NIGHT = "#27306B"

# From light to dark, as the picture set has them.
SKINS = ("#F9DDBD", "#E0BB95", "#BA8D68", "#A56941", "#70534A")


def mix(colour, other, share):
    def channel(at):
        return round(int(colour[at:at + 2], 16) * (1 - share) + int(other[at:at + 2], 16) * share)

    return "#" + "".join(f"{channel(at):02X}" for at in (1, 3, 5))


def lighter(colour, share=0.4):
    return mix(colour, WHITE, share)


def darker(colour, share=0.22):
    return mix(colour, "#2A1A3A", share)
