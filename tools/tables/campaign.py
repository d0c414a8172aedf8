"""Writes the maps, stages, waves and turns from the plans in stages.py and the strengths in strengths.json."""

import json
from dataclasses import replace
from itertools import cycle, groupby, islice
from pathlib import Path

from formations import COLUMNS, patrol
from output import write
from stages import MAPS, Lesson

# For each map, what its stages multiply the enemies' health and damage by. `calibrate` finds these by playing.
STRENGTHS = Path(__file__).with_name("strengths.json")
# A turn's clock starts at 2 and gains a second before it is first read, so this delay means "at once".
AT_ONCE = 3
WAVES_PER_LEVEL = 3
# A battle of this many waves allows one more for setting up.
LONG_BATTLE = 10


def wave_count(stage):
    return min(round(3.4 + 11.6 * (stage / 59) ** 0.85), 15)


def merge_level(wave):
    return 1 + wave // WAVES_PER_LEVEL


def enemy_count(stage, wave):
    """It grows from wave to wave, and falls back a little when the level rises."""
    count = 2 + merge_level(wave) + wave % WAVES_PER_LEVEL
    # The enemies of later maps are far stronger, but the starting food is always the same.
    return min(count, 2 + wave) if stage >= len(MAPS[0].stages) else count


def waves_of(stage, plan, cast):
    if isinstance(plan, Lesson):
        return plan.waves
    count = wave_count(stage)
    opening = [patrol] * (2 if count >= LONG_BATTLE else 1)
    between = islice(cycle(plan.formations), len(opening) - 1, count - 2)
    waves = []
    for wave, formation in enumerate([*opening, *between, plan.finale]):
        # The first waves keep to the middle, where the starting ground is.
        column = (stage + 2 * wave) % COLUMNS if wave > 1 else 2
        waves.append(formation(replace(cast, **plan.parts), enemy_count(stage, wave), merge_level(wave), column))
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

    strengths = json.loads(STRENGTHS.read_text())
    for number, place in enumerate(MAPS, start=1):
        stage_ids, kinds = [], []
        for plan, strength in zip(place.stages, strengths[place.key], strict=True):
            stage_waves = waves_of(len(stages), plan, place.cast)
            kinds += [squad.kind for squads in stage_waves for squad in squads]
            wavelist = [add_wave(squads) for squads in stage_waves]
            stage_ids.append(add(stages, {"hpratio": strength, "damageratio": strength, "wavelist": wavelist}))
        add(
            maps,
            {
                "name": f"lb_map_{place.key}",
                "description": f"lb_map_{place.key}_desc",
                "sprite": f"maps/map-{number}",
                "stageidlist": stage_ids,
                "enemyidlist": list(dict.fromkeys(kinds)),
            },
        )

    for name, table in (("maps", maps), ("stages", stages), ("waves", waves), ("turns", turns)):
        write(name, table)
