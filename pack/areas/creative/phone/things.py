"""The fruit, the vegetable and the toy that the picture set lacks."""

from kit.palette import GREEN, INK, LIME, ORANGE, RED, SKY_BLUE, WHITE, YELLOW, darker, lighter
from kit.svg import circle, clipped, ellipse, line, marked, path, place, polar, polygon, rect
from kit.water import bubbles


def pomegranate():
    rind, ruby, pith = "#D9303E", "#B3123A", "#FFE9CF"
    crown = polygon([(68, 44), (58, 14), (74, 23), (83, 6), (92, 23), (108, 14), (98, 44)],
                    darker(rind, 0.12), 2)
    seed = ellipse(0, 0, 5.6, 7, ruby) + circle(-1.5, -2.5, 1.7, lighter(rind, 0.6))
    in_a_chamber = ((14, 0), (26, -14), (26, 14), (38, -21), (39, 0), (38, 21))
    seeds = "".join(place(seed, *polar(140, 140, radius, chamber + angle), degrees=chamber + angle)
                    for chamber in range(0, 360, 72) for radius, angle in in_a_chamber)
    return (crown + marked(circle(82, 108, 76, darker(rind, 0.18)), circle(72, 96, 76, rind))
            + line("M26 96Q30 66 56 53", lighter(rind, 0.55), 9)
            + circle(140, 140, 57, darker(rind, 0.3)) + circle(140, 140, 55, rind)
            + circle(140, 140, 49, pith) + seeds)


def white_radish():
    shade = "#D9DCCB"
    root = "M-27 0Q-27-18 0-18T27 0C30 50 18 104 0 140C-18 104-30 50-27 0Z"
    blade = ("M0 0Q-6-14-12-22q-9-8-2-15q-8-11 2-17Q-10-72 0-74"
             "Q10-72 12-54q10 6 2 17q7 7-2 15Q6-14 0 0Z")
    leaves = "".join(place(path(blade, colour) + line("M0 4V-60", lighter(LIME), 3.5), 0, -14,
                           degrees=angle)
                     for angle, colour in ((-32, darker(GREEN)), (32, darker(GREEN)), (0, GREEN)))
    markings = (path("M12-20Q20 60 0 140H40V-20Z", shade, opacity=0.7)
                + ellipse(0, -12, 40, 20, lighter(LIME, 0.45))
                + line("M-28 30h18M8 48h20M-24 66h15M4 88h16M-14 104h9", darker(shade, 0.15), 2.5))
    return place(leaves + line("M0 136q-2 12 5 20", darker(shade), 3)
                 + marked(path(root, WHITE), markings) + line(root, darker(shade), 2.5),
                 116, 80, 0.95, 42)


def submarine():
    hull = path("M6 122C6 88 44 76 88 76C130 76 160 96 176 122C160 148 130 166 88 166"
                "C44 166 6 156 6 122Z", YELLOW)
    portholes = "".join(circle(x, 116, 15, ORANGE) + circle(x, 116, 10.5, SKY_BLUE)
                        + line(f"M{x - 6} 115q1-5 6-6", WHITE, 2.5) for x in (46, 84, 122))
    return (bubbles((184, 78, 6), (172, 56, 8), (186, 34, 5), rim=SKY_BLUE)
            + line("M88 54V34Q88 24 78 24H68", darker(RED), 9)
            + rect(58, 15, 12, 18, RED, 4) + ellipse(59, 24, 3, 6.5, SKY_BLUE)
            + path("M58 82L63 56Q64 50 72 50H104Q112 50 114 58L122 84Z", ORANGE)
            + circle(78, 64, 4, WHITE) + circle(97, 64, 4, WHITE)
            + polygon([(138, 96), (164, 84), (166, 160), (138, 148)], RED, 4)
            + line("M172 122H188", INK, 6) + ellipse(189, 108, 6.5, 14, darker(RED))
            + ellipse(189, 136, 6.5, 14, RED) + circle(189, 122, 5, ORANGE)
            + hull + clipped(path("M0 132Q90 156 180 126V170H0Z", "#F7B322"), hull)
            + line("M22 102Q32 89 54 86", lighter(YELLOW, 0.7), 5) + portholes)
