"""The five loot chests, as a rig and as stills. Each stands on (0, 0) and opens along the line y = SEAM."""

from typing import Callable, NamedTuple

from palette import BLUE, GEM, GOLD, INK, IRON, MAGIC, RED, STEEL, TIMBER, WHITE, WOOD, Tone
from rig import animation, bone, save_rig
from svg import circle, ellipse, gradient, group, part, path, polygon, rect, save, shadow, stroke

from .forms import beam, boards, box, mirrored, ring, solid, sparkle, star
from .motion import cycle, hidden_part, squash, zoom
from .props import coin, crystal, jewel
from .tones import DARK, NIGHT, PINK, PLASTER, TEAL

SEAM = -140


class Chest(NamedTuple):
    name: str
    base: Callable
    lid: Callable
    inner_lid: str
    trim: Tone
    lining: Tone
    light: str
    jewels: tuple


def _rivets(spots, colour=WHITE):
    dots = "".join(f"M{x} {y}h.1" for x, y in spots)
    return [stroke(dots, INK, 13), stroke(dots, colour, 7)]


def _keyhole(y):
    return path(f"M-4 {y}A10 10 0 1 1 4 {y}L8 {y + 20}H-8Z", INK, 0)


def _rim(y, half, tone, height=24):
    return [
        rect(-half, y, 2 * half, height, tone.base, 8, 8),
        stroke(f"M{14 - half} {y + 9}H{-half // 3}", tone.light, 5),
    ]


def _common_base():
    return [
        solid(box(-156, SEAM, 156, -4), TIMBER, boards(44), 8, 0.16),
        stroke("M-96 -70q20 -8 40 0M50 -28q22 6 44 -2M60 -114h30", TIMBER.shade, 4),
        mirrored(rect(-164, SEAM, 38, 140, WOOD.light, 6, 8), _rivets([(-145, -112), (-145, -26)], STEEL.base)),
        rect(-28, -128, 56, 62, IRON.light, 12, 7),
        _keyhole(-98),
    ]


def _common_lid():
    return [
        solid(box(-164, -226, 164, SEAM, 18), TIMBER, boards(30), 8, 0.16),
        mirrored(path("M-150 -230H-114L-126 -140H-168Z", WOOD.light, 8), _rivets([(-136, -202)], STEEL.base)),
        _rim(-162, 172, TIMBER),
        rect(-15, -180, 30, 58, IRON.base, 8, 7),
        _rivets([(0, -164)], STEEL.base),
    ]


def _rare_base():
    return [
        mirrored(beam("M-158 -104C-192 -104 -192 -56 -158 -56", STEEL.shade, 7, 6)),
        solid("M-164 -140H164L152 -6H-152Z", BLUE, boards(36), 8, 0.18),
        mirrored(solid(box(-122, SEAM, -86, -6), STEEL, line=7), _rivets([(-104, -106), (-104, -58)])),
        _rim(-28, 162, STEEL, 28),
        solid("M-40 -140H40V-92Q34 -62 0 -48Q-34 -62 -40 -92Z", STEEL, line=7),
        _keyhole(-96),
    ]


def _rare_lid():
    return [
        solid("M-166 -144C-170 -230 -140 -266 -90 -266H90C140 -266 170 -230 166 -144Z", BLUE, boards(34), 8, 0.18),
        mirrored(
            solid("M-122 -146Q-124 -240 -100 -270H-66Q-88 -236 -86 -146Z", STEEL, line=7),
            _rivets([(-103, -190), (-94, -236)]),
        ),
        stroke("M-48 -246H20", BLUE.light, 9),
        _rim(-164, 174, STEEL, 28),
        jewel(0, -156, 30),
    ]


def _epic_base():
    return [
        mirrored(solid("M-146 -36H-88L-104 0H-160Z", GOLD, line=7)),
        solid("M-170 -140H170L134 -24H-134Z", MAGIC, line=8, shade=0.18),
        mirrored(
            solid("M-174 -140H-136L-108 -24H-138Z", GOLD, line=7),
            stroke("M-96 -106L-70 -86L-90 -64M-66 -110v10M-58 -66h.1", PINK.light, 6),
        ),
        _rim(-40, 144, GOLD, 22),
        solid("M-50 -140H50L34 -86L0 -56L-34 -86Z", GOLD, line=7),
        _keyhole(-100),
    ]


def _epic_lid():
    return [
        mirrored(crystal(-128, -196, 84, -24, PINK)),
        crystal(0, -250, 66, 0, PINK),
        solid("M-172 -146L-138 -220L-56 -264H56L138 -220L172 -146Z", MAGIC, line=8),
        path("M-56 -260H56L78 -160H-78Z", MAGIC.light, 0, opacity=0.45),
        mirrored(beam("M0 -264H-56L-138 -220L-168 -152M-56 -264L-80 -156", GOLD.base, 13, 6)),
        _rim(-164, 182, GOLD, 26),
        path("M0 -226L42 -170L0 -118L-42 -170Z", GOLD.base, 7),
        solid("M0 -206L26 -170L0 -138L-26 -170Z", PINK, line=4, shade=0.5),
    ]


def _royal_base():
    paw = [solid("M-166 0C-176 -40 -104 -52 -98 0Z", GOLD, line=7), stroke("M-144 -2v-14M-122 -2v-14", INK, 4)]
    return [
        solid("M-156 -140H156C196 -90 170 -30 130 -20H-130C-170 -30 -196 -90 -156 -140Z", RED, line=8, shade=0.16),
        _rim(-38, 146, GOLD, 22),
        mirrored(
            beam("M-156 -134C-190 -90 -168 -44 -140 -32", GOLD.base, 12, 6),
            beam("M-50 -92C-80 -50 -140 -66 -128 -100C-120 -118 -94 -108 -102 -92", GOLD.base, 7, 4),
            paw,
        ),
        polygon([p for pair in zip(ring(0, -100, 56, 56, 12), ring(0, -100, 43, 43, 12, 15)) for p in pair],
                GOLD.base, 6),
        circle(0, -100, 31, GOLD.light, 4),
        _keyhole(-98),
    ]


def _royal_lid():
    crown = "M-54 -240L-70 -300L-32 -276L0 -314L32 -276L70 -300L54 -240Z"
    quilting = "M-130 -166L-72 -238M-64 -166L0 -246L64 -166M130 -166L72 -238M-128 -218L-88 -166M128 -218L88 -166"
    return [
        solid("M-164 -146C-190 -230 -90 -252 0 -254C90 -252 190 -230 164 -146Z", RED, line=8, shade=0.18),
        stroke(quilting + "M-68 -240L0 -166L68 -240", GOLD.base, 5),
        path(crown, GOLD.base, 7),
        path("M62 -290L51 -246H30L34 -271Z", GOLD.shade, 0),
        [circle(x, y, 10, WHITE, 5) for x, y in ((-70, -302), (0, -316), (70, -302))],
        rect(-62, -250, 124, 20, PLASTER.light, 10, 6),
        jewel(0, -272, 15, BLUE),
        _rim(-168, 178, GOLD, 30),
        [jewel(x, -153, 13, tone) for x, tone in ((-132, GEM), (-70, BLUE), (0, RED), (70, BLUE), (132, GEM))],
    ]


def _myth_base():
    rows = ((140, -104), (120, -78), (100, -52))
    scales = "".join(f"M{-half} {y}" + "q20 28 40 0" * (half // 20) for half, y in rows)
    return [
        solid("M-162 -140H162Q160 -50 112 -18H-112Q-160 -50 -162 -140Z", NIGHT, line=8, shade=0.18),
        stroke(scales, TEAL.base, 4),
        mirrored(
            path("M-128 -62Q-166 -44 -176 0L-146 -12L-134 2L-116 -14L-92 0Q-86 -44 -128 -62Z", GOLD.base, 7),
            stroke("M-132 -48Q-150 -38 -156 -24", GOLD.light, 6),
        ),
        _rim(-142, 168, GOLD, 22),
        path("M-50 -128H50L58 -84L0 -22L-58 -84Z", GOLD.base, 7),
        jewel(0, -82, 38, GEM),
        sparkle(-16, -98, 18),
    ]


def _myth_lid():
    wing = [
        path("M-120 -176Q-140 -250 -192 -284Q-182 -250 -198 -224Q-180 -214 -194 -184Q-172 -184 -166 -156Z",
             TEAL.base, 7),
        stroke("M-186 -222L-146 -196M-182 -268Q-150 -226 -138 -196", TEAL.light, 5),
    ]
    horn = solid("M-104 -224C-134 -256 -126 -298 -92 -322C-98 -286 -80 -266 -54 -254Z", GOLD, line=7)
    eye = [path("M-104 -218Q-62 -218 -36 -188Q-92 -172 -104 -218Z", GEM.light, 6), ellipse(-68, -199, 5, 12, INK, 0)]
    return [
        mirrored(wing, horn),
        solid("M-162 -146C-160 -230 -70 -256 0 -280C70 -256 160 -230 162 -146Z", NIGHT, line=8, shade=0.18),
        mirrored(eye, beam("M-112 -224Q-66 -228 -30 -194", GOLD.base, 6, 4)),
        crystal(0, -214, 100),
        path("M-26 -226L0 -214L26 -226L0 -186Z", GOLD.base, 6),
        mirrored([path(f"M{x - 15} -144l15 {fang}l15 -{fang}z", WHITE, 6) for x, fang in ((-128, 46), (-84, 32))]),
        _rim(-164, 172, GOLD, 24),
    ]


COMMON = Chest("Common", _common_base, _common_lid, "M-156 -150L-166 -290H166L156 -150Z",
               TIMBER, WOOD, GOLD.light, ())
RARE = Chest("Rare", _rare_base, _rare_lid, "M-156 -150L-168 -246Q-166 -306 -96 -306H96Q166 -306 168 -246L156 -150Z",
             STEEL, BLUE, GEM.light, (GEM,))
EPIC = Chest("Epic", _epic_base, _epic_lid, "M-160 -150L-174 -230L-130 -290L-56 -316H56L130 -290L174 -230L160 -150Z",
             GOLD, MAGIC, PINK.light, (PINK, MAGIC))
ROYAL = Chest("Royal", _royal_base, _royal_lid, "M-150 -150C-210 -270 -110 -312 0 -312C110 -312 210 -270 150 -150Z",
              GOLD, RED, GOLD.light, (RED, BLUE, GEM))
MYTH = Chest("Myth", _myth_base, _myth_lid, "M-154 -150C-190 -270 -70 -290 0 -322C70 -290 190 -270 154 -150Z",
             GOLD, NIGHT, TEAL.light, (GEM, PINK, TEAL, GEM))
CHESTS = (COMMON, RARE, EPIC, ROYAL, MYTH)


def closed(chest):
    return [chest.base(), chest.lid()]


def _raised_lid(chest):
    return [
        solid(chest.inner_lid, chest.trim, line=8, shade=0.1),
        group(path(chest.inner_lid, chest.lining.shade, 6), at=(0, -36), scale=(0.86, 0.82)),
        star(0, -256, 20, chest.lining.light, 0),
    ]


def _treasure(chest):
    coins = ((-116, -156), (-78, -178), (-30, -198), (24, -196), (70, -180), (114, -156), (-50, -156), (44, -154))
    settings = ((0, -172), (-88, -158), (86, -160), (-46, -200))
    return [
        path(box(-160, -162, 160, -132, 10), DARK, 8),
        path("M-146 -134Q-90 -204 0 -210Q90 -204 146 -134Z", GOLD.base, 6),
        [coin(x, y, 19) for x, y in coins],
        [jewel(x, y, 27, tone) for (x, y), tone in zip(settings, chest.jewels)],
    ]


def _rays(chest):
    fade = gradient("rays", [(0.2, chest.light, 0.9), (1, chest.light, 0)], disc=(0, -190, 250))
    tips = ring(0, -190, 250, 250, 24, 7.5)
    wedges = "".join(f"M0 -190L{x} {y}L{u} {v}Z" for (x, y), (u, v) in zip(tips[::2], tips[1::2]))
    return [fade, path(wedges, "url(#rays)", 0)]


def _burst():
    return [
        [coin(x, y, 16) for x, y in ((-130, -330), (-36, -384), (84, -362), (168, -300))],
        [sparkle(*spot) for spot in ((-180, -280, 22), (-84, -350, 18), (28, -346, 26), (140, -370, 18))],
    ]


def _lid_tracks(opens, closes=None):
    """Swaps the shut lid for the raised one at `opens`, and back again at `closes`."""

    def shown(rest):
        return [[0, rest], [opens, 1 - rest, "Step"], *([[closes, rest, "Step"]] if closes else [])]

    def falling(held, final):
        return [[closes - 0.1, held], [closes, final, "InQuad"]] if closes else []

    return {
        "lid": {"alpha": shown(1), "y": [[0, 0], [opens - 0.04, 0], [opens, -24], [opens + 0.01, 0, "Step"]]},
        "raised-lid": {"alpha": shown(0), "scaleY": [[0, 0.5], [opens, 0.5], [opens + 0.18, 1, "OutBack"],
                                                     *falling(1, 0.5)]},
        "treasure": {"alpha": shown(0)},
        "rays": {
            "alpha": [[0, 0], [opens, 0], [opens + 0.08, 1], *falling(1, 0)],
            "rotate": [[0, 0], [0.8, 40, "Linear"]],
            **zoom([[0, 0.5], [opens, 0.5], [opens + 0.25, 1.4, "OutCubic"]]),
        },
        "burst": {
            "alpha": [[0, 0], [opens, 1, "Step"], [opens + 0.25, 1], [opens + 0.45, 0]],
            **zoom([[0, 0.3], [opens, 0.3], [opens + 0.45, 1.3, "OutCubic"]]),
        },
    }


def _animations():
    rattle = {
        "rotate": cycle(0.28, 0, -5, 5, -5, 4),
        **squash([[0, 1], [0.24, 0.86], [0.36, 1.12], [0.6, 1, "OutBack"]]),
    }
    twitch = {"rotate": cycle(1.6, 0, 0, 0, 0, 0, -1.5, 1.5, 0)}
    hop = {
        "y": [[0, 0], [0.06, 0], [0.2, -34, "OutQuad"], [0.34, 0, "InQuad"]],
        **squash([[0, 0.86], [0.16, 1.12], [0.36, 0.94], [0.46, 1], [0.64, 1], [0.69, 0.93], [0.75, 1]]),
    }
    return {
        "idle": animation(1.6, chest=squash(cycle(1.6, 1, 1.03)), lid=twitch),
        "open": animation(0.8, chest=rattle, **_lid_tracks(0.32)),
        "tap": animation(0.75, chest=hop, **_lid_tracks(0.08, 0.65)),
    }


def _save_skin(chest):
    save(
        f"loot/rig-{chest.name.lower()}",
        (-260, -450, 520, 520),
        part("shadow", shadow(0, 0, 196, 26)),
        hidden_part("rays", _rays(chest)),
        hidden_part("raised-lid", _raised_lid(chest)),
        hidden_part("treasure", _treasure(chest)),
        part("base", chest.base()),
        part("lid", chest.lid()),
        hidden_part("burst", _burst()),
    )


def _save_stills(chest):
    glints = [sparkle(*spot) for spot in ((-104, -226, 28), (96, -240, 22), (40, -206, 16))]
    opened = [_raised_lid(chest), _treasure(chest), chest.base(), glints]
    size = {COMMON: 0.6, RARE: 0.56}.get(chest, 0.54)
    for suffix, shapes in (("", closed(chest)), ("-open", opened)):
        picture = group(shadow(0, 0, 178, 16), shapes, at=(110, 188), scale=size)
        save(f"loot/{chest.name.lower()}{suffix}", (220, 200), picture)


def make():
    for chest in CHESTS:
        _save_skin(chest)
        _save_stills(chest)
    bones = [
        bone("root"),
        bone("chest", "root"),
        bone("rays", "root", (0, -190), alpha=0),
        bone("raised-lid", "chest", (0, -150), alpha=0),
        bone("treasure", "chest", (0, SEAM), alpha=0),
        bone("lid", "chest", (0, SEAM)),
        bone("burst", "root", (0, -170), alpha=0),
    ]
    parts = [("shadow", "root"), ("rays", "rays"), ("raised-lid", "raised-lid"), ("treasure", "treasure"),
             ("base", "chest"), ("lid", "lid"), ("burst", "burst")]
    skins = {"default": "loot/rig-common", **{chest.name: f"loot/rig-{chest.name.lower()}" for chest in CHESTS}}
    save_rig("chest", bones, parts, skins, _animations())
