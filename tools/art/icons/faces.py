"""Heads."""

from palette import BLUE, GOLD, INK, IRON, LEAF, SKIN, STEEL, STONE, WHITE, WOOD
from svg import circle, ellipse, group, path, rect, stroke
from widgets.paint import CHERRY, polar

from .drawing import mirrored, put, shine, solid
from .valuables import crown


def face():
    eye = [
        ellipse(14, 18, 5, 7, INK, 0),
        circle(12.5, 15.5, 1.8, WHITE, 0),
        ellipse(23, 30, 6, 4, CHERRY.light, 0, opacity=0.6),
    ]
    return [ellipse(0, 14, 39, 37, SKIN.base), mirrored(eye), stroke("M-6 34Q0 40 6 34")]


def knight(plume=CHERRY):
    helmet = "M-44 34Q-56-38 0-38Q56-38 44 34L31 40V6H-31V40Z"
    return [
        path("M-8-34Q-12-62 16-58Q34-54 34-40Q18-48 10-34Z", plume.base),
        face(),
        solid(helmet, STEEL, "M18-36Q54-26 44 34L31 40V6Q34-20 18-36Z", shine("M-33-12Q-28-25-16-28")),
        rect(-45, -4, 90, 11, GOLD.base, 4, 4),
        path("M-6-38H6V16L0 22L-6 16Z", GOLD.base, 4),
    ]


def ranger():
    hood = "M-44 36Q-58-26 6-50Q54-24 44 36Q36 4 0-6Q-36 4-44 36Z"
    return [face(), solid(hood, LEAF, "M6-50Q54-24 44 36Q40 14 26 5Q28-26 6-50Z")]


def company():
    return [put(ranger(), -31, -20, 0.6), put(knight(BLUE), 31, -18, 0.6), put(knight(), 0, 18, 0.74)]


def king():
    beard = "M-40 22Q-34 38-18 36H18Q34 38 40 22Q48 56 18 62L0 70L-18 62Q-48 56-40 22Z"
    moustache = path("M0 31Q14 26 26 39Q12 47 0 38Z", WOOD.light, 3.5)
    head = [
        mirrored(circle(37, 6, 13, WOOD.light)),
        face(),
        solid(beard, WOOD._replace(base=WOOD.light, shade=WOOD.base), "M40 22Q48 56 18 62L0 70Q30 50 28 35Z"),
        ellipse(0, 44, 7, 6, CHERRY.shade, 0),
        mirrored(moustache),
        ellipse(0, 28, 6, 5, SKIN.shade, 0),
    ]
    return [put(head, 0, -3, 0.88), group(put(crown(), scale=0.74), at=(0, -29), scale=(1.06, 0.78))]


def sheep():
    curls = [(*polar(33, a, 0, 0), 19) for a in range(0, 360, 45)]
    return [
        [circle(*curl, WHITE, 9) for curl in curls],
        [circle(*curl, WHITE, 0) for curl in curls],
        circle(0, 4, 36, STONE.base, 0),
        mirrored(path("M18-10Q40-16 46 4Q28 12 18 0Z", IRON.base, 4)),
        ellipse(0, 10, 24, 29, IRON.light),
        mirrored(circle(11, 6, 7, WHITE, 0), circle(10, 7, 3.5, INK, 0)),
        [circle(x, y, 11, WHITE, 0) for x, y in ((-13, -17), (0, -21), (13, -17), (0, -14))],
        stroke("M-6 22L0 27L6 22M0 27V32"),
    ]
