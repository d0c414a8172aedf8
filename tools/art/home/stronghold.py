"""The castle at the head of the village."""

from palette import BLUE, GOLD, INK, IRON, RED, STONE, TIMBER
from svg import circle, path, rect, shadow, stroke

from .forms import arch, box, bricks, cone, drum, planks, shingles, solid, steps
from .nature import bush
from .props import banner, flame, pennant, shield, window
from .tones import DARK, LIME, PINK, PLASTER, ROCK


def _tower(x, top, bottom, radius, spire):
    corbels = "".join(f"M{u:.0f} {top + 23}v6" for u in steps(x - radius - 4, x + radius + 4, 15))
    return [
        solid(drum(x, top, bottom, radius, 3), STONE, bricks()),
        stroke(corbels, ROCK.shade, 7),
        solid(drum(x, top - 6, top + 18, radius + 5), PLASTER, line=4),
        pennant(x, top - spire + 6, RED, 0.9),
        solid(cone(x, top - spire, top - 2, radius + 17), BLUE, shingles(19), shade=0.3),
    ]


def _corner_tower(x):
    return [_tower(x, -168, 0, 46, 112), window(x, -84, 22, 38), path(arch(x, -30, 8, 26), DARK, 3)]


def battlements(left, right, y, tone=STONE):
    """A parapet whose walkway is at y."""
    count = round((right - left - 22) / 34)
    merlons = (left + (right - left - 22) * i / count for i in range(count + 1))
    return [
        [solid(box(round(x), y - 20, round(x) + 22, y + 2), tone, line=4) for x in merlons],
        rect(left, y + 12, right - left, 10, INK, 0, 0, opacity=0.15),
        solid(box(left - 3, y, right + 3, y + 13), tone, line=4, shade=0.08),
    ]


def _keep():
    return [
        _tower(0, -338, -240, 36, 92),
        window(0, -282, 20, 28),
        _tower(-108, -272, -110, 31, 84),
        _tower(108, -250, -110, 31, 84),
        window(-112, -200, 16, 30),
        window(112, -180, 16, 30),
        solid(box(-82, -236, 82, -110), PLASTER, bricks(24), shade=0.14),
        solid("M-62 -274H62Q76 -240 98 -222H-98Q-76 -240 -62 -274Z", BLUE, shingles(19)),
        solid("M-32 -160V-226L0 -258L32 -226V-160Z", PLASTER, line=4),
        path("M-42 -222L0 -268L42 -222L32 -216L0 -250L-32 -216Z", GOLD.base, 4),
        circle(0, -212, 16, BLUE.light, 4),
        stroke("M-15 -212H15M0 -227V-197"),
        [window(x, -176, 16, 28) for x in (-56, 56)],
    ]


def _gatehouse():
    grille = "".join(f"M{x} {-96 + abs(x) // 3}V-58" for x in range(-24, 25, 12)) + "M-32 -68H32M-28 -82H28"
    return [
        solid(box(-70, -150, 70, 4, 3), STONE, bricks(), shade=0.14),
        battlements(-72, 72, -152),
        solid(arch(0, 4, 96, 116), ROCK, bricks(16), 4, 0.1),
        path(arch(0, 4, 70, 102), DARK, 4),
        solid(box(-35, -52, 35, 4), TIMBER, planks(12), 4),
        stroke("M0 -52V4"),
        [circle(x, -24, 5, "none", 3, stroke=GOLD.base) for x in (-10, 10)],
        stroke(grille, IRON.light, 4),
        shield(0, -122, 0.85),
        [[path(f"M{x - 8} -62h16l-5 18h-6z", IRON.base, 3), flame(x, -62, 0.5)] for x in (-59, 59)],
        solid(box(-58, 2, 58, 16), STONE, line=4, shade=0.1),
        solid(box(-72, 16, 72, 30), STONE, line=4, shade=0.1),
        path(box(-34, 2, 34, 31, 8), RED.base, 4),
        stroke("M-21 5L-27 28M21 5L27 28", GOLD.base, 3),
    ]


def stronghold():
    return [
        shadow(0, 4, 254, 32),
        _keep(),
        solid(box(-170, -112, 170, -4), STONE, bricks(), shade=0.14),
        battlements(-164, 164, -116),
        [banner(x, -94, RED) for x in (-104, 104)],
        [_corner_tower(x) for x in (-188, 188)],
        _gatehouse(),
        bush(-218, 20, 0.85, PINK.base),
        bush(-128, 14, 0.8, tone=LIME),
        bush(122, 14, 0.75, GOLD.light),
        bush(222, 20, 0.75, tone=LIME),
    ]
