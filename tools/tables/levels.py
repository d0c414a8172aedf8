"""The level curves of the soldiers and of the player."""

from output import tidy, write

MAX_LEVEL = 20
SKILL_LEVELS = (5, 10, 15)


def steepening(level, rate):
    """The first skill comes within a day or two; from there on each level asks for this much more."""
    return rate ** max(level - SKILL_LEVELS[0], 0)


def exp_needed(level):
    gained = max(level - 1, 0)
    return tidy((10 + 5 * gained + 0.25 * gained**2) * steepening(level, 1.07))


def soldier_level(level):
    # A level is one step of the kind's increase, or two after the second skill. Each skill brings one more.
    steps = max(level - 1, 0) + max(level - SKILL_LEVELS[1], 0) + sum(level >= unlock for unlock in SKILL_LEVELS)
    return {
        "level": level,
        "expneeded": exp_needed(level),
        "cost": tidy(50 * max(level, 1) ** 1.15 * steepening(level, 1.13)),
        "expplayerreceived": 5 + 5 * level,
        "atk": steps,
        "hp": steps,
    }


def shop_card(level):
    """A card covers about two thirds of the next upgrade."""
    return {"level": level, "maxBP": tidy(exp_needed(level) * 2 / 3)}


def level_up_loot(level):
    if level == MAX_LEVEL:
        return "Myth"
    if level % 5 == 0:
        return "Royal"
    return "Rare" if level < 7 else "Epic"


def player_level(level):
    return {
        "level": level,
        "expNeed": tidy(30 * level**1.25),
        "bonusHpSoldier": 2 * (level - 1),
        "lootReward": level_up_loot(level),
    }


def make():
    levels = range(1, MAX_LEVEL + 1)
    write("soldier-levels", [soldier_level(level) for level in (0, *levels)])
    write("daily-shop", [shop_card(level) for level in levels])
    write("player-levels", [player_level(level) for level in levels])
