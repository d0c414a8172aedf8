"""The shapes that a wave can take. Each poses its own problem, and gives the wave as a list of squads.

A formation is called with the map's cast, the number of enemies to send, their merge level and a column to centre on.
"""

from dataclasses import dataclass

COLUMNS = 5
# Seconds between two enemies of a file. Closer than this, the second walks into the first.
GAP = 3


@dataclass
class Cast:
    """The enemy kinds of a stage, by the part that they play."""

    grunt: str
    runner: str
    shooter: str
    shield: str
    support: str
    leader: str


@dataclass
class Squad:
    """Enemies of one kind and level, each with the second at which it sets out and its column."""

    kind: str
    level: int
    starts: list


def file(column, count, start=0, gap=GAP):
    return [(start + gap * i, column) for i in range(count)]


def ranks(columns, count, start=0, gap=GAP + 1):
    return [(start + gap * (i // len(columns)), columns[i % len(columns)]) for i in range(count)]


def around(column):
    middle = min(max(column, 1), COLUMNS - 2)
    return [middle, middle - 1, middle + 1]


def patrol(cast, count, level, column):
    """One after another, across three columns."""
    lanes = around(column)
    return [Squad(cast.grunt, level, [(GAP * i, lanes[i % 3]) for i in range(count)])]


def rush(cast, count, level, column):
    """All down one column, close together."""
    return [Squad(cast.runner, level, file(column, count, gap=2))]


def flanks(cast, count, level, column):
    """Down both edges at once, to come at the wall from the sides."""
    return [Squad(cast.grunt, level, ranks([0, COLUMNS - 1], count))]


def pairs(cast, count, level, column):
    """Twins on each other's heels, who merge as soon as the first is held up."""
    lanes = around(column)
    starts = [((GAP + 1) * (i // 2) + i % 2, lanes[i // 2 % 3]) for i in range(count + count % 2)]
    return [Squad(cast.grunt, level, starts)]


def line(cast, count, level, column):
    """Abreast over the whole board."""
    return [Squad(cast.grunt, level, ranks([2, 1, 3, 0, 4], count, gap=GAP + 3))]


def shield_wall(cast, count, level, column):
    """Shooters behind a rank of shields."""
    lanes = around(column)[: max(1, min(3, count // 2))]
    return [
        Squad(cast.shield, level, ranks(lanes, len(lanes))),
        Squad(cast.shooter, level, ranks(lanes, max(1, count - len(lanes)), start=1)),
    ]


def escort(cast, count, level, column):
    """A healer or a drummer, with guards in front and at both sides."""
    middle, left, right = around(column)
    return [
        Squad(cast.shield, level, [(0, middle)]),
        Squad(cast.support, level, [(1, middle)]),
        Squad(cast.grunt, level, ranks([left, right], max(2, count - 2))),
    ]


def crossfire(cast, count, level, column):
    """A push up the middle while shooters take the edges."""
    shooters = max(1, count // 3)
    return [
        Squad(cast.grunt, level, file(2, count - shooters)),
        Squad(cast.shooter, level, ranks([0, COLUMNS - 1], shooters, start=2)),
    ]


def feint(cast, count, level, column):
    """A few draw the defence to one side, and the rest come down the other."""
    decoys = max(1, count // 3)
    near, far = (0, 3) if column < 2 else (COLUMNS - 1, 1)
    return [
        Squad(cast.grunt, level, file(near, decoys)),
        Squad(cast.runner, level, file(far, count - decoys, start=GAP + 1, gap=2)),
    ]


def horde(cast, count, level, column):
    """Many weaker ones, rank upon rank."""
    count = count * 2 if level > 1 else count + 2
    return [Squad(cast.grunt, max(level - 1, 1), ranks([2, 1, 3, 0, 4], count, gap=GAP))]


def champions(cast, count, level, column):
    """Half as many, each a level higher."""
    return [Squad(cast.leader, level + 1, ranks(around(column)[1:], max(2, count // 2), gap=2 * GAP))]


def volley(cast, count, level, column):
    """Nothing but shooters, who do their harm before they can be reached."""
    return [Squad(cast.shooter, level, ranks(around(column), count))]


def procession(cast, count, level, column):
    """One column of shields and shooters in turn, so that they cannot merge, with a supporter in second place."""
    starts = file(column, max(count, 3), gap=2)
    return [
        Squad(cast.shield, level, [starts[0], *starts[3::2]]),
        Squad(cast.support, level, [starts[1]]),
        Squad(cast.shooter, level, starts[2::2]),
    ]


def leader(cast, count, level, column):
    """A vanguard, and then one enemy two levels above it."""
    middle, left, right = around(column)
    return [
        Squad(cast.grunt, level, ranks([left, right], max(2, count - 3))),
        Squad(cast.leader, level + 2, [(GAP + 2, middle)]),
    ]
