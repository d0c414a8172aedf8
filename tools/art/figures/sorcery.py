"""The casters: wizard and shaman."""

from palette import GEM, GOLD, GREEN, INK, MAGIC, RED, SAND, WHITE, Tone
from svg import circle, ellipse, group, path, stroke

from . import anatomy, weapons
from .anatomy import arm
from .figure import BEHIND, HEAD, Figure, Joint, arms
from .geometry import both_sides, spiky
from .look import BONE, CHARCOAL, EMBER, LINEN, THROAT
from .motion import attack, drift, flash, squash, swing
from .paint import DETAIL, ball, feather, gleam, glow, jewel, rod, solid, sparkle


class Wizard(Figure):
    """An old sage: a crooked hat, a long beard and a bell of a robe."""

    name = "wizard"
    cloth = MAGIC
    accent = Tone("#47309A", "#33216F", "#7A62D0")
    iris = GEM.shade
    order = (*BEHIND, "arm-left", *HEAD, "arm-right", "effect")
    head_at = (-2, -92)
    left_shoulder = (-20, -50)
    right_shoulder = (24, -50)
    plume_root = (-22, -34)
    effect_joint = Joint("arm-right", (69, -116))
    card_pose = {
        "root": {"rotate": -4},
        "head": {"rotate": -5},
        "cape": {"rotate": 12},
        **arms({"rotate": 30, "x": -8}, {"rotate": 6, "y": -14}),
    }

    def mouth(self, look):
        hair = look.by_side(LINEN, Tone("#B9B4C8", "#8D87A3", "#E4E1EC"))
        return [
            solid("M-39 4Q-26 22 5 17Q30 22 41 4Q44 34 26 48Q16 58 18 72Q-2 68 -12 52Q-42 38 -39 4Z", hair, 4),
            stroke("M-4 40Q-2 52 6 58M16 38Q16 44 12 50", hair.shade, 2.5),
            ellipse(5, 30, 5, 6 if look.lively else 3, THROAT, 0),
            anatomy.moustache(hair),
            anatomy.nose(look),
        ]

    def brows(self, look):
        return [path(d, WHITE, 2.2) for d in both_sides("M-1 -6Q-12 -16 -25 -3Q-12 -5 -1 -2Z", anatomy.FACE_AXIS)]

    def headgear(self, look):
        cloth = look.cloth
        return [
            solid("M-64 -14Q-44 -36 0 -36Q40 -38 58 -24Q44 -10 2 -14Q-36 -6 -64 -14Z", cloth),
            solid("M-32 -28Q-24 -56 -16 -68Q-28 -72 -42 -62Q-34 -94 -2 -88Q22 -70 32 -30Q0 -20 -32 -28Z", cloth),
            gleam("M-28 -76Q-20 -83 -9 -81", cloth, 3.5),
            path("M-29 -39Q0 -32 29 -41L33 -30Q0 -20 -33 -28Z", look.metal.base, DETAIL),
            path(spiky(2, -54, 9, 9, 5), GOLD.base, 0),
            look.plumed and jewel(5, -30, 9, look.by_side(GEM, EMBER)),
            look.grand and stroke("M-56 -16Q-34 -12 2 -19Q40 -15 52 -24", GOLD.base, 3.5),
        ]

    def plume(self, look):
        tone = look.by_side(GEM, CHARCOAL)
        return look.plumed and feather(self.plume_root, -66, 58 if look.grand else 48, tone, LINEN)

    def collar(self, look):
        return anatomy.pauldrons(look, 30)

    def legs(self, look):
        return anatomy.legs(look, look.cloth, look.accent)

    def body(self, look):
        return [
            solid("M-20 -62Q-26 -34 -38 -10Q0 0 38 -10Q26 -34 20 -62Z", look.cloth),
            path("M-34 -18Q0 -9 34 -18L38 -10Q0 0 -38 -10Z", look.metal.base, DETAIL),
            sparkle(-17, -27, 5, GOLD.base),
        ]

    def left_arm(self, look):
        return arm(self.left_shoulder, (-42, -36), look.cloth, look.skin, girth=13)

    def right_arm(self, look):
        return arm((30, -46), (58, -42), look.cloth, look.skin, group(weapons.orb_staff(look), rotate=8), 13)

    def effect(self, look):
        light = look.by_side(GEM, EMBER)
        return [glow(69, -116, 38, light.base), anatomy.burst(69, -116, 34, light)]

    def attack(self):
        return attack(
            root={"y": swing(-9, 0), **squash(1.06, 0.93)},
            body={"rotate": swing(-9, 10)},
            effect=flash(),
            **arms({"rotate": swing(55, -10)}, {"rotate": swing(-10, 26), "y": swing(-22, -10), "x": swing(2, 6)}),
        )


class Shaman(Figure):
    """A forest hermit in a leafy hood under an antlered skull, with a spirit on his staff."""

    name = "shaman"
    cloth = Tone("#22BFA0", "#16897F", "#86EBCF")
    accent = Tone("#16897F", "#106263", "#4CC2AB")
    iris = "#22BFA0"
    order = ("shadow", "cape", "legs", "arm-left", "body", *HEAD, "arm-right", "effect")
    head_at = (-2, -94)
    left_shoulder = (-18, -52)
    right_shoulder = (18, -52)
    plume_root = (0, -24)
    effect_joint = Joint("root", (70, -110))
    bust_width = 40
    arm_sway = 4
    card_pose = {
        "root": {"rotate": -6},
        "head": {"rotate": 8},
        **arms({"rotate": 10, "x": -8}, {"rotate": 12, "y": -12}),
    }

    def behind_face(self, look):
        return solid(spiky(0, 0, 56, 48, 13, 0.8), look.cloth, 4)

    def mouth(self, look):
        paint = both_sides("M-31 15L-19 17M-28 22L-19 23", anatomy.FACE_AXIS - 2)
        return [[stroke(d, look.cloth.shade, 3) for d in paint], anatomy.mouth(look)]

    def headgear(self, look):
        antler = "M-22 -40Q-46 -48 -44 -72M-36 -48L-55 -52" + look.by_tier("", "M-42 -60L-29 -72", "M-42 -60L-28 -76")
        return [
            [rod(d, look.metal.base, 6, 3.5) for d in both_sides(antler, 2)],
            solid("M-39 -10C-44 -62 48 -62 42 -10Q30 -16 18 -13L13 -3L-3 -3L-8 -13Q-24 -16 -39 -10Z", BONE),
            [path(d, INK, 0) for d in both_sides("M-22 -33Q-8 -36 -3 -23Q-20 -16 -22 -33Z", 4)],
            [circle(x, -27, 2.6, self._flame(look).base, 0) for x in (-12, 20)],
            stroke("M2 -13L2 -9M8 -13L8 -9", INK, 2.5),
            jewel(4, -40, 7, look.cloth) if look.plumed else stroke("M6 -48L2 -42L7 -37", BONE.shade, 2.5),
        ]

    def plume(self, look):
        angles = look.by_tier((), (-17, 17, 0), (-34, 34, -17, 17, 0))
        tone = look.by_side(EMBER, RED)
        return [feather((2, -24), angle, 66 - abs(angle) * 0.2, tone, GOLD) for angle in angles]

    def collar(self, look):
        fangs = ((-10, 39), (2, 42), (14, 39))
        return [
            stroke("M-20 34Q2 50 24 34", INK, 2.5),
            [path(f"M{x - 4} {y}L{x} {y + 12}L{x + 4} {y}Z", BONE.base, 2.2) for x, y in fangs],
        ]

    def legs(self, look):
        return anatomy.legs(look, SAND, stance=15, girth=0.88)

    def body(self, look):
        return [
            solid("M-21 -40L21 -40L35 -17L24 -19L22 -11L11 -18L2 -9L-7 -18L-19 -11L-22 -19L-35 -17Z", SAND, 3.5),
            solid("M-18 -64L-36 -32L-22 -33L-16 -23L-6 -28L2 -17L10 -28L19 -23L24 -33L36 -32L18 -64Z", look.cloth, 4),
        ]

    def left_arm(self, look):
        rattle = [rod("M0 8L0 -14", BONE.base, 3, 2.5), ball(0, -20, 10, look.metal),
                  stroke("M-7 -19L-3 -23L1 -17L6 -22", look.cloth.shade, 2.5)]
        return arm((-26, -47), (-46, -38), look.cloth, look.skin, group(rattle, rotate=-38), 9)

    def right_arm(self, look):
        staff = group(weapons.spirit_staff(look, self._flame(look)), rotate=10)
        return arm((28, -48), (58, -42), look.cloth, look.skin, staff, 9)

    def _flame(self, look):
        return look.by_side(GREEN, MAGIC)

    def effect(self, look):
        flame = self._flame(look)
        wisps = ((56, -138, -20), (92, -116, 30), (80, -78, 70))
        return [
            glow(70, -110, 38, flame.base),
            [group(weapons.spirit_flame(flame), at=(x, y), rotate=angle, scale=0.65) for x, y, angle in wisps],
        ]

    def attack(self):
        rattling = [[0, 0], [0.08, 40], [0.16, 8], [0.24, 46], [0.32, 12], [0.45, 55], [0.8, 0]]
        return attack(
            root={"y": swing(-18, 0), **squash(1.07, 0.87)},
            body={"rotate": swing(-8, 9)},
            head={"rotate": [[0, 0], [0.1, -9], [0.2, 7], [0.32, -11], [0.48, 9], [0.8, 0]]},
            effect=flash(1.5, 0.76, x=[[0, 18], [0.42, 18], [0.76, 44, "OutQuad"]], rotate=drift(30)),
            **arms({"rotate": rattling}, {"rotate": swing(-8, 14), "y": swing(-20, -6)}),
        )
