"""The notes and stars that fly from an instrument. The scene removes each within about a second."""

from kit.particles import Particles

WARM = {"colour": (1, 0.55, 0.55), "colour_variance": (0, 0.4, 0.55)}
COOL = {"colour": (0.4, 0.95, 0.7), "colour_variance": (0.35, 0.05, 0.45)}


def files():
    yield "musicNote_1.plist", Particles(
        "quaver", count=3, duration=0.25, lifespan=(0.7, 0.05), speed=(440, 90),
        angle=(76, 36), size=(70, 12), finish_size=(96, 12), tilt=15, spin=35, alpha=(1, 0.5),
        **WARM)
    yield "Music_Notes.plist", Particles(
        "quavers", count=4, duration=0.06, lifespan=(0.5, 0.1), speed=(440, 80),
        angle=(90, 55), spread=(50, 0), size=(60, 10), finish_size=(76, 10), tilt=15, spin=35,
        alpha=(1, 0.45), **COOL)
    yield "correct_shape8.plist", Particles(
        "star", count=14, duration=0.08, lifespan=(0.5, 0.08), speed=(520, 160),
        size=(70, 16), finish_size=(24, 8), tilt=40, spin=200, colour=(1, 0.97, 0.7),
        colour_variance=(0, 0.05, 0.3), alpha=(1, 0.4))
