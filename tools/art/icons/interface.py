"""The coloured icons of the interface."""

from palette import BLUE, GOLD
from svg import stroke
from widgets.paint import LIME, SKY

from . import arms, faces, symbols, things, valuables
from .drawing import glint, put, save_centred, tube


def tick():
    line = "M-40 4L-13 32L41-32"
    return [tube(line, LIME.shade, 24), put(stroke(line, LIME.base, 18), 0, -3), stroke("M16-12L38-37", LIME.light, 5)]


def icons():
    return {
        "gold": valuables.coin(),
        "gem": valuables.gem(),
        "food": valuables.drumstick(),
        "exp": [symbols.star(SKY), glint(0, 4, 17)],
        "soldier-exp": things.manual(),
        "health": symbols.heart(),
        "attack": put(arms.sword(), 0, 0, 1.1, 45),
        "cooldown": things.hourglass(),
        "clock": things.clock(),
        "lock": things.padlock(),
        "check": tick(),
        "sell": [put(valuables.pouch(valuables.coin()), -6, 0), put(valuables.lying_coin(), 34, 43, 0.46)],
        "arrow-up": symbols.up_arrow(),
        "crown": valuables.crown(),
        "flag": things.banner(),
        "swords": arms.crossed(arms.sword(), 1.02),
        "hammer": put(arms.hammer(), -6, 6, 0.92, 40),
        "video": things.clapperboard(),
        "calendar": things.calendar(),
        "gift": valuables.gift(),
        "shop": things.stall(),
        "team": faces.company(),
        "heroes": faces.king(),
        "map": things.treasure_map(),
        "home": things.cottage(BLUE),
        "loot": valuables.chest(),
        "language": things.globe(),
        "warning": symbols.warning(),
    }


def tabs():
    return {
        "base": things.village(),
        "team": faces.company(),
        "home": put(things.castle(), 0, 4),
        "loot": [valuables.chest(), put(valuables.lying_coin(), 38, 46, 0.36), glint(-44, -44, 14, GOLD.light)],
        "shop": things.stall(),
    }


def make():
    for name, shapes in icons().items():
        save_centred(f"icons/{name}", shapes)
    for name, shapes in tabs().items():
        save_centred(f"icons/tab-{name}", put(shapes, scale=1.24), 160)
