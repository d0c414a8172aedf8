"""Buttons, badges, tabs, bars and the other small controls."""

from palette import GOLD, INK, PARCHMENT, TIMBER, WHITE, WOOD
from svg import circle, ellipse, group, path, rect, save, stroke

from .paint import CHERRY, GREY, LIME, NIGHT, SKY, VIOLET, YELLOW, fade, inset, mix

BUTTON_TONES = {"yellow": YELLOW, "green": LIME, "blue": SKY, "red": CHERRY, "grey": GREY, "purple": VIOLET}


def button(tone):
    size = (160, 120)
    return [
        fade("face", 10, 96, mix(tone.base, tone.light, 0.55), tone.base),
        inset(size, 2, INK, 32, top=10, opacity=0.28),
        inset(size, 3, tone.shade, 29, 5, bottom=5),
        inset(size, 5.5, tone.light, 26, bottom=17),
        inset(size, 8.5, "url(#face)", 24, top=1, bottom=15),
        rect(14, 13, 132, 38, WHITE, 18, 0, opacity=0.2),
        stroke("M18 30Q19 20 29 18", WHITE, 6, opacity=0.9),
    ]


def round_button(tone):
    return [
        fade("face", 10, 100, mix(tone.base, tone.light, 0.55), tone.base),
        circle(60, 65, 54, INK, 0, opacity=0.28),
        circle(60, 58, 54, tone.shade),
        ellipse(60, 53.5, 50, 47, tone.light, 0),
        ellipse(60, 55.5, 47.5, 45, "url(#face)", 0),
        path("M19 50C22 2 98 2 101 50Q60 62 19 50Z", WHITE, 0, opacity=0.2),
        stroke("M25 37Q30 25 42 20", WHITE, 6, opacity=0.9),
    ]


def bead(tone, rim=None):
    """A glossy ball that fills a box of 64."""
    radius = 23 if rim else 27
    return [
        circle(32, 32, 29, rim or tone.shade, 4.5),
        circle(32, 32, radius, tone.shade, 0),
        ellipse(32, 29.5, radius - 1.5, radius - 2.5, tone.base, 0),
        ellipse(32, 31 - radius / 2, radius * 0.58, radius * 0.33, tone.light, 0, opacity=0.7),
    ]


def tab(tone):
    """Open at the bottom, where it meets its bar or panel."""
    return [
        fade("face", 10, 140, tone.base, tone.shade),
        rect(3, 3, 154, 180, tone.light, 28),
        rect(10, 12, 140, 170, "url(#face)", 21, 0),
        rect(16, 17, 128, 24, WHITE, 12, 0, opacity=0.16),
    ]


def tab_bar():
    return [
        fade("face", 20, 160, WOOD.shade, mix(WOOD.shade, NIGHT, 0.5)),
        rect(0, 0, 120, 160, "url(#face)", line=0),
        rect(0, 0, 120, 22, INK, line=0),
        rect(0, 5, 120, 13, TIMBER.shade, line=0),
        rect(0, 5, 120, 5, TIMBER.light, line=0),
        rect(0, 22, 120, 7, INK, line=0, opacity=0.35),
    ]


def well(size, radius, floor, wall, line=5):
    """A hollow whose upper wall is in shadow."""
    return [inset(size, line / 2 + 0.5, wall, radius, line), inset(size, line + 0.5, floor, radius - 3, top=6)]


def make():
    for name, tone in BUTTON_TONES.items():
        save(f"ui/button-{name}", (160, 120), button(tone), slices=(40, 40, 40, 50))
    for name in ("yellow", "blue", "red", "green"):
        save(f"ui/round-{name}", (120, 120), round_button(BUTTON_TONES[name]))
    for name, tone, rim in (("blue", SKY, "#DDEEFF"), ("red", CHERRY, "#FFE3DC"), ("gold", YELLOW, "#FFF6CF")):
        save(f"ui/badge-{name}", (64, 64), bead(tone, rim))
    save("ui/dot", (40, 40), group(bead(CHERRY, WHITE), scale=0.625))

    save("ui/tab", (160, 140), tab(WOOD), slices=(36, 44, 36, 8))
    save("ui/tab-active", (160, 140), tab(YELLOW._replace(shade="#E8921C", light=GOLD.light)), slices=(36, 44, 36, 8))
    save("ui/tab-bar", (120, 160), tab_bar(), slices=(8, 32, 8, 8))

    pill = inset((100, 50), 1.5, NIGHT, 23, 3, fill_opacity=0.66, stroke_opacity=0.8)
    save("ui/pill", (100, 50), pill, slices=(25, 24, 25, 24))
    save("ui/bar-track", (48, 24), inset((48, 24), 1.5, "#43345A", 8.5, 3), slices=(10, 10, 10, 10))
    fill = [fade("fill", 0, 24, WHITE, WHITE, "#C6C6C6"), inset((48, 24), 0, "url(#fill)", 8)]
    save("ui/bar-fill", (48, 24), fill, slices=(8, 8, 8, 8))

    save("ui/toggle-track", (150, 72), well((150, 72), 33, WHITE, "#B4B4BE"), slices=(36, 35, 36, 35))
    save("ui/toggle-knob", (84, 84), group(round_button(PARCHMENT._replace(shade="#D2B47C")), scale=0.7))
    save("ui/field", (120, 96), well((120, 96), 22, WHITE, PARCHMENT.shade), slices=(28, 34, 28, 28))
    thumb = [inset((20, 60), 1.5, TIMBER.light, 8.5, 3), rect(11, 8, 4, 44, TIMBER.base, 2, 0)]
    save("ui/scroll-thumb", (20, 60), thumb, slices=(9, 12, 9, 12))
