"""The pools that rounds are dealt from mix pictures of the set with drawings of our own.

A subject is the name of a picture of the set, or a function that draws in the same 128 units.
"""

from kit.pictures import Picture
from kit.svg import NOTO_UNITS, both_sides, noto

MIDDLE = NOTO_UNITS / 2


def portrait(subject, size, flip=False):
    return Picture(size, size, noto(subject, size / 2, size / 2, size - 6, flip))


def pool(pattern, subjects, size, flip=False):
    """The files of a pool, numbered from 1."""
    for number, subject in enumerate(subjects, 1):
        yield pattern.format(number), portrait(subject, size, flip)


def symmetric(half):
    """About the middle of a subject."""
    return both_sides(half, MIDDLE)
