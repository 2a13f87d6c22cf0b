"""The instruments that the picture set lacks."""

from kit.palette import (BROWN, CREAM, DARK_GOLD, GOLD, INK, PALE_GOLD, RED, SILVER, WHITE, WOOD,
                         darker, lighter)
from kit.svg import circle, edged_line, ellipse, gradient, line, path, polygon, rect
from kit.things import mallet, toy_xylophone


def keyboard(x, y, width, height, keys):
    step = width / keys
    gaps = "".join(f"M{x + i * step:g} {y}v{height}" for i in range(1, keys))
    sharps = "".join(rect(x + (i - 0.3) * step, y, 0.6 * step, 0.6 * height, INK, 1)
                     for i in range(1, keys) if i % 7 not in (0, 3))
    return (rect(x, y, width, height, WHITE, 2)
            + line(gaps, darker(SILVER), 1.2, stroke_linecap="butt") + sharps)


def harmonium():
    teak = "#B5652F"
    bellows = "".join(
        polygon([(34, 84), (34 - fold, 66 - 9 * fold), (168 + fold, 66 - 4 * fold), (166, 84)],
                darker(RED, 0.3) if fold % 2 else RED, 1.5) for fold in range(4, -1, -1))
    fretwork = "".join(circle(46 + 18 * i, 91, 3.5, darker(teak, 0.5)) for i in range(7))
    stops = "".join(circle(44 + 28 * i, 154, 7, DARK_GOLD) + circle(44 + 28 * i, 153, 5, CREAM)
                    for i in range(5))
    return (polygon([(27, 80), (27, 22), (174, 45), (172, 80)], teak, 3) + bellows
            + rect(20, 166, 22, 14, darker(teak, 0.45), 4)
            + rect(158, 166, 22, 14, darker(teak, 0.45), 4)
            + polygon([(26, 80), (174, 80), (192, 134), (8, 134)], lighter(teak, 0.2), 3)
            + fretwork + rect(21, 100, 158, 33, darker(teak, 0.45), 3)
            + keyboard(24, 102, 152, 29, 14) + rect(5, 134, 190, 39, teak, 5)
            + rect(16, 141, 168, 25, darker(teak, 0.2), 5) + stops)


def organ_pipe(x, top):
    metal = gradient(lambda fill: path(f"M{x - 8} {top + 3}q8-6 16 0V100l-6 16h-4l-6-16Z", fill),
                     DARK_GOLD, PALE_GOLD, GOLD, DARK_GOLD, direction="right")
    return metal + path(f"M{x - 4.5} 96v-3q4.5-9 9 0v3Z", darker(BROWN, 0.45))


def organ():
    pipes = "".join(organ_pipe(100 + 18 * i, 4 + 13 * abs(i)) for i in range(-4, 5))
    stops = "".join(circle(x, y, 3.8, colour) for x in (31, 169)
                    for y, colour in ((128, CREAM), (139, RED), (150, CREAM)))
    pedals = "".join(rect(59 + 12 * i, 180, 9, 17, WOOD, 2) for i in range(7))
    return (path("M22 116V70L100 28 178 70V116Z", darker(BROWN, 0.4)) + pipes
            + rect(26, 160, 148, 34, BROWN, 4) + rect(52, 168, 96, 26, darker(BROWN, 0.45), 3)
            + pedals + rect(18, 114, 164, 50, lighter(BROWN, 0.12), 4)
            + rect(12, 110, 176, 9, WOOD, 4) + rect(42, 122, 116, 38, darker(BROWN, 0.45), 3)
            + keyboard(49, 124, 102, 16, 14) + keyboard(44, 143, 112, 17, 14) + stops
            + rect(12, 160, 176, 8, WOOD, 4))


def piano():
    lacquer, sheen = "#403B55", "#6C6688"
    legs = "".join(path(f"M{x - 8} 140h16l-4 {length}h-8Z", colour)
                   + circle(x, 143 + length, 5, GOLD)
                   for x, length, colour in ((172, 36, INK), (26, 48, lacquer), (126, 48, lacquer)))
    strings = "".join(f"M{44 + 18 * i} 104L{70 + 19 * i} {84 + i}" for i in range(6))
    return (legs + rect(70, 144, 14, 32, INK, 2) + line("M66 180h5M75 180h4M83 180h5", GOLD, 5)
            + path("M30 92L124 10Q140-2 158 10Q172 22 160 44Q150 62 166 80Z", lacquer)
            + path("M52 84L129 19Q140 10 151 18Q160 26 151 42Q143 58 148 78Z", sheen)
            + path("M16 104L44 80H168Q194 80 194 98V124Q194 136 176 138L146 146H16Z", INK)
            + path("M30 104L50 85H166Q186 85 186 96Q184 104 166 104Z", GOLD)
            + line(strings, DARK_GOLD, 2) + line("M178 96L162 36", darker(WOOD), 4)
            + rect(12, 102, 132, 26, lacquer, 5) + line("M22 110H134", sheen, 3)
            + rect(4, 120, 146, 31, lacquer, 5) + keyboard(11, 120, 132, 24, 14))


def tube(course, width):
    return edged_line(course, GOLD, width - 4.5, DARK_GOLD, 2.25)


def tuba():
    valves = "".join(line(f"M{x} 92V76", darker(SILVER), 3.5)
                     + rect(x - 6, 71, 12, 6, WHITE, 3, stroke=darker(SILVER))
                     + tube(f"M{x} 92V128", 12) for x in (70, 84, 98))
    flare = "M76 22Q112 48 116 92V140H154V92Q156 48 190 22Z"
    return (tube("M20 62H34Q46 62 48 80", 9) + path("M8 53Q18 54 24 62Q18 70 8 71Z", darker(SILVER))
            + tube("M120 104H64M66 116V148Q66 160 84 160Q104 160 104 146V116", 11)
            + tube("M46 130V100Q46 78 60 86", 15)
            + path("M154 136Q156 198 96 198Q36 198 36 140V116H56V138Q56 172 92 172"
                   "Q118 172 116 136Z", GOLD, stroke=DARK_GOLD, stroke_width=2.5)
            + path(flare, GOLD, stroke=DARK_GOLD, stroke_width=2.5)
            + path("M142 140V92Q144 54 168 30L186 24Q156 48 153 92V140Z", DARK_GOLD, opacity=0.45)
            + line("M106 44Q124 66 126 98V124M48 150Q54 182 88 187", PALE_GOLD, 5)
            + rect(113, 134, 44, 8, DARK_GOLD, 4) + rect(33, 113, 26, 7, DARK_GOLD, 3.5) + valves
            + ellipse(133, 20, 60, 17, GOLD, stroke=DARK_GOLD, stroke_width=2.5)
            + ellipse(133, 20, 50, 11, DARK_GOLD)
            + ellipse(133, 23, 30, 7, darker(DARK_GOLD, 0.4)))


def xylophone():
    return (toy_xylophone() + mallet((163, 189), (62, 164), 12, RED)
            + mallet((67, 188), (162, 146), 12, RED))
