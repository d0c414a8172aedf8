"""A building before it stands: the empty plot, the scaffold at work and the wrapped gift that follows."""

from palette import BLUE, GOLD, INK, RED, SAND, STEEL, STONE, TIMBER, WHITE
from rig import animation, bone, save_rig
from svg import ellipse, group, part, path, rect, save, shadow, stroke

from .buildings import HOUSE_BOX
from .forms import arch, beam, boards, box, bricks, glow, mirrored, puff, solid, sparkle, star
from .motion import cycle, hidden_part, squash, zoom
from .nature import rock, tufts
from .props import log_pile, pennant, sack
from .tones import DARK, EARTH, PLASTER

APPEAR, LOOP, DISAPPEAR = "xuat hien", "animation", "bien mat"


def _hammer(x, y, turn, size=1):
    """Its grip is at (x, y)."""
    return group(
        beam("M0 0V-70", TIMBER.light, 9),
        solid("M-28 -92H22L32 -76L22 -60H-28Z", STEEL),
        rect(-35, -96, 13, 40, STEEL.shade, 4, 4),
        at=(x, y),
        rotate=turn,
        scale=size,
    )


def _stone_stack(x, y):
    return [solid(box(x + u, y + v - 19, x + u + 32, y + v), STONE, line=4) for u, v in ((-32, 0), (0, 0), (-17, -19))]


def _plot():
    corners = ((-108, -62), (108, -62), (-144, 8), (144, 8))
    return [
        path("M-104 -66H104Q118 -66 124 -54L150 2Q156 20 134 20H-134Q-156 20 -150 2L-124 -54Q-118 -66 -104 -66Z",
             EARTH.base, 5, stroke=EARTH.shade),
        path("M-88 -50H88L114 4H-114Z", "none", 4, stroke=SAND.light, stroke_dasharray="14 14"),
        beam("M-144 -18Q-120 -40 -108 -88Q0 -70 108 -88Q120 -40 144 -18", SAND.light, 2.5, 2),
        [[beam(f"M{x} {y}v-34", TIMBER.light, 7, 3.5), path(f"M{x} {y - 30}l17 3l-15 10z", RED.base, 3)]
         for x, y in corners],
        log_pile(-84, 4, 0.9),
        _stone_stack(88, 2),
        rock(36, 12, 0.35),
        tufts([(-122, 28), (112, 29)]),
        shadow(0, -16, 30, 8),
        beam("M0 -18V-178", TIMBER.shade, 12),
        group(
            solid(box(-62, -42, 62, 42), TIMBER, boards(28), shade=0.1),
            rect(-50, -32, 100, 64, BLUE.base, 4, 3),
            stroke("M-38 0L-18 -20L2 0M-32 -4V20H-4V-4M-22 20V8H-14V20", WHITE, 4),
            _hammer(18, 22, 14, 0.46),
            at=(0, -128),
            rotate=-4,
        ),
    ]


def _scaffold():
    ladder = "M-74 16L-58 -122M-46 16L-32 -122" + "".join(f"M{-72 + i * 2.6:g} {-4 - i * 23}h27" for i in range(5))
    return [
        beam("M-80 -120V-184L0 -244L80 -184V-120M-80 -184H80M0 -244V-184", TIMBER.light, 8),
        solid("M-100 0V-150H-30V-128H30V-106H100V0Z", STONE, bricks(22), shade=0.16),
        path(arch(22, 0, 48, 70), DARK, 4),
        beam("M-122 8V-206M122 8V-226M122 -14L76 -96M-122 -110L-84 -176M96 -222H150", TIMBER.base, 8),
        [solid(box(left, y, right, y + 13), TIMBER, line=4, shade=0.1) for left, right, y in
         ((-142, 142, -108), (-142, -54, -186))],
        stroke("M-128 -70l12 6M-128 -62l12 6M116 -160l12 6M116 -152l12 6", SAND.light, 4),
        pennant(0, -246, BLUE),
        stroke("M148 -220V-170"),
        solid("M133 -170H163L159 -144H137Z", STEEL, line=4),
        beam(ladder, TIMBER.light, 4, 3),
        sack(-132, 22, 0.9),
        _stone_stack(112, 24),
    ]


def _dust(x, y, size):
    return [
        path(puff(x, y, size, size * 0.72, 8), PLASTER.shade, 4),
        path(puff(x - size * 0.06, y - size * 0.1, size * 0.84, size * 0.56, 8), PLASTER.light, 0),
    ]


def _saw():
    return group(
        path("M0 -16L96 -4V8" + "l-6 8l-6 -7" * 8 + "Z", STEEL.base, 4),
        rect(-26, -20, 32, 38, RED.base, 11, 4),
        rect(-16, -9, 10, 17, INK, 4, 0),
        at=(-112, -142),
        rotate=18,
    )


def _make_construction():
    clouds = {"dust-left": (-96, -16, 52), "dust-right": (98, -18, 50), "dust-middle": (0, -10, 56)}
    save(
        "buildings/rig-construction",
        HOUSE_BOX,
        part("site", shadow(0, 4, 158, 24), _scaffold()),
        part("saw", _saw()),
        part("hammer", _hammer(100, -128, -10)),
        hidden_part("sparks", [star(x, y, size, GOLD.base) for x, y, size in ((-16, -150, 14), (18, -176, 10),
                                                                              (-8, -112, 9))]),
        *(hidden_part(name, _dust(*cloud)) for name, cloud in clouds.items()),
    )
    bones = [
        bone("root"),
        bone("site", "root"),
        bone("saw", "site", (-112, -142)),
        bone("hammer", "site", (100, -128)),
        bone("sparks", "site", (10, -130), alpha=0),
        *(bone(name, "root", (x, y), alpha=0) for name, (x, y, _) in clouds.items()),
    ]
    appear = animation(
        0.2,
        site=zoom([[0, 0.2], [0.2, 1, "OutBack"]]),
        **{name: {"alpha": [[0, 0], [0.08, 1]], **zoom([[0, 0.3], [0.2, 1]])} for name in clouds},
    )
    billows = ((1, 0.75, 1.1, 0.8), (1, 1.12, 0.75, 0.9), (1, 0.8, 0.7, 1.05))
    loop = animation(
        0.6,
        site=squash([[0, 1], [0.3, 1], [0.36, 0.97], [0.5, 1], [0.6, 1]]),
        hammer={"rotate": [[0, 0], [0.2, 26], [0.32, -66, "InCubic"], [0.38, -58], [0.6, 0]]},
        saw={"x": cycle(0.6, 0, 28, 0, 28), "y": cycle(0.6, 0, 9, 0, 9)},
        sparks={"alpha": [[0, 0], [0.32, 1, "Step"], [0.6, 0, "InQuad"]],
                **zoom([[0, 0.4], [0.32, 0.4], [0.6, 1.5, "OutCubic"]])},
        **{name: {"alpha": [[0, 1]], **zoom(cycle(0.6, *sizes))} for name, sizes in zip(clouds, billows)},
    )
    swell = {"alpha": [[0, 1], [0.3, 1], [0.5, 0]], "y": [[0, 0], [0.5, -70]], **zoom([[0, 1], [0.5, 2, "OutCubic"]])}
    disappear = animation(
        0.5, site=zoom([[0, 1], [0.35, 0, "InBack"]]), **{name: swell for name in clouds}
    )
    parts = [(name, name) for name in ("site", "saw", "hammer", "sparks", *clouds)]
    animations = {APPEAR: appear, LOOP: loop, DISAPPEAR: disappear}
    save_rig("construction", bones, parts, {"default": "buildings/rig-construction"}, animations)


def _gift_box():
    dots = ((-62, -96), (-44, -58), (-66, -24), (46, -92), (66, -56), (44, -22))
    return [
        solid("M-92 -128H92L86 4H-86Z", RED, shade=0.18),
        [star(x, y, 11, PLASTER.base, 0) for x, y in dots],
        solid(box(-19, -128, 19, 4), GOLD, line=4),
        rect(-89, -122, 178, 12, INK, 0, 0, opacity=0.22),
    ]


def _gift_lid():
    return [solid(box(-104, -162, 104, -120), RED, shade=0.16), solid(box(-22, -162, 22, -120), GOLD, line=4)]


def _bow():
    return [
        mirrored(
            path("M-6 -170Q-40 -164 -70 -132L-52 -134L-48 -116Q-28 -148 0 -162Z", GOLD.shade, 4),
            path("M0 -172C-30 -246 -100 -232 -82 -186C-72 -162 -30 -164 0 -172Z", GOLD.base),
            path("M-14 -177C-34 -204 -62 -206 -58 -188Q-44 -174 -14 -177Z", GOLD.shade, 0),
            stroke("M-74 -200Q-70 -216 -54 -214", GOLD.light, 5),
        ),
        ellipse(0, -175, 19, 17, GOLD.base),
        ellipse(-5, -180, 7, 5, GOLD.light, 0),
    ]


def _make_gift():
    glints = ((-128, -170, 18), (126, -204, 15), (134, -74, 12), (-126, -56, 11), (-14, -256, 12))
    save(
        "buildings/rig-gift",
        HOUSE_BOX,
        part("halo", glow("halo", 0, -130, 164, GOLD.light), shadow(0, 4, 116, 20)),
        part("box", _gift_box()),
        part("lid", _gift_lid()),
        part("bow", _bow()),
        part("glints", [sparkle(*spot) for spot in glints]),
    )
    bones = [
        bone("root"),
        bone("halo", "root"),
        bone("box", "root"),
        bone("lid", "box", (0, -124)),
        bone("bow", "lid", (0, -166)),
        bone("glints", "root", (0, -130)),
    ]
    loop = animation(
        1.4,
        box={
            "y": [[0, 0], [0.25, 0], [0.45, -36, "OutQuad"], [0.65, 0, "InQuad"], [1.4, 0]],
            "rotate": [[0, 0], [0.3, 0], [0.42, -5], [0.55, 4], [0.66, 0], [1.4, 0]],
            **squash([[0, 1], [0.22, 0.88], [0.38, 1.08], [0.62, 1], [0.72, 0.9], [0.95, 1, "OutBack"], [1.4, 1]]),
        },
        lid={"y": [[0, 0], [0.45, 0], [0.6, -10], [0.72, 0], [1.4, 0]]},
        bow={"rotate": [[0, 0], [0.6, 0], [0.75, 9], [0.9, -6], [1.1, 0], [1.4, 0]]},
        glints={"alpha": cycle(1.4, 1, 0.2, 1, 0.4), **zoom(cycle(1.4, 1, 1.1))},
    )
    disappear = animation(
        0.25,
        root={"alpha": [[0, 1], [0.14, 1], [0.25, 0]]},
        box=squash([[0, 1], [0.05, 0.85], [0.25, 1.2]]),
        lid={"y": [[0, 0], [0.25, -120, "OutQuad"]], "rotate": [[0, 0], [0.25, 28]]},
        glints=zoom([[0, 1], [0.25, 1.7, "OutQuad"]]),
    )
    appear = animation(0.2, root=zoom([[0, 0], [0.2, 1, "OutBack"]]))
    parts = [(name, name) for name in ("halo", "box", "lid", "bow", "glints")]
    animations = {APPEAR: appear, LOOP: loop, DISAPPEAR: disappear}
    save_rig("gift", bones, parts, {"default": "buildings/rig-gift"}, animations)


def make():
    save("buildings/plot", HOUSE_BOX, _plot())
    _make_construction()
    _make_gift()
