"""What the games ask, and the names of the animals and of the parts of the body."""

from kit.midi import MARIMBA
from kit.sounds import effect, tune
from kit.speech import PACE, voice

from .wild_animals import ANIMALS

SPOKEN = {
    "Face": "Face.", "chest": "Chest.", "Waist": "Waist.",
    "left_hand": "Left hand.", "right_hand": "Right hand.",
    "left_lag": "Left leg.", "right_lag": "Right leg.",
    "SchoolObject": "Find the things we use at school.",
    "helper_Work": "What does each helper need for work?",
    "FindDangerObject": "Find the dangerous thing.",
}
# At the usual pace a speech recogniser hears its "pig" as "panda" and its "goat" as "parrot".
PACES = {"pig": 1.1, "goat": 0.75}


def files():
    for name, words in SPOKEN.items():
        yield name + ".mp3", voice(words)
    for season in ("Monsoon", "Summer", "Winter"):
        for kind in ("Food", "Wear"):
            yield f"{season}{kind}.mp3", voice(f"Find {season.lower()} {kind.lower()}.")
    for number, animal in enumerate(ANIMALS, 1):
        yield f"Wild_Animal_Sound_B_Shape_{number}.mp3", voice(animal.capitalize() + ".",
                                                                  PACES.get(animal, PACE))
    yield "item_selection.mp3", effect(tune(MARIMBA, (74, 81), 0.05), longest=0.3)
