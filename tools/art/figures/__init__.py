"""The soldiers, their enemies, the exarch and the sheep: rigged figures, portraits and cards."""

from . import pictures
from .celerity import Archer, Artillerist, Assassin
from .exarch import Leroy
from .mighty import Fighter, Mercenary, Rearguard
from .sheep import Sheep
from .sorcery import Shaman, Wizard
from .support import Musician, Priest

TIERS = (1, 2, 3)
KINDS = (Fighter, Archer, Wizard, Priest, Rearguard, Shaman, Assassin, Musician, Mercenary, Artillerist, Leroy)
FIGURES = {kind.name: kind() for kind in (*KINDS, Sheep)}


def still(kind, skin=1, enemy=False, lively=False, shadow=True):
    """A figure's shapes for use in other pictures: about 165 tall, facing right, its feet on (0, 0).

    A lively figure takes the pose of its card.
    """
    figure = FIGURES[kind]
    pose = {"shadow": {"visible": shadow}, **(figure.card_pose if lively else {})}
    return figure.posed(figure.look(int(skin), enemy, lively), pose)


def make():
    for kind in KINDS:
        figure = FIGURES[kind.name]
        pictures.save_skins_and_rig(figure, TIERS)
        pictures.save_portraits(figure, TIERS)
        pictures.save_card(figure)
    pictures.save_skins_and_rig(FIGURES[Sheep.name], TIERS[:1])
