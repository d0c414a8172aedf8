"""Title ribbons and the sale tag."""

from palette import GOLD, INK, WHITE
from svg import circle, group, path, rect, save, stroke

from .paint import CHERRY, SKY, YELLOW, fade, mix


def ribbon(tone, trim):
    tail = [
        path("M92 34H5L28 78L5 124H92Z", tone.shade),
        path("M60 43H20L39 78L20 115H60Z", mix(tone.shade, tone.base, 0.5), 0),
        path("M56 102L92 124V102Z", mix(tone.shade, INK, 0.55)),
    ]
    return [
        fade("cloth", 5, 104, mix(tone.base, tone.light, 0.4), tone.base, mix(tone.base, tone.shade, 0.45)),
        tail,
        group(tail, at=(400, 0), scale=(-1, 1)),
        rect(56, 4, 288, 100, "url(#cloth)", 12),
        rect(59, 18, 282, 30, WHITE, line=0, opacity=0.12),
        [rect(58.5, y, 283, 5, trim, line=0) for y in (13, 90)],
        stroke("M70 30V42", WHITE, 5, opacity=0.7),
    ]


def tag():
    return [
        path("M32 3H126Q137 3 137 14V50Q137 61 126 61H32L4 32Z", CHERRY.shade),
        path("M33 5.5H126Q134.5 5.5 134.5 14V44Q134.5 52 126 52H27L7.5 32Z", CHERRY.base, 0),
        stroke("M37 12H124", CHERRY.light, 5),
        circle(26, 32, 5.5, GOLD.light, 3),
    ]


def make():
    for name, tone, trim in (("", SKY, GOLD.base), ("-red", CHERRY, GOLD.base), ("-gold", YELLOW, "#FFF8DA")):
        save(f"ui/ribbon{name}", (400, 130), ribbon(tone, trim), slices=(100, 0, 100, 0))
