"""The birds that the picture set lacks. Like the set's own, they face left."""

from kit.faces import round_eye
from kit.palette import BROWN, CREAM, GREEN, INK, ORANGE, SKY_BLUE, WHITE, YELLOW, darker, lighter
from kit.svg import circle, ellipse, line, marked, path, place


def feathered(outline, colour, *patches):
    return marked(path(outline, colour), *patches)


def standing_leg(x, top, foot, colour):
    return line(f"M{x + 4} {top}L{x} {foot}m-17 2L{x} {foot}l-10 8M{x} {foot}l11 3", colour, 5)


def gripping_leg(x, top, perch, colour):
    return line(f"M{x + 4} {top}L{x} {perch}m-7 8q0-7 7-8v9m0-9q7 1 7 8", colour, 4.5)


def branch(y):
    leaf = path("M0 0Q10-16 32-8Q22 10 0 0Z", GREEN) + line("M3-1L22-6", darker(GREEN), 1.5)
    return (place(leaf, 40, y, 1, 36, flip=True) + place(leaf, 46, y + 6, 0.85, -32, flip=True)
            + line(f"M22 {y + 1}Q90 {y + 8} 182 {y - 2}", BROWN, 10))


def sparrow():
    chestnut, buff, dark = "#9A5630", "#E9DAC3", "#4E342A"
    body = ("M30 66C28 36 54 22 76 28C96 32 104 46 112 60C138 72 158 96 166 120"
            "C150 150 118 164 90 160C52 154 32 124 36 92Z")
    wing = "M86 78C112 62 152 88 176 134C140 142 96 134 84 108Q78 90 86 78Z"
    return (standing_leg(84, 150, 184, "#D9976C") + standing_leg(116, 150, 182, "#C5835A")
            + path("M146 104L196 136Q198 150 186 156L136 136Z", dark)
            + line("M160 126L190 146", chestnut, 3)
            + feathered(body, buff,
                        path("M30 130Q80 168 160 120V170H30Z", "#D5C2A6"),
                        path("M20 60Q48 44 68 58Q92 60 90 84L170 130V10H20Z", chestnut),
                        path("M20 54Q52 36 92 44L96 10H20Z", "#8E8F96"),
                        path("M30 62Q48 50 66 62Q88 64 88 80Q64 98 30 82Z", CREAM),
                        path("M26 74Q42 74 44 86Q54 92 52 102Q40 112 26 106Z", dark))
            + feathered(wing, "#B9743F",
                        line("M98 80l12 8M116 80l13 10M94 94l12 7M112 95l12 8", dark, 4.5),
                        line("M140 92Q132 116 104 126", WHITE, 5),
                        line("M144 106L172 130M136 118L166 134M124 128L150 137", dark, 4))
            + path("M34 54L8 68 34 77Q41 66 34 54Z", "#E5A93C") + line("M13 68H35", "#B57A22", 2)
            + circle(56, 59, 8.5, CREAM) + round_eye(56, 59, 6.5))


def kingfisher():
    blue, deep, rust = "#1FA9DC", "#1475B8", "#F5862B"
    body = ("M58 48C60 18 92 8 114 18C134 26 140 46 138 66C158 88 166 122 160 152"
            "C138 166 104 160 88 138C74 120 70 100 72 82Q58 68 58 48Z")
    wing = "M118 78C146 66 172 108 172 166C140 158 108 130 110 96Q111 84 118 78Z"
    spots = ((128, 90), (142, 94), (122, 104), (136, 108), (151, 110))
    return (branch(170) + path("M142 140L168 144 182 190Q172 198 160 194Z", deep)
            + gripping_leg(108, 146, 168, "#E8452F") + gripping_leg(130, 150, 167, "#E8452F")
            + feathered(body, rust,
                        path("M60 110Q100 160 150 140V170H60Z", darker(rust, 0.12)),
                        path("M50 62Q90 84 118 80L170 120V0H50Z", blue),
                        path("M56 44Q92 34 118 48L112 63Q86 60 56 54Z", rust),
                        path("M116 47Q132 48 137 64Q122 68 110 62Z", WHITE),
                        path("M56 60Q78 62 92 76Q82 88 66 88Z", WHITE),
                        line("M82 24h4M97 21h4M94 30h4M110 27h4M112 36h4M125 39h3",
                             lighter(blue, 0.6), 3))
            + feathered(wing, deep, *(ellipse(x, y, 2.6, 3.6, SKY_BLUE) for x, y in spots),
                        line("M130 124L158 156M146 124L167 156", blue, 3.5))
            + path("M64 42Q30 46 2 60Q34 66 66 62Q71 52 64 42Z", INK)
            + line("M14 59L64 54", lighter(INK, 0.35), 1.8) + round_eye(87, 47, 6.5))


def finch():
    gold, black = "#FFD426", "#33303B"
    body = ("M34 62C34 34 58 22 78 27C98 31 106 46 112 60C134 72 152 96 158 120"
            "C144 144 116 156 92 152C58 146 38 120 40 88Z")
    wing = "M88 78C112 64 148 86 174 132C138 138 98 128 86 106Q81 90 88 78Z"
    return (branch(174)
            + gripping_leg(88, 144, 172, "#E59A6B") + gripping_leg(112, 144, 172, "#E59A6B")
            + path("M140 104L198 140 185 145 186 160 132 134Z", black)
            + line("M150 132L176 147", WHITE, 3)
            + feathered(body, gold,
                        path("M30 116Q84 162 160 116V170H30Z", "#F7B916"),
                        path("M26 58Q46 52 52 43Q70 40 82 20H26Z", black),
                        ellipse(68, 76, 10, 7, ORANGE, opacity=0.45))
            + feathered(wing, black, line("M108 76Q104 94 86 100", gold, 6),
                        line("M134 84Q126 108 98 120", WHITE, 5),
                        line("M140 104L164 126M130 116L152 130", WHITE, 2.5))
            + path("M38 52L12 67 39 77Q46 64 38 52Z", "#F58B4C") + line("M17 67H40", "#C9622B", 2)
            + round_eye(60, 57, 6))


def pigeon():
    grey, slate, pale = "#9BA8BE", "#66738F", "#C5CEDC"
    body = ("M30 36C30 14 52 6 66 14C82 22 80 44 88 62C120 72 152 98 170 128"
            "C146 152 112 166 80 160C40 152 20 120 28 88C32 72 38 60 36 52Z")
    wing = "M72 86C100 68 148 94 182 136C142 146 88 140 72 116Q64 98 72 86Z"
    return (standing_leg(76, 152, 185, "#EE6C78") + standing_leg(108, 152, 183, "#D95867")
            + feathered("M146 112L199 142Q199 158 187 165L132 142Z", slate,
                        line("M197 138L182 166", INK, 12))
            + feathered(body, grey,
                        path("M20 126Q80 168 170 126V170H20Z", darker(grey, 0.12)),
                        path("M10 0H100V62Q84 112 10 98Z", "#9A6FC0"),
                        path("M10 0H100V52Q66 90 10 78Z", "#36B394"),
                        path("M10 0H100V42Q60 68 10 56Z", lighter(slate, 0.15)),
                        line("M42 69q4 5 8 0M57 69q4 5 8 0M70 63q4 5 8 0", "#8FE3C8", 2))
            + feathered(wing, pale, line("M126 88Q124 116 102 136M146 100Q144 124 124 142",
                                         darker(slate, 0.35), 7),
                        path("M162 108Q160 132 146 146H190Z", slate))
            + path("M33 32Q18 36 10 47L35 45Z", darker(slate, 0.45)) + ellipse(29, 35, 6, 4, WHITE)
            + circle(50, 31, 7.5, ORANGE) + round_eye(50, 31, 4.8))


def heron():
    grey, slate, neck = "#9FB2C8", "#5E7391", "#DDE4EC"
    body = "M76 92C92 68 134 74 156 100Q172 118 180 138C146 140 92 142 76 112Z"
    wing = "M98 88C124 72 164 100 184 140C146 136 106 128 96 106Q93 95 98 88Z"
    reeds = line("M40 186Q42 150 32 122M52 186Q52 160 62 142M28 186Q26 168 16 156", GREEN, 4)
    return (ellipse(104, 186, 92, 12, SKY_BLUE) + reeds + line("M30 116L35 134", BROWN, 8)
            + ellipse(114, 186, 26, 5, "none", stroke=WHITE, stroke_width=2)
            + line("M112 126L116 156 112 186M126 128L146 154 122 163l-5 8", "#E0A23A", 4.5)
            + path(body, grey)
            + line("M76 24C96 34 84 52 72 66C60 82 68 100 88 106", darker(neck, 0.14), 19)
            + line("M75 23C93 34 82 51 71 65C60 81 68 98 88 104", neck, 15)
            + line("M72 56l-3 4M64 67l-2 5M61 80v5", slate, 2.5)
            + line("M68 98L62 118M75 104L72 124", neck, 3.5)
            + feathered(wing, slate,
                        line("M112 98L150 124M128 96L168 128M106 110L130 124", grey, 3))
            + path("M58 17L10 31 60 31Z", darker(YELLOW, 0.08))
            + line("M20 30L58 25", "#C98A1B", 1.5)
            + ellipse(71, 22, 19, 14, darker(neck, 0.14)) + ellipse(70, 22, 17.5, 12.5, neck)
            + path("M62 10Q84 0 96 15Q106 24 120 25Q102 32 88 21Q78 12 62 13Z", INK)
            + circle(67, 22, 5.8, YELLOW) + round_eye(67, 22, 4))
