"""The buildings that dig, store, feed and carry."""

from palette import BLUE, GEM, GOLD, INK, IRON, MAGIC, PARCHMENT, RED, STEEL, STONE, TIMBER, WHITE, WOOD
from svg import circle, group, path, rect, shadow, stroke

from . import horse
from .forms import arch, beam, boards, box, bricks, cone, drum, glow, planks, puff, shingles, solid, sparkle
from .nature import rock
from .props import barrel, coin, crystal, door, flower_box, hay, jewel, lantern, produce, sack, smoke, wheel, window
from .tones import DARK, LAMP, LIME, NIGHT, OCHRE, PINK, PLASTER, ROCK, SLATE, STRAW, TILE, WATER


def _ore_cart(x, y):
    nuggets = ((-4, -66), (-24, -54), (22, -56), (0, -50))
    return group(
        [rock(u, v + 6, 0.62, GOLD) for u, v in nuggets],
        solid("M-42 -48H42L33 -8H-33Z", IRON, planks(26)),
        rect(-46, -53, 92, 11, IRON.light, 4, 4),
        [[circle(u, -4, 12, IRON.shade, 4), circle(u, -4, 4, STEEL.base, 0)] for u in (-20, 20)],
        sparkle(20, -84, 13),
        at=(x, y),
    )


def _pickaxe(x, y, turn):
    head = path("M-28 -50Q0 -76 28 -50Q0 -60 -28 -50Z", STEEL.base, 4)
    return group(beam("M0 0V-62", TIMBER.light, 5, 3), head, at=(x, y), rotate=turn)


def gold_mine():
    sleepers = "M-58 -4H-6M-60 8H-2M-62 20H4"
    return [
        shadow(0, 2, 164, 26),
        beam("M46 -140L78 -254L116 -110M58 -184H96M66 -216H87M58 -184L106 -144", TIMBER.base, 7),
        wheel(78, -254, 30),
        beam("M78 -254L142 -232", TIMBER.shade, 7),
        stroke("M138 -232V-190"),
        rock(138, -180, 0.45, GOLD),
        solid("M121 -184H155L150 -158H126Z", TIMBER, planks(10), 4),
        solid("M10 -4L30 -150L84 -164L126 -122L158 -4Z", OCHRE, shade=0.4),
        solid("M-158 0L-142 -96L-116 -122L-98 -188L-48 -228L4 -206L44 -150L72 -104L92 0Z", OCHRE),
        stroke("M-116 -122L-92 -132M-48 -226L-40 -190L-14 -172M44 -150L22 -146M-142 -60l22 -8M96 -120l14 22",
               INK, 3, opacity=0.4),
        path("M-104 -180L-98 -192L-48 -232L8 -208Q4 -192 -14 -200Q-24 -186 -44 -200Q-56 -180 -72 -190"
             "Q-86 -170 -104 -180Z", LIME.base, 4),
        [rock(x, y, size, GOLD) for x, y, size in ((-124, -78, 0.5), (24, -158, 0.45), (100, -112, 0.45),
                                                   (-80, -148, 0.4))],
        path(box(-80, -108, 18, 0), DARK),
        glow("ore", -32, -34, 44, GOLD.base, 0.6),
        [solid(box(x, -110, x + 20, 4), TIMBER, line=4) for x in (-92, 8)],
        beam("M-72 -82L-52 -104M8 -82L-12 -104", TIMBER.shade, 7, 3),
        solid("M-104 -128L40 -124V-102L-104 -104Z", TIMBER, boards(11), shade=0.1),
        coin(-32, -130, 22),
        lantern(-32, -104, 0.9),
        beam(sleepers, TIMBER.shade, 4, 2.5),
        beam("M-46 -18L-52 26M-20 -18L-8 26", STEEL.shade, 3, 2.5),
        _ore_cart(92, 12),
        _pickaxe(-136, 10, 16),
        rock(-116, 22, 0.6, GOLD),
        sparkle(-134, -112, 11),
    ]


def gem_mine():
    spires = ((-70, -110, 128, -30, MAGIC), (76, -104, 138, 28, GEM), (-34, -130, 132, -12, GEM),
              (14, -126, 172, 5, GEM), (112, -60, 84, 34, PINK), (-112, -56, 80, -36, GEM))
    return [
        shadow(0, 2, 160, 26),
        [crystal(*spire) for spire in spires],
        solid("M-146 2L-128 -74L-84 -132L-20 -156L54 -146L108 -104L146 2Q0 18 -146 2Z", SLATE),
        stroke("M-84 -130L-70 -104L-92 -70M54 -144L48 -118L80 -92L92 -52M-126 -40l22 -6", INK, 3, opacity=0.4),
        solid(arch(-4, 10, 122, 128), ROCK, bricks(22), shade=0.1),
        path(arch(-4, 10, 88, 108), NIGHT.shade),
        glow("seam", -4, -34, 46, GEM.base),
        crystal(-18, 4, 40, -18),
        crystal(14, 4, 34, 22, PINK),
        crystal(-2, 6, 58),
        jewel(-4, -120, 24),
        path("M-34 10H28Q62 16 52 24Q0 34 -54 24Q-64 16 -34 10Z", WATER.base, 4),
        stroke("M-30 19h22M10 21h18", WATER.light, 3),
        crystal(-122, 16, 48, -24, MAGIC),
        crystal(-84, 18, 42, 20, PINK),
        crystal(-104, 20, 72, -3),
        [jewel(x, y, 15, tone) for x, y, tone in ((108, -42, PINK), (90, -28, GEM), (126, -28, GEM))],
        solid("M72 -22H144L136 18H80Z", TIMBER, planks(14), 4),
        stroke("M76 -9H140M79 8H137", IRON.base, 4),
        [sparkle(*spot) for spot in ((58, -262, 15), (-98, -250, 11), (6, -236, 12), (146, -172, 10))],
    ]


def _inn_sign():
    return [
        beam("M-98 -150H-156M-98 -130L-120 -150", IRON.base, 3, 2.5),
        stroke("M-148 -148v14M-122 -148v14"),
        rect(-162, -136, 52, 52, BLUE.shade, 10, 4),
        stroke("M-128 -114h8v14h-8", GOLD.light, 4),
        rect(-150, -120, 23, 28, GOLD.base, 3, 2.5),
        path(puff(-139, -121, 14, 7, 6), WHITE, 2.5),
    ]


def inn():
    frame = "M-92 -92H112M-92 -160V-92M112 -160V-92M-30 -160V-92M50 -160V-92"
    return [
        shadow(8, 2, 152, 24),
        smoke(98, -262),
        solid(box(78, -254, 110, -190), ROCK, bricks(14), 4),
        rect(73, -262, 42, 12, ROCK.light, 3, 4),
        _inn_sign(),
        solid(box(-84, -92, 104, 4), STONE, bricks(), shade=0.16),
        rect(-82, -88, 184, 12, INK, 0, 0, opacity=0.18),
        solid(box(-96, -172, 116, -88), PLASTER, shade=0.14),
        beam(frame, WOOD.light, 6, 2.5),
        solid("M-74 -246Q10 -230 92 -242Q106 -190 136 -162Q10 -150 -116 -162Q-88 -192 -74 -246Z", TILE, shingles()),
        solid("M-32 -92V-184L10 -230L52 -184V-92Z", PLASTER, line=4),
        stroke("M-28 -166H48M-28 -96L48 -162M48 -96L-28 -162", WOOD.light, 6),
        beam("M-44 -174L10 -236L64 -174", TILE.shade, 10),
        circle(10, -190, 11, LAMP, 4),
        [[window(x, -112, 26, 36), flower_box(x, -108)] for x in (-62, 10, 82)],
        door(-30, 4, 44, 64),
        window(52, -26, 48, 42),
        lantern(-74, -86, 0.8),
        barrel(128, 10),
        barrel(96, 22, 0.85),
        beam("M-136 18V-2M-98 18V-2", TIMBER.shade, 5, 3),
        rect(-148, -12, 62, 11, TIMBER.light, 4, 4),
        rect(-126, -29, 14, 17, GOLD.base, 2, 3),
        path(puff(-119, -31, 9, 5, 5), WHITE, 2.5),
    ]


def stable():
    return [
        shadow(0, 2, 164, 24),
        path(box(40, -116, 150, -4), WOOD.shade),
        solid(box(142, -112, 154, 0), TIMBER, line=4),
        solid("M30 -166L142 -140L164 -100H30Z", STRAW, planks(12)),
        stroke("M-48 -232V-282M-70 -266H-26", INK, 4),
        path("M-30 -275l16 9l-16 9zM-76 -274h10l6 8l-6 8h-10l5 -8z", GOLD.base, 3),
        solid("M-144 2V-132L-114 -196L-48 -230L18 -196L48 -132V2Z", RED, planks(), shade=0.14),
        beam("M-154 -124L-118 -200L-48 -236L22 -200L58 -124", SLATE.base, 13),
        stroke("M-152 -134L-120 -202L-52 -237", SLATE.light, 4),
        stroke("M-138 -118H42", PARCHMENT.base, 6),
        path(arch(-48, -138, 50, 58), PARCHMENT.base, 4),
        path(arch(-48, -142, 36, 47), DARK, 0),
        path("M-70 -140Q-62 -170 -46 -164Q-30 -166 -26 -140l-6 12l-7 -8l-8 14l-7 -13l-9 8z", STRAW.base, 3.5),
        rect(-112, -88, 104, 90, PARCHMENT.base, 0, 4),
        rect(-103, -79, 86, 79, DARK, 0, 0),
        solid(box(-108, -52, -12, 2), RED, line=4),
        stroke("M-102 -46H-18V-4H-102ZL-18 -4M-18 -46L-102 -4", PARCHMENT.base, 5),
        beam("M-69 -112C-80 -84 -40 -84 -51 -112", GOLD.base, 5, 3),
        hay(-132, 20),
        hay(-134, -10, 0.75),
        group(horse.standing(), at=(66, 22), scale=0.66),
    ]


def _sail(turn):
    return group(
        solid(box(2, -112, 36, -28), PARCHMENT, boards(17), 4),
        beam("M0 0V-114", TIMBER.base, 5, 3),
        rotate=turn,
    )


def granary():
    return [
        shadow(0, 2, 158, 25),
        solid(drum(98, -98, -8, 48), TIMBER, planks(14)),
        stroke("M52 -66Q98 -50 144 -66M52 -32Q98 -16 144 -32", IRON.base, 5),
        solid(cone(98, -172, -98, 62), STRAW, shingles(16)),
        solid(drum(-22, -176, 0, 78, 26), PLASTER, shade=0.22),
        solid(drum(-22, -40, 0, 80, 6), ROCK, bricks(17)),
        solid("M-88 -166C-84 -222 -44 -244 -22 -252C0 -244 40 -222 44 -166Q-22 -146 -88 -166Z", TILE, shingles(18)),
        door(-22, 14, 40, 60),
        circle(-22, -98, 12, BLUE.light, 4),
        group([_sail(turn) for turn in range(38, 360, 90)], circle(0, 0, 12, GOLD.base, 4), at=(-22, -182)),
        sack(-132, 8, 1.1),
        sack(-98, 22),
        produce(58, 24, RED),
        group(
            solid("M-26 0C-34 -20 -24 -40 0 -36C24 -40 34 -20 26 0Q0 8 -26 0Z", TILE, planks(14), 4),
            beam("M0 -36l4 -8", LIME.base, 4, 2.5),
            at=(124, 20),
        ),
    ]
