"""The board's cells, their marks, and the bases that units stand on."""

from palette import BLUE, GOLD, GREEN, INK, RED, SAND, WHITE, Tone
from scenery.shapes import centred, cord, plus, put, sparkle
from svg import circle, ellipse, group, path, rect, save, shadow, stroke

CELL = centred(156, 156)
BASE = centred(156, 72)
MARBLE = Tone("#FBF0D8", "#C28F62", WHITE)


def square(half, fill, line=0, **more):
    return rect(-half, -half, 2 * half, 2 * half, fill, half - 56, line, **more)


def four_ways(*shapes):
    return [group(shapes, rotate=angle) for angle in (0, 90, 180, 270)]


def tile():
    return [square(76, WHITE, opacity=0.16), square(75, "none", 3, stroke=WHITE, opacity=0.24)]


def slab(tone, *carving):
    return [square(76, tone.shade), rect(-75, -75, 150, 136, tone.base, 19, 0), carving,
            stroke("M-65 -40V-54Q-65 -65 -54 -65H30", tone.light, 5), square(75.5, "none", 4, stroke="#6B4A3A")]


def ground():
    joints = "M-73 -24H73M-73 20H73M-18 -73V-24M28 -24V20M-38 -24V20M4 20V60M50 -60l-8 10l5 9"
    return slab(SAND, path("M28 -24H74V20H28ZM-74 20H4V60H-60L-74 48Z", SAND.light, 0, opacity=0.6),
                stroke(joints, SAND.shade, 3, opacity=0.7))


def ground_desert():
    inlay = [path("M0 -46L46 0L0 46L-46 0Z", "none", 4, stroke="#E6CBA0"),
             four_ways(path("M-55 -53h20l-20 20Z", "#6CC5C0", 0))]
    return slab(MARBLE, put(inlay, 0, -5))


def ground_gate():
    crown = path("M-36 22L-42 -20L-19 -2L0 -32L19 -2L42 -20L36 22Z", GOLD.base, 4, stroke=GOLD.shade)
    return slab(SAND, rect(-58, -58, 116, 104, RED.base, 12, 4, stroke=GOLD.base), put(crown, 0, -3))


def claim():
    dashes = four_ways(stroke("M-71 -40V-53Q-71 -71 -53 -71H-40M-16 -71H16", WHITE, 7))
    return [square(73, GOLD.light, opacity=0.55), dashes, circle(0, 4, 35, GREEN.shade),
            circle(0, -2, 33, GREEN.base, 0),
            ellipse(0, 1, 35, 37, "none"), put(plus(19, WHITE, 4), 0, -1)]


def target():
    return [square(72, WHITE, opacity=0.3), four_ways(cord("M-68 -34V-52Q-68 -68 -52 -68H-34", WHITE, 9, 4))]


def merge_mark():
    return [square(72, GOLD.base, opacity=0.45), square(71, "none", 13), square(71, "none", 7, stroke=GOLD.base),
            put(sparkle(14), -48, -48), put(sparkle(10), 52, 48)]


def merge_arrow():
    return [circle(0, 0, 27, GREEN.base, 4), path("M0 -18L17 0H7V15H-7V0H-17Z", WHITE, 3.5)]


def base(tone):
    return [shadow(0, 7, 68, 26), ellipse(0, 4, 61, 23, tone.shade, 4), ellipse(0, -2, 61, 23, tone.base, 4),
            ellipse(0, -2, 49, 16, "none", 3, stroke=tone.light)]


def make():
    cells = {
        "tile": tile(), "ground": ground(), "ground-desert": ground_desert(), "claim": claim(), "target": target(),
        "range": [square(74, WHITE, opacity=0.45), square(73, "none", 6, stroke=WHITE)], "merge-mark": merge_mark(),
        "ground-gate": ground_gate(),
    }
    for name, shapes in cells.items():
        save(f"battle/{name}", CELL, shapes)
    save("battle/merge-arrow", centred(64, 64), merge_arrow())
    save("battle/base-soldier", BASE, base(BLUE))
    save("battle/base-enemy", BASE, base(RED))
    save("battle/base-shadow", BASE, ellipse(0, 0, 66, 27, INK, 0, opacity=0.14), shadow(0, 0, 56, 21))
