"""The open country behind the home, team and transport pages."""

from random import Random

from palette import BLUE, GOLD, GRASS, LEAF, PARCHMENT, RED, SAND, STONE, WHITE
from svg import circle, ellipse, gradient, group, path, polygon, rect, save, shadow, stroke

from .forms import puff, solid
from .nature import bush, cloud, fence, flowers, mushroom, patches, pine, rock, scatter, tree, tufts
from .orders import palisade, watchtower
from .props import barrel, bunting, campfire, crate, dummy, hay, log_pile, pavilion, sack, spear_rack, standard, target
from .tones import EARTH, LIME, PINK, ROCK

WIDTH, HEIGHT = 1440, 2400
FAR_HILL, NEAR_HILL, FAR_TREES = "#9AD6A8", "#86CB7C", "#62B27C"


def sky(horizon, bottom="#D6F3FF"):
    return [gradient("sky", [(0, "#4FA8F0"), (1, bottom)], line=(0, 0, 0, horizon)),
            rect(0, 0, WIDTH, horizon, "url(#sky)", line=0)]


def _mountain(x, y, height):
    def face(corners, colour):
        return polygon([(x + u * height, y - v * height) for u, v in corners], colour, 0)

    return [
        face([(-1.05, 0), (-0.45, 0.6), (0, 1), (0.5, 0.55), (1.05, 0)], "#A3BCEA"),
        face([(0, 1), (0.5, 0.55), (1.05, 0), (0.3, 0), (0.08, 0.4), (0.14, 0.62)], "#8CA5DC"),
        face([(0, 1), (0.3, 0.73), (0.17, 0.76), (0.08, 0.64), (-0.05, 0.76), (-0.18, 0.66), (-0.2, 0.75),
              (-0.32, 0.715)], "#F4F9FF"),
    ]


def _hills(y, rise, waves, bottom, colour):
    """A band of hills whose two ends meet, so that it can repeat."""
    quarter = WIDTH / waves / 4
    wave = f"q{quarter:g} {-rise} {2 * quarter:g} 0t{2 * quarter:g} 0"
    return path(f"M0 {y}{wave * waves}V{bottom}H0Z", colour, 0)


def _far_trees(spots):
    return path("".join(puff(x, y, 34, 26, 7, x) for x, y in spots), FAR_TREES, 0)


def _far_castle(x, y):
    return group(
        path("M-60 0V-70H-36V-40H-16V-100H16V-40H36V-70H60V0Z", "#EEF3FC", 0),
        path("M-68 -70L-48 -112L-28 -70ZM-24 -100L0 -152L24 -100ZM28 -70L48 -112L68 -70ZM-9 0V-20Q0 -32 9 -20V0Z",
             "#6F9FE6", 0),
        at=(x, y),
    )


def _meadow():
    random = Random(3)
    ground = (0, 1270, WIDTH, HEIGHT)
    trail = "M760 1200C560 1260 860 1330 660 1480C470 1630 560 1900 380 2400H1060C860 1940 740 1680 840 1510" \
            "C970 1310 640 1270 790 1200Z"
    return [
        sky(1140),
        [circle(1130, 470, radius, "#FFF9D6", 0, opacity=alpha) for radius, alpha in ((170, 0.2), (120, 0.3), (78, 1))],
        [cloud(*each) for each in ((270, 480, 1.1), (1270, 650, 0.9), (780, 300, 0.7), (90, 740, 0.7), (1180, 130, 1),
                                   (380, 110, 0.8))],
        stroke("M480 600q14 -16 26 0q12 -16 26 0M560 560q10 -12 20 0q10 -12 20 0", WHITE, 5),
        [_mountain(x, 1140, height) for x, height in ((560, 290), (1330, 380), (190, 400), (940, 250))],
        _far_castle(1170, 1064),
        _hills(1090, 80, 3, 1260, FAR_HILL),
        _far_trees([(x, 1120 + x % 37) for x in (60, 110, 420, 470, 520, 900, 950, 1290, 1340)]),
        _hills(1170, -70, 2, 1340, NEAR_HILL),
        _hills(1250, 70, 1, HEIGHT, GRASS.base),
        patches(random, scatter(random, 26, (0, 1320, WIDTH, HEIGHT)), GRASS.light, 1.3),
        tufts(scatter(random, 80, ground)),
        flowers(scatter(random, 70, ground), 12),
        path(trail, SAND.base, 6, stroke=SAND.shade),
        patches(random, [(720, 1520), (660, 1700), (760, 1860), (620, 2040), (840, 2200)], EARTH.light, 0.3),
        fence(200, 420, 1400),
        fence(1030, 1250, 1430),
        pine(60, 1280, 1.3),
        pine(1390, 1320, 1.4),
        tree(190, 1340, 1.5),
        tree(1264, 1370, 1.45, PINK),
        tree(40, 1640, 1.8, LIME, RED.base),
        tree(1410, 1720, 1.8),
        [bush(*each) for each in ((200, 1720, 1.5, PINK.base), (1250, 1800, 1.5, WHITE), (70, 2180, 2.2),
                                  (1380, 2240, 2.2, GOLD.light))],
        rock(1190, 1560, 1.1),
        rock(110, 1930, 1.4),
        mushroom(270, 1560, 1.2),
    ]


def _camp():
    random = Random(5)
    ground = (0, 720, WIDTH, HEIGHT)
    return [
        sky(560, bottom="#E4FBF2"),
        [cloud(*each) for each in ((330, 250, 0.9), (1100, 200, 1.1), (760, 90, 0.6))],
        [_mountain(x, 540, height) for x, height in ((520, 220), (940, 250), (120, 200), (1360, 190))],
        _hills(500, 50, 2, 640, NEAR_HILL),
        rect(0, 620, WIDTH, HEIGHT - 620, GRASS.base, line=0),
        palisade(-20, WIDTH + 20, 640, 100, 40),
        watchtower(250, 670, 1.25),
        watchtower(1190, 670, 1.25),
        bunting("M300 420Q510 520 720 440Q930 520 1140 420", (BLUE, GOLD, PARCHMENT), 1.8),
        patches(random, scatter(random, 24, (0, 760, WIDTH, HEIGHT)), GRASS.light),
        tufts(scatter(random, 110, ground)),
        flowers(scatter(random, 40, ground)),
        path("M660 740H780L830 960H610ZM600 1860H840L900 2420H540Z", SAND.base, 8, stroke=SAND.shade),
        rect(220, 900, 1000, 1000, SAND.base, 170, 10, stroke=SAND.shade),
        rect(264, 944, 912, 912, "none", 130, 7, stroke=SAND.light, stroke_dasharray="34 26"),
        patches(random, scatter(random, 30, (340, 1000, 1100, 1800)), EARTH.light, 0.25),
        ellipse(720, 1400, 250, 190, "none", 9, stroke=SAND.light),
        pavilion(440, 780, RED, 1.1),
        pavilion(1000, 780, LEAF, 1.1),
        pavilion(720, 790, BLUE, 1.6),
        pavilion(70, 900, BLUE, 1.2),
        pavilion(1370, 900, RED, 1.2),
        spear_rack(270, 860, 1.4),
        barrel(1150, 840, 1.4),
        crate(1206, 872, 1.3),
        [standard(x, y, BLUE, 1.15) for x in (196, 1244) for y in (1180, 1720)],
        dummy(90, 1330, 1.7),
        target(1350, 1340, 1.7),
        hay(80, 1560, 1.7),
        log_pile(1356, 1580, 1.6),
        campfire(380, 2060, 1.8),
        sack(1040, 2040, 1.5),
        barrel(1110, 2060, 1.7),
        pavilion(100, 2180, LEAF, 1.5),
        pavilion(1340, 2200, BLUE, 1.5),
        bush(330, 2330, 1.7, WHITE),
        bush(1110, 2350, 1.7),
    ]


def _road():
    """Nothing but the repeating bands touches the left and right edges."""
    random = Random(8)
    return [
        sky(330),
        [cloud(*each) for each in ((220, 90, 0.6), (760, 70, 0.45), (1200, 110, 0.7))],
        [_mountain(x, 320, height) for x, height in ((420, 190), (620, 130), (1080, 160))],
        _hills(290, 50, 3, 400, FAR_HILL),
        _far_trees([(x, 312) for x in (90, 136, 560, 606, 1010, 1300)]),
        _hills(336, -40, 2, 620, GRASS.base),
        _hills(436, 10, 4, 600, SAND.shade),
        _hills(446, 10, 4, 600, SAND.base),
        _hills(566, -10, 3, 620, GRASS.shade),
        stroke(f"M0 484H{WIDTH}M0 532H{WIDTH}", EARTH.light, 8, stroke_dasharray="130 50"),
        patches(random, scatter(random, 16, (30, 466, WIDTH - 30, 548)), SAND.shade, 0.14),
        tufts(scatter(random, 26, (30, 385, WIDTH - 30, 424))),
        fence(300, 560, 418),
        fence(1040, 1200, 418),
        tree(150, 408, 1.2),
        pine(680, 400, 1.1),
        pine(770, 414, 0.85),
        tree(950, 410, 1.1, LIME, RED.base),
        bush(1300, 418, 1.2, PINK.base),
        rock(1380, 420, 0.8),
        tufts(scatter(random, 18, (30, 596, WIDTH - 30, 616)), GRASS.light),
        flowers(scatter(random, 18, (30, 584, WIDTH - 30, 608))),
    ]


def _pedestal():
    return [
        shadow(210, 118, 206, 40),
        solid("M18 76H402V104C390 162 30 162 18 104Z", ROCK, shade=0.18),
        ellipse(210, 78, 192, 44, ROCK.light),
        solid("M40 48H380V78C370 128 50 128 40 78Z", BLUE, shade=0.18),
        [circle(210 + u, 103 - u * u // 1000, 6, GOLD.base, 3) for u in range(-135, 136, 45)],
        ellipse(210, 48, 170, 42, GOLD.base),
        ellipse(210, 47, 154, 34, STONE.light, 3),
        ellipse(210, 47, 104, 21, STONE.base, 0),
    ]


def make():
    save("home/meadow", (WIDTH, HEIGHT), *_meadow())
    save("home/camp", (WIDTH, HEIGHT), *_camp())
    save("home/road", (WIDTH, 620), *_road())
    save("home/pedestal", (420, 160), _pedestal())
    save("home/cloud", (360, 150), cloud(180, 92))
