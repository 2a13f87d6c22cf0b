"""Recipes for particle files."""

import plistlib
from dataclasses import dataclass

from .recipe import Recipe


@dataclass(frozen=True)
class Particles(Recipe):
    """A pair is a mean and its variance, unless it is said to be something else."""

    picture: str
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
            "textureFileName": self.picture, "maxParticles": self.count, "duration": self.duration,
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
