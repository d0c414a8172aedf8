"""The ground under the board and the scenery along the screen's edges. (0, 0) is the screen's centre."""

from itertools import cycle
from random import Random

from palette import GOLD, RED
from scenery import buildings as built
from scenery import nature
from scenery.nature import AUTUMN, LIME, OAK, REDROCK, SANDSTONE
from scenery.shapes import blob, centred, put, smooth, stand
from svg import ellipse, gradient, path, rect, save, stroke

CELL = 162
BOARD_EDGE = 405
WALL_TOP = 450
FIELD = centred(1440, 2400)
SIDE = centred(300, 2400)


def backdrop(far, near):
    return [gradient("field", [(0, far), (1, near)], (0, -1200, 0, 200)), rect(*FIELD, "url(#field)", line=0)]


def patches(rng, colour, count, opacity):
    return [path(blob(rng.randint(-700, 700), rng.randint(-1180, 420), rng.randint(70, 150), rng.randint(26, 48), i),
                 colour, 0, opacity=opacity) for i in range(count)]


def lanes(rng, colour, prints):
    """A trodden track down each column, with footprints in it."""
    shapes = []
    for x in range(-2 * CELL, 3 * CELL, CELL):
        rows = range(-1290, -BOARD_EDGE + 16, 60)
        edges = [(x + side * rng.randint(38, 54), y) for side in (-1, 1) for y in rows[::-side]]
        shapes.append(path(smooth(edges), colour, 0, opacity=0.42))
        for y in range(-1170 + rng.randint(0, 120), -520, 230):
            shapes.append(stroke(f"M{x - 11} {y}v9m22 18v9m-22 18v9", prints, 10, opacity=0.28))
    return shapes


def clearing(rng, colour):
    """The paler ground that the board lies on."""
    reach = BOARD_EDGE + 24
    steps = range(-reach, reach, 66)
    edge = [(t, -reach) for t in steps] + [(reach, t) for t in steps]
    outline = [(x + rng.randint(-9, 9), y + rng.randint(-9, 9)) for x, y in edge + [(-x, -y) for x, y in edge]]
    return path(smooth(outline), colour, 0, opacity=0.4)


def strew(rng, kinds, count):
    """Small things, kept to the verges between the lanes and to the margins."""
    shapes = []
    for kind, _ in zip(cycle(kinds), range(count)):
        x = rng.choice((-3.9, -3.3, -2.75, -1.5, -0.5, 0.5, 1.5, 2.75, 3.3, 3.9)) * CELL + rng.randint(-16, 16)
        y = rng.randint(-1190, WALL_TOP if abs(x) > BOARD_EDGE else -BOARD_EDGE - 30)
        shapes.append(put(kind, x, y, rng.uniform(0.8, 1.25)))
    return shapes


def pebbles(tone):
    return [ellipse(0, 2, 11, 7, tone.shade, 0), ellipse(-1, -1, 9, 6, tone.light, 0),
            ellipse(16, 6, 5, 4, tone.shade, 0)]


def forest():
    rng = Random(11)
    small = (nature.tuft("#4A9C4C"), nature.flower(), nature.tuft("#A6E072"), nature.tuft("#4A9C4C"),
             nature.flower("#FFB3C7"), pebbles(nature.GRANITE), nature.flower(GOLD.light))
    return [
        backdrop("#54A556", "#7FC65A"), patches(rng, "#A5DE6C", 16, 0.3), patches(rng, "#3F9650", 10, 0.2),
        clearing(rng, "#9CD966"), lanes(rng, "#D9CC86", "#6B6A30"), strew(rng, small, 120),
        put(nature.pond(56, 40, "#B5DE85"), 556, -110),
        stand((built.tent(), -530, -760, 1.1), (built.tent(), 540, -900, 1.1), (nature.stump(), -520, -300, 1),
              (nature.mushroom(), -474, -270, 0.8), (built.fence(), -530, 60, 1), (built.fence(), 530, 300, 1),
              (nature.rock(), 520, -520, 1), (nature.bush(LIME, RED.light), -520, 330, 1)),
    ]


def desert():
    rng = Random(23)
    ripple = stroke("M-26 0q13 -9 26 0t26 0M-12 13q11 -7 22 0", "#CF9F5B", 3.5, opacity=0.7)
    crack = stroke("M-20 -8l13 7l9 -7l15 9M-7 -1l-2 13", "#B9854C", 3, opacity=0.7)
    small = (ripple, pebbles(SANDSTONE), nature.tuft("#B9A653"), ripple, crack)
    dunes = [path(f"M{x - 260} {y}c130 -10 180 -66 270 -62s130 56 250 68q-260 -20 -520 -6Z", "#FBE5AA", 0, opacity=0.4)
             for x, y in ((-420, -1020), (260, -900), (-160, -690), (480, -560), (-560, -200), (600, 160))]
    return [
        backdrop("#E3B46C", "#F1D28C"), dunes, patches(rng, "#D59F58", 10, 0.22), clearing(rng, "#DDAE68"),
        lanes(rng, "#CB9554", "#8F5A30"), strew(rng, small, 90), put(nature.pond(54, 38, LIME.base), -556, -60),
        stand((built.tent(), 535, -780, 1.1), (built.tent(), -540, -920, 1.1), (nature.ribcage(), 525, -260, 1),
              (built.pillar(90), 520, 120, 1), (nature.agave(), -515, 300, 1), (nature.rock(SANDSTONE), -520, -520, 1)),
    ]


def save_sides(name, shade, tall, low):
    """Tall things stand on the screen's edges and low ones before them; each comes with its distance from the edge."""
    rows = range(WALL_TOP - 20, -1180, -134)
    for turn, side, sign in ((0, "left", 1), (3, "right", -1)):
        rng = Random(turn)
        rim = [(rng.randint(64, 112), y) for y in range(-1300, WALL_TOP, 90)] + [(-260, WALL_TOP + 10), (-260, -1400)]
        shapes = [path(smooth([(x * sign, y) for x, y in rim]), shade, 0, opacity=0.35)]
        for kinds, lift, size in ((tall, 30, 1.12), (low, 0, 0.8)):
            shapes.append(stand(*(
                (kind, sign * (x + rng.randint(-9, 9)), y - lift - rng.randint(0, 24), size * rng.uniform(0.93, 1.07))
                for (kind, x), y in zip(cycle(kinds[turn:] + kinds[:turn]), rows))))
        save(f"battle/{name}-{side}", SIDE, shapes)


def make():
    save("battle/forest", FIELD, forest())
    save("battle/desert", FIELD, desert())
    trees = [(nature.oak(), 20), (nature.pine(), 4), (nature.oak(LIME, 3), 22), (nature.oak(OAK, 6), 0),
             (nature.pine(), 28), (nature.oak(AUTUMN, 9), 14), (nature.pine(), 6)]
    undergrowth = [(nature.bush(LIME), 72), (None, 0), (nature.mushroom(), 92), (nature.rock(), 76), (None, 0),
                   (nature.bush(OAK, RED.light), 72)]
    save_sides("forest", "#1F6A48", trees, undergrowth)
    cliffs = [(nature.mesa(84, 130), -8), (nature.mesa(70, 150, REDROCK), -10), (nature.mesa(90, 116), -4),
              (nature.mesa(76, 140), -16), (nature.mesa(86, 124, REDROCK), 0)]
    scrub = [(nature.agave(), 76), (nature.cactus(), 72), (None, 0), (nature.palm(), 26), (nature.rock(SANDSTONE), 76),
             (built.pillar(96), 80), (None, 0)]
    save_sides("desert", "#B9793F", cliffs, scrub)
