"""Card frames, the empty slot and the selection frame."""

from palette import GOLD, INK, WHITE, Tone
from svg import path, polygon, save, stroke

from .paint import CHERRY, LIME, NIGHT, SAGE, SKY, SLATE, VIOLET, YELLOW, fade, inset, mix, star_points
from .panels import corners

SIZE = (180, 220)
SLICES = (44, 44, 44, 52)
RIM = (180, 212)


def card(tone, top, bottom, ornament=None):
    return [
        fade("field", 16, 196, top, bottom),
        inset(SIZE, 3, tone.shade, 24, 5),
        inset(RIM, 5.5, tone.light, 21, bottom=1),
        inset(RIM, 7, tone.base, 20, top=3, bottom=-1.5),
        inset(RIM, 15, "url(#field)", 13, 3, stroke=mix(tone.shade, INK, 0.3)),
        inset(RIM, 19, "none", 10, 2.5, stroke=WHITE, opacity=0.3),
        corners(RIM, ornament) if ornament else stroke("M10 26Q11 12 25 10", WHITE, 4, opacity=0.85),
    ]


def rarity_card(tone, ornament=None):
    """Dark above and lit below, like a stage for the figure."""
    return card(tone, mix(tone.shade, tone.base, 0.35), tone.light, ornament)


def pale_card(tone):
    return card(tone, mix(tone.light, WHITE, 0.65), tone.light)


def clasp(metal, jewel=None):
    return [
        path("M3 40V26Q3 3 26 3H40L32 17Q19 19 17 32Z", metal, 4),
        jewel and polygon(star_points(2, 10, 10, 17, 17), jewel, 3),
    ]


def selection():
    size = (160, 160)
    halo = [inset(size, 16, "none", 27, width, stroke=GOLD.base, opacity=0.16) for width in (31, 26, 21, 16)]
    return [halo, [inset(size, 16, "none", 27, w, stroke=colour) for w, colour in ((10, GOLD.base), (4, WHITE))]]


def empty_slot():
    return [
        inset(SIZE, 3, NIGHT, 24, 4, fill_opacity=0.38, stroke_opacity=0.5),
        corners(SIZE, stroke("M16 38V30Q16 16 30 16H38", WHITE, 5, opacity=0.35)),
    ]


def make():
    cards = {
        "common": rarity_card(SAGE),
        "rare": rarity_card(SKY, clasp("#DCEBFA")),
        "elite": rarity_card(VIOLET, clasp("#EBDDFF", "#FF7AD1")),
        "legend": card(YELLOW, "#E9761F", YELLOW.light, clasp("#FFF0B0", CHERRY.base)),
        "locked": card(SLATE, SLATE.shade, SLATE.base),
        "mighty": pale_card(CHERRY._replace(light="#FFB3A0")),
        "celerity": pale_card(LIME),
        "sorcery": pale_card(VIOLET),
        "support": pale_card(SKY),
        "plain": card(Tone("#E6CF9F", "#BC9A62", WHITE), "#FFFDF4", "#FBECC8"),
        "gold": pale_card(YELLOW),
    }
    for name, shapes in cards.items():
        save(f"ui/card-{name}", SIZE, shapes, slices=SLICES)
    save("ui/slot-empty", SIZE, empty_slot(), slices=(44, 44, 44, 44))
    save("ui/selection", (160, 160), selection(), slices=(48, 48, 48, 48))
