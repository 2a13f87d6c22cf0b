"""Twelve things that could hurt a child, and eighteen that could not."""

from kit.palette import BLUE, GREEN, GREY, INK, RED, SILVER, WHITE, WOOD, YELLOW, darker, lighter
from kit.svg import circle, ellipse, line, noto, path, place, rect, sparkle, turned

from .pools import pool, symmetric

SIZE = 200


def steam(colour, y, *columns):
    return line("".join(f"M{x} {y}q-6-6 0-12t0-12" for x in columns), colour, 3.5)


def socket():
    return (rect(6, 22, 72, 72, WHITE, 12, stroke=GREY, stroke_width=3)
            + circle(42, 58, 25, SILVER) + circle(32, 58, 5, INK) + circle(52, 58, 5, INK)
            + noto("electric-plug", 94, 96, 64) + noto("high-voltage", 96, 34, 58))


def lit_match():
    return (rect(50, 84, 72, 38, BLUE, 4) + rect(50, 108, 72, 14, darker(RED, 0.45), 3)
            + line("M64 98L100 90M70 101L106 96", WOOD, 3) + circle(102, 90, 3, RED)
            + circle(108, 96, 3, RED) + line("M12 120L44 58", WOOD, 8)
            + noto("fire", 48, 36, 64) + ellipse(44, 58, 7, 9, darker(RED)))


def hot_iron():
    return (line("M114 74q14-8 8-28t2-30", INK, 3)
            + line("M50 60Q58 36 78 36H98Q108 36 108 66", darker(BLUE), 11)
            + path("M8 92Q22 56 64 58H112L118 92Z", BLUE) + circle(80, 74, 8, WHITE)
            + circle(54, 76, 3.5, RED) + rect(5, 90, 116, 9, SILVER, 4) + line("M9 99H117", RED, 3)
            + steam(RED, 126, 30, 52, 74, 96) + steam(GREY, 52, 16, 32))


def broken_bottle():
    def glass(outline):
        return path(outline, lighter(GREEN, 0.25), stroke=darker(GREEN), stroke_width=2.5)

    neck = (glass("M37 6H51V26Q66 34 66 52V66L57 56 50 72 42 56 32 68 22 56V52Q22 34 37 26Z")
            + rect(34, 2, 20, 8, darker(GREEN), 3) + line("M30 50Q30 38 40 32", WHITE, 3.5))
    foot = (glass("M22 118V76L32 88 42 76 50 92 57 76 66 86V118Q66 124 60 124H28Q22 124 22 118Z")
            + line("M30 98V114", WHITE, 3.5))
    shards = glass("M76 122L86 96 95 123ZM102 123L124 104 118 124ZM98 96L103 76 115 92Z")
    return (foot + place(turned(neck, 24, 66, 74), 3, 9, 0.94) + shards
            + sparkle(16, 52, 11, YELLOW) + sparkle(112, 58, 9, YELLOW))


def boiling_pot():
    bubbles = "".join(circle(x, 44, radius, WHITE, stroke=SILVER, stroke_width=2)
                      for x, radius in ((36, 8), (92, 8), (50, 11), (79, 10), (64, 9)))
    return (steam(GREY, 29, 42, 64, 86) + bubbles + symmetric(line("M26 58H10", INK, 7))
            + path("M24 48H104V84Q104 98 90 98H38Q24 98 24 84Z", GREY)
            + line("M23 48H105", darker(GREY), 6) + line("M34 60V82", SILVER, 4)
            + "".join(noto("fire", x, 105, 32) for x in (38, 64, 90))
            + line("M18 122H110", INK, 6))


DANGEROUS = (
    "fire", "kitchen-knife", socket, "scissors", "carpentry-saw", "axe", "firecracker", lit_match,
    hot_iron, broken_bottle, boiling_pot, "snake",
)
HARMLESS = (
    "teddy-bear", "soccer-ball", "red-apple", "watermelon", "tulip", "butterfly", "rainbow",
    "socks", "t-shirt", "open-book", "kite", "baby-chick", "rabbit", "drum", "puzzle-piece",
    "billed-cap", "strawberry", "baby-bottle",
)


def files():
    yield from pool("danger_{}.png", DANGEROUS + HARMLESS, SIZE)
