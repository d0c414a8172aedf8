"""Panels, dialogs and speech bubbles."""

from palette import GOLD, INK, PARCHMENT, TIMBER, WHITE, WOOD
from svg import circle, group, path, rect, save, stroke

from .paint import NIGHT, fade, inset, mix

SIZE = (160, 160)
PAPER = "#FFFDF6"


def corners(size, *shapes):
    """Shapes drawn for the top left corner, mirrored into all four."""
    width, height = size
    return [
        group(shapes, at=(x, y), scale=(-1 if x else 1, -1 if y else 1)) for x in (0, width) for y in (0, height)
    ]


def stud(x, y, radius):
    return [circle(x, y, radius, GOLD.base, 3), circle(x - 1, y - 1, radius * 0.35, WHITE, 0)]


def parchment():
    return [
        inset(SIZE, 3, PARCHMENT.shade, 28, 5),
        inset(SIZE, 5.5, WHITE, 25, bottom=10),
        inset(SIZE, 5.5, PARCHMENT.base, 25, top=5, bottom=9),
        inset(SIZE, 15, "none", 17, 2, bottom=8, stroke=PARCHMENT.shade, opacity=0.7),
    ]


def wood():
    return [
        fade("face", 10, 150, mix(WOOD.base, WOOD.light, 0.45), WOOD.base),
        inset(SIZE, 3, WOOD.shade, 28, 6),
        inset(SIZE, 6, TIMBER.base, 25, bottom=9),
        inset(SIZE, 8, "url(#face)", 23, top=4, bottom=7),
        [stud(x, y, 5) for x in (22, 138) for y in (25, 130)],
    ]


def hollow(floor, wall, rim):
    """A well sunk into another panel: dark above, with a lit rim below."""
    return [
        inset(SIZE, 0, rim, 24, top=4),
        inset(SIZE, 0, wall, 24, bottom=4),
        inset(SIZE, 3, floor, 21, top=6, bottom=2),
    ]


def glass():
    return [
        inset(SIZE, 2, NIGHT, 28, 4, fill_opacity=0.7),
        inset(SIZE, 6, "none", 24, 3, stroke=WHITE, opacity=0.16),
    ]


def dialog():
    size, frame = (280, 280), (280, 270)
    bracket = [
        path("M4 72V42Q4 4 42 4H72L80 17L72 31H52Q31 31 31 52V72L17 80Z", GOLD.shade),
        path("M7 70V42Q7 7 42 7H70L76 16L72 23H50Q23 23 23 50V72L16 76Z", GOLD.base, 0),
        stroke("M12 40Q14 14 40 12", WHITE, 4, opacity=0.8),
        stud(62, 17, 4.5),
        stud(17, 62, 4.5),
    ]
    return [
        fade("paper", 30, 240, PARCHMENT.base, "#FBECC8"),
        inset(size, 2, INK, 44, top=20, opacity=0.35),
        inset(frame, 6, TIMBER.shade, 38, 6),
        inset(frame, 9, TIMBER.light, 35, bottom=8),
        inset(frame, 12, TIMBER.base, 33, top=2, bottom=4),
        inset(frame, 20, "none", 27, 2, stroke=TIMBER.shade, opacity=0.55),
        inset(frame, 30, PARCHMENT.shade, 22, 5),
        inset(frame, 36, "url(#paper)", 17, top=6, bottom=-2),
        corners(frame, bracket),
    ]


def make():
    for name, shapes in (("parchment", parchment()), ("wood", wood())):
        save(f"ui/panel-{name}", SIZE, shapes, slices=(36, 36, 36, 44))
    save("ui/panel-dark", SIZE, hollow("#402A26", "#2A1A1F", WOOD.light), slices=(28, 32, 28, 28))
    save("ui/panel-inset", SIZE, hollow("#EFDCB0", "#D5B982", WHITE), slices=(28, 32, 28, 28))
    save("ui/panel-glass", SIZE, glass(), slices=(32, 32, 32, 32))
    save("ui/dialog", (280, 280), dialog(), slices=(86, 86, 86, 96))

    bubble = [inset(SIZE, 3, PAPER, 36, 5), stroke("M16 38Q18 18 38 16", PARCHMENT.shade, 4)]
    save("ui/speech", SIZE, bubble, slices=(44, 44, 44, 44))
    flanks = "M6 9Q22 24 24 48Q50 34 58 9"
    save("ui/speech-tail", (64, 52), path(flanks, PAPER), rect(9, 0, 46, 10, PAPER, line=0))
