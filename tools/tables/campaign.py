"""The six maps and their stages, waves and turns. The curves at the top set the difficulty."""

from dataclasses import dataclass, replace
from itertools import groupby

from formations import COLUMNS, Cast, Squad
from formations import crossfire, escort, flanks, leader, line, pairs, patrol, rush, shield_wall
from output import write

STAGES_PER_MAP = 10
# A turn's clock starts at 2 and gains a second before it is first read, so this delay means "at once".
AT_ONCE = 3


def wave_count(stage):
    return round(3 + 12 * (stage / 59) ** 0.75)


def hp_ratio(stage):
    return round(0.8 + 0.045 * stage + 0.0002 * stage**2, 2)


def damage_ratio(stage):
    return round(0.8 + 0.04 * stage + 0.0001 * stage**2, 2)


def enemy_count(stage, wave):
    """A battle opens gently, whatever the stage, since the starting food is always the same."""
    return min(3 + wave + (stage // 15 if wave else 0), 8 + stage // 12)


def merge_level(wave):
    """It rises with the level of the soldiers on sale."""
    return 1 + min(wave // 5, 2)


@dataclass
class Map:
    key: str
    ground: str
    cast: Cast
    # The formations of its waves. Its first stage uses the first three, and each later stage one more.
    formations: list
    # From its sixth stage on, these take over their parts.
    reinforcements: dict

    def cast_of(self, stage_in_map):
        return replace(self.cast, **self.reinforcements) if stage_in_map >= 5 else self.cast


MAPS = [
    Map(
        "greenwood_vale",
        "forest",
        Cast("Fighter", runner="Fighter", shooter="Archer", shield="Fighter", support="Archer", leader="Fighter"),
        [patrol, rush, flanks, pairs, shield_wall, line, crossfire],
        {"shooter": "Wizard", "leader": "Archer"},
    ),
    Map(
        "sunscar_dunes",
        "desert",
        Cast("Fighter", runner="Assassin", shooter="Archer", shield="Rearguard", support="Priest", leader="Rearguard"),
        [flanks, shield_wall, rush, crossfire, pairs, line, escort],
        {"leader": "Assassin"},
    ),
    Map(
        "mistpine_hollow",
        "forest",
        Cast("Fighter", runner="Fighter", shooter="Wizard", shield="Rearguard", support="Priest", leader="Wizard"),
        [escort, pairs, crossfire, shield_wall, flanks, rush, line],
        {"shooter": "Shaman", "leader": "Shaman"},
    ),
    Map(
        "redrock_canyon",
        "desert",
        Cast("Fighter", runner="Assassin", shooter="Archer", shield="Rearguard", support="Musician", leader="Mercenary"),
        [rush, shield_wall, pairs, escort, flanks, crossfire, line],
        {"shooter": "Artillerist"},
    ),
    Map(
        "thornheart_wilds",
        "forest",
        Cast("Assassin", runner="Assassin", shooter="Shaman", shield="Mercenary", support="Musician", leader="Mercenary"),
        [flanks, line, escort, rush, crossfire, pairs, shield_wall],
        {"shooter": "Wizard", "support": "Priest"},
    ),
    Map(
        "glass_citadel",
        "desert",
        Cast("Rearguard", runner="Assassin", shooter="Artillerist", shield="Mercenary", support="Priest", leader="Mercenary"),
        [shield_wall, escort, crossfire, rush, line, pairs, flanks],
        {"support": "Musician", "leader": "Artillerist"},
    ),
]

# The tutorial's two battles are laid out by hand.
TUTORIAL = [
    [
        [Squad("Fighter", 1, [(0, 2), (5, 2)])],
        [Squad("Fighter", 1, [(0, 1), (3, 3), (6, 2)])],
    ],
    [
        [Squad("Fighter", 1, [(0, 2), (3, 1), (6, 3)])],
        [Squad("Fighter", 1, [(0, 1), (0, 3), (5, 2)]), Squad("Archer", 1, [(7, 2)])],
        [Squad("Fighter", 1, [(0, 0), (0, 4), (4, 1), (4, 3)]), Squad("Fighter", 2, [(8, 2)])],
    ],
]


def waves_of(stage):
    if stage < len(TUTORIAL):
        return TUTORIAL[stage]
    place, stage_in_map = MAPS[stage // STAGES_PER_MAP], stage % STAGES_PER_MAP
    known = place.formations[: 3 + stage_in_map]
    count = wave_count(stage)
    waves = []
    for wave in range(count):
        formation = known[(stage + wave) % len(known)]
        if wave == 0:
            formation = patrol
        elif wave == count - 1 and stage_in_map % 3 == 0 and stage_in_map > 0:
            formation = leader
        # The first waves keep to the middle, where the starting ground is.
        column = (stage + 2 * wave) % COLUMNS if wave > 1 else 2
        waves.append(formation(place.cast_of(stage_in_map), enemy_count(stage, wave), merge_level(wave), column))
    return waves


def turn_row(squad):
    lineup, timelist, previous = [], [], -AT_ONCE
    for second, starts in groupby(sorted(squad.starts), key=lambda start: start[0]):
        lineup.append(sum(1 << (COLUMNS - 1 - column) for _, column in starts))
        timelist.append(second - previous)
        previous = second
    return {
        "enemyid": squad.kind,
        "numberenemy": len(squad.starts),
        "mergelevel": squad.level,
        "lineup": lineup,
        "timelist": timelist,
    }


def add(table, row):
    table.append({"id": len(table), **row})
    return len(table) - 1


def make():
    maps, stages, waves, turns = [], [], [], []

    def add_wave(squads):
        starts = [start for squad in squads for start in squad.starts]
        assert len(starts) == len(set(starts)), f"two enemies of wave {len(waves)} start on one tile"
        return add(waves, {"turnlist": [add(turns, turn_row(squad)) for squad in squads]})

    for number, place in enumerate(MAPS, start=1):
        stage_ids = list(range(len(stages), len(stages) + STAGES_PER_MAP))
        kinds = []
        for stage in stage_ids:
            stage_waves = waves_of(stage)
            kinds += [squad.kind for squads in stage_waves for squad in squads]
            ratios = {"hpratio": hp_ratio(stage), "damageratio": damage_ratio(stage)}
            add(stages, {**ratios, "wavelist": [add_wave(squads) for squads in stage_waves]})
        add(
            maps,
            {
                "name": f"lb_map_{place.key}",
                "description": f"lb_map_{place.key}_desc",
                "sprite": f"maps/map-{number}",
                "background": f"battle/{place.ground}",
                "stageidlist": stage_ids,
                "enemyidlist": list(dict.fromkeys(kinds)),
            },
        )

    for name, table in (("maps", maps), ("stages", stages), ("waves", waves), ("turns", turns)):
        write(name, table)
