"""The animals of the animal partners, and their shadows.

The set has only the heads of the lion and the fox, which would make poor shadows.
"""

from kit.animals import dog, panda, pig, sheep
from kit.palette import darker
from kit.pictures import Picture, blank
from kit.svg import line, noto, path, silhouette

from .pools import portrait

SIZE = 200


def lion():
    coat, mane = "#FFC107", "#855C52"
    far = darker(coat, 0.18)
    return (line("M104 72Q122 68 117 46", coat, 5) + path("M117 30q11 12 1 22-12-7-1-22Z", mane)
            + line("M60 92V116h-4M88 92l2 24h-4", far, 11)
            + path("M36 58H88Q110 58 110 82L109 118q0 5-5 5H92q-4-7 4-9L93 98Q74 104 54 99V118"
                   "q0 5-5 5H35q-4-7 4-9Z", coat)
            + path("M58 99q18-11 35-1-17 6-35 1Z", "#FFD89B") + noto("lion", 41, 45, 84))


def fox():
    coat, socks = "#FF6314", "#54595C"
    tail = "M84 80Q82 44 120 34Q132 82 92 92Z"
    return (path(tail, coat) + path("M100 44q9-7 20-10 3 12 1 22l-6-6-4 5-3-9-7 3Z", "#E8E8E8")
            + line("M56 94V114M80 94l2 20", darker(coat), 8)
            + line("M56 110v8h-3M82 110v8h-3", darker(socks), 8)
            + path("M30 60Q50 70 78 68 98 70 97 92L96 112H88L84 99Q66 103 47 98L46 112H38Z", coat)
            + line("M42 111v9h-4M92 111v9h-4", socks, 8.5)
            + path("M27 62H50Q52 82 37 94 25 82 27 62Z", "#E8E8E8") + noto("fox", 38, 41, 72))


# In the order of their numbers.
ANIMALS = {
    "lion": lion, "monkey": "monkey", "elephant": "elephant", "cat": "cat", "sheep": sheep,
    "fox": fox, "horse": "horse", "dog": dog, "cow": "cow", "zebra": "zebra", "rabbit": "rabbit",
    "camel": "camel", "deer": "deer", "giraffe": "giraffe", "goat": "goat", "panda": panda,
    "pig": pig,
}


def files():
    for number, subject in enumerate(ANIMALS.values(), 1):
        animal = portrait(subject, SIZE, flip=True)
        yield f"wild_{number}_1.png", animal
        yield f"wild_{number}_2.png", Picture(SIZE, SIZE, silhouette(animal.body, opacity=0.85))
    # A fifth of its size is how near to its shadow an animal must be dropped.
    yield "grass_1.png", blank(400, 400)
