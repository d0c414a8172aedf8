"""The battle's effects as rigs. All but the barrier play once and are invisible before and after."""

from random import Random

from battle import pieces
from battle.pieces import FIRE, ROSE
from palette import BLUE, GEM, GOLD, GREEN, INK, MAGIC, RED, SAND, STONE, TIMBER, WHITE
from rig import animation, bone, save_rig
from scenery.buildings import crown
from scenery.shapes import centred, glow, mirrored, plus, polar, put, rays, sparkle
from svg import circle, ellipse, gradient, group, part, path, rect, save

FEET = 42


class Effect:
    """Collects moving layers from back to front. Times are fractions of the effect's duration."""

    def __init__(self, name, duration):
        self.name, self.duration = name, duration
        self.rng = Random(name)
        self.layers = []

    def add(self, shapes, start=0, end=1, hold=0.55, scale=None, **tracks):
        """A layer that shows from `start`, fades after `hold` of its life and is gone at `end`.

        The times in its keys are fractions of that life.
        """
        if scale:
            tracks = {"scaleX": scale, "scaleY": scale, **tracks}
        tracks["alpha"] = [(0, 0), (0.06, 1, "Linear"), (hold, 1), (1, 0, "InQuad")]
        timed = {}
        for name, keys in tracks.items():
            lead = [[0, keys[0][1]]] if start else []
            timed[name] = lead + [[(start + t * (end - start)) * self.duration, *rest] for t, *rest in keys]
        self.layers.append((shapes, timed))
        return self

    def pop(self, shapes, size=1, start=0, end=0.6, **tracks):
        """Snaps open and fades."""
        return self.add(shapes, start, end, scale=[(0, size * 0.3), (0.4, size, "OutBack"), (1, size * 1.08)], **tracks)

    def wave(self, colour, size=1.2, start=0, end=0.7, on_ground=False):
        """A ring that runs outwards, upright or flat around the feet."""
        ring = group(pieces.ring(colour), scale=(1, 0.42 if on_ground else 1))
        place = {"y": [(0, FEET)]} if on_ground else {}
        return self.add(ring, start, end, 0.3, [(0, 0.2), (1, size, "OutCubic")], **place)

    def spray(self, kinds, count, reach, start=0, end=1, fall=0, spin=0, squash=1, y=0):
        """Throws pieces outwards all round; without `spin` they point the way that they fly."""
        for i in range(count):
            angle = 360 * (i + self.rng.uniform(0.2, 0.8)) / count
            dx, dy = polar(angle, reach * self.rng.uniform(0.8, 1.1), squash)
            size = self.rng.uniform(0.8, 1.15)
            rise = [(0.45, y + dy - fall / 2, "OutQuad"), (1, y + dy + fall, "InQuad")] if fall else \
                [(1, y + dy, "OutCubic")]
            self.add(kinds[i % len(kinds)], start, end * self.rng.uniform(0.85, 1), 0.65,
                     [(0, size * 0.5), (0.25, size, "OutQuad"), (1, size * 0.35, "InQuad")],
                     x=[(0, dx * 0.2), (1, dx, "OutCubic")], y=[(0, y + dy * 0.2), *rise],
                     rotate=[(0, angle), (1, angle + (spin if dx > 0 else -spin), "OutQuad")])
        return self

    def rise(self, kinds, count, height=95):
        """Pieces that float up one after another."""
        for i in range(count):
            x = (i * 0.618 % 1 - 0.5) * 116
            start, y = 0.4 * i / count, self.rng.randint(5, 40)
            self.add(kinds[i % len(kinds)], start, start + 0.6, scale=[(0, 0.2), (0.35, 1, "OutBack"), (1, 0.7)],
                     x=[(0, x)], y=[(0, y), (1, y - height, "OutSine")])
        return self

    def beam(self, colour):
        """A shaft of light standing on the tile."""
        shaft = [gradient("beam", [(0, colour, 0), (1, colour, 0.85)], (0, -130, 0, FEET)),
                 path(f"M-54 -130H54V{FEET}A54 22 0 0 1 -54 {FEET}Z", "url(#beam)", 0)]
        return self.add(shaft, 0, 0.8, 0.4, scaleX=[(0, 0.2), (0.25, 1, "OutBack"), (1, 0.5, "InQuad")])

    def save(self):
        names = [f"piece{i}" for i in range(len(self.layers))]
        picture = f"effect-parts/{self.name}"
        save(picture, centred(280, 280), *(part(name, shapes) for name, (shapes, _) in zip(names, self.layers)))
        play = animation(self.duration, **{name: tracks for name, (_, tracks) in zip(names, self.layers)})
        save_rig(f"effects/{self.name}", [bone(name, alpha=0) for name in names], [(name, name) for name in names],
                 {"1": picture}, {"play": play})


def small(shapes, size):
    return group(shapes, scale=size)


def arrivals():
    dust = [small(pieces.puff(SAND.light, SAND.shade), 0.6)]
    yield (Effect("spawn-solider", 0.55).beam(GEM.light).wave(BLUE.light, 1.3, on_ground=True)
           .spray([small(pieces.puff(), 0.6)], 7, 76, spin=60, squash=0.35, y=FEET).rise([sparkle(15)], 5))
    yield (Effect("spawn-enemy", 0.7)
           .add(pieces.swirl(), hold=0.7, scale=[(0, 0), (0.3, 1, "OutBack"), (0.55, 1), (1, 0, "InCubic")],
                rotate=[(0, 0), (1, 330, "Linear")])
           .wave(RED.light, start=0.15).spray([small(pieces.puff(MAGIC.light, MAGIC.base), 0.5),
                                               sparkle(14, ROSE.base)], 8, 92, 0.2, spin=90))
    yield (Effect("merge", 0.7).pop(glow(0, 0, 110, GOLD.base))
           .pop(rays(10, 104, GOLD.light, opacity=0.8), rotate=[(0, 0), (1, 40, "Linear")])
           .wave(WHITE, 1.4).wave(GOLD.base, 1.15, 0.18, 0.9).spray([small(pieces.streak(), 0.6)], 6, 115, end=0.6)
           .spray([small(pieces.star(GOLD.base, 5), 0.7), sparkle(16)], 8, 100, 0.08, fall=22, spin=200)
           .pop(sparkle(80), end=0.4))
    yield (Effect("new-ground", 0.7).add(rect(-76, -76, 152, 152, WHITE, 20, 0), end=0.45, hold=0.15)
           .add(rect(-76, -76, 152, 152, "none", 20, 9, stroke=GOLD.light), end=0.8, hold=0.3,
                scale=[(0, 0.9), (1, 1.4, "OutCubic")])
           .spray(dust, 10, 108, spin=70)
           .spray([small(pieces.leaf(), 0.6), small(pieces.shard(SAND.shade, 5), 0.5)], 6, 90, fall=40, spin=260))


def deaths():
    ghost = [path("M-24 26V-4A24 24 0 0 1 24 -4V26L12 18L0 28L-12 18Z", WHITE, 4),
             mirrored(ellipse(9, -3, 4, 6, INK, 0))]
    yield (Effect("solider-die", 0.8).wave(WHITE, end=0.5).spray([pieces.puff()], 7, 60, end=0.8, spin=70)
           .pop(small(pieces.puff(), 1.5), end=0.45).spray([small(pieces.shard(), 0.55)], 5, 92, fall=36, spin=240)
           .add(ghost, 0.2, scale=[(0, 0.4), (0.35, 1, "OutBack")], y=[(0, 0), (1, -95, "OutSine")],
                rotate=[(0, -12), (0.5, 10), (1, -8)]))
    yield (Effect("exarch-die", 0.9).pop(glow(0, 0, 130, FIRE.base)).wave(GOLD.light, 1.9)
           .spray([pieces.puff(STONE.base, STONE.shade)], 8, 100, 0.1, spin=80).pop(pieces.blast(), 1.35, end=0.55)
           .spray([pieces.shard(GOLD.base, 4), small(pieces.shard(RED.base, 5), 0.7)], 8, 130, fall=50, spin=300)
           .add(put(crown(), 0, 24, 0.75), hold=0.8, x=[(0, 0), (1, 60, "Linear")], rotate=[(0, 0), (1, 400, "Linear")],
                y=[(0, -40), (0.45, -150, "OutQuad"), (1, 20, "InQuad")]))


def hits():
    for name, tone in (("enemy-take-damage", GOLD), ("solider-take-damage", RED)):
        yield (Effect(name, 0.32).pop(pieces.burst(tone), 0.66, end=0.75, rotate=[(0, -15), (1, 12)])
               .spray([small(pieces.streak(tone.light), 0.42), sparkle(11)], 6, 72))
    yield (Effect("hit-archer", 0.32).wave(WHITE, 0.65, end=0.9)
           .spray([small(pieces.streak(), 0.4), small(pieces.shard(TIMBER.light, 5), 0.42)], 6, 64)
           .pop(sparkle(48, GOLD.light, 3.5), end=0.7, rotate=[(0, 0), (1, 45, "OutQuad")]))
    yield (Effect("hit-fighter", 0.34)
           .pop(pieces.slash(), end=0.8, rotate=[(0, -50), (1, 22, "OutCubic")], y=[(0, 0), (1, 18)])
           .pop(sparkle(38), start=0.15, end=0.8).spray([small(pieces.streak(GOLD.light), 0.4)], 5, 76, 0.15))
    yield (Effect("hit-artillerist", 0.6).pop(glow(0, 0, 110, FIRE.base)).wave(FIRE.light, 1.6)
           .spray([small(pieces.puff("#8B8499", "#615A73"), 0.8)], 7, 74, 0.15, spin=70)
           .pop(pieces.blast(), 1.05, end=0.62).pop(pieces.burst(), 1.1, end=0.28)
           .spray([circle(0, 0, 7, FIRE.light, 3), small(pieces.shard(FIRE.base, 5), 0.5)], 8, 108, fall=34))


def blessings():
    heart = path("M0 20C-38 -4 -17 -32 0 -12C17 -32 38 -4 0 20Z", ROSE.base, 4)
    cross = plus(16, GREEN.base, 4)
    yield (Effect("health-end-wave", 0.9).beam(GREEN.light).wave(GREEN.light, on_ground=True)
           .rise([cross, sparkle(13)], 8))
    yield Effect("buff-hp", 0.8).wave(GREEN.base, on_ground=True).rise([heart, cross], 4)
    yield (Effect("buff-atk", 0.8).beam(FIRE.light).wave(FIRE.base, on_ground=True)
           .rise([small(pieces.arrow_up(FIRE), 0.65)], 5)
           .add(pieces.sword(), 0.1, scale=[(0, 0.3), (0.35, 1, "OutBack")], y=[(0, 20), (1, -45, "OutCubic")]))


def save_barrier():
    """A bubble that wobbles while two glints circle it."""
    glints = [put(sparkle(13), 0, -84), put(sparkle(13), 0, 84)]
    save("effect-parts/barrier", centred(200, 200), part("bubble", pieces.barrier()), part("glints", glints))
    bubble = {"scaleX": [[0, 1], [0.45, 1.05], [0.9, 1]], "scaleY": [[0, 1.04], [0.45, 0.99], [0.9, 1.04]],
              "alpha": [[0, 1], [0.45, 0.75], [0.9, 1]]}
    loop = animation(0.9, bubble=bubble, glints={"rotate": [[0, 0], [0.9, 180, "Linear"]]})
    save_rig("effects/barrier", [bone("bubble"), bone("glints")], [("bubble", "bubble"), ("glints", "glints")],
             {"1": "effect-parts/barrier"}, {"play": loop})


def make():
    for family in (arrivals, deaths, hits, blessings):
        for effect in family():
            effect.save()
    save_barrier()
