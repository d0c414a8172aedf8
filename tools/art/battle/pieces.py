"""Particles and the coloured pieces that effects are made of, each around (0, 0)."""

from palette import GEM, GOLD, INK, LEAF, MAGIC, RED, STEEL, WHITE, Tone
from scenery import shapes
from scenery.shapes import centred, glow, polar, put, scallop, solid
from svg import circle, ellipse, gradient, group, path, polygon, save, stroke

FIRE = Tone("#FF8A2B", "#E0502B", "#FFDD66")
ROSE = Tone("#FF7FA8", "#D9508A", "#FFC4D8")


def star(fill=WHITE, line=0):
    return shapes.star(5, 27, 13, fill, line)


def puff(fill=WHITE, shade="#DEDEDE"):
    return [path(scallop(0, 0, 35, 33, 7), shade, 0), path(scallop(-3, -4, 29, 26, 7), fill, 0)]


def ring(colour=WHITE):
    return [circle(0, 0, 70, "none", 9, stroke=colour), circle(0, 0, 60, "none", 12, stroke=colour, opacity=0.3)]


def shard(fill=WHITE, line=0):
    return path("M2 -26L15 2L-2 26L-14 -6Z", fill, line)


def streak(fill=WHITE):
    return path("M0 -44Q13 -26 0 44Q-13 -26 0 -44Z", fill, 0)


def slash(tone=GEM):
    return [path("M-72 50C-60 -50 30 -84 74 -46C24 -38 -26 -6 -72 50Z", tone.base, 4),
            path("M-62 26C-42 -48 24 -70 60 -51C12 -46 -28 -18 -62 26Z", WHITE, 0)]


def burst(tone=GOLD):
    reach = (70, 28, 52, 26, 74, 30, 48, 27, 68, 26, 56, 30, 72, 27, 50, 28)
    points = [polar(22.5 * i + 8, r) for i, r in enumerate(reach)]
    return [polygon(points, tone.base, 4), put(polygon(points, WHITE, 0), 0, 0, 0.58)]


def blast():
    return [path(scallop(0, 0, 64, 60, 9), FIRE.shade), path(scallop(-2, -4, 52, 48, 8, 1), FIRE.base, 0),
            path(scallop(-2, -4, 34, 31, 7, 2), FIRE.light, 0), put(shapes.star(7, 22, 12, WHITE, 0), -2, -4)]


def barrier():
    stops = [(0.76, GEM.base, 0), (1, GEM.base, 0.7)]
    cell = polygon([polar(60 * i, 15) for i in range(6)], "none", 2.5, stroke=WHITE, opacity=0.55)
    return [gradient("bubble", stops, disc=(0, 0, 84)), circle(0, 0, 84, "url(#bubble)", 4, stroke=GEM.light),
            [put(cell, x, y) for x, y in ((62, 22), (49, 45), (-62, 22))],
            stroke("M-66 -26A70 70 0 0 1 -30 -64M-14 -70h2", WHITE, 7)]


def stun():
    return [ellipse(0, 0, 48, 15, "none", 5, stroke=GOLD.light),
            [put(star(GOLD.base, 6), x, y, size) for x, y, size in ((14, -15, 0.45), (-44, 0, 0.6), (32, 12, 0.7))]]


def arrow_up(tone):
    return solid("M0 -28L24 0H11V26H-11V0H-24Z", tone.base, stroke("M-10 -6L0 -17", tone.light, 4), line=4)


def sword():
    """Points up from its crossguard."""
    return [path("M-5 0V24H5V0Z", RED.shade, 3), circle(0, 27, 6, GOLD.base, 3),
            solid("M-9 0V-56L0 -70L9 -56V0Z", STEEL.light, path("M0 0V-70L9 -56V0Z", STEEL.shade, 0), line=3),
            path("M-21 -5Q0 1 21 -5V4Q0 9 -21 4Z", GOLD.base, 3)]


def sword_badge(tone, turn):
    return [group(sword(), at=(-16, 14), rotate=16, scale=0.75),
            group(arrow_up(tone), at=(18, 12), rotate=turn, scale=0.8)]


def leaf(tone=LEAF):
    return [path("M0 24Q-28 0 0 -27Q28 0 0 24Z", tone.light, 3.5), stroke("M0 28V-10M0 8l8 -9", tone.shade, 3)]


def feather():
    return [path("M0 20Q-22 4 -10 -14L-4 -10L-7 -19Q0 -28 8 -29Q20 0 0 20Z", WHITE, 3.5),
            stroke("M-2 29L5 -14", INK, 2.5)]


def coin():
    return [circle(0, 0, 25, GOLD.base, 4), circle(0, 0, 16, GOLD.shade, 0), put(star(GOLD.light), 0, 0, 0.48)]


def note(tone=ROSE):
    return [path("M-12 -20L22 -28V12A10 8 0 1 1 15 4V-14L-5 -9V19A10 8 0 1 1 -12 11Z", tone.base, 3.5),
            stroke("M-6 -17L14 -22", tone.light, 3)]


def swirl():
    arm = path("M0 0Q34 -8 30 -54Q52 -6 0 8Z", MAGIC.light, 0)
    return [circle(0, 0, 68, MAGIC.base), circle(0, 0, 57, MAGIC.shade, 0), circle(0, 0, 34, INK, 0),
            [group(arm, rotate=angle) for angle in range(0, 360, 72)], glow(0, 0, 28, ROSE.base, 1)]


def confetti(tone):
    return [path("M-9 -14Q0 -8 9 -14V12Q0 18 -9 12Z", tone.base, 0),
            path("M-9 -14Q0 -8 9 -14V-4Q0 2 -9 -4Z", tone.light, 0)]


def bolt():
    return path("M8 -44L-22 6H-3L-9 44L23 -10H4Z", FIRE.light, 7)


def make():
    scraps = [group(confetti(tone), at=polar(90 * i + 30, 18), rotate=50 * i + 20, scale=0.7)
              for i, tone in enumerate((GOLD, ROSE, GEM, LEAF))]
    pictures = {
        "star": (64, 64, star()), "puff": (96, 96, puff()), "ring": (156, 156, ring()), "confetti": (64, 64, scraps),
        "barrier": (180, 180, barrier()), "stun": (128, 68, stun()), "weaken": (88, 88, sword_badge(MAGIC, 180)),
        "buff-attack": (88, 88, sword_badge(FIRE, 0)),
    }
    for name, (width, height, picture) in pictures.items():
        save(f"effects/{name}", centred(width, height), picture)
