"""The nine categories: each item's picture for the display, its key, and what is heard."""

from kit.palette import (BLUE, GREEN, LIME, ORANGE, PINK, PURPLE, RED, SKY_BLUE, TEAL, WHITE,
                         YELLOW, lighter)
from kit.pictures import Picture
from kit.sounds import call, effect
from kit.speech import PACE, number_name, voice
from kit.svg import noto, place
from kit.widgets import card

from . import birds, instruments, noises, signs, things

LONGEST_NOISE = noises.LONGEST
# Hard to catch at the usual pace.
SLOWER_NAMES = {"Boat": 0.7, "Owl": 0.7, "Car": 0.75}


def stock(name, y=100):
    """A picture of the set."""
    return noto(name, 100, y, 200)


# The picture's file, the key's, the spoken name's, the name, and the drawing.
FRUITS = (
    ("apple", "apple", "Latest_apple.wav", "Apple", stock("red-apple")),
    ("banana", "banana", "Latest_banana.wav", "Banana", stock("banana")),
    ("grapes", "grapes", "Latest_grapes.wav", "Grapes", stock("grapes")),
    ("kiwi", "kiwi", "Latest_kiwi.wav", "Kiwi", stock("kiwi-fruit")),
    ("orange_ft", "orange_ft", "Latest_orange.wav", "Orange", stock("tangerine")),
    ("pineaple", "pineapple", "Latest_pineple.wav", "Pineapple", stock("pineapple")),
    ("promograte", "promograte", "Latest_Promogate.wav", "{p aa1 m ax0 g r ae1 n ax0 t}",
     things.pomegranate()),
    ("strawberry", "strawberry", "Latest_Strawberry.wav", "Strawberry", stock("strawberry")),
    ("watermelon", "watermelon", "Latest_watermelon.wav", "Watermelon", stock("watermelon")),
)
ANIMALS = (
    ("Camel", "camel", "Latest_Voice_camel.mp3", "Camel", stock("camel")),
    ("Latest_Cat", "cat", "Latest_Voice_cat.mp3", "Cat", stock("cat")),
    ("Cow", "cow", "Latest_Voice_cow.mp3", "Cow", stock("cow")),
    ("Dog", "dog", "Latest_Voice_dog.mp3", "Dog", stock("dog")),
    ("Elephant", "elephant", "Latest_Voice_elephant.mp3", "Elephant", stock("elephant")),
    ("Horse", "horse", "Latest_Voice_horse.mp3", "Horse", stock("horse")),
    ("Lion", "lion", "Latest_Voice_lion.mp3", "Lion", stock("lion")),
    ("Latest_Monkey", "monkey", "Latest_Voice_monkey.mp3", "Monkey", stock("monkey")),
    ("Latest_Zibra", "zibra", "Latest_Voice_zebra.mp3", "Zebra", stock("zebra")),
)
INSTRUMENTS = (
    ("bell", "bell", "Latest_Voice_Music_1.wav", "Bell", stock("bell")),
    ("drum", "drum", "Latest_Voice_Music_2.mp3", "Drum", stock("drum")),
    ("guitar", "guitar", "Latest_Voice_Music_3.mp3", "Guitar", stock("guitar")),
    ("harmonium", "harmonium", "Latest_Voice_Music_4.mp3", "Harmonium", instruments.harmonium()),
    ("organ", "organ", "Latest_Voice_Music_5.mp3", "Organ", instruments.organ()),
    ("piano", "piano", "Latest_Voice_Music_6.mp3", "Piano", instruments.piano()),
    ("tuba", "tuba", "Latest_Voice_Music_7.mp3", "Tuba", instruments.tuba()),
    ("violin", "violin", "Latest_Voice_Music_8.wav", "Violin", stock("violin")),
    ("xylophone", "xylophone", "Latest_Voice_Music_9.mp3", "Xylophone", instruments.xylophone()),
)
SHAPES = (
    ("Circle", "circle", "Latest_circle.wav", "Circle", signs.shape("Circle", RED)),
    ("Diamond", "Diamond", "Latest_diamond.wav", "Diamond", signs.shape("Diamond", PURPLE)),
    ("Heart", "heart", "Latest_heart.wav", "Heart", signs.shape("Heart", PINK)),
    ("Oval", "ovel", "Latest_oval.wav", "Oval", signs.shape("Oval", TEAL)),
    ("Pentagon", "pectagon", "Pentagon.mp3", "Pentagon", signs.shape("Pentagon", ORANGE)),
    ("Rectangle", "ractangle", "Latest_rectangle.wav", "Rectangle", signs.shape("Rectangle", LIME)),
    ("Square", "Squar", "Latest_square.wav", "Square", signs.shape("Square", BLUE)),
    ("Star", "star", "Latest_star.wav", "Star", signs.shape("Star", YELLOW)),
    ("Trigle", "trigle", "Latest_triangle.wav", "Triangle", signs.shape("Triangle", GREEN)),
)
VEGETABLES = (
    ("Broccoli", "broccoli", "Latest_Broccoli.wav", "Broccoli", stock("broccoli")),
    ("Capsicum", "capsicum", "Latest_Capsicum.wav", "Capsicum", stock("bell-pepper")),
    ("Carrot", "carrot", "Latest_Carrot.wav", "Carrot", stock("carrot")),
    ("Eggplant", "eggplant", "Latest_Eggplant.wav", "Eggplant", stock("eggplant")),
    ("Lomen", "lemon", "Latest_Lomen.wav", "Lemon", stock("lemon")),
    ("Onion", "onion", "Latest_onion.wav", "Onion", stock("onion")),
    ("Potato", "potato", "Latest_Potato.wav", "Potato", stock("potato")),
    ("Tomato", "tomato", "Cetegory10_1.mp3", "Tomato", stock("tomato")),
    ("whiteRadish", "whiteradish", "Latest_White_Radish.wav", "White radish",
     things.white_radish()),
)
# Purer than the palette's, since here the colour itself is the lesson.
PAINTS = {"black": "#222226", "blue": "#2468E8", "brown": "#8A5530", "green": "#2DAE42",
          "orange": "#FF8A14", "purple": "#8B3FD1", "red": "#E8232A", "white": WHITE,
          "yellow": "#FFE01F"}
COLOURS = tuple((name, name, f"Latest_{name}.wav", name.title(), signs.paint(colour))
                for name, colour in PAINTS.items())
BIRDS = (
    ("Bird_1", "Bird_11", "Latest_Voice_Sparrow.mp3", "Sparrow", birds.sparrow()),
    ("Bird_2", "Bird_22", "Latest_Voice_Kingfisher.mp3", "Kingfisher", birds.kingfisher()),
    ("Bird_3", "Bird_33", "Latest_Voice_Finch.mp3", "Finch", birds.finch()),
    ("Bird_4", "Bird_44", "Latest_Voice_Peacock.mp3", "Peacock", stock("peacock")),
    ("Bird_5", "Bird_55", "Latest_Voice_Pigeon.mp3", "Pigeon", birds.pigeon()),
    ("Bird_6", "Bird_66", "Latest_Voice_Heron.mp3", "Heron", birds.heron()),
    ("Bird_7", "Bird_77", "Latest_Voice_Rooster.mp3", "Rooster", stock("rooster")),
    ("Bird_8", "Bird_88", "Latest_Voice_Parots.mp3", "Parrot", stock("parrot")),
    ("Bird_9", "Bird_99", "Latest_Voice_Owl.mp3", "Owl", stock("owl")),
)
TOYS = (
    ("Toy_1", "Toy_11", "Latest_Voice_Toy_1.wav", "Rocket", stock("rocket")),
    ("Toy_2", "Toy_22", "Latest_Voice_Toy_2.wav", "Submarine", things.submarine()),
    ("Toy_3", "Toy_33", "car.mp3", "Car", stock("automobile", y=64)),
    ("Toy_4", "Toy_44", "Latest_Voice_Toy_4.mp3", "Spaceship", stock("flying-saucer")),
    ("Toy_5", "Toy_55", "Latest_Voice_Toy_5.wav", "Helicopter", stock("helicopter", y=70)),
    ("Toy_6", "Toy_66", "Latest_Voice_Toy_6.mp3", "Ball", stock("soccer-ball")),
    ("Toy_7", "Toy_77", "Latest_Voice_Toy_7.mp3", "Truck", stock("delivery-truck", y=84)),
    ("Toy_8", "Toy_88", "Latest_Voice_Toy_8.mp3", "Boat", stock("sailboat")),
    ("Toy_9", "Toy_99", "Latest_Voice_Toy_9.mp3", "Airplane", stock("small-airplane")),
)

# White's key is also the menu's key for all the colours, so it shows them all.
KEY_DRAWINGS = {"white": signs.all_colours()}
# With the colour of their keys.
CATEGORIES = ((FRUITS, PINK), (ANIMALS, ORANGE), (INSTRUMENTS, BLUE), (SHAPES, PURPLE),
              (VEGETABLES, GREEN), (COLOURS, TEAL), (BIRDS, LIME), (TOYS, SKY_BLUE))
NUMBER_KEYS = RED
# These pop up at about three quarters of their size, so they are drawn larger.
SHOWN_SMALL = {"Latest_Cat", "Dog", "Elephant", "Horse", "Lion", "Latest_Monkey", "Latest_Zibra"}


def on_display(drawing, size=220):
    return Picture(size, size, place(drawing, 6, 6, (size - 12) / 200))


def on_key(drawing, colour):
    """A card at half size, whose thinner rim leaves more room for the drawing."""
    face = card(224, 168, colour, lighter(colour, 0.88)) + place(drawing, 45, 14, 0.67)
    return Picture(112, 84, place(face, scale=0.5))


def numbers():
    for n in range(1, 10):
        yield f"number_{n}_1.png", on_display(signs.counted(n))
        yield f"icon_number_{n}{n}.png", on_key(signs.numeral(n), NUMBER_KEYS)
        yield f"Cetegory2_{n + 1}.mp3", number_name(n)
    yield "number_1.png", on_display(signs.numeral(1))


def sounds_of_things():
    for name, noise in (noises.ANIMALS | noises.BIRDS).items():
        yield f"Latest_{name}.wav", call(noise, LONGEST_NOISE)
    for name, noise in (noises.INSTRUMENTS | noises.TOYS).items():
        yield f"Latest_{name}.wav", effect(noise, LONGEST_NOISE)
    yield "Cetegory5_5.mp3", effect(noises.INSTRUMENTS["organ"], 1.2)
    # The car goes the other way round: its name first, then the horn that a rhyme shares.
    yield "Latest_car.wav", voice("Car.", SLOWER_NAMES["Car"], LONGEST_NOISE)


def files():
    # The orange and its colour share one recording.
    spoken = {}
    for items, colour in CATEGORIES:
        for picture, key, sound, name, drawing in items:
            yield picture + ".png", on_display(drawing, 270 if picture in SHOWN_SMALL else 220)
            yield f"icon_{key}.png", on_key(KEY_DRAWINGS.get(key, drawing), colour)
            spoken[sound] = voice(name + ".", SLOWER_NAMES.get(name, PACE))
    yield from spoken.items()
    yield from numbers()
    yield from sounds_of_things()
