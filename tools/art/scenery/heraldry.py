"""The shield, sword, laurel and ribbon that crests are made of."""

from palette import GOLD, GREEN, INK, STEEL, WOOD
from scenery.shapes import cord, mirrored, polar, put, solid
from svg import circle, group, path, stroke

SHIELD = "M0 -124Q56 -94 112 -100C122 20 84 92 0 132C-84 92 -122 20 -112 -100Q-56 -94 0 -124Z"
SHIELD_RIGHT = "M0 -124Q56 -94 112 -100C122 20 84 92 0 132Z"


def shield(tone):
    """Gold-rimmed, about 230 by 256 around (0, 0)."""
    face = solid(SHIELD, tone.base, path(SHIELD_RIGHT, tone.shade, 0), stroke("M-92 -76Q-96 -30 -88 0", tone.light, 9))
    rivets = mirrored([circle(x, y, 4, GOLD.light, 2) for x, y in ((101, -89), (98, 10), (56, 84))])
    return [solid(SHIELD, GOLD.base, path(SHIELD_RIGHT, GOLD.shade, 0), line=7), put(face, 0, 1, 0.81), rivets]


def laurel(tone=GREEN):
    """A branch that curves right and up from (0, 0)."""
    leaf = solid("M0 0Q-24 -30 0 -64Q24 -30 0 0Z", tone.base, path("M0 0V-64Q24 -30 0 0Z", tone.shade, 0), line=4.5)
    leaves = [group(leaf, at=(120, -168), rotate=-12)]
    for angle in range(90, 166, 17):
        x, y = polar(angle, 160)
        leaves += [group(leaf, at=(x - 40, y - 155), rotate=angle - 90 + turn) for turn in (-44, 34)]
    return [cord("M0 0A160 160 0 0 0 120 -168", tone.shade, 5, 4), leaves]


def ribbon(tone, trim):
    """An arched band around (0, 0) with room for 560 by 90 of text."""
    end = [path("M290 -22Q350 -20 416 2L380 46L404 100Q340 80 270 80Z", tone.shade, 6),
           path("M326 62L270 80V50Z", INK, 4)]
    band = solid("M-326 -46Q0 -90 326 -46V62Q0 42 -326 62Z", tone.base,
                 path("M-326 -46Q0 -90 326 -46V-20Q0 -62 -326 -20Z", tone.light, 0, opacity=0.45),
                 stroke("M-323 -34Q0 -78 323 -34M-323 50Q0 30 323 50", trim, 4), line=7)
    return put([mirrored(end), band], 0, 8)


def greatsword():
    """Points up from its crossguard, 370 long."""
    blade = solid("M-22 0V-326L0 -370L22 -326V0Z", STEEL.light, path("M0 0V-370L22 -326V0Z", STEEL.shade, 0), line=6)
    return [blade, cord("M0 0V50", WOOD.light, 14), circle(0, 58, 13, GOLD.base),
            path("M-52 -16Q0 -2 52 -16V4Q0 16 -52 4Z", GOLD.base)]
