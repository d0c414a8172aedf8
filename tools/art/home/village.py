"""The ground that the twelve buildings stand on."""

import math
from random import Random

from palette import GOLD, GRASS, INK, LEAF, RED, SAND, STONE, TIMBER, WHITE
from svg import circle, ellipse, group, path, rect, save, shadow, stroke

from .forms import beam, boards, box, bricks, drum, flatten, puff, ring, solid
from .nature import bush, fence, flowers, mushroom, patches, pine, rock, scatter, tree, tufts
from .props import hay, lantern
from .tones import EARTH, FLAME, LIME, PINK, ROCK, STRAW, WATER

WIDTH, HEIGHT = 1440, 2600
CASTLE = (720, 650)
CLEARINGS = (
    (356, 900), (1084, 900),
    (356, 1310), (720, 1290), (1084, 1310),
    (356, 1850), (720, 1870), (1084, 1850),
    (356, 2270), (720, 2290), (1084, 2270),
)
SQUARE = (720, 880)
LANES = (
    "M720 660V880",
    "M720 880C580 900 530 980 538 1120C546 1260 530 1360 538 1480C546 1620 528 1760 538 1900"
    "C548 2040 526 2200 540 2340C550 2450 660 2450 720 2480V2620",
    "M720 880C860 900 910 980 902 1120C894 1260 910 1360 902 1480C894 1620 912 1760 902 1900"
    "C892 2040 914 2200 900 2340C890 2450 780 2450 720 2480",
    "M400 900Q560 850 720 880Q880 850 1040 900",
    "M400 1310Q540 1340 720 1290Q900 1340 1040 1310",
    "M400 1850Q540 1830 720 1870Q900 1830 1040 1850",
    "M400 2270Q540 2250 720 2290Q900 2250 1040 2270",
)
STREAM = "M-40 1400C100 1420 180 1520 360 1496C520 1470 600 1470 720 1490C860 1512 980 1470 1120 1490" \
         "C1260 1510 1340 1560 1480 1530"


def _is_open_grass(x, y):
    """Whether a spot is clear of the clearings, the lanes and the stream."""
    if any(math.hypot((x - u) / 190, (y - v + 14) / 100) < 1 for u, v in (*CLEARINGS, SQUARE)):
        return False
    if math.hypot((x - CASTLE[0]) / 310, (y - CASTLE[1] + 20) / 130) < 1:
        return False
    return all(math.hypot(x - u, y - v) > 66 for d in (*LANES, STREAM) for u, v in flatten(d))


def _ground(random):
    whole = (0, 330, WIDTH, HEIGHT)
    return [
        rect(0, 0, WIDTH, HEIGHT, GRASS.base, line=0),
        patches(random, scatter(random, 46, (0, 700, WIDTH, HEIGHT)), GRASS.light),
        tufts(scatter(random, 260, whole, _is_open_grass)),
        flowers(scatter(random, 150, whole, _is_open_grass)),
    ]


def _lanes(random):
    yards = [puff(x, y - 14, 166, 66, 15, x) for x, y in CLEARINGS] + [puff(CASTLE[0], CASTLE[1] - 20, 286, 92, 19)]
    pebbles = ((x + random.randint(-12, 12), y) for lane in LANES[1:3] for x, y in flatten(lane))
    return [
        stroke("".join(LANES), SAND.shade, 62),
        path("".join(yards), SAND.base, 10, stroke=SAND.shade),
        stroke("".join(LANES), SAND.base, 52),
        stroke("".join(f"M{x:.0f} {y:.0f}h8" for x, y in pebbles), EARTH.light, 9),
    ]


def _bridge(x, y):
    rail = "M{0} -62V-88M{0} 0V-34M{0} 66V36M{0} -82Q{0} -30 {0} 44"
    return group(
        rect(-40, -40, 94, 92, INK, 8, 0, opacity=0.2),
        solid(box(-42, -64, 42, 64), TIMBER, boards(16), shade=0.12),
        beam(rail.format(-42) + rail.format(42), TIMBER.shade, 8),
        [circle(u, v, 8, TIMBER.light, 4) for u in (-42, 42) for v in (-88, -30, 36)],
        at=(x, y),
    )


def _duck(x, y, size=1, colour=WHITE):
    return group(
        ellipse(0, 3, 28, 7, WATER.light, 0),
        path("M-24 -16Q-10 -8 4 -14Q24 -10 16 2H-12Q-22 -2 -24 -16Z", colour, 3.5),
        path("M18 -26l13 4l-13 5z", FLAME, 3),
        circle(11, -23, 10, colour, 3.5),
        circle(14, -25, 2, INK, 0),
        at=(x, y),
        scale=size,
    )


def _stream():
    course = enumerate(flatten(STREAM))
    ripples = "".join(f"M{x - 14:.0f} {y + (-14, 12, 0)[i % 3]:.0f}q14 7 30 0" for i, (x, y) in course)
    reeds = [(x, y) for left, y in ((214, 1536), (1196, 1462), (640, 1438)) for x in (left, left + 13, left + 25)]
    return [
        stroke(STREAM, EARTH.shade, 100),
        stroke(STREAM, WATER.shade, 84),
        group(stroke(STREAM, WATER.base, 66), at=(0, 8)),
        stroke(ripples, WATER.light, 4),
        stroke("".join(f"M{x} {y}v-{26 + x % 3 * 7}" for x, y in reeds), LEAF.shade, 4),
        stroke("".join(f"M{x} {y - 26 - x % 3 * 7}v-10" for x, y in reeds), TIMBER.shade, 8),
        _duck(790, 1504),
        _duck(738, 1502, 0.6, GOLD.base),
        [path(f"M{x} {y}l16 -6a18 10 0 1 0 1 10z", LIME.base, 3) for x, y in ((300, 1508), (1040, 1490), (1076, 1502))],
        _bridge(538, 1482),
        _bridge(902, 1492),
    ]


def fountain(x, y, size=1):
    return group(
        shadow(0, 8, 88, 24),
        solid(drum(0, -22, 6, 76), STONE, bricks(16)),
        ellipse(0, -22, 76, 24, STONE.light),
        ellipse(0, -22, 60, 16, WATER.base, 3),
        solid(box(-13, -66, 13, -20, 5), STONE, line=4),
        solid("M-34 -72H34Q28 -52 0 -52Q-28 -52 -34 -72Z", STONE, line=4),
        beam("M0 -74C-2 -116 -46 -104 -46 -28M0 -74C2 -116 46 -104 46 -28", WATER.light, 5, 2),
        at=(x, y),
        scale=size,
    )


def _square():
    x, y = SQUARE
    joints = "".join(f"M{a} {b}L{u} {v}" for (a, b), (u, v) in zip(ring(x, y, 96, 42, 18), ring(x, y, 138, 66, 18)))
    return [
        ellipse(x, y, 138, 66, STONE.base, 6, stroke=ROCK.base),
        ellipse(x, y, 96, 42, STONE.light, 3, stroke=ROCK.base),
        stroke(joints, ROCK.base, 3),
        fountain(x, y + 6),
    ]


def lamp_post(x, y, size=1):
    post = beam("M0 0V-92Q0 -108 24 -104", TIMBER.shade, 5, 3.5)
    return group(shadow(0, 0, 16, 5), post, lantern(22, -102), at=(x, y), scale=size)


def _field(x, y, crop):
    rows = (-26, 0, 26)
    plants = "".join(puff(x + u, y + v - 6, 13, 11, 5) for v in rows for u in range(-84, 85, 42))
    return [
        rect(x - 112, y - 48, 224, 96, EARTH.shade, 18, 4),
        stroke("".join(f"M{x - 96} {y + v + 4}h192" for v in rows), TIMBER.shade, 8),
        path(plants, crop.base, 3),
    ]


def _woods(random):
    """The forest along the top and down both sides, from back to front."""
    spots = [(x + random.randint(-16, 16), y + random.randint(-18, 18)) for y, first in ((150, 0), (270, 66))
             for x in range(first, WIDTH + 60, 132)]
    spots += [(40, 400), (190, 410), (340, 396), (1100, 400), (1250, 414), (1400, 396), (250, 540), (1196, 548)]
    for y in range(540, HEIGHT + 100, 165):
        if not 1380 < y < 1680:
            inset = 40 + y % 2 * 70
            spots += [(inset, y + random.randint(-20, 20)), (WIDTH - inset, y + random.randint(-20, 20))]
    kinds = (pine, tree, lambda *at: tree(*at, LIME), pine, tree, lambda *at: tree(*at, LIME, RED.base))
    return [
        path(puff(720, 0, 900, 230, 40), LEAF.shade, 0),
        [random.choice(kinds)(x, y, random.uniform(1, 1.2)) for x, y in sorted(spots, key=lambda spot: spot[1])],
    ]


def make():
    random = Random(12)
    save(
        "home/village",
        (WIDTH, HEIGHT),
        _ground(random),
        _lanes(random),
        _stream(),
        _square(),
        _field(340, 2490, LIME),
        _field(1100, 2490, STRAW),
        fence(470, 630, 2560),
        fence(810, 970, 2560),
        fence(150, 254, 1640),
        fence(1190, 1294, 1668),
        _woods(random),
        tree(392, 560, 0.85, PINK),
        tree(1056, 556, 0.85, PINK),
        [lamp_post(x, y) for x, y in ((566, 830), (864, 830))],
        [bush(*each) for each in ((196, 1060, 1, PINK.base), (1246, 1080, 1, WHITE), (200, 2030, 1, GOLD.light),
                                  (1240, 2040, 1.1, PINK.base), (1380, 1470, 1.2))],
        [rock(*each) for each in ((150, 1408, 0.8), (1290, 1476, 0.9), (440, 1560, 0.6), (1000, 1440, 0.6))],
        [mushroom(*each) for each in ((200, 640), (226, 652, 0.7), (1236, 1240), (214, 2150))],
        hay(1236, 2420),
    )
