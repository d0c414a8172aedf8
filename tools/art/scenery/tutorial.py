"""The tutorial's picture pages: small scenes from a battle, without words. (0, 0) is a page's centre."""

import math

from palette import GOLD, GRASS, GREEN, INK, PARCHMENT, RED, WHITE, WOOD
from scenery import buildings as built
from scenery import nature
from scenery.borrow import figure, sprite
from scenery.shapes import blob, centred, cord, glow, mirrored, pair, plus, put, rays, sparkle
from svg import group, path, rect, save

CELL = 162


def page(*scene):
    meadow = [path(blob(x, y, 110, 36, x), GRASS.light, 0, opacity=0.5)
              for x, y in ((-220, -170), (230, 160), (90, -60))]
    plants = [put(nature.tuft(nature.LEAF.base), x, y) for x, y in ((-330, -60), (320, -190), (-300, 210), (334, 90))]
    flowers = [put(nature.flower(), x, y) for x, y in ((-318, -200), (336, -90), (-340, 110), (300, 220))]
    return [rect(-372, -252, 744, 504, GRASS.base, 36, 0), meadow, plants, flowers, scene,
            rect(-370, -250, 740, 500, "none", 34, 18),
            rect(-370, -250, 740, 500, "none", 34, 8, stroke=PARCHMENT.shade)]


def cells(*rows):
    """A board centred on (0, 0). In its rows `#` is ground, `+` can be claimed and `.` is empty."""
    looks = {"#": ["ground"], "+": ["tile", "claim"], ".": ["tile"]}
    return [put(sprite(f"battle/{name}"), (i - (len(row) - 1) / 2) * CELL, (j - (len(rows) - 1) / 2) * CELL)
            for j, row in enumerate(rows) for i, mark in enumerate(row) for name in looks[mark]]


def unit(name, x, y, twins=False):
    """A unit on the tile whose centre is (x, y)."""
    base = sprite("battle/base-enemy" if "enemy" in name else "battle/base-soldier")
    places = ((-28, -6, 0.78), (26, 6, 0.78)) if twins else ((0, 0, 0.92),)
    return put([base, [put(figure(name), *place) for place in places]], x, y + 42)


def arrow(start, bend, end, colour=GOLD.base):
    heading = math.degrees(math.atan2(end[1] - bend[1], end[0] - bend[0]))
    head = "M-6 -25L32 0L-6 25Z"
    shaft = cord(f"M{pair(start)}Q{pair(bend)} {pair(end)}", colour, 16)
    return [group(path(head, INK, 10), at=end, rotate=heading), shaft,
            group(path(head, colour, 0), at=end, rotate=heading)]


def hand(x, y, name="hand"):
    """Has its fingertip on (x, y)."""
    return put(put(sprite(f"icons/{name}"), 48, 70), x, y, 0.8)


def food(x, y, scale=0.7):
    return put(sprite("icons/food"), x, y, scale)


def gain(x, y):
    return [glow(x, y, 100, GOLD.light), put(plus(22, GREEN.base), x - 58, y), food(x + 16, y, 0.85)]


def tray():
    return [path("M-370 60H370V216Q370 250 336 250H-336Q-370 250 -370 216Z", WOOD.base),
            rect(-346, 80, 692, 150, WOOD.shade, 20, 0)]


def merge():
    before = [cells("##"), put(sprite("battle/merge-mark"), 81, 0), unit("fighter-1", -81, 0), unit("fighter-1", 81, 0),
              arrow((-81, -122), (-10, -200), (56, -140)), hand(-70, 30)]
    after = [glow(0, -20, 130, GOLD.light, 1), put(rays(12, 126, WHITE, opacity=0.45), 0, -20), cells("#"),
             unit("fighter-1", 0, 0, twins=True), put(sparkle(24, GOLD.light, 4), -70, -124),
             put(sparkle(17, GOLD.light, 4), 74, -110)]
    return [put(before, -172, 30, 1.05), put(after, 224, 30, 1.05), arrow((24, 30), (50, 30), (84, 30), WHITE)]


def move():
    return [cells("....", "####", "####"), put(sprite("battle/target"), 243, 0), unit("fighter-enemy-1", 243, -128),
            unit("fighter-1", -243, 0), unit("archer-1", 81, CELL), arrow((-170, -30), (0, -140), (190, -24)),
            hand(-226, 24)]


def sell():
    well = [rect(-130, -70, 260, 150, RED.shade, 28), rect(-127, -67, 254, 132, RED.light, 25, 0),
            put(sprite("icons/sell"), 0, 0)]
    return [put([cells("##"), unit("archer-1", 81, 0), unit("fighter-1", -81, 0)], -170, -96), tray(),
            put(well, 196, 144), arrow((-240, 0), (-210, 160), (16, 150)), gain(200, -60), hand(-226, -70)]


def battlements():
    """The wall along a page's foot, with the king on it."""
    return [put(built.rampart(362, 96), 0, 242), put(figure("leroy-1"), 0, 232, 0.95)]


def defend():
    route = mirrored(arrow((324, -70), (324, 20), (324, 70), RED.light),
                     arrow((310, CELL), (200, CELL), (110, CELL), RED.light))
    board = [cells(".....", ".###.", ".###."), route, unit("fighter-enemy-1", -324, -130),
             unit("archer-enemy-1", 324, -130), unit("fighter-1", 0, 0)]
    return [put(board, 0, -62, 0.7), battlements(), put(sprite("icons/health"), 110, 198, 0.55)]


def make():
    pages = {"merge": merge, "move": move, "sell": sell, "defend": defend}
    for name, scene in pages.items():
        save(f"tutorial/{name}", centred(760, 520), page(scene()))
