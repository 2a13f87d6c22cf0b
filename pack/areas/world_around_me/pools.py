"""The pools that rounds are dealt from mix pictures of the set with drawings of our own.

A subject is the name of a picture of the set, or a function that draws in the same 128 units.
"""

from kit.pictures import Picture
from kit.svg import NOTO_UNITS, both_sides, noto_body, place

MIDDLE = NOTO_UNITS / 2


def drawn(subject, x, y, size, flip=False):
    """The subject, `size` across and centred on (x, y)."""
    body = subject() if callable(subject) else noto_body(subject)
    return place(place(body, -MIDDLE, -MIDDLE), x, y, size / NOTO_UNITS, flip=flip)


def portrait(subject, size, flip=False):
    return Picture(size, size, drawn(subject, size / 2, size / 2, size - 6, flip))


def pool(pattern, subjects, size, flip=False):
    """The files of a pool, numbered from 1."""
    for number, subject in enumerate(subjects, 1):
        yield pattern.format(number), portrait(subject, size, flip)


def symmetric(half):
    """About the middle of a subject."""
    return both_sides(half, MIDDLE)
