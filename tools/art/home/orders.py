"""The buildings that train, heal and bless the army."""

from palette import BLUE, GEM, GOLD, GREEN, INK, IRON, LEAF, MAGIC, PARCHMENT, RED, SAND, STONE, TIMBER, WHITE, WOOD
from svg import circle, ellipse, group, path, rect, shadow, stroke

from .forms import arch, beam, boards, box, bricks, drum, glow, mirrored, planks, ring, shingles, solid, sparkle, star
from .nature import bush, mushroom, pine
from .props import (banner, campfire, crate, crystal, door, dummy, flame, lantern, log_pile, pennant, potion, shield,
                    spear_rack, sword, target, valance, window)
from .stronghold import battlements
from .tones import DARK, LAMP, LIME, MARBLE, NIGHT, PINK, PLASTER, ROCK, SLATE, STRAW, TEAL, WATER


def _rose_window(x, y):
    panes = (circle(u, v, 6.5, (PINK, GEM)[i % 2].base, 2) for i, (u, v) in enumerate(ring(x, y, 15, 15, 8)))
    return [circle(x, y, 26, GOLD.base, 4), panes, circle(x, y, 7, LAMP, 2)]


def monastery():
    return [
        shadow(0, 2, 162, 24),
        solid(box(60, -76, 152, 0), PLASTER),
        [path(arch(x, 0, 24, 50), DARK, 4) for x in (98, 131)],
        solid("M60 -112H140L162 -72H60Z", TEAL, shingles(17)),
        solid(box(-144, -208, -76, 2, 3), PLASTER, bricks(24)),
        path(arch(-110, -140, 38, 54), DARK, 4),
        solid("M-125 -150Q-120 -158 -120 -170Q-110 -188 -100 -170Q-100 -158 -95 -150Z", GOLD, line=3),
        circle(-110, -147, 4, GOLD.shade, 2),
        solid("M-140 -210C-162 -246 -120 -254 -110 -280C-100 -254 -58 -246 -80 -210Z", GOLD),
        star(-110, -287, 12, GOLD.light),
        [rect(-149, y, 78, 11, STONE.light, 3, 4) for y in (-213, -134)],
        window(-112, -66, 18, 38, GEM.light),
        solid("M-80 4V-130L0 -200L80 -130V4Z", MARBLE, bricks(24), shade=0.14),
        beam("M0 -210V-222", GOLD.base, 4, 3),
        path("".join(f"M0 -238L{x} {y}" for x, y in ring(0, -238, 23, 23, 8)), "none", 5, stroke=GOLD.base),
        circle(0, -238, 12, GOLD.base, 4),
        beam("M-88 -124L0 -203L88 -124", TEAL.base, 15),
        stroke("M-88 -128L-2 -206", TEAL.light, 4),
        _rose_window(0, -130),
        door(0, 4, 48, 76, TEAL, GOLD),
        [window(x, -42, 16, 44, PINK.light) for x in (-55, 55)],
        solid(box(-46, 4, 46, 18), STONE, line=4, shade=0.1),
        bush(-122, 20, 0.9, WHITE),
        bush(76, 20, 0.7, PINK.base, LIME),
    ]


def _column(x, y):
    return [
        solid(box(x - 10, -116, x + 10, y), MARBLE, line=4, shade=0.35),
        rect(x - 14, y - 6, 28, 10, GOLD.base, 3, 3.5),
    ]


def _floating_stone(x, y, tone):
    return [
        crystal(x, y + 2, 52, 0, tone),
        solid(f"M{x - 24} {y}H{x + 24}L{x + 13} {y + 20}L{x} {y + 34}L{x - 14} {y + 16}Z", SLATE, line=4),
    ]


def magic_temple():
    hat = "M-78 -136C-52 -186 -46 -236 -8 -272L36 -272C34 -220 58 -180 80 -136Q0 -114 -78 -136Z"
    return [
        shadow(0, 4, 146, 24),
        solid(drum(0, -14, 4, 128), SLATE, bricks(16)),
        ellipse(0, -14, 128, 16, SLATE.light),
        solid(drum(0, -32, -16, 106), ROCK),
        path(box(-88, -126, 88, -30), NIGHT.base),
        ellipse(0, -32, 106, 12, STONE.base, 4),
        glow("orb", 0, -74, 62, PINK.base),
        solid("M-10 -52H10L20 -28H-20Z", GOLD, line=4),
        circle(0, -72, 24, GEM.base, 4),
        stroke("M-12 -70C-12 -88 12 -88 12 -72C12 -62 -2 -62 -1 -72", WHITE, 4),
        [_column(x, y) for x, y in ((-86, -32), (86, -32), (-48, -26), (48, -26))],
        solid("M-132 -124Q-96 -152 0 -154Q96 -152 132 -124Q84 -100 0 -102Q-84 -100 -132 -124Z", MAGIC),
        path("M-12 -268Q16 -302 52 -292Q78 -282 84 -250Q58 -272 35 -256Z", MAGIC.base),
        solid(hat, MAGIC, shingles(24), 0),
        stroke("M-8 -272C-46 -236 -52 -186 -78 -136M35 -256C38 -216 58 -180 80 -136", INK, 5),
        solid("M-69 -154Q0 -134 71 -154L80 -136Q0 -112 -78 -136Z", GOLD, line=4),
        path("M6 -216A22 22 0 1 0 18 -180A19 19 0 0 1 6 -216Z", GOLD.light, 3.5),
        stroke("M84 -250v10"),
        star(84, -228, 14, GOLD.base),
        [solid(box(-half, y, half, y + 13), STONE, line=4, shade=0.12) for half, y in ((28, -10), (36, 3), (44, 16))],
        _floating_stone(-138, -66, PINK),
        _floating_stone(138, -58, GEM),
        [sparkle(*spot) for spot in ((-86, -208, 14, GOLD.light), (-62, -256, 9), (112, -182, 11))],
    ]


def _heart(x, y, size, colour):
    return group(path("M0 18C-34 -4 -16 -30 0 -12C16 -30 34 -4 0 18Z", colour, 3), at=(x, y), scale=size)


def relief_camp():
    return [
        shadow(0, 2, 164, 24),
        beam("M138 -6V-196", TIMBER.base, 5, 3),
        stroke("M-22 -214Q70 -166 138 -190"),
        solid("M62 -184L88 -181V-148L62 -152Z", GEM, line=3.5),
        solid("M98 -181L124 -185V-142L98 -138Z", PARCHMENT, line=3.5),
        solid("M40 -128H118L156 -4H40Z", TEAL, planks(28)),
        pennant(-30, -222, GREEN, 1.3),
        stroke("M-134 -112L-158 6", SAND.shade, 4),
        solid("M-124 -116H64L78 4H-138Z", PARCHMENT, planks(34), shade=0.16),
        path("M-30 -112Q-44 -44 -84 4H24Q-16 -44 -30 -112Z", DARK, 4),
        rect(-58, -26, 58, 14, GEM.light, 5, 3),
        ellipse(-46, -29, 11, 6, WHITE, 3),
        stroke("M-52 -11V1M-6 -11V1", TIMBER.base, 5),
        group(mirrored(path("M0 -112Q-14 -44 -54 4L-68 -40Q-28 -64 0 -112Z", TEAL.light, 4)), at=(-30, 0)),
        solid("M-30 -230Q10 -160 82 -118H-142Q-70 -160 -30 -230Z", PARCHMENT),
        valance(-142, 82, -118, 8, (TEAL, PARCHMENT)),
        circle(-30, -156, 28, TEAL.base, 4),
        _heart(-30, -155, 1, PINK.base),
        stroke("M-30 -160v12M-36 -154h12", WHITE, 4),
        crate(-128, 22),
        potion(-140, -21, RED, 0.55),
        potion(-115, -21, GEM, 0.55),
        campfire(104, 16, 0.9),
        solid("M76 -52C62 -6 146 -6 132 -52Z", IRON, line=4),
        ellipse(104, -52, 31, 8, GREEN.base, 4),
        [circle(x, y, radius, GREEN.light, 2.5) for x, y, radius in ((96, -60, 6), (113, -74, 5), (101, -90, 4))],
    ]


def hunters_hall():
    antler = beam("M6 -142Q34 -146 40 -184M22 -148Q18 -162 20 -174M34 -160Q48 -160 56 -172", PLASTER.light, 4, 3)
    lodge = [
        solid("M-104 4L0 -226L104 4Z", TIMBER, boards(17)),
        mirrored(beam("M20 -274L-6 -226", TIMBER.light, 8)),
        solid("M0 -250Q-44 -110 -136 -10L-100 0Q-34 -96 0 -198Z", STRAW, shingles(20)),
        solid("M0 -250Q44 -110 136 -10L100 0Q34 -96 0 -198Z", STRAW, shingles(20), shade=0.6),
        door(0, 4, 46, 68, LEAF, WOOD),
        beam("M-50 -86H50", WOOD.light, 8, 3),
        mirrored(antler, ellipse(19, -134, 9, 5, PLASTER.shade, 3)),
        solid("M-14 -142Q0 -150 14 -142Q14 -118 6 -104H-6Q-14 -118 -14 -142Z", PLASTER, line=4),
        stroke("M-6 -130h.1M6 -130h.1M-1 -109h2", INK, 5),
        lantern(-48, -82, 0.8),
        solid(box(-40, 4, 40, 17), WOOD, line=4),
    ]
    return [
        shadow(0, 2, 160, 24),
        pine(100, -50, 0.95),
        pine(-116, -56, 0.72),
        group(lodge, at=(-14, 0)),
        log_pile(-122, 22),
        mushroom(-76, 24, 0.8),
        target(116, 22, 1.15),
        beam("M52 20Q86 -14 54 -52", TIMBER.light, 4, 3),
        stroke("M52 20L54 -52", WHITE, 2),
    ]


def palisade(left, right, y, height, width=20):
    """A row of sharpened stakes."""
    stakes = [(x, height + (i % 3) * width // 4) for i, x in enumerate(range(left, right, width))]
    half = width // 2
    return [
        path("".join(f"M{x} {y}v-{h}l{half} -{width}l{half} {width}v{h}z" for x, h in stakes), TIMBER.base, 4),
        path("".join(f"M{x + width - 2} {y - 2}v-{h - 2}h-{width // 4}v{h - 2}z" for x, h in stakes), TIMBER.shade, 0),
        path("".join(f"M{x + 3} {y - h}l{half - 3} -{width - 6}l{half - 3} {width - 6}z" for x, h in stakes),
             TIMBER.light, 0),
        beam(f"M{left} {y - height // 2}H{right}", WOOD.light, width // 4, 3),
    ]


def watchtower(x, y, size=1):
    return group(
        beam("M-32 0L-24 -160M32 0L24 -160M-29 -60L25 -140M29 -60L-25 -140", TIMBER.shade, 7, 3.5),
        beam("M-28 -160V-210M28 -160V-210", TIMBER.base, 5, 3),
        solid("M-40 -182H40L35 -146H-35Z", TIMBER, planks(13), 4),
        pennant(0, -240, BLUE, 0.9),
        solid("M0 -248L50 -206H-50Z", RED, shingles(15)),
        at=(x, y),
        scale=size,
    )


def barracks():
    return [
        shadow(0, 2, 164, 24),
        watchtower(106, -8),
        palisade(78, 158, -2, 62),
        solid("M-112 -206H36L62 -150H-138Z", RED, shingles(19)),
        solid(box(-156, -140, 82, 4, 10), ROCK, bricks(), shade=0.14),
        battlements(-152, 78, -140, ROCK),
        solid("M-80 4V-168L-37 -192L6 -168V4Z", STONE, bricks(), shade=0.16),
        [sword(-37, -140, turn, 1.3) for turn in (-42, 42)],
        shield(-37, -128, 0.8),
        door(-37, 4, 50, 72, IRON, ROCK),
        [banner(x, -116, BLUE, 0.9) for x in (-114, 40)],
        spear_rack(-126, 22, 0.85),
        dummy(112, 24),
        [circle(x, y, 9, IRON.base, 3.5) for x, y in ((34, 12), (53, 12), (43, -3))],
    ]


def spirit_tower():
    wing = [
        path("M-24 -150C-50 -196 -96 -196 -136 -236Q-146 -204 -120 -188Q-134 -186 -138 -190Q-134 -160 -102 -156"
             "Q-112 -150 -118 -152Q-104 -126 -76 -132Q-60 -104 -26 -116Z", WHITE),
        stroke("M-120 -188Q-92 -172 -70 -170M-102 -156Q-80 -148 -60 -150M-76 -132Q-58 -130 -44 -136", MARBLE.shade, 4),
    ]
    shrine = [solid(box(-116, -42, -92, 0, 3), MARBLE, line=4), rect(-121, -49, 34, 10, GOLD.base, 3, 4),
              flame(-104, -51, 0.62, GEM.base, WHITE)]
    return [
        shadow(0, 6, 142, 22),
        glow("spirit", 0, -240, 64, GEM.light),
        solid(drum(0, -10, 6, 122), STONE, bricks(16)),
        ellipse(0, -10, 122, 22, STONE.light),
        ellipse(0, -10, 102, 14, WATER.base, 3),
        stroke("M-80 -8h18M62 -7h16", WATER.light, 3),
        mirrored(wing),
        solid("M-24 -196H24Q26 -80 52 -12Q0 4 -52 -12Q-26 -80 -24 -196Z", MARBLE, bricks(22), shade=0.3),
        solid(drum(0, -104, -94, 35), GOLD, line=4),
        door(0, -6, 26, 50, GEM, GOLD),
        path("M0 -168L12 -144L0 -120L-12 -144Z", GEM.base, 4),
        solid("M-46 -212H46Q42 -186 22 -184H-22Q-42 -186 -46 -212Z", GOLD),
        ellipse(0, -256, 46, 12, "none", 5, stroke=GOLD.base),
        flame(0, -214, 1.6, GEM.base, GEM.light),
        stroke("M-8 -237v3M9 -237v3", INK, 5),
        stroke("M-3 -228q4 4 7 0", INK, 2.5),
        mirrored(shrine),
        [sparkle(*spot) for spot in ((-70, -268, 12), (74, -252, 10), (78, -86, 9), (-68, -78, 8))],
    ]
