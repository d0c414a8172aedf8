"""The two kinds of entry in the sound database."""

import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Sound:
    """`name` is what the game asks for, and `volume` is the sound's place in the mix."""

    name: str
    volume: float

    @property
    def clip(self):
        """The file name without its ending: "PlayerLvUp" is player-lv-up."""
        return re.sub(r"(?<=[a-z])(?=[A-Z])|[_ ]", "-", self.name).lower()


@dataclass(frozen=True)
class Effect(Sound):
    """Layers mixed to mono and faded out by `seconds`. Each play's pitch strays from 1 by up to `vary`."""

    seconds: float
    layers: list
    reverb: int = 0
    vary: float = 0


@dataclass(frozen=True)
class Loop(Sound):
    """A score in stereo, cut to its bars so that it repeats."""

    score: str
    reverb: int
