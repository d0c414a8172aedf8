"""The market square and the merchant's stall that leads into the shop."""

from random import Random

from palette import BLUE, GEM, GOLD, GREEN, INK, MAGIC, PARCHMENT, RED, SAND, SKIN, STONE, TIMBER, WHITE, WOOD
from svg import circle, ellipse, group, path, rect, save, shadow, stroke

from .backdrops import HEIGHT, WIDTH, sky
from .chests import EPIC, closed
from .forms import beam, box, mirrored, planks, solid, sparkle, stripes
from .nature import bush, cloud, tree
from .props import (barrel, bunting, coin, crate, flower_box, jewel, lantern, potion, produce, sack, shield, sword,
                    valance)
from .tones import EARTH, LAMP, LIME, PINK, PLASTER, ROCK, SLATE, STRAW, TEAL, TILE
from .village import lamp_post

STREET_Y = 980


def _town_house(x, height, wall, roof):
    eaves = -height
    panes = [(u, v) for v in range(eaves + 30, -170, 110) for u in (-48, 48)]
    frame = "".join(f"M-102 {v + 84}H102" for _, v in panes[::2]) + f"M-102 {eaves + 6}H102M0 {eaves}V-130"
    return group(
        rect(46, eaves - 130, 34, 90, ROCK.base, 3),
        solid(f"M-104 0V{eaves}L0 {eaves - 126}L104 {eaves}V0Z", wall, shade=0.14),
        stroke(frame, WOOD.light, 8),
        beam(f"M-112 {eaves + 6}L0 {eaves - 130}L112 {eaves + 6}", roof.base, 22, 5),
        circle(0, eaves - 46, 16, LAMP, 4),
        path("".join(f"M{u - 18} {v + 50}v-34q18 -24 36 0v34z" for u, v in panes), GEM.light, 4),
        [flower_box(u, v + 50) for u, v in panes[:2]],
        path("M-78 0V-62Q-52 -96 -26 -62V0Z", roof.shade, 4),
        rect(4, -84, 78, 56, LAMP, 4, 4),
        valance(-4, 90, -100, 4, (roof, PARCHMENT), 22),
        at=(x, STREET_Y),
        scale=1.15,
    )


def _market():
    random = Random(21)
    houses = ((0, 360, PLASTER, TEAL), (480, 350, PLASTER, BLUE), (960, 370, PLASTER, RED), (1440, 350, SAND, MAGIC),
              (240, 260, STRAW, TILE), (720, 270, STONE, TEAL), (1200, 256, PARCHMENT, SLATE))
    stones = [(x + row % 2 * 50, y) for row, y in enumerate(range(STREET_Y + 70, HEIGHT, 56))
              for x in range(-40, WIDTH, 100)]
    random.shuffle(stones)
    slab = "M{} {}h60q10 0 10 10v14q0 10 -10 10h-60q-10 0 -10 -10v-14q0 -10 10 -10z"
    return [
        sky(STREET_Y - 200),
        [cloud(*each) for each in ((260, 300, 0.9), (1160, 240, 1), (720, 110, 0.7))],
        rect(0, STREET_Y - 10, WIDTH, HEIGHT - STREET_Y + 10, SAND.base, line=0),
        [path("".join(slab.format(*stone) for stone in stones[first::5]), colour, 0)
         for first, colour in enumerate((EARTH.light, SAND.light, "#E4CB98"))],
        ellipse(720, 1560, 520, 210, EARTH.light, 12, stroke=SAND.shade),
        ellipse(720, 1560, 460, 176, SAND.light, 0),
        [_town_house(*house) for house in houses],
        rect(-10, STREET_Y, WIDTH + 20, 30, STONE.base),
        bunting("M-20 560Q170 700 360 600Q540 740 720 620Q900 740 1080 600Q1270 700 1460 560",
                (RED, GOLD, BLUE, GREEN, PARCHMENT), 2.2),
        tree(70, 1250, 1.7, LIME),
        tree(1370, 1250, 1.7, PINK),
        lamp_post(220, 1170, 1.8),
        group(lamp_post(0, 0, 1.8), at=(1220, 1170), scale=(-1, 1)),
        [shadow(x, y, 130, 26) for x, y in ((150, 1950), (1290, 1970))],
        barrel(90, 1930, 2.3),
        produce(200, 1964, RED, 2),
        crate(1350, 1950, 2.3),
        sack(1240, 1980, 2.1),
        bush(70, 2300, 2.2, WHITE),
        bush(1370, 2320, 2.2, PINK.base),
    ]


def _merchant():
    """Seen from the belt up, waving. The belt is at (0, 0)."""
    return [
        beam("M64 -80Q116 -84 128 -134", TEAL.shade, 34, 5),
        circle(131, -154, 23, SKIN.base),
        coin(138, -188, 22),
        solid("M-96 10C-106 -70 -66 -112 0 -112C66 -112 106 -70 96 10Z", TEAL),
        path("M-32 -106H32L44 10H-44Z", PARCHMENT.base),
        stroke("M-40 -84Q0 -20 40 -84", GOLD.shade, 6),
        jewel(0, -42, 15, RED),
        mirrored(circle(-76, -160, 15, SKIN.shade)),
        circle(-80, -138, 9, "none", 5, stroke=GOLD.base),
        solid("M-76 -170C-76 -260 76 -260 76 -170C76 -70 -76 -70 -76 -170Z", SKIN, shade=0.14),
        mirrored(
            ellipse(-50, -146, 14, 9, PINK.base, 0, opacity=0.6),
            ellipse(-28, -170, 9, 13, INK, 0),
            stroke("M-42 -192Q-30 -200 -16 -194", WOOD.shade, 6),
        ),
        [circle(x, -175, 3.5, WHITE, 0) for x in (-31, 25)],
        path("M-20 -130Q0 -92 20 -130Z", RED.shade, 4),
        mirrored(path("M0 -146C-24 -152 -34 -130 -60 -146C-54 -114 -14 -120 0 -134Z", WOOD.base, 4)),
        ellipse(0, -150, 14, 11, SKIN.shade, 4),
        path("M4 -246C-6 -290 24 -312 56 -306C40 -292 40 -262 4 -246Z", WHITE, 4),
        solid("M-82 -196C-112 -290 112 -290 82 -196Q0 -226 -82 -196Z", MAGIC, shade=0.02),
        stroke("M-76 -226Q-40 -230 -6 -220M76 -226Q40 -230 6 -220M-50 -252Q-20 -246 0 -228", MAGIC.shade, 5),
        circle(0, -228, 17, GOLD.base, 4),
        circle(0, -228, 9, GEM.base, 3),
    ]


def _stall():
    return [
        shadow(0, -4, 390, 32),
        solid(box(-300, -540, 300, -180), WOOD, planks(60), shade=0.1),
        rect(-298, -540, 596, 70, INK, 0, 0, opacity=0.3),
        rect(-290, -364, 130, 14, TIMBER.light, 3, 4),
        [potion(x, -366, tone) for x, tone in ((-256, RED), (-198, GREEN))],
        [sword(232, -392, turn, 1.2) for turn in (-40, 40)],
        shield(232, -388, 1.3),
        [solid(box(x - 14, -540, x + 14, -10), TIMBER) for x in (-312, 312)],
        solid("M-250 -680H250Q300 -590 376 -548H-376Q-300 -590 -250 -680Z", RED, stripes(PARCHMENT, 9), 6),
        valance(-376, 376, -548, 9, (RED, PARCHMENT), 36),
        beam("M-256 -682H256", TIMBER.base, 14, 5),
        circle(0, -664, 58, BLUE.shade, 6),
        circle(0, -664, 50, "none", 6, stroke=GOLD.base),
        jewel(0, -662, 34),
        [lantern(x, -506, 1.9) for x in (-356, 356)],
        group(_merchant(), at=(-10, -200), scale=1.02),
        solid(box(-316, -186, 316, 0), TIMBER, planks(52), 6, 0.1),
        solid(box(-340, -210, 340, -180), TIMBER, line=6, shade=0.08),
        solid("M-150 -210H150V-84L0 -40L-150 -84Z", BLUE, shade=0.12),
        stroke("M-132 -200V-97L0 -58L132 -97V-200", GOLD.base, 6),
        coin(0, -132, 42),
        ellipse(-88, -214, 25, 19, SKIN.base),
        group(closed(EPIC), at=(-222, -210), scale=0.4),
        [jewel(x, y, 24, tone) for x, y, tone in ((232, -276, PINK), (200, -252, GEM), (262, -252, GEM))],
        solid("M168 -244H294Q286 -210 256 -210H206Q176 -210 168 -244Z", GOLD),
        [rect(x, -222 - 11 * i, 38, 12, GOLD.base, 5, 3.5) for x, count in ((76, 2), (116, 4)) for i in range(count)],
        barrel(-346, 14, 2),
        produce(-246, 20, LIME, 1.6),
        sack(340, 16, 2),
        [coin(x, y, 15) for x, y in ((282, 6), (252, 10), (268, -14))],
        [sparkle(*spot) for spot in ((276, -300, 17), (-158, -318, 13), (44, -690, 16))],
    ]


def make():
    save("home/market", (WIDTH, HEIGHT), *_market())
    save("home/stall", (-410, -728, 820, 760), *_stall())
