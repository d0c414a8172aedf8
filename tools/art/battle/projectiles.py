"""Whatever is shot across the board. Each points up and has its head near (0, 0)."""

from battle.pieces import FIRE, bolt
from palette import GEM, INK, IRON, MAGIC, RED, STEEL, TIMBER, WHITE
from scenery.shapes import centred, cord, glow, mirrored, put, sparkle
from svg import circle, ellipse, gradient, group, path, save, stroke

BOX = centred(104, 160)


def tail(colour, half):
    return [gradient("tail", [(0, colour, 0.9), (1, colour, 0)], (0, 0, 0, 80)),
            path(f"M{-half} 0Q{-half} 36 0 80Q{half} 36 {half} 0Z", "url(#tail)", 0)]


def orb(tone, *face):
    return [glow(0, 0, 46, tone.light), tail(tone.base, 21), put(sparkle(8), -17, 42), put(sparkle(6), 15, 58),
            circle(0, 0, 21, tone.base, 4), face]


def flame(tone):
    outline = "M-27 0A27 27 0 0 1 27 0Q30 24 20 48L12 36Q10 58 -2 74Q-4 54 -12 40L-20 52Q-30 24 -27 0Z"
    return [glow(0, 0, 50, tone.base), path(outline, tone.base, 4), put(path(outline, tone.light, 0), 0, -2, 0.64)]


def cannonball():
    return [circle(0, 0, 21, IRON.shade, 4), circle(-3, -3, 15, IRON.base, 0), ellipse(-7, -9, 6, 4.5, IRON.light, 0)]


def arrow():
    return [put(tail(WHITE, 7), 0, 0), cord("M0 -30V40", TIMBER.light, 6, 3.5),
            mirrored(path("M2 22L13 32V50L2 41Z", RED.light, 3)), path("M0 -54L13 -26L0 -31L-13 -26Z", STEEL.base, 3.5)]


def make():
    skull = [path("M-12 4A13 13 0 1 1 12 4L7 7V13H-7V7Z", WHITE, 0), mirrored(circle(5.5, -2, 3.8, INK, 0)),
             stroke("M0 9v4", INK, 2)]
    sparks = [group(put(bolt(), 0, -30, 0.42), rotate=angle) for angle in (-55, 60, 180)]
    shots = {
        "normal": orb(GEM, circle(0, -2, 14, GEM.light, 0), put(sparkle(15), 0, -2)),
        "explosion": [flame(FIRE), circle(0, -3, 10, WHITE, 0)],
        "arrow": arrow(),
        "canon": [tail(WHITE, 18), cannonball()],
        # These two are the Archer's and the Shaman's heavy shots.
        "firecanon": [put(flame(FIRE), 0, -32, 0.9), arrow()],
        "thundercanon": [sparks, orb(MAGIC, put(bolt(), 0, 0, 0.36))],
        "curse": [flame(MAGIC), circle(0, 0, 19, MAGIC.shade, 0), skull],
    }
    for name, shapes in shots.items():
        save(f"projectiles/{name}", BOX, shapes)
