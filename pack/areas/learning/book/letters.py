"""The alphabet book's letters, arrow and voice."""

from kit.palette import BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, darker, lighter
from kit.pictures import Picture
from kit.speech import CLEARER, LETTER_NAMES, PACE, letter_name, voice
from kit.svg import group, line, path, place, text

COLOURS = (RED, BLUE, ORANGE, PURPLE, GREEN, PINK, TEAL)
WORDS = ("Apple", "Ball", "Cat", "Dog", "Elephant", "Fish", "Goat", "Helicopter", "Ice cream",
         "Jet", "Kite", "Lion", "Monkey", "Nose", "Orange", "Pencil", "Queen", "Rabbit", "Sun",
         "Truck", "Umbrella", "Van", "Watermelon", "{eh1 k s} ray", "Yo-yo", "Zebra")
WAV_PAGES = "ABDEHMOTWZ"
WORD_PACE = 0.75
# At that pace a speech recogniser hears "ball" as "twelve".
WORD_PACES = {"Ball": PACE}

# "For" follows half a second after the letter. These paces let each name just fit.
LETTER_PACES = {"BDEFMP": 0.5, "ACGILNORSTUVXZ": 0.7, "HKQ": 0.8, "JY": 0.88, "W": 1.2}


def letter(sign, colour):
    size = 200
    # A tail needs room below the line, and a short letter would look sunk without it.
    y = 70 if sign in "gpqy" else 92 if sign == "j" else 96 if sign in "acemnorsuvwxz" else 113
    shadow = darker(colour, 0.35)
    return Picture(230, 230, text(sign, 115, y + 6, size, shadow, shadow, 9)
                   + text(sign, 115, y, size, colour, WHITE, 9))


def arrow():
    """It points right. The scene keeps the whole picture in the window, so the tip is never cut."""
    shape = "M20 52H48V26Q84 46 100 80Q84 114 48 134V108H20Z"

    def layer(colour, rim, y=0):
        return place(path(shape, colour, stroke=colour, stroke_width=rim), 0, y)

    return Picture(124, 160, group(layer(INK, 18, 3), opacity=0.22) + layer(WHITE, 18)
                   + layer(darker(GREEN, 0.12), 10)
                   + line("M54 35Q66 42 75 50", lighter(GREEN), 3.5))


def files():
    yield "BT.png", arrow()
    # "For", said as the number is, which is heard as itself.
    yield "Four.mp3", voice(CLEARER["4"])
    for page, (capital, word) in enumerate(zip(LETTER_NAMES, WORDS), 1):
        colour = COLOURS[(page - 1) % len(COLOURS)]
        yield f"capital _{capital}.png", letter(capital, colour)
        yield f"small_{capital}.png", letter(capital.lower(), colour)
        pace = next(pace for letters, pace in LETTER_PACES.items() if capital in letters)
        yield f"{capital.lower()}.mp3", letter_name(capital, pace)
        ending = "wav" if capital in WAV_PAGES else "mp3"
        yield f"Alphabet_name_{page}_Name.{ending}", voice(word + ".",
                                                           WORD_PACES.get(word, WORD_PACE))
