"""The colouring book's thirteen fruits, in outline.

A page is drawn into a mask from back to front, so each shape hides the lines behind it and yet
stays clear for the paint. On a 4:3 window the lowest 35 units lie outside the brush's reach.
"""

from kit.pictures import Picture
from kit.svg import (both_sides, circle, edged_line, element, ellipse, group, line, path, place,
                     polar, rect)

WIDTH, HEIGHT = 720, 700
DRAWN, CLEAR = "#FFFFFF", "#000000"
THICK, THIN = 12, 8


def shape(data):
    return path(data, CLEAR, stroke=DRAWN, stroke_width=THICK)


def ball(x, y, radius):
    return circle(x, y, radius, CLEAR, stroke=DRAWN, stroke_width=THICK)


def stalk(data, width=26):
    return edged_line(data, CLEAR, width, DRAWN, THICK)


def leaf(x, y, length, degrees):
    """It grows from (x, y), to the right unless it is turned."""
    bulge = 0.36 * length
    blade = shape(f"M0 0C{0.2 * length} {-bulge} {0.7 * length} {-bulge} {length} 0"
                  f"C{0.7 * length} {bulge} {0.2 * length} {bulge} 0 0Z")
    return place(blade + line(f"M0 0H{0.66 * length}", DRAWN, THIN), x, y, degrees=degrees)


def face(x, y, scale=1, degrees=0):
    eye = ellipse(-70, 0, 19, 25, DRAWN) + circle(-75, -9, 7, CLEAR)
    cheek = ellipse(-118, 48, 27, 19, CLEAR, stroke=DRAWN, stroke_width=6)
    return place(eye + place(eye, 140) + both_sides(cheek)
                 + line("M-42 44Q0 92 42 44", DRAWN, 11), x, y, scale, degrees)


def pip(x, y, degrees=0, scale=1):
    return place(path("M0-16Q14 6 8 13 0 20-8 13-14 6 0-16Z", DRAWN), x, y, scale, degrees)


def dimples(*places):
    return "".join(circle(x, y, 6, DRAWN) for x, y in places)


def apple():
    return (stalk("M360 210Q356 120 322 66") + leaf(374, 150, 210, -28)
            + shape("M360 200C450 130 630 160 630 360C630 520 520 680 410 646Q360 630 310 646"
                    "C200 680 90 520 90 360C90 160 270 130 360 200Z")
            + line("M150 340Q156 262 222 240", DRAWN, THIN) + face(360, 400, 1.15))


def banana():
    return (shape("M560 150L556 62 622 50 644 150Z")
            + shape("M70 430L30 448 40 500 90 500Z")
            + shape("M560 140C520 330 330 440 70 420Q50 470 84 520C250 690 560 650 660 400"
                    "Q710 260 644 136Z")
            + line("M596 176C590 270 560 330 520 372", DRAWN, THIN)
            + line("M100 474Q150 500 214 508", DRAWN, THIN) + face(412, 476, 0.85, -24))


def orange():
    return (ball(360, 396, 256) + stalk("M360 156V92", 22) + leaf(378, 120, 210, -16)
            + leaf(342, 122, 160, 200) + face(360, 390, 1.15)
            + dimples((500, 250), (536, 286), (492, 292), (230, 550), (270, 580), (272, 540)))


def pear():
    return (stalk("M360 150Q362 90 396 48", 22) + leaf(346, 112, 190, 196)
            + shape("M360 130C440 130 460 200 474 262C490 330 584 376 584 486"
                    "C584 600 480 654 360 654C240 654 136 600 136 486"
                    "C136 376 230 330 246 262C260 200 280 130 360 130Z")
            + face(360, 460))


def strawberry():
    seeds = ((190, 300), (530, 300), (270, 520), (450, 520), (360, 520), (320, 590), (400, 590),
             (176, 384), (544, 384), (360, 320))
    return (shape("M360 170C480 120 620 170 610 330C600 480 460 656 360 656"
                  "C260 656 120 480 110 330C100 170 240 120 360 170Z")
            + stalk("M360 140Q358 84 384 48", 22)
            + shape("M360 128Q450 70 560 130Q520 168 472 174Q504 210 506 256Q440 250 408 212"
                    "Q394 254 360 276Q326 254 312 212Q280 250 214 256Q216 210 248 174"
                    "Q200 168 160 130Q270 70 360 128Z")
            + "".join(pip(x, y, 180, 0.8) for x, y in seeds) + face(360, 386, 0.95))


def grapes():
    rows = ((578, (360,)), (470, (290, 430)), (234, (220, 500, 360)), (350, (200, 520)))
    return (stalk("M360 180Q356 100 320 52", 22) + leaf(374, 124, 220, -14)
            + line("M336 118C270 70 200 90 216 122S270 100 230 66 160 70 140 96", DRAWN, THIN)
            + "".join(ball(x, y, 80) for y, xs in rows for x in xs)
            + ball(360, 366, 100) + face(360, 346, 0.58))


def cherries():
    return (stalk("M200 370Q250 190 390 90", 16) + stalk("M520 390Q490 210 390 90", 16)
            + leaf(392, 90, 250, 4) + leaf(388, 88, 200, 184)
            + "".join(place(shape("M0-120C70-170 160-110 160 0C160 96 84 150 0 150"
                                  "C-84 150-160 96-160 0C-160-110-70-170 0-120Z")
                            + face(0, -4, 0.78), x, y, degrees=degrees)
                      for x, y, degrees in ((188, 476, 8), (530, 500, -8))))


def watermelon():
    seeds = "".join(pip(*polar(360, 170, 212, angle), angle - 180, 1.15)
                    for angle in (104, 128, 154, 180, 206, 232, 256))
    return (shape("M26 170H694A334 380 0 0 1 26 170Z") + shape("M90 170H630A270 306 0 0 1 90 170Z")
            + seeds + face(360, 242, 0.95))


def pineapple():
    body = "M360 250C490 250 550 340 550 460S480 658 360 658 170 580 170 460 230 250 360 250Z"
    blades = "".join(place(shape(f"M-34 0Q-64-150 0 {-length}Q64-150 34 0Z"), 360, 290, 1, degrees)
                     for degrees, length in ((-58, 230), (58, 230), (-29, 250), (29, 250),
                                             (0, 262)))
    scales = "".join(f"M{x - 24} {y}l24 22 24-22" for x, y in
                     ((290, 316), (360, 300), (430, 316), (232, 386), (488, 386), (250, 556),
                      (322, 590), (398, 590), (470, 556)))
    return blades + shape(body) + line(scales, DRAWN, THIN) + face(360, 436, 0.95)


def lemon():
    peel = shape("M-250-60C-190-250 190-250 250-60Q310-36 310 0T250 60C190 250-190 250-250 60"
                 "Q-310 36-310 0T-250-60Z")
    return (leaf(580, 290, 230, -122) + leaf(584, 290, 190, -68)
            + place(peel + face(0, -14, 1.1)
                    + dimples((-180, -76), (-146, -112), (150, 112), (186, 80), (112, 136)),
                    350, 410, degrees=-18))


def peach():
    return (leaf(360, 176, 240, -28) + leaf(360, 176, 200, 204)
            + shape("M360 186C480 110 630 210 630 380C630 540 510 620 400 640Q360 664 320 640"
                    "C210 620 90 540 90 380C90 210 240 110 360 186Z")
            + line("M360 186C450 230 520 310 520 420Q518 490 480 540", DRAWN, THIN)
            + face(310, 380))


def pomegranate():
    seeds = "".join(place(shape("M0-34Q32 0 24 18 0 44-24 18-32 0 0-34Z"),
                          *polar(540, 504, 70, angle), degrees=angle + 180)
                    for angle in range(0, 360, 60))
    return (shape("M240 170L206 56 266 90 300 34 334 90 394 56 360 170Z")
            + shape("M250 146H350C470 170 550 250 550 374S450 612 300 612 50 498 50 374"
                    " 130 170 250 146Z")
            + face(280, 330) + ball(540, 504, 150) + seeds)


def avocado():
    skin = shape("M360 36C470 36 496 150 536 250C566 324 608 370 608 450C608 580 490 656 360 656"
                 "S112 580 112 450C112 370 154 324 184 250C224 150 250 36 360 36Z")
    flesh = shape("M360 84C436 84 454 174 491 268C520 342 560 382 560 450C560 548 468 608 360 608"
                  "S160 548 160 450C160 382 200 342 229 268C266 174 284 84 360 84Z")
    return (skin + flesh + ball(360, 450, 112)
            + line("M296 436Q302 394 340 382", DRAWN, THIN) + face(360, 240, 0.72))


FRUITS = (apple, banana, orange, pear, strawberry, grapes, cherries, watermelon, pineapple, lemon,
          peach, pomegranate, avocado)


def files():
    for number, fruit in enumerate(FRUITS, 1):
        page = (element("mask", fruit(), id="lines")
                + group(rect(0, 0, WIDTH, HEIGHT, "#000000"), mask="url(#lines)"))
        yield f"Fruit_Line_{number}.png", Picture(WIDTH, HEIGHT, page)
