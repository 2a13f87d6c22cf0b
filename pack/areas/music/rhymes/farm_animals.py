"""The sheep, the cow and the pig of the first rhyme, cut at their joints."""

from kit.animals import wool
from kit.faces import cheek, eye, eyelid, pair
from kit.palette import INK, ORANGE, PINK, RED, SILVER, WHITE, YELLOW, darker, lighter, mix
from kit.pictures import Drawing, blank
from kit.svg import both_sides, circle, clipped, edged, edged_line, ellipse, line, path, place, rect

MIDDLE, TOP = (0.5, 0.5), (0.5, 1)
HOOF = "#5C4A4F"
MUZZLE = "#FFC4C0"
COAT_EDGE = darker(SILVER, 0.12)
SHEEP_SKIN = "#E8BE9A"
HORN = lighter(YELLOW, 0.5)
PATCH = "#6B5148"
PIGSKIN = "#FFB3BF"
PIG_EDGE = mix(PIGSKIN, darker(RED), 0.35)


def ear(length, colour, edge):
    """A leaf that points right from the origin."""
    def leaf(scale):
        return (f"M0 0C{8 * scale} {-12 * scale} {24 * scale} {-12 * scale} {30 * scale} 0"
                f"C{24 * scale} {10 * scale} {8 * scale} {10 * scale} 0 0Z")

    return place(path(leaf(1), colour, stroke=edge, stroke_width=2)
                 + place(path(leaf(0.55), lighter(PINK, 0.35)), 8), scale=length / 30)


def sheep():
    def leg(x, top, foot, colour):
        return (rect(x - 7.5, top, 15, foot - top - 3, colour, 6)
                + path(f"M{x - 7.5} {foot - 10}h15v7q0 3-3 3h-11q-3 0-2-4Z", HOOF))

    edge, far = darker(SHEEP_SKIN, 0.2), darker(SHEEP_SKIN, 0.12)
    curls = "".join(line(f"M{x} {y}a6 6 0 1 0 9-6", SILVER, 2.5)
                    for x, y in ((112, 52), (142, 58), (100, 82), (128, 84), (156, 80)))
    head = (path("M-25-6C-25-32 25-32 25-6C25 12 20 32 0 32S-25 12-25-6Z", SHEEP_SKIN,
                 stroke=edge, stroke_width=2)
            + ellipse(0, 19, 15, 11.5, lighter(SHEEP_SKIN, 0.45))
            + pair(eye, 0, 0, 11, 4.2) + pair(cheek, 0, 10, 17, 5)
            + path("M-5 12h10q0 5-5 6-5-1-5-6Z", HOOF)
            + line("M0 17v3M-7 21q4 5 7-1 3 6 7 1", HOOF, 1.8))
    return Drawing(196, 140, {
        "leg_1": leg(64, 86, 138, far), "leg_2": leg(96, 93, 144, SHEEP_SKIN),
        "leg_3": leg(127, 88, 138, far), "leg_4": leg(153, 93, 144, SHEEP_SKIN),
        "tail": wool(178, 42, 6, 5, 6, 7),
        "body": wool(112, 68, 54, 28, 13, 17) + curls,
        "face": place(head, 60, 48, degrees=-18),
        "left_ear": place(ear(30, SHEEP_SKIN, edge), 39.5, 37, degrees=-24, flip=True),
        "right_ear": place(ear(30, SHEEP_SKIN, edge), 74, 27, degrees=4),
        "hair_up": place(wool(0, 0, 14, 4, 7, 8.5), 51, 19, degrees=-18),
    })


def cow_body():
    def leg(x, foot, colour):
        return (rect(x - 10, 110, 20, foot - 114, colour, 6, stroke=COAT_EDGE, stroke_width=2)
                + path(f"M{x - 11} {foot - 12}h22l1 9q0 3-3 3h-18q-3 0-3-3Z", HOOF))

    def trunk(fill, **style):
        return (rect(36, 46, 132, 86, fill, 40, **style) + rect(42, 96, 20, 72, fill, 6, **style)
                + rect(122, 96, 20, 72, fill, 6, **style))

    udder = line("M82 136v10M91 138v10M100 136v10", MUZZLE, 5) + ellipse(91, 131, 18, 11, MUZZLE)
    patches = (path("M48 40q-6 30 14 34 12 10 24-4 12-10 4-30Z", PATCH)
               + path("M30 88q22-10 28 6t-8 22-22 0Z", PATCH)
               + path("M84 100q8-14 22-6t4 20-24 2q-6-8-2-16Z", PATCH))
    hooves = "".join(path(f"M{x} 162h24l1 9q0 3-3 3h-20q-3 0-3-3Z", HOOF) for x in (40, 120))
    bell = (line("M126 72q10 28 40 20", RED, 7)
            + path("M140 113q4-4 4-11a7 7 0 0 1 14 0q0 7 4 11Z", YELLOW,
                   stroke=ORANGE, stroke_width=2) + circle(151, 115, 3, darker(ORANGE)))
    shade = lighter(SILVER, 0.4)
    return (leg(72, 168, shade) + leg(152, 168, shade) + udder + edged(trunk, WHITE, COAT_EDGE)
            + clipped(patches, trunk(WHITE)) + hooves + bell)


def cow():
    def on_head(part):
        return place(part, 153, 47, degrees=-20)

    horns = both_sides(
        path("M7-26Q14-34 12-45Q26-38 19-20Z", HORN, stroke=darker(HORN), stroke_width=2))
    skull = "M-28-4C-28-38 28-38 28-4L29 22H-29Z"
    head = (horns + path(skull, WHITE, stroke=COAT_EDGE, stroke_width=2)
            + path("M-13-27Q0-37 13-27Q12-16 5-19Q0-12-5-19Q-12-16-13-27Z", PATCH)
            + ellipse(0, 24, 33, 20, MUZZLE, stroke=darker(MUZZLE, 0.14), stroke_width=2)
            + pair(eye, 0, -5, 13, 4.6) + both_sides(ellipse(12, 17, 3, 4, darker(MUZZLE, 0.35)))
            + line("M-13 29Q0 39 13 29", HOOF, 2.5))
    return Drawing(204, 178, {
        "body_tail": (edged_line("M41 60Q25 60 26 90", WHITE, 4, COAT_EDGE)
                      + path("M26 84C14 96 20 108 26 113C33 108 37 94 26 84Z", PATCH)),
        "body": cow_body(),
        "face": on_head(head),
        "left_ear": place(ear(30, PATCH, PATCH), 124.5, 40, degrees=-22, flip=True),
        "right_ear": place(ear(30, PATCH, PATCH), 169, 25, degrees=-18),
        "closeeye": on_head(pair(eyelid, 0, -5, 13, 4.6, WHITE)),
    })


def pig():
    def on_head(part):
        return place(part, 143, 74, degrees=12)

    def trunk(fill, **style):
        return (ellipse(78, 102, 66, 49, fill, **style) + rect(36, 120, 23, 48, fill, 8, **style)
                + rect(102, 120, 23, 48, fill, 8, **style))

    def trotter(x, y):
        return path(f"M{x} {y}h25v5q0 5-5 5h-5l-2.5-4-2.5 4h-5q-5 0-5-5Z", darker(PIG_EDGE, 0.3))

    far_legs = "".join(rect(x, 120, 23, 40, darker(PIGSKIN, 0.1), 8, stroke=PIG_EDGE,
                            stroke_width=2) + trotter(x - 1, 154) for x in (56, 118))
    spots = "".join(circle(*spot, mix(PIGSKIN, PINK, 0.4))
                    for spot in ((52, 88, 10), (72, 78, 5), (40, 108, 5)))
    snout = mix(PIGSKIN, PINK, 0.6)
    head = (ellipse(0, 0, 46, 41, PIGSKIN, stroke=PIG_EDGE, stroke_width=2.5)
            + ellipse(2, 8, 18, 13, snout, stroke=PIG_EDGE, stroke_width=2)
            + pair(eye, 2, -12, 19, 5) + pair(cheek, 1, 10, 32, 8)
            + pair(ellipse, 2, 8, 6.5, 3, 4.5, darker(snout, 0.4))
            + line("M-10 27Q2 35 14 27", INK, 2.5))
    pricked_ear = (path("M-9 1Q-19-17 0-31Q19-17 9 1", PIGSKIN, stroke=PIG_EDGE, stroke_width=2.5)
                   + path("M-4-2Q-10-13 0-22Q10-13 4-2Z", snout))
    return Drawing(192, 174, {
        "tail": line("M17 82C2 82-4 66 5 64S12 78 0 76Q-8 73-8 63", PIG_EDGE, 4),
        "body": (far_legs + edged(trunk, PIGSKIN, PIG_EDGE, 2.5) + spots
                 + trotter(35, 162) + trotter(101, 162)),
        "face": on_head(head),
        "closeeye": on_head(pair(eyelid, 2, -12, 19, 5, PIGSKIN)),
        "left_ear": place(pricked_ear, 128, 37, degrees=-18),
        "right_ear": place(pricked_ear, 171.5, 42.5, degrees=42),
    })


# For each group: where the scene puts it, and its anchor.
SHEEP_JOINTS = {
    "leg_1": ((62, 54), TOP), "leg_2": ((96, 47), TOP), "leg_3": ((127, 52), TOP),
    "leg_4": ((155, 47), TOP), "tail": ((184, 102), MIDDLE), "body": ((98, 70), MIDDLE),
    "face": ((99, 70), MIDDLE), "left_ear": ((41, 105), (1, 0.5)),
    "right_ear": ((71, 115), (0, 0.5)), "hair_up": ((51, 125), MIDDLE),
}
COW_JOINTS = {
    "body_tail": ((45, 127), (1, 1)), "body": ((102, 89), MIDDLE),
    "face": ((130, 156), (0.15, 0.75)), "left_ear": ((126, 144), (1, 0.5)),
    "right_ear": ((156, 159), (0.25, 0.25)),
}
PIG_JOINTS = {
    "tail": ((19, 90), (1, 0)), "body": ((96, 87), MIDDLE), "face": ((101, 114), (0.5, 0.65)),
    "closeeye": ((100, 88), MIDDLE), "left_ear": ((117, 134), (0.5, 0.15)),
    "right_ear": ((162, 123), (0, 0)),
}


def files():
    for number, drawing, joints, frame in ((1, cow(), COW_JOINTS, "dummy_1"),
                                           (2, sheep(), SHEEP_JOINTS, "2_dummy"),
                                           (3, pig(), PIG_JOINTS, "3_dummy")):
        yield f"Rymes_2_animal_{frame}.png", blank(drawing.width, drawing.height)
        for name, (at, anchor) in joints.items():
            yield f"Rymes_2_animal_{number}_{name}.png", drawing.cut(name, at=at, anchor=anchor)
    yield "Rymes_2_animal_dummy_closeeye.png", cow().cut("closeeye", at=(102, 89))
