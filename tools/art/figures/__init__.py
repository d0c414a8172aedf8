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


def make():
    for kind in KINDS:
        figure = FIGURES[kind.name]
        pictures.save_skins_and_rig(figure, TIERS)
        pictures.save_portraits(figure, TIERS)
        pictures.save_card(figure)
    pictures.save_skins_and_rig(FIGURES[Sheep.name], TIERS[:1])
