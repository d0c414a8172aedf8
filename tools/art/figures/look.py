"""What varies between the pictures of one kind, and the colours that only figures use."""

from dataclasses import dataclass

from palette import GOLD, LEATHER, STEEL, Tone

LINEN = Tone("#FBF7EE", "#D5CDDD", "#FFFFFF")
BONE = Tone("#F6ECD2", "#D3BF98", "#FFFFFF")
CHARCOAL = Tone("#4A4463", "#352E4B", "#77709A")
CRIMSON = Tone("#8E2436", "#661A30", "#C8403F")
EMBER = Tone("#FF8A3D", "#E05A2B", "#FFD08A")
GINGER = Tone("#E8772E", "#BC5220", "#FFAE62")
CHESTNUT = Tone("#8A5232", "#63371F", "#B97B4E")
BLOND = Tone("#FFDD73", "#E5AC3C", "#FFF3BF")
BLUSH = "#FF8E7A"
THROAT = "#7A2338"
ENEMY_EYE = "#FFE45C"


@dataclass(frozen=True)
class Look:
    """One skin of one side. A lively figure strides and shouts, as on the cards."""

    tier: int
    enemy: bool
    cloth: Tone
    accent: Tone
    skin: Tone
    lively: bool = False

    def by_tier(self, *choices):
        return choices[self.tier - 1]

    def by_side(self, ours, theirs):
        return theirs if self.enemy else ours

    @property
    def metal(self):
        return self.by_tier(LEATHER, STEEL, GOLD)

    @property
    def weapon_size(self):
        return self.by_tier(0.92, 1.06, 1.2)

    @property
    def plumed(self):
        return self.tier >= 2

    @property
    def grand(self):
        return self.tier == 3
