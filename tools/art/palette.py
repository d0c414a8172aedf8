"""The game's colours. A Tone is one surface: its base colour, its shade and its highlight."""

from typing import NamedTuple


class Tone(NamedTuple):
    base: str
    shade: str
    light: str


INK = "#2B1D3A"
WHITE = "#FFFFFF"

GRASS = Tone("#7AC15B", "#5FAE54", "#96D462")
LEAF = Tone("#3F9E52", "#2B7A45", "#8FDB78")
SAND = Tone("#EBD6A6", "#C9A971", "#F8EBC8")
PARCHMENT = Tone("#FFF6DF", "#E6CF9F", "#FFFFFF")
WOOD = Tone("#6B4630", "#4A2F24", "#8F6142")
TIMBER = Tone("#B9793F", "#8F5A30", "#DDA468")
LEATHER = Tone("#B8855A", "#8C5E3B", "#DDB288")
STONE = Tone("#D5D9E4", "#A5ACC2", "#F1F3F9")
STEEL = Tone("#CBD6E2", "#93A3B8", "#FFFFFF")
IRON = Tone("#5C5F78", "#41425A", "#8B90AB")
GOLD = Tone("#FFC933", "#DE9516", "#FFE9A0")
GEM = Tone("#45D4F2", "#1E9FCB", "#B8F3FF")
BLUE = Tone("#3F7FE0", "#2C5BB0", "#86B8FA")
RED = Tone("#C8403F", "#942B35", "#EE7A6C")
GREEN = Tone("#7ADB4F", "#43A33A", "#BDF29A")
MAGIC = Tone("#8A55D6", "#6337A8", "#BC95F2")
SKIN = Tone("#FFD2A6", "#EDAE7C", "#FFE8D0")
ENEMY_SKIN = Tone("#9BCB6B", "#74A64C", "#C4E69A")
