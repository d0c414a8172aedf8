"""Surfaces that only the home base has."""

from palette import Tone

PLASTER = Tone("#FBEBC8", "#E3C796", "#FFFBEE")
MARBLE = Tone("#F6F4FF", "#CBC8E8", "#FFFFFF")
ROCK = Tone("#A5ACC2", "#8189A6", "#D5D9E4")
OCHRE = Tone("#C99460", "#A06C46", "#E8BE86")
SLATE = Tone("#6F6A9E", "#524C7E", "#9B97C8")
EARTH = Tone("#CFA772", "#B28655", "#E2C391")
STRAW = Tone("#F2C95C", "#D49E3A", "#FFE9A0")
TILE = Tone("#E5683F", "#B9472F", "#FA9E6C")
TEAL = Tone("#35B8AC", "#228885", "#8BE6D4")
PINE = Tone("#2F8B5B", "#216A4C", "#5DB878")
LIME = Tone("#69BC4A", "#459A43", "#B2E670")
PINK = Tone("#F78FB8", "#D8629A", "#FFCFE2")
WATER = Tone("#58BDF0", "#3B97DC", "#C4EEFF")
NIGHT = Tone("#43337A", "#2F235C", "#6E5AB4")
CHESTNUT = Tone("#C9783C", "#A2562C", "#EBA665")

DARK = "#3A2847"
LAMP = "#FFDF6B"
FLAME = "#FF8A35"
