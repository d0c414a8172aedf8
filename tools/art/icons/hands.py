"""The tutorial's gloved hand."""

from palette import BLUE, GOLD, INK, STONE, WHITE
from svg import circle, rect, save, stroke

from .drawing import flat, put, solid

FINGERTIP = (52, 30)
GLOVE = STONE._replace(base=WHITE, shade="#D3D9EC")


def hand(finger):
    """The fingertip is at (0, 0) and the knuckles are `finger` below it."""
    outline = (
        f"M-14 30V{14 - finger}a14 14 0 0 1 28 0V2C18-12 38-10 39 6C45-5 61-1 61 14C68 6 81 11 81 24V48Q80 70 64 84H4"
        "Q-14 72-38 42C-50 24-30 12-14 34Z"
    )
    creases = stroke("M14 2V22M39 6V24M61 14V28M-14 30V42", INK, 4)
    glove = solid(outline, GLOVE, "M72 12Q81 14 81 24V48Q80 70 64 84H4L-12 70Q74 84 72 12Z", creases)
    cuff = [
        rect(-2, 78, 72, 24, BLUE.base, 8),
        flat("M1 92H67V96L64 99H4L1 96Z", BLUE.shade),
        circle(52, 89, 5, GOLD.base, 3),
    ]
    return put([glove, cuff], 0, finger)


def make():
    rings = [circle(*FINGERTIP, 23, "none", width, stroke=colour) for colour, width in ((INK, 10), (GOLD.base, 5))]
    save("icons/hand", (200, 200), put(hand(58), *FINGERTIP, 0.96, -22))
    save("icons/hand-press", (200, 200), rings, put(hand(42), *FINGERTIP, 0.94, -26))
