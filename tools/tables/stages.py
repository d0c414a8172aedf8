"""What each stage is about: the formations that it keeps coming back to, and who walks in them."""

from dataclasses import dataclass

from formations import Cast, Squad
from formations import champions, crossfire, escort, feint, flanks, horde, leader, line, pairs, patrol, procession
from formations import rush, shield_wall, volley


class Stage:
    """Its waves take turns through the formations, and `finale` is the last. Named parts are recast for the stage."""

    def __init__(self, *formations, finale=None, **parts):
        self.formations = formations
        self.finale = finale or formations[0]
        self.parts = parts


@dataclass
class Lesson:
    """A battle of the tutorial, laid out by hand."""

    waves: list


@dataclass
class Map:
    key: str
    cast: Cast
    stages: list


FIRST_LESSON = Lesson(
    [
        [Squad("Fighter", 1, [(0, 2), (5, 2)])],
        [Squad("Fighter", 1, [(0, 1), (3, 3), (6, 2), (14, 2), (19, 1), (24, 3), (27, 2)])],
    ]
)
SECOND_LESSON = Lesson(
    [
        [Squad("Fighter", 1, [(0, 2), (3, 1), (6, 3)])],
        [Squad("Fighter", 1, [(0, 1), (0, 3), (5, 2)]), Squad("Archer", 1, [(7, 2)])],
        [Squad("Fighter", 1, [(0, 0), (0, 4), (4, 1), (4, 3)]), Squad("Fighter", 2, [(8, 2)])],
    ]
)

# The battle is fought on forest ground on the first, third and fifth maps, and on desert ground on the others.
MAPS = [
    # One new problem at a time.
    Map(
        "greenwood_vale",
        Cast("Fighter", runner="Fighter", shooter="Archer", shield="Fighter", support="Archer", leader="Fighter"),
        [
            FIRST_LESSON,
            SECOND_LESSON,
            Stage(rush, patrol),
            Stage(flanks, patrol),
            Stage(pairs, rush, finale=leader),
            Stage(shield_wall, flanks),
            Stage(line, horde, patrol),
            Stage(crossfire, volley, rush, shooter="Wizard"),
            Stage(feint, pairs, flanks),
            Stage(champions, shield_wall, line, finale=leader, shooter="Wizard"),
        ],
    ),
    # Tower shields, and the knives that come behind them.
    Map(
        "sunscar_dunes",
        Cast("Fighter", runner="Assassin", shooter="Archer", shield="Rearguard", support="Priest", leader="Rearguard"),
        [
            Stage(shield_wall, patrol),
            Stage(rush, flanks),
            Stage(line, crossfire, grunt="Rearguard"),
            Stage(feint, rush, pairs),
            Stage(escort, shield_wall, finale=leader),
            Stage(volley, crossfire, line),
            Stage(flanks, pairs, grunt="Assassin"),
            Stage(horde, feint, escort),
            Stage(procession, shield_wall, rush),
            Stage(champions, feint, shield_wall, finale=leader, leader="Assassin"),
        ],
    ),
    # Spells from afar, and healers.
    Map(
        "mistpine_hollow",
        Cast("Fighter", runner="Fighter", shooter="Wizard", shield="Rearguard", support="Priest", leader="Wizard"),
        [
            Stage(escort, patrol),
            Stage(volley, pairs),
            Stage(procession, flanks),
            Stage(crossfire, horde, shooter="Shaman"),
            Stage(pairs, escort, finale=leader, grunt="Wizard"),
            Stage(shield_wall, line, shooter="Shaman"),
            Stage(rush, horde, feint, finale=horde),
            Stage(flanks, escort, grunt="Shaman"),
            Stage(escort, procession, pairs, grunt="Rearguard"),
            Stage(champions, volley, escort, finale=leader, leader="Shaman"),
        ],
    ),
    # Brutes, drums and the first cannon.
    Map(
        "redrock_canyon",
        Cast("Fighter", runner="Assassin", shooter="Archer", shield="Rearguard", support="Musician", leader="Mercenary"),
        [
            Stage(rush, patrol, runner="Mercenary"),
            Stage(escort, horde),
            Stage(champions, flanks),
            Stage(shield_wall, feint, shooter="Artillerist"),
            Stage(pairs, line, finale=leader, grunt="Mercenary"),
            Stage(procession, rush, shield="Mercenary"),
            Stage(crossfire, volley, pairs, shooter="Artillerist"),
            Stage(feint, escort, grunt="Assassin"),
            Stage(line, shield_wall, horde, grunt="Rearguard"),
            Stage(champions, escort, crossfire, finale=leader, shooter="Artillerist"),
        ],
    ),
    # Ambushes: frail enemies that hit hard and come from every side.
    Map(
        "thornheart_wilds",
        Cast("Assassin", runner="Assassin", shooter="Shaman", shield="Mercenary", support="Musician", leader="Assassin"),
        [
            Stage(flanks, feint),
            Stage(horde, line, grunt="Fighter"),
            Stage(volley, flanks, shooter="Archer"),
            Stage(escort, rush),
            Stage(pairs, crossfire, finale=leader, leader="Mercenary"),
            Stage(procession, line, support="Priest", shooter="Wizard"),
            Stage(feint, champions, grunt="Shaman"),
            Stage(shield_wall, horde, shooter="Wizard"),
            Stage(rush, pairs, escort, grunt="Rearguard", support="Priest"),
            Stage(champions, flanks, volley, finale=leader),
        ],
    ),
    # A drilled army with a siege train.
    Map(
        "glass_citadel",
        Cast("Rearguard", runner="Assassin", shooter="Artillerist", shield="Mercenary", support="Priest", leader="Mercenary"),
        [
            Stage(shield_wall, line),
            Stage(escort, feint, support="Musician"),
            Stage(crossfire, rush),
            Stage(horde, volley, grunt="Fighter", shooter="Wizard"),
            Stage(procession, pairs, finale=leader, leader="Artillerist"),
            Stage(flanks, champions, grunt="Mercenary", leader="Shaman"),
            Stage(volley, shield_wall, shield="Rearguard"),
            Stage(line, feint, escort, grunt="Assassin", support="Musician"),
            Stage(champions, procession, horde),
            Stage(shield_wall, rush, escort, flanks, volley, horde, champions, finale=leader),
        ],
    ),
]
