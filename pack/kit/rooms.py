"""Parts of rooms, for backgrounds."""

from .palette import WHITE, WOOD, darker, lighter
from .pictures import HEIGHT, WIDTH
from .scenery import bush, cloud, sky, sun, twinkles
from .svg import clipped, ellipse, group, line, place, rect

FLOORBOARDS = lighter(WOOD, 0.45)


def floorboards(top, wood=FLOORBOARDS):
    joints = "".join(f"M0 {y}H{WIDTH}"
                     + "".join(f"M{x} {y}v54" for x in range(90 + row % 3 * 120, WIDTH, 360))
                     for row, y in enumerate(range(top, HEIGHT, 54)))
    return rect(0, top, WIDTH, HEIGHT, wood) + line(joints, darker(wood, 0.08), 2)


def striped_paper():
    return "".join(rect(x, 0, 36, HEIGHT, WHITE, opacity=0.35) for x in range(0, WIDTH, 72))


def starry_paper():
    return group(twinkles(*((x + row % 2 * 50, y, 10) for x in range(-20, WIDTH, 100)
                            for row, y in enumerate(range(44, HEIGHT, 86)))), opacity=0.8)


def room(wall, floor_line, paper="", wood=FLOORBOARDS):
    """The wall, its skirting board and the floor."""
    return (rect(0, 0, WIDTH, HEIGHT, wall) + paper + floorboards(floor_line, wood)
            + rect(0, floor_line - 16, WIDTH, 18, WHITE))


def window(x, y, width, height):
    """Placed by the upper left corner of its glass."""
    view = (sky(width=width, height=height) + sun(0.76 * width, 0.25 * height, height / 440)
            + cloud(0.26 * width, 0.3 * height, 0.4) + bush(0.3 * width, height, height / 200))
    bars = line(f"M{width / 2} 0V{height}M0 {height / 2}H{width}", WHITE, 6)
    return place(rect(-9, -9, width + 18, height + 18, WHITE, 16)
                 + clipped(view, rect(0, 0, width, height, WHITE, 8)) + bars
                 + rect(-18, height + 3, width + 36, 12, lighter(WOOD, 0.35), 6), x, y)


def rug(x, y, radius_x, radius_y, *colours):
    """A ring for each colour, from the outside in."""
    return "".join(ellipse(x, y, radius_x - 0.36 * radius_y * ring, radius_y * (1 - 0.17 * ring),
                           colour) for ring, colour in enumerate(colours))
