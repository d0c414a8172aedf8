"""The front line: fighter, rearguard and mercenary."""

from palette import BLUE, GEM, GOLD, INK, IRON, LEATHER, STEEL, WOOD, Tone
from svg import circle, group, path, stroke

from . import anatomy, weapons
from .anatomy import arm
from .figure import BEHIND, HEAD, Figure, Joint, arms
from .geometry import both_sides, spiky
from .look import BONE, CHARCOAL, CHESTNUT, CRIMSON, EMBER, GINGER, LINEN, THROAT
from .motion import attack, flash, squash, swing, trail
from .paint import DETAIL, ball, feather, gleam, jewel, ostrich_plume, rod, solid


class Fighter(Figure):
    """A young swordsman in a round helm."""

    name = "fighter"
    cloth = BLUE
    accent = Tone("#2F56B8", "#223C8A", "#6F9CF0")
    iris = BLUE.base
    order = ("shadow", "cape", "legs", "arm-right", "body", *HEAD, "arm-left", "effect")
    card_pose = {
        "root": {"rotate": 6},
        "head": {"rotate": -7},
        "cape": {"rotate": 14},
        **arms({"rotate": 10}, {"rotate": -12, "x": 6, "y": -10}),
    }

    def headgear(self, look):
        metal = look.metal
        wings = [feather((s * 40, -18), s * a, n, LINEN) for s in (-1, 1) for a, n in ((62, 26), (36, 36), (12, 42))]
        return [
            path("M-32 -18L-30 -3L-21 -14L30 -14L35 -4L36 -18Z", look.by_side(CHESTNUT, CHARCOAL).base, DETAIL),
            look.grand and wings,
            solid("M-45 -12C-48 -66 48 -66 45 -12L44 12Q39 14 37 8L36 -14L-31 -14L-31 12Q-36 22 -45 14Z", metal),
            rod("M-44 -15Q2 -25 44 -15", metal.shade, 6, 3),
            solid("M-1 -53L11 -53L11 -10L5 -3L-1 -10Z", metal, DETAIL),
            gleam("M-33 -31Q-27 -42 -14 -45", metal, 5),
            [circle(x, y, 1.9, metal.light, 0) for x, y in ((-36, -16.5), (-18, -19), (24, -18.5), (37, -16.5))],
            look.grand and jewel(5, -21, 8, look.by_side(GEM, EMBER)),
        ]

    def plume(self, look):
        return look.plumed and ostrich_plume((6, -50), 8, look.by_tier(0, 0.85, 1.05), look.cloth)

    def collar(self, look):
        return [solid("M-22 32L24 32Q20 46 3 50Q-18 46 -22 32Z", look.by_side(LINEN, CHARCOAL), DETAIL),
                anatomy.pauldrons(look)]

    def body(self, look):
        return [
            solid("M-21 -66Q-29 -44 -29 -19Q0 -11 29 -19Q29 -44 21 -66Z", look.cloth),
            look.plumed and solid("M-20 -62L20 -62Q26 -46 20 -34L-20 -34Q-26 -46 -20 -62Z", look.metal, DETAIL),
            anatomy.belt(look, 28, -33),
        ]

    def left_arm(self, look):
        shield = weapons.held(weapons.heater_shield(look), look, -6)
        return [arm(self.left_shoulder, (-36, -42), look.cloth, look.skin), group(shield, at=(-36, -40))]

    def right_arm(self, look):
        sword = weapons.held(weapons.sword(look, look.metal), look, 22)
        return arm(self.right_shoulder, (47, -44), look.cloth, look.skin, sword)

    def effect(self, look):
        return anatomy.slash(look.cloth.light)

    def attack(self):
        return attack(
            root={"x": swing(-6, 12), **squash(1.05, 0.92)},
            body={"rotate": swing(-10, 12)},
            effect=trail(38),
            **arms({"rotate": swing(-14, 22)}, {"rotate": swing(-32, 56, 68), "y": swing(-28, -8), "x": swing(14, 6)}),
        )


class Rearguard(Figure):
    """A square wall of armour behind a tower shield."""

    name = "rearguard"
    cloth = Tone("#2B8CA3", "#1E647F", "#6FCBD8")
    accent = Tone("#FFE27A", "#E0AE3A", "#FFF6CF")
    iris = "#2B8CA3"
    order = (*BEHIND, *HEAD, "arm-right", "arm-left", "effect")
    left_shoulder = (-26, -56)
    right_shoulder = (30, -56)
    effect_joint = Joint("arm-right", (62, -176))
    shadow_width = 54
    bust_width = 52
    arm_sway = 1.5
    arm_fling = 10
    card_pose = {"root": {"rotate": 3}, "head": {"rotate": -5}, **arms({"rotate": -5, "x": 4}, {"rotate": 10})}

    def mouth(self, look):
        return None

    def headgear(self, look):
        metal = look.metal
        return [
            solid("M-44 18L-42 -44Q0 -56 43 -44L45 18L36 18L35 -12L-28 -12L-29 18Z", metal),
            solid("M-45 15Q-16 22 5 17Q24 22 46 15L44 33Q6 48 -43 33Z", metal),
            stroke("M-9 27L-9 34M0 27L0 36M10 27L10 36M19 27L19 34", INK, 3),
            rod("M-43 -17L44 -17", look.cloth.base, 6, 3),
            solid("M0 -51L10 -51L9 17L1 17Z", metal, DETAIL),
            gleam("M-33 -28L-33 -38L-16 -42", metal),
            look.grand and jewel(5, -33, 9, look.by_side(GEM, EMBER)),
        ]

    def plume(self, look):
        crest = [
            solid("M-24 -46L-42 -64Q2 -96 44 -64L26 -46Z", look.cloth, 4),
            stroke("M-16 -52L-24 -68M-4 -54L-7 -74M8 -54L10 -74M19 -52L27 -68", look.cloth.light, 2.5),
        ]
        return crest if look.plumed else solid("M-3 -48L5 -66L13 -48Z", STEEL, 3.5)

    def cape_tone(self, look):
        return look.by_side(look.cloth, CRIMSON) if look.grand else None

    def collar(self, look):
        return anatomy.pauldrons(look, 36, 1.3)

    def legs(self, look):
        return anatomy.legs(look, CHARCOAL, IRON, 18, 1.2)

    def body(self, look):
        return [
            solid("M-34 -66L34 -66L37 -19Q0 -12 -37 -19Z", look.metal),
            solid("M-12 -64L20 -64L20 -12L4 -7L-12 -12Z", look.cloth, 3.5),
            anatomy.belt(look, 36, -34),
        ]

    def left_arm(self, look):
        size = look.by_tier(0.95, 1, 1.06)
        return group(weapons.tower_shield(look), at=(-36, -40 * size), scale=size)

    def right_arm(self, look):
        return arm(self.right_shoulder, (56, -46), look.cloth, look.metal, group(weapons.spear(look), rotate=3), 14)

    def effect(self, look):
        return anatomy.burst(62, -176, 24, GOLD, 6)

    def attack(self):
        thrust = {"rotate": swing(52, 52, 54), "x": swing(-36, 2), "y": swing(10, -14)}
        return attack(
            root={"x": swing(-6, 10), **squash(0.93, 1.03)},
            body={"rotate": swing(-7, 7)},
            effect=flash(),
            **arms({"x": swing(12, -4), "y": swing(-4, 0)}, thrust),
        )


class Mercenary(Figure):
    """A one-eyed giant with horns, a pelt and a great axe."""

    name = "mercenary"
    cloth = Tone("#F08A2E", "#C4601E", "#FFBE73")
    accent = Tone("#7B4A33", "#573122", "#A8734F")
    skin = Tone("#F4B98A", "#D9905F", "#FFD9B8")
    pelt = Tone("#8F8799", "#686079", "#C3BDCB")
    head_at = (-6, -108)
    left_shoulder = (-40, -66)
    right_shoulder = (30, -64)
    shadow_width = 56
    bust_width = 56
    arm_sway = 2
    card_pose = {
        "root": {"rotate": 4},
        "head": {"rotate": -8},
        **arms({"rotate": 38}, {"rotate": -6, "y": -14, "x": 4}),
    }

    def mouth(self, look):
        hair = look.by_side(GINGER, look.cloth)
        beard = "M-40 6Q-28 22 5 18Q32 22 42 6Q46 32 30 44L26 40Q20 54 5 62Q-10 54 -17 41L-22 46Q-44 32 -40 6Z"
        return [
            solid(beard, hair, 4),
            gleam("M-30 24Q-27 32 -21 35", hair, 3),
            path("M-6 26L16 26Q15 36 5 36Q-5 36 -6 26Z", THROAT if look.lively else LINEN.base, 2.5),
            rod("M0 51L10 51", look.metal.base, 4, 2.5),
            anatomy.nose(look, 7),
        ]

    def brows(self, look):
        return anatomy.brows(GINGER.shade, 3, 5.5)

    def eyes(self, look):
        patch = [stroke("M-38 12L0 -6", INK, 3), path("M-20 0L-2 -3Q1 14 -10 15Q-20 14 -20 0Z", INK, 0)]
        return [patch, anatomy.open_eye(anatomy.EYE_XS[1], look, "#3FA9A0")]

    def headgear(self, look):
        tip = look.by_tier(-54, -66, -76)
        horn = f"M-34 -18C-66 -18 -72 -44 -54 {tip}Q-54 -40 -28 -36Z"
        return [
            [solid(d, BONE, 4) for d in both_sides(horn)],
            solid("M-42 -14C-40 -58 40 -58 42 -14Z", look.metal),
            gleam("M-26 -30Q-20 -39 -9 -41", look.metal),
            rod("M-41 -15Q2 -22 42 -15", IRON.base, 7, 3),
            [circle(x, -17.5, 2.2, STEEL.base, 0) for x in (-28, -11, 5, 21, 35)],
        ]

    def plume(self, look):
        mane = "M-10 -42L-18 -62L-7 -57L-4 -76L5 -61L15 -72L14 -56L22 -57L12 -42Z"
        return look.plumed and solid(mane, look.cloth, 4)

    def collar(self, look):
        return [solid(spiky(x, 36, 26, 19, 9, 0.74), self.pelt, 3.5) for x in (-32, 38)]

    def legs(self, look):
        return anatomy.legs(look, CHARCOAL, LEATHER, 18, 1.2)

    def body(self, look):
        return [
            solid("M-40 -80Q-52 -56 -30 -32L26 -32Q44 -56 32 -80Z", look.skin),
            rod("M26 -70L-26 -40", WOOD.base, 6, 2.5),
            solid("M-31 -36L28 -36L35 -16L20 -19L12 -12L0 -18L-12 -12L-22 -19L-37 -16Z", look.cloth, 4),
            path("M-33 -43Q0 -38 30 -43L30 -31Q0 -26 -33 -31Z", WOOD.base, DETAIL),
            ball(0, -33, 9, look.metal),
        ]

    def left_arm(self, look):
        return [
            rod("M-44 -60Q-60 -54 -57 -36", look.skin.base, 17),
            rod("M-64 -44L-51 -43", look.metal.base, 7, 3),
            anatomy.hand((-56, -31), look.skin, 11),
        ]

    def right_arm(self, look):
        axe = group(weapons.great_axe(look), rotate=6, scale=look.by_tier(0.94, 0.94, 1))
        return arm(self.right_shoulder, (56, -36), look.skin, look.skin, axe, 17)

    def effect(self, look):
        return [anatomy.slash(EMBER.base), anatomy.burst(82, -10, 24, GOLD)]

    def attack(self):
        leap = [[0, 0], [0.2, 0], [0.35, -20, "OutQuad"], [0.45, 0, "InQuad"]]
        return attack(
            root={"y": leap, "x": swing(-6, 10), **squash(1.06, 0.86)},
            body={"rotate": swing(-14, 15)},
            effect=trail(36),
            **arms({"rotate": swing(50, -20)}, {"rotate": swing(-38, 46, 52), "y": swing(-42, -20), "x": swing(8, 18)}),
        )
