"""The level tables of the twelve buildings. Row L holds level L and the upgrade from it to the next."""

import re

from output import tidy, write

MAX_LEVEL = 10
UNREACHABLE = MAX_LEVEL + 1
UPGRADE_MINUTES = (0.25, 0.5, 2, 5, 15, 30, 60, 120, 240, 360, 480, 480)
MOST_FOOD = 300


def gold(first):
    return lambda level: tidy(first * 1.55 ** (level - 1))


def gems(first):
    return lambda level: tidy(first * 1.35 ** (level - 1))


def linear(first, step):
    return lambda level: first + step * (level - 1) if level else 0


def rising(value_column, increase_column, value):
    """A column and the one that shows what the next level adds to it."""
    return {
        value_column: value,
        increase_column: lambda level: value(min(level + 1, MAX_LEVEL)) - value(level),
    }


def mine(per_hour, hours_to_fill):
    return {
        **rising("productionPerHour", "productionPerHourPlus", per_hour),
        **rising("storageCapacity", "storageCapacityPlus", lambda level: per_hour(level) * hours_to_fill),
    }


CLASS_PERCENT = linear(4, 4)
CLASS_HOUSE = {"goldRequired": gold(120), **rising("blockStatsBonus", "blockStatsBonusPlus", CLASS_PERCENT)}

# Each kind's sound and its own columns, as functions of the level.
BUILDINGS = {
    "MainHouse": (
        "Strong_hold",
        {"maxStaminaStorage": lambda level: min(100 + 20 * level, MOST_FOOD), "goldRequired": gold(200)},
    ),
    "GoldHouse": ("gold_mine", {"gemRequired": gems(10), **mine(linear(40, 25), hours_to_fill=8)}),
    "GemHouse": ("gem_mine", {"watchAdsRequired": lambda level: 2 + level, **mine(linear(1, 1), hours_to_fill=10)}),
    "SupplyHouse": ("Inn", {"gemRequired": gems(5), **rising("minespeed", "minespeedPlus", linear(4, 2))}),
    "SpHouse": ("Monastery", CLASS_HOUSE),
    "WizaedHouse": ("Magic_Temple", CLASS_HOUSE),
    "HpHouse": (
        "Relief_camp",
        {"goldRequired": gold(50), **rising("healthRecoveryPlus", "healthRecovery", linear(3, 3))},
    ),
    "ArcherHouse": ("Hunters_Hall", CLASS_HOUSE),
    "BrarackHouse": ("Barracks", {"goldRequired": gold(120), **rising("blockStats", "blockStatsBonus", CLASS_PERCENT)}),
    "StableHouse": ("Stable", {"gemRequired": gems(5), **rising("Coachmen", "coachmenPlus", linear(1, 1))}),
    "FoodHouse": (
        "Stamina_storage",
        {"goldrequired": gold(50), **rising("staminaBonus", "staminaBonusPlus", linear(10, 5))},
    ),
    "Goddes": (
        "Spirit_tower",
        {**rising("Blesssing", "BlesssingPlus", linear(2, 2)), "watchedAdsTimesRequired": lambda level: 0},
    ),
}


def upgrade(kind, level):
    # No building outgrows the main house.
    condition = level if kind == "MainHouse" else level + 1
    minutes = UPGRADE_MINUTES[level]
    return {
        "Level": level,
        "Condition": condition if level < MAX_LEVEL else UNREACHABLE,
        "TimeToUpdate": int(minutes * 60),
        "gemSkip": tidy(minutes**0.7) if minutes >= 1 else 0,
        "EXPreceived": (20 if kind == "MainHouse" else 10) * max(level, 1),
    }


def level_table(kind, name, sound, columns):
    key = "lb_building_" + name.replace("-", "_")
    # The main house's popup also reads the row after its last level.
    last_row = MAX_LEVEL + 1 if kind == "MainHouse" else MAX_LEVEL
    return {
        "buildingType": kind,
        "icon": f"buildings/{name}",
        "buildingInfo": {"Name": key, "Info": f"{key}_info", "Description": f"{key}_desc", "Sound": sound},
        "levels": [
            upgrade(kind, level) | {column: value(level) for column, value in columns.items()}
            for level in range(last_row + 1)
        ],
    }


def make():
    for kind, (sound, columns) in BUILDINGS.items():
        name = re.sub(r"(?<=.)([A-Z])", r"-\1", kind).lower()
        write(f"buildings/{name}", level_table(kind, name, sound, columns))
