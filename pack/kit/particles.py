"""Recipes for particle files, and the particles' pictures."""

import plistlib
from dataclasses import dataclass

from .palette import BLUE, GREEN, RED, WHITE, YELLOW
from .pictures import Picture
from .recipe import Recipe
from .svg import circle, line, outlined, place, rect, star
from .things import quaver, quaver_pair
from .water import bubbles


def _rimmed(note_shape):
    """A tint turns the grey rim into a darker shade of itself."""
    return Picture(96, 96, outlined(note_shape(49, 48, 1.5, WHITE), 3, "#808080"))


def _confetti():
    """Bits in the palette's bright colours, since a tint of white would mix them into mud."""
    curl = "M-11 8C-10-8 0 5 0-1S10 4 11-11"
    bits = ((RED, 16, 16, 20), (BLUE, 48, 18, -60), (YELLOW, 18, 48, 70), (GREEN, 48, 48, -10))
    return Picture(64, 64, "".join(
        place(line(curl, colour, 7) if index % 3 == 0 else rect(-8, -5, 16, 10, colour, 2),
              x, y, degrees=degrees)
        for index, (colour, x, y, degrees) in enumerate(bits)))


# White, so that a particle file can give them any colour, but for the confetti.
_SHAPES = {
    "star": Picture(48, 48, star(24, 25, 19, WHITE, rounding=3)),
    "dot": Picture(32, 32, circle(16, 16, 14, WHITE)),
    "bubble": Picture(32, 32, bubbles((16, 16, 13))),
    "quaver": _rimmed(quaver),
    "quavers": _rimmed(quaver_pair),
    "confetti": _confetti(),
}


def _file_of(shape):
    if shape not in _SHAPES:
        raise KeyError(f"there is no particle shaped as a {shape}")
    return f"particle_{shape}.png"


def particle_pictures():
    return ((_file_of(shape), picture) for shape, picture in _SHAPES.items())


@dataclass(frozen=True)
class Particles(Recipe):
    """A pair is a mean and its variance, unless it is said to be something else."""

    shape: str
    count: int
    duration: float  # of the emitting; -1 for ever
    lifespan: tuple
    speed: tuple
    size: tuple
    finish_size: tuple = None
    angle: tuple = (90, 180)  # anticlockwise from the right
    spread: tuple = (0, 0)  # the source's half width and half height
    gravity: tuple = (0, 0)  # x and y, with y upwards
    tilt: float = 0  # how far from upright a particle may start
    spin: float = 0  # and how far it may end
    colour: tuple = (1, 1, 1)
    colour_variance: tuple = (0, 0, 0)
    alpha: tuple = (1, 0)  # at the start and at the finish

    def write(self, path):
        keys = {
            "textureFileName": _file_of(self.shape),
            "maxParticles": self.count, "duration": self.duration,
            "sourcePositionVariancex": self.spread[0], "sourcePositionVariancey": self.spread[1],
            "gravityx": self.gravity[0], "gravityy": self.gravity[1],
            "startColorAlpha": self.alpha[0], "finishColorAlpha": self.alpha[1],
        }
        varying = {
            "particleLifespan": self.lifespan, "speed": self.speed, "angle": self.angle,
            "startParticleSize": self.size, "finishParticleSize": self.finish_size or self.size,
            "rotationStart": (0, self.tilt), "rotationEnd": (0, self.spin),
        }
        for key, (mean, variance) in varying.items():
            keys[key], keys[key + "Variance"] = mean, variance
        for end in ("startColor", "finishColor"):
            for channel, mean, variance in zip(("Red", "Green", "Blue"), self.colour,
                                               self.colour_variance):
                keys[end + channel], keys[end + "Variance" + channel] = mean, variance
        path.write_bytes(plistlib.dumps(keys))


def golden_stars(**motion):
    """The burst that rewards something put together."""
    return Particles("star", tilt=180, spin=360, colour=(1, 0.8, 0.25),
                     colour_variance=(0, 0.2, 0.25), **motion)
