"""The shop's goods and the daily rewards."""

import random
from typing import NamedTuple

from palette import BLUE, GEM, GOLD, IRON, LEATHER, SAND, STEEL, STONE, TIMBER, WHITE, WOOD, Tone
from svg import circle, path, polygon, rect, shadow, stroke
from widgets.paint import CHERRY, NIGHT, SKY, VIOLET

from . import arms, things, valuables
from .drawing import glint, mirrored, put, save_centred, solid, tube

ROCK = Tone("#9A94B4", "#716B91", "#C6C1DA")


class Currency(NamedTuple):
    piece: list
    lying: list
    tone: Tone
    pouch: Tone
    sack: Tone
    chest: Tone


COINS = Currency(valuables.coin(), valuables.lying_coin(), GOLD, LEATHER, SAND, CHERRY)
GEMS = Currency(valuables.gem(), put(valuables.gem(), 0, -8, 0.85, 24), GEM, VIOLET, BLUE, VIOLET)


def heap(currency, x, y, columns, rows, size):
    """A mound that stands on (x, y), with `columns` pieces in its lowest row."""
    dice = random.Random(columns * 10 + rows)
    step, rise = size * 80, size * 50
    half, height = (columns - 1) * step / 2, (rows - 1) * rise
    peak = (columns - rows) * step / 2
    shapes = [polygon([(-half, 0), (-peak, -height), (peak, -height), (half, 0)], currency.tone.shade, 0)]
    for row in reversed(range(rows)):
        count = columns - row
        for i in dice.sample(range(count), count):
            piece = currency.piece if dice.random() < 0.45 else currency.lying
            across, up = (i - (count - 1) / 2) * step, row * rise + dice.uniform(-8, 8) * size
            shapes.append(put(piece, across, -up, size * 0.95, dice.randint(-24, 24)))
    return put(shapes, x, y)


def spill(currency, reach, y=88):
    """Loose pieces on the ground at either side."""
    return [
        put(currency.lying, -reach, y + 4, 0.42),
        put(currency.lying, reach - 30, y + 10, 0.38),
        put(currency.piece, reach, y - 8, 0.42, 14),
    ]


def glints(reach, top):
    return [glint(-reach, top + 30, 15), glint(reach, top, 19), glint(reach + 16, top + 36, 9)]


def handful(currency):
    if currency is GEMS:
        back = [put(currency.piece, -46, 48, 0.66, -24), put(currency.piece, 50, 52, 0.6, 22)]
        return [back, put(currency.piece, 0, 36, 1.0)]
    stacks = [
        put(currency.lying, x, y - i * 15, 0.78)
        for x, y, count in ((-28, 60, 5), (-44, 78, 1))
        for i in range(count)
    ]
    return [stacks, put(currency.piece, 36, 46, 0.84, 10)]


def cartload(currency):
    planks = stroke("M-92 28H92M-88 48H88", WOOD.base, 3)
    return [
        tube("M70 50L126 32", TIMBER.light, 8),
        heap(currency, 0, -2, 6, 5, 0.42),
        solid("M-98 8H98L86 68H-86Z", TIMBER, "M-88 56H88L86 68H-86Z", planks),
        rect(-104, 2, 208, 15, TIMBER.light, 5),
        path("M-24 2H24V48L0 62L-24 48Z", currency.chest.base),
        put(currency.piece, 0, 29, 0.3),
        mirrored(put(arms.wheel(), 60, 72, 0.6)),
    ]


def packs(currency):
    """Six amounts, smallest first, each with half the width of its shadow."""
    sack = valuables.open_sack(heap(currency, 0, -20, 3, 3, 0.28), currency.piece, currency.sack)
    barrel = [valuables.barrel(heap(currency, 0, -29, 4, 3, 0.24)), put(currency.piece, 0, 16, 0.28)]
    chest = valuables.open_chest(heap(currency, 0, -8, 5, 3, 0.23), currency.chest)
    return [
        (90, [handful(currency), glints(62, -36)]),
        (96, [put(valuables.pouch(currency.piece, currency.pouch), 0, 20, 1.35), spill(currency, 68), glints(66, -50)]),
        (112, [put(sack, 0, 8, 1.6), spill(currency, 88), glints(76, -72)]),
        (124, [put(barrel, 0, 4, 1.68), heap(currency, -78, 88, 2, 2, 0.42), spill(currency, 98), glints(84, -84)]),
        (132, [put(chest, 0, 4, 1.8), heap(currency, -70, 90, 3, 2, 0.38), spill(currency, 108), glints(108, -96)]),
        (132, [cartload(currency), glints(88, -84)]),
    ]


def gem_mine():
    hill = "M-124 92L-108 10L-74-20L-52-68L6-88L62-62L80-18L110 8L124 92Z"
    ledges = stroke("M-96 18L-68-8M-44-58L2-74", ROCK.light, 6)
    wagon = [
        heap(GEMS, 0, 42, 3, 2, 0.32),
        solid("M-44 44H44L36 86H-36Z", IRON._replace(base=IRON.light, shade=IRON.base), "M-38 74H38L36 86H-36Z"),
    ]
    crystals = (
        (-76, -12, 0.74, -26),
        (52, -50, 0.62, 18),
        (72, -26, 0.6, 48),
        (-102, 94, 0.56, -20),
        (-84, 96, 0.74, 4),
        (106, 96, 0.5, 24),
        (88, 96, 0.7, 0),
    )
    return [
        shadow(0, 96, 132, 16),
        solid(hill, ROCK, "M6-88L62-62L80-18L110 8L124 92H70L52-24Z", ledges),
        rect(-50, -20, 100, 112, NIGHT),
        mirrored(rect(44, -24, 18, 118, TIMBER.base, 3)),
        rect(-70, -38, 140, 22, TIMBER.light, 5),
        put(valuables.gem(), 0, -30, 0.4),
        [put(valuables.crystal(), *place) for place in crystals],
        wagon,
        rect(-49, 42, 98, 11, STEEL.base, 4, 4),
        mirrored(circle(23, 90, 12, IRON.shade), circle(23, 90, 4, STEEL.base, 0)),
        glints(104, -92),
    ]


def starter_pack():
    hoard = [
        heap(COINS, 0, -8, 6, 4, 0.19),
        put(valuables.gem(), -24, -20, 0.26, -18),
        put(valuables.gem(), 26, -16, 0.22, 20),
    ]
    return [
        shadow(0, 128, 196, 24),
        put(things.banner(), 146, -64, 0.98, 14),
        put(arms.sword(), -142, -26, 1.55, -20),
        put(valuables.open_chest(hoard, BLUE), -6, 18, 2.1),
        put(valuables.crown(), -2, -92, 0.92, 8),
        put(arms.shield(CHERRY, put(valuables.crown(), 0, -4, 0.42), GOLD), -142, 66, 1.08, -10),
        put(things.manual(), 146, 62, 0.86, 12),
        heap(COINS, -78, 130, 3, 2, 0.42),
        heap(GEMS, 116, 126, 3, 2, 0.46),
        [glint(*place) for place in ((-92, -138, 16), (88, -140, 13), (-186, -20, 12), (184, -10, 14))],
    ]


def supplies(tone, metal, *goods):
    return [shadow(0, 80, 88, 13), goods, put(valuables.crate(tone, metal), 0, 8, 1.42)]


def daily_rewards():
    food, book = valuables.drumstick(), things.manual()
    common = [put(book, 18, -40, 0.66, 12), put(COINS.piece, 46, -22, 0.4), put(food, -30, -40, 0.8, 170)]
    rare = [put(arms.sword(), -42, -30, 0.9, -18), put(book, 36, -40, 0.7, 14), put(GEMS.piece, -4, -34, 0.62, -8)]
    hoard = [
        heap(COINS, 0, -8, 5, 3, 0.23),
        put(GEMS.piece, 24, -20, 0.3, 16),
        put(valuables.gem(CHERRY), -26, -16, 0.26, -20),
    ]
    return {
        "supply-common": supplies(TIMBER, STONE, common),
        "supply-rare": [supplies(SKY, GOLD, rare), glint(80, -70, 14), glint(-84, -28, 11)],
        "treasure": [
            shadow(0, 80, 92, 13),
            put(valuables.open_chest(hoard, VIOLET), 0, 8, 1.5),
            glint(78, -78, 18, WHITE),
        ],
    }


def make():
    for name, currency in (("gold", COINS), ("gem", GEMS)):
        for tier, (half_width, shapes) in enumerate(packs(currency), 1):
            save_centred(f"shop/{name}-{tier}", [shadow(0, 94, half_width, 17), shapes], 280, 240)
    save_centred("shop/gem-mine", gem_mine(), 280, 240)
    save_centred("shop/starter-pack", starter_pack(), 420, 320)
    for name, shapes in daily_rewards().items():
        save_centred(f"shop/{name}", shapes, 200)
