"""Fittings and clutter that buildings and backdrops share. Unless it hangs, each stands on (x, y)."""

from palette import BLUE, GEM, GOLD, INK, IRON, LEAF, PARCHMENT, RED, SAND, STEEL, STONE, TIMBER, WHITE, WOOD
from svg import circle, ellipse, group, path, polygon, rect, shadow, stroke

from .forms import arch, beam, box, bricks, flatten, planks, puff, ring, solid, star, stripes
from .tones import DARK, FLAME, LAMP, PINK, STRAW


def window(x, y, width=22, height=34, glass=LAMP):
    return [
        path(arch(x, y, width, height), glass, 4),
        stroke(f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45:g}h{width}", WOOD.base, 2.5),
        rect(x - width / 2 - 4, y - 1, width + 8, 6, STONE.light, 2, 3),
    ]


def door(x, y, width=44, height=64, tone=TIMBER, frame=STONE):
    return [
        solid(arch(x, y, width + 18, height + 9), frame, bricks(14), 4, 0.1),
        solid(arch(x, y, width, height), tone, planks(width / 4), 4),
        stroke(f"M{x - width / 2} {y - height * 0.22:g}h13M{x - width / 2} {y - height * 0.6:g}h13", IRON.shade, 4),
        circle(x + width * 0.24, y - height * 0.4, 4, GOLD.base, 2),
    ]


def flower_box(x, y):
    return [
        path(puff(x, y - 3, 22, 9, 7), LEAF.base, 3),
        stroke(f"M{x - 12} {y - 6}h.1M{x} {y - 8}h.1M{x + 12} {y - 6}h.1", PINK.base, 8),
        rect(x - 20, y, 40, 9, TIMBER.base, 2, 3),
    ]


def pennant(x, y, tone=RED, size=1):
    return group(
        beam("M0 0V-42", TIMBER.light, 2, 2.5),
        path("M2 -40Q14 -46 24 -38Q32 -33 44 -36Q34 -22 22 -23Q12 -25 2 -18Z", tone.base, 4),
        stroke("M8 -35Q14 -38 19 -35", tone.light, 3),
        circle(0, -45, 4.5, GOLD.base, 3),
        at=(x, y),
        scale=size,
    )


def banner(x, y, tone=BLUE, size=1):
    """Hangs from (x, y)."""
    return group(
        solid("M-17 0H17V50L0 64L-17 50Z", tone, line=4),
        star(0, 27, 11, GOLD.base, 0),
        beam("M-21 0H21", GOLD.base, 3, 3),
        at=(x, y),
        scale=size,
    )


def standard(x, y, tone=BLUE, size=1):
    """A banner on a pole of its own."""
    return group(
        shadow(0, 0, 24, 7),
        beam("M0 0V-190", TIMBER.base, 6),
        path("M0 -220L9 -198L0 -188L-9 -198Z", GOLD.base, 4),
        banner(0, -176, tone, 1.55),
        at=(x, y),
        scale=size,
    )


def bunting(d, tones, size=1):
    """Small flags along a path."""
    points = flatten(d)
    flags = (
        polygon([(x, y), (u, v), ((x + u) / 2, (y + v) / 2 + 22 * size)], tones[i % len(tones)].base, 2 + size)
        for i, ((x, y), (u, v)) in enumerate(zip(points, points[1:]))
    )
    return [*flags, stroke(d, INK, 2 + size)]


def lantern(x, y, size=1):
    """Hangs from (x, y)."""
    return group(
        circle(0, 22, 21, LAMP, 0, opacity=0.35),
        stroke("M0 0V8"),
        path("M-9 13H9L7 32H-7Z", LAMP, 3.5),
        path("M-11 14L0 5L11 14Z", IRON.base, 3.5),
        stroke("M-2 20V26", WHITE, 4),
        at=(x, y),
        scale=size,
    )


def flame(x, y, size=1, outer=FLAME, inner=LAMP):
    return group(
        path("M0 0C-22 0 -22 -22 -12 -34Q-10 -26 -6 -25Q-8 -42 4 -52Q4 -38 13 -29C22 -18 20 0 0 0Z", outer, 4),
        path("M0 -4C-12 -4 -10 -16 1 -28C8 -18 13 -4 0 -4Z", inner, 0),
        at=(x, y),
        scale=size,
    )


def smoke(x, y):
    return [path(puff(x + u, y + v, r, r * 0.8, 6), WHITE, 3) for u, v, r in ((0, -10, 8), (16, -26, 12))]


def barrel(x, y, size=1):
    return group(
        solid("M-17 -46Q-27 -24 -17 -2Q0 5 17 -2Q27 -24 17 -46Z", TIMBER, planks(11), 4),
        stroke("M-20 -34Q0 -28 20 -34M-20 -14Q0 -8 20 -14", IRON.base, 4),
        ellipse(0, -46, 17, 6, TIMBER.light, 4),
        at=(x, y),
        scale=size,
    )


def crate(x, y, size=1):
    return group(
        solid(box(-22, -42, 22, 0), TIMBER, line=4),
        rect(-15, -35, 30, 28, TIMBER.shade, 0, 2.5),
        beam("M-12 -10L12 -32", TIMBER.light, 5, 2),
        at=(x, y),
        scale=size,
    )


def sack(x, y, size=1, tone=SAND):
    return group(
        path("M-7 -38L-14 -52Q0 -47 14 -52L7 -38Z", tone.base, 4),
        solid("M-7 -39C-26 -28 -30 2 -12 2H12C30 2 26 -28 7 -39Z", tone, line=4),
        beam("M-8 -39H8", RED.base, 3, 2),
        stroke("M-1 -7V-25M-1 -11l-6 -6M-1 -11l6 -6M-1 -18l-5 -5M-1 -18l5 -5", GOLD.shade, 2.5),
        at=(x, y),
        scale=size,
    )


def potion(x, y, tone, size=1):
    return group(
        rect(-7, -58, 14, 12, TIMBER.light, 3, 3.5),
        path("M-8 -48V-36C-34 -24 -24 0 -12 0H12C24 0 34 -24 8 -36V-48Z", tone.base, 4),
        stroke("M-13 -14Q-14 -24 -7 -27", tone.light, 5),
        at=(x, y),
        scale=size,
    )


def produce(x, y, tone, size=1):
    """A crate heaped with round things."""
    spots = ((-9, -38), (9, -39), (-18, -26), (0, -27), (18, -26))
    return group(
        [[circle(u, v, 10, tone.base, 3), circle(u - 3, v - 4, 3, tone.light, 0)] for u, v in spots],
        solid("M-31 -23H31L27 0H-27Z", TIMBER, planks(15), 4),
        at=(x, y),
        scale=size,
    )


def hay(x, y, size=1):
    return group(
        solid("M-22 -32H22Q31 -16 24 0H-24Q-31 -16 -22 -32Z", STRAW, line=4),
        stroke("M-11 -30V-2M11 -30V-2", TIMBER.shade, 3),
        stroke("M-5 -22h9M-3 -12h8M-22 -16h6", STRAW.shade, 2.5),
        at=(x, y),
        scale=size,
    )


def log_pile(x, y, size=1):
    ends = ((-20, -10), (0, -10), (20, -10), (-10, -27), (10, -27), (0, -44))
    logs = ([circle(u, v, 10.5, TIMBER.light, 3.5), circle(u, v, 4, TIMBER.base, 0)] for u, v in ends)
    return group(logs, at=(x, y), scale=size)


def wheel(x, y, radius, tone=TIMBER):
    """Centred on (x, y)."""
    spokes = "".join(f"M{x} {y}L{u} {v}" for u, v in ring(x, y, radius, radius, 8))
    return [
        beam(spokes, tone.light, radius * 0.1, 2),
        circle(x, y, radius, "none", radius * 0.2 + 8),
        circle(x, y, radius, "none", radius * 0.2, stroke=tone.base),
        circle(x, y, radius * 0.24, IRON.light, 3.5),
    ]


def coin(x, y, radius=10):
    """Centred on (x, y)."""
    return [
        circle(x, y, radius, GOLD.base, 2 + radius / 10),
        circle(x, y, radius * 0.55, GOLD.shade, 0),
        circle(x - radius * 0.1, y - radius * 0.1, radius * 0.42, GOLD.light, 0),
    ]


def jewel(x, y, size, tone=GEM):
    """A cut stone centred on (x, y), `size` to either side."""

    def facet(corners, colour, line=0):
        return polygon([(x + u * size, y + v * size) for u, v in corners], colour, line)

    edge = [(-0.55, -0.75), (0.55, -0.75), (1, -0.2), (0, 1), (-1, -0.2)]
    return [
        facet(edge, tone.base),
        facet([(0.55, -0.75), (1, -0.2), (0, 1), (0.35, -0.2)], tone.shade),
        facet([(-0.55, -0.75), (0, -0.75), (-0.35, -0.2), (-1, -0.2)], tone.light),
        facet(edge, "none", min(5, 2 + size / 10)),
    ]


def crystal(x, y, height, lean=0, tone=GEM):
    half, shoulder = height * 0.2, -height * 0.72
    edge = [(-half * 0.7, 0), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.7, 0)]
    return group(
        polygon(edge, tone.base, 0),
        polygon([(half * 0.25, 0), (half * 0.35, shoulder), *edge[2:]], tone.shade, 0),
        polygon([*edge[:3], (-half * 0.4, shoulder), (-half * 0.35, 0)], tone.light, 0),
        polygon(edge, "none", 5 if height > 60 else 3.5),
        at=(x, y),
        rotate=lean,
    )


def shield(x, y, size=1, tone=BLUE):
    """Centred on (x, y)."""
    return group(
        path("M-24 -22L0 -29L24 -22Q26 16 0 31Q-26 16 -24 -22Z", GOLD.base, 4),
        solid("M-18 -17L0 -22L18 -17Q19 12 0 24Q-19 12 -18 -17Z", tone, line=0, shade=0.5),
        star(0, -1, 11, GOLD.light, 0),
        at=(x, y),
        scale=size,
    )


def sword(x, y, turn=0, size=1):
    """Centred on (x, y)."""
    return group(
        beam("M0 28V44", WOOD.base, 4, 3),
        solid("M-6 28V-38L0 -50L6 -38V28Z", STEEL, line=3.5, shade=0.5),
        beam("M-11 28H11", GOLD.base, 4, 3),
        at=(x, y),
        rotate=turn,
        scale=size,
    )


def spear_rack(x, y, size=1):
    spears = (
        [beam(f"M{u} -2V-66", TIMBER.light, 3, 2.5), path(f"M{u} -90l7 18l-7 8l-7 -8z", STEEL.base, 3)]
        for u in (-16, 0, 16)
    )
    return group(spears, beam("M-28 0V-46M28 0V-46M-28 -38H28", TIMBER.shade, 5, 3), at=(x, y), scale=size)


def dummy(x, y, size=1):
    return group(
        beam("M0 0V-50M-26 -52H26", TIMBER.base, 6, 3),
        solid("M-14 -62H14Q21 -40 12 -22H-12Q-21 -40 -14 -62Z", STRAW, line=4),
        circle(0, -43, 7, WHITE, 4, stroke=RED.base),
        circle(0, -73, 13, SAND.base, 4),
        solid("M-15 -77L-11 -93H11L15 -77Z", STEEL, line=4),
        stroke("M-5 -70h.1M5 -70h.1", INK, 4),
        at=(x, y),
        scale=size,
    )


def target(x, y, size=1):
    rings = ((29, STRAW.base, 4), (22, WHITE, 0), (16, RED.base, 0), (10, WHITE, 0), (5, RED.base, 0))
    return group(
        beam("M-20 0L-4 -50M20 0L4 -50", TIMBER.shade, 5, 3),
        [circle(0, -46, *each) for each in rings],
        path("M18 -60l2 -12l10 -6l-1 9l9 2l-9 7z", BLUE.light, 3),
        stroke("M1 -47L27 -67", INK, 3.5),
        at=(x, y),
        scale=size,
    )


def campfire(x, y, size=1):
    return group(
        ellipse(0, -2, 34, 11, DARK, 0, opacity=0.5),
        beam("M-20 0L18 -10M20 0L-18 -10", TIMBER.shade, 6, 3),
        flame(0, -6, 0.9),
        [ellipse(u, v, 9, 6, STONE.shade, 3) for u, v in ((-30, 0), (30, 0), (-16, 7), (16, 7), (0, 9))],
        at=(x, y),
        scale=size,
    )


def valance(left, right, y, count, tones, drop=14):
    """The scalloped hem of an awning, hanging from y."""
    width = (right - left) / count
    hem = f"v{drop * 0.4:g}c0 {drop} {width:.1f} {drop} {width:.1f} 0v{-drop * 0.4:g}z"
    return [path(f"M{left + i * width:.1f} {y}{hem}", tones[i % len(tones)].base, 4) for i in range(count)]


def pavilion(x, y, tone, size=1):
    """A round striped tent."""
    return group(
        shadow(0, 4, 104, 20),
        solid("M-74 -84H74L88 0Q0 24 -88 0Z", PARCHMENT, stripes(tone, 7)),
        path("M0 -76Q-8 -24 -30 11H30Q8 -24 0 -76Z", DARK, 4),
        pennant(0, -170, GOLD),
        solid("M0 -176Q34 -116 92 -88H-92Q-34 -116 0 -176Z", tone, stripes(PARCHMENT, 7)),
        valance(-92, 92, -88, 7, (tone, PARCHMENT)),
        at=(x, y),
        scale=size,
    )
