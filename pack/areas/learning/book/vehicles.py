"""The vehicles of the alphabet book. They stay where they are while the world goes by."""

from functools import partial

from kit.palette import GREY, INK, TEAL, WHITE, darker, lighter
from kit.pictures import Picture
from kit.scenery import cloud
from kit.svg import circle, ellipse, line, marked, noto_body, polar, polygon, rect, turned, without

from .parts import MIDDLE, SIZE, animation, standing

ROTOR = "#5E6367"


def helicopter(moment):
    still_rotor = polygon([(0, 44), (47, 46), (47, 45), (62, 45), (62, 46), (108, 46), (108, 54),
                           (90, 61), (84, 61), (70, 56), (57.5, 54), (57.5, 47), (51.5, 47),
                           (51.5, 54), (22, 61), (0, 54)], INK)
    blades = ""
    for blade in range(4):
        x, y = polar(0, 0, 52, 90 * blade + 18 * moment + 9)
        blades += f"M54.5 48l{x:.1f} {y / 6:.1f}"
    body = (ellipse(54.5, 48, 54, 10, WHITE, opacity=0.6)
            + without(noto_body("helicopter"), still_rotor) + line(blades, ROTOR, 3.2)
            + ellipse(54.5, 46, 7, 4, ROTOR))
    lift = (0, 6, 10, 8, 3)[moment]
    return (cloud(52 + 44 * moment, 36, 0.5) + cloud(40 + 44 * ((moment + 3) % 5), 262, 0.42)
            + standing(body, 2.1, y=236 - lift))


def jet(moment):
    trails = "".join(line(f"M{x} {y}l-42 42", WHITE, 4, stroke_dasharray="12 9",
                          stroke_dashoffset=-7 * moment) for x, y in ((44, 52), (78, 86)))
    clouds = "".join(cloud(x - 26 * moment, y + 26 * moment, 0.42)
                     for x, y in ((96, 22), (246, 200)))
    body = noto_body("airplane")
    return clouds + standing(trails + turned(body, 3 * (moment - 1), 64, 64), 1.86, MIDDLE + 8, 246)


def driving(body, wheels, moment):
    """`wheels` are the hubs' places in the set's units."""
    road = rect(2, 226, 276, 48, lighter(GREY, 0.15), 18)
    dashes = "".join(rect(x + 24 * moment, 256, 38, 6, WHITE, 3) for x in range(-72, SIZE, 72))
    bolts = "".join(circle(*polar(x, y, 3.6, 120 * bolt - 40 * moment), 1.3, ROTOR)
                    for x, y in wheels for bolt in range(3))
    puff = cloud(246 + 4 * moment, 212 - 12 * moment, 0.16 + 0.05 * moment, opacity=1)
    lift, tilt = ((0, 0), (4, 1), (1, -1))[moment]
    return (marked(road, dashes) + cloud(50 + 80 * moment, 26, 0.4) + puff
            + standing(body + bolts, 1.86, MIDDLE - 16, 244 - lift, tilt))


def files():
    yield from animation("Helicoter_{}.png", helicopter, 5)
    yield from animation("jet{}.png", jet, 3)

    # The set's own are nearly white, and would fade into the page.
    van_body = noto_body("minibus").replace("#e0e0e0", TEAL).replace("#9b9c94", darker(TEAL))
    truck_body = noto_body("delivery-truck").replace("#e0e0e0", "#F4483F")
    yield from animation("van{}.png", partial(driving, van_body, ((23.4, 112), (101.4, 112))), 3)
    for moment, name in enumerate(("truck.png", "truck1.png", "truck2.png")):
        yield name, Picture(SIZE, SIZE, driving(truck_body, ((33.7, 111), (99.7, 111)), moment))
