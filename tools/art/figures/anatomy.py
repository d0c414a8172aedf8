"""Pieces that the kinds share. Faces and collars are drawn around the head's centre; the rest stands on (0, 0)."""

from palette import GOLD, INK, WHITE, WOOD
from svg import circle, ellipse, group, path, stroke

from .geometry import both_sides, oval, pair, spiky
from .look import BLUSH, BONE, ENEMY_EYE, THROAT
from .paint import DETAIL, gleam, rod, solid

# Figures look a little to the right, so the features lie off the head's centre.
FACE_AXIS = 5
EYE_XS = (FACE_AXIS - 15, FACE_AXIS + 15)
EYE_Y = 6


def ears(look):
    if not look.enemy:
        return [solid(oval(-40, 8, 7, 8), look.skin, 4)]
    return [
        [solid(d, look.skin, 4) for d in both_sides("M-34 -6Q-50 -6 -68 -17Q-66 14 -35 20Z")],
        [path(d, look.skin.shade, 0) for d in both_sides("M-40 2Q-50 1 -59 -4Q-54 9 -40 12Z")],
    ]


def face(look):
    return [
        solid("M-40 0C-40 -44 41 -44 41 0C43 26 24 35 2 35C-22 35 -42 26 -40 0Z", look.skin),
        not look.enemy and [ellipse(x, 18, 6.5, 4, BLUSH, 0, opacity=0.6) for x in (-22, 30)],
    ]


def open_mouth():
    return [path("M-3 20Q5 22 13 20Q12 31 5 31Q-2 31 -3 20Z", THROAT, 2.5), ellipse(5, 28, 4, 2, BLUSH, 0)]


def mouth(look):
    return open_mouth() if look.lively else stroke(look.by_side("M-1 22Q5 27 11 21", "M-8 27Q5 23 18 27"))


def tusks():
    return [path(d, BONE.light, 2.5) for d in both_sides("M-12 29Q-18 23 -16 15Q-9 20 -4 27Z", FACE_AXIS)]


def nose(look, radius=6):
    return ellipse(FACE_AXIS + 1, 15, radius, radius * 0.8, look.skin.shade, 2.5)


def brows(colour=INK, frown=3, width=3.5):
    """A positive `frown` lowers their inner ends."""
    return [stroke(d, colour, width) for d in both_sides(f"M-18 {-7 - frown}L-4 {-7 + frown}", FACE_AXIS)]


def open_eye(x, look, iris):
    if look.enemy:
        return [ellipse(x, EYE_Y + 1, 7.5, 7, ENEMY_EYE, 2.5), ellipse(x + 1.5, EYE_Y + 1, 3, 4.5, INK, 0)]
    return [
        ellipse(x, EYE_Y, 6.2, 8.6, INK, 0),
        ellipse(x + 0.4, EYE_Y + 3.6, 3.8, 3.2, iris, 0),
        circle(x - 1.8, EYE_Y - 3.4, 2.6, WHITE, 0),
    ]


def lashes():
    return [stroke(d, INK, 2.5) for d in both_sides("M-13 0L-19 -2M-15 4L-20 3", FACE_AXIS)]


def dazed_eyes():
    return [stroke(f"M{x - 6} 0L{x + 6} 12M{x + 6} 0L{x - 6} 12", INK, 4) for x in EYE_XS]


def moustache(tone):
    d = "M5 18Q-4 12 -12 18Q-19 22 -25 15Q-25 30 -10 29Q0 28 5 22Z"
    return [path(side, tone.base, DETAIL) for side in both_sides(d, FACE_AXIS)]


def pauldrons(look, spread=27, size=1.0):
    """Shoulder plates, which come with the second skin."""
    metal = look.metal
    plate = [solid("M-13 6Q-14 -10 0 -10Q14 -10 13 6Q0 10 -13 6Z", metal, 3.5), gleam("M-7 -1L-4 -4", metal, 3)]
    return look.plumed and [group(plate, at=(spread * side, 42), rotate=24 * side, scale=size) for side in (-1, 1)]


def legs(look, trousers, boots=WOOD, stance=13, girth=1.0):
    """Both legs, or on a lively figure one planted and one kicked back."""
    leg = [
        rod("M0 0L0 14", trousers.shade, 9),
        solid("M-8 15L7 15L8 20Q16 21 15 28L-9 28Z", boots, 4),
        rod("M-7 14L6 14", look.metal.base if look.plumed else boots.light, 3.5, 2.5),
    ]
    angles = (48, -24) if look.lively else (0, 0)
    return [group(leg, at=(stance * side, -28), rotate=a, scale=(girth, 1)) for side, a in zip((-1, 1), angles)]


def belt(look, half_width, y, tone=WOOD):
    w = half_width
    return [
        path(f"M{-w} {y - 4}Q0 {y + 2} {w} {y - 4}L{w} {y + 4}Q0 {y + 10} {-w} {y + 4}Z", tone.base, DETAIL),
        path(f"M-3 {y - 3}L9 {y - 3}L9 {y + 9}L-3 {y + 9}Z", (look.metal if look.plumed else GOLD).base, DETAIL),
    ]


def hand(at, tone, radius=8.5):
    return solid(oval(*at, radius), tone, 4)


def arm(shoulder, wrist, sleeve, glove, held=None, girth=12):
    """An arm whose hand closes over `held`, which is drawn around the hand."""
    return [
        rod(f"M{pair(*shoulder)}L{pair(*wrist)}", sleeve.base, girth),
        held and group(held, at=wrist),
        hand(wrist, glove, girth * 0.5 + 2.5),
    ]


def cape(look, tone, top=-66, width=1.0):
    return group(
        solid(f"M-20 {top}Q-50 -46 -60 -10Q-46 -2 -32 -8Q-14 0 4 -7Q24 -1 42 -9Q38 -44 20 {top}Z", tone),
        stroke("M-54 -14Q-44 -9 -32 -14Q-14 -6 4 -13Q22 -7 37 -14", look.metal.base, 3.5),
        stroke("M-30 -46Q-40 -32 -42 -20", tone.shade, 3),
        scale=(width, 1),
    )


def slash(colour):
    """The trail of a blade that comes down on the right."""
    return [
        path("M14 -150C92 -150 132 -66 82 -2C96 -60 76 -122 14 -150Z", colour, 0, opacity=0.8),
        path("M40 -145C98 -130 124 -62 82 -2C106 -62 88 -118 40 -145Z", WHITE, 0),
    ]


def burst(x, y, radius, tone, spikes=8):
    return [
        path(spiky(x, y, radius, radius, spikes, 0.55), tone.base, 0),
        path(spiky(x, y, radius * 0.66, radius * 0.66, spikes, 0.6), tone.light, 0),
        circle(x, y, radius * 0.26, WHITE, 0),
    ]
