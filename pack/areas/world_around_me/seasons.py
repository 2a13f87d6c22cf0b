"""The food and the clothes of three seasons.

Few small children know what is eaten in the monsoon, so each picture carries its weather.
"""

from kit.palette import (BLUE, GREEN, ORANGE, PINK, RED, SILVER, SKY_BLUE, TEAL, WHITE, WOOD,
                         YELLOW, darker, lighter)
from kit.pictures import Picture
from kit.scenery import cloud
from kit.svg import circle, ellipse, line, marked, noto, path, place, polygon, rect, star, turned

from .personal_care import earmuffs
from .pools import symmetric

WIDTH, HEIGHT = 320, 200


def rain():
    drops = "".join(f"M{x} {y}l-6 16"
                    for x, y in ((36, 84), (62, 84), (88, 84), (46, 106), (72, 106)))
    return line(drops, BLUE, 7) + cloud(62, 50, 0.72, "#8FA6BF", 1)


def samosas():
    def samosa(x, y, degrees):
        crust = "#E8A33D"
        return place(polygon([(0, -34), (26, 14), (-26, 14)], crust, 6)
                     + path("M2-38L31 12Q30 20 12 20Z", darker(crust, 0.14))
                     + line("M-22 12H22", lighter(crust), 3, stroke_dasharray="1 6")
                     + "".join(circle(*fleck, 1.5, darker(crust, 0.35))
                               for fleck in ((-6, -8), (-12, 3), (1, 2))), x, y, degrees=degrees)

    return (ellipse(64, 98, 62, 22, TEAL) + ellipse(64, 95, 54, 16, lighter(TEAL, 0.7))
            + samosa(86, 72, 10) + samosa(44, 80, -6) + ellipse(90, 101, 13, 6, GREEN))


def ice_lolly():
    ice = path("M38 92V32A26 26 0 0 1 90 32V92Q90 97 85 97H43Q38 97 38 92Z", RED)
    return turned(line("M64 90V120", WOOD, 12)
                  + marked(ice, rect(30, 38, 70, 30, ORANGE), rect(30, 68, 70, 30, YELLOW))
                  + line("M48 32V76", WHITE, 5, opacity=0.5), 18, 64, 64)


def raincoat():
    seam = darker(YELLOW, 0.2)
    return (symmetric(line("M42 46L14 88", darker(YELLOW, 0.08), 19))
            + path("M40 38H88L100 120Q64 128 28 120Z", YELLOW)
            + path("M38 40Q34 4 64 3T90 40Q64 54 38 40Z", YELLOW, stroke=seam, stroke_width=2)
            + ellipse(64, 28, 16, 15, darker(YELLOW, 0.38)) + line("M64 48V123", seam, 2)
            + symmetric(rect(37, 92, 17, 16, seam, 4))
            + "".join(circle(70, y, 3, BLUE) for y in (60, 76, 92)))


def rain_boots():
    def boot(x, y, colour):
        dots = "".join(circle(*dot, 4, WHITE) for dot in ((12, 22), (27, 36), (13, 52), (34, 68)))
        return place(path("M0 0H38L36 54Q66 60 66 82H0Q4 40 0 0Z", colour) + dots
                     + rect(-3, -4, 44, 11, YELLOW, 4)
                     + rect(-2, 79, 70, 9, darker(colour, 0.45), 4), x, y)

    puddle = ellipse(64, 112, 62, 13, lighter(SKY_BLUE, 0.3))
    return puddle + boot(54, 14, darker(RED, 0.12)) + boot(14, 26, RED)


def sweater():
    rib = darker(RED)
    zigzag = "M34 {}" + "l7.5-7 7.5 7" * 4
    return (symmetric(line("M38 32Q18 50 14 92", RED, 21) + rect(4, 92, 20, 13, rib, 4))
            + path("M34 24L52 17H76L94 24 97 106H31Z", RED) + rect(31, 102, 66, 13, rib, 4)
            + rect(48, 9, 32, 15, rib, 6) + line(zigzag.format(46) + zigzag.format(90), WHITE, 3)
            + "".join(star(x, 64, 9, WHITE, 6, 0.4) for x in (44, 64, 84)))


def woolly_hat():
    crown = path("M18 96Q16 30 64 30T110 96Z", BLUE)
    ribs = "".join(f"M{x} 96v18" for x in range(22, 112, 12))
    pattern = line("M8 66" + "l8-9 8 9" * 7, WHITE, 4) + rect(0, 74, 128, 7, PINK)
    return (marked(crown, pattern)
            + rect(12, 90, 104, 30, darker(BLUE), 11) + line(ribs, BLUE, 3.5)
            + star(64, 20, 15, PINK, 12, 0.8, rounding=2))


# For each weather, the pictures that go with it.
SEASONS = {
    rain: {
        "food_01_1": "ear-of-corn", "food_02_1": samosas, "food_03_1": "falafel",
        "wear_01_2": "umbrella", "wear_02_2": raincoat, "wear_03_1": rain_boots,
    },
    "sun": {
        "food_01_3": "soft-ice-cream", "food_02_2": "watermelon", "food_03_2": ice_lolly,
        "summer_4": "mango", "summer_1": "t-shirt", "summer_2": "shorts",
        "summer_5": "thong-sandal", "wear_02_3": "sunglasses", "wear_03_2": "womans-hat",
    },
    "snowflake": {
        "food_01_2": "steaming-bowl", "food_02_3": "pie", "food_03_3": "roasted-sweet-potato",
        "winter_3": "hot-beverage", "winter_4": "pot-of-food", "wear_01_1": sweater,
        "wear_01_3": "scarf", "wear_02_1": "gloves", "wear_03_3": earmuffs, "winter_2": woolly_hat,
    },
}


def with_weather(subject, weather):
    badge = circle(0, 0, 35, WHITE, stroke=SILVER, stroke_width=3) + noto(weather, 0, 0, 56)
    return Picture(WIDTH, HEIGHT,
                   noto(subject, WIDTH / 2, HEIGHT / 2, 188) + place(badge, WIDTH - 38, 42))


def files():
    for weather, subjects in SEASONS.items():
        for name, subject in subjects.items():
            yield name + ".png", with_weather(subject, weather)
