"""The twelve buildings. Each is drawn standing on (0, 0)."""

from svg import save

from . import orders, trades
from .stronghold import stronghold

HOUSE_BOX = (-170, -305, 340, 340)
CASTLE_BOX = (-260, -482, 520, 520)

HOUSES = {
    "gold-house": trades.gold_mine,
    "gem-house": trades.gem_mine,
    "supply-house": trades.inn,
    "sp-house": orders.monastery,
    "wizaed-house": orders.magic_temple,
    "hp-house": orders.relief_camp,
    "archer-house": orders.hunters_hall,
    "brarack-house": orders.barracks,
    "stable-house": trades.stable,
    "food-house": trades.granary,
    "goddes": orders.spirit_tower,
}


def make():
    save("buildings/main-house", CASTLE_BOX, stronghold())
    for name, draw in HOUSES.items():
        save(f"buildings/{name}", HOUSE_BOX, draw())
