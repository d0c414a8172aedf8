"""Those who help the others: priest and musician."""

from palette import GEM, GOLD, GREEN, INK, WHITE, Tone
from svg import ellipse, group, path, stroke

from . import anatomy, weapons
from .anatomy import arm
from .figure import BEHIND, HEAD, Figure, Joint, arms
from .geometry import both_sides, oval, scalloped, spiky
from .look import BLOND, CHARCOAL, CHESTNUT, CRIMSON, EMBER, LINEN
from .motion import attack, drift, flash, squash, swing
from .paint import DETAIL, ball, feather, gleam, jewel, ostrich_plume, rod, solid, sparkle


class Priest(Figure):
    """A serene healer in a tall mitre and a round white robe, with a sun staff and a book."""

    name = "priest"
    cloth = LINEN
    accent = Tone("#4DB8F0", "#2E8BD0", "#B4E6FF")
    order = (*BEHIND, *HEAD, "arm-left", "arm-right", "effect")
    head_at = (0, -94)
    left_shoulder = (-24, -52)
    right_shoulder = (26, -52)
    plume_root = (0, -30)
    effect_joint = Joint("root", (0, -80))
    card_pose = {
        "root": {"rotate": -3},
        "head": {"rotate": -7},
        **arms({"rotate": 26, "x": -8}, {"rotate": 8, "y": -18}),
    }

    def behind_face(self, look):
        hair = look.by_side(BLOND, CHARCOAL)
        tresses = "M-38 -24Q-56 6 -48 26Q-48 34 -55 38Q-36 48 -24 34L26 34Q38 48 55 38Q48 34 48 26Q56 6 38 -24Z"
        return solid(tresses, hair, 4)

    def brows(self, look):
        return None

    def eyes(self, look):
        if look.enemy or look.lively:
            return [super().eyes(look), not look.enemy and anatomy.lashes()]
        return [stroke(d, INK, 3.8) for d in both_sides("M-3 9Q-10 -1 -17 9L-21 7", anatomy.FACE_AXIS)]

    def headgear(self, look):
        locks = both_sides("M3 -24Q-10 -6 -32 -4L-38 12Q-46 -8 -38 -26Z", 1)
        return [
            not look.enemy and [solid(d, BLOND, DETAIL) for d in locks],
            solid("M-34 -22Q-48 -58 2 -88Q50 -58 36 -22Z", look.cloth),
            path("M-5 -24L-5 -82L2 -87L9 -82L9 -24Z", look.accent.base, 2.5),
            gleam("M-28 -44Q-27 -56 -18 -65", look.cloth),
            solid("M-38 -30Q2 -38 39 -30L38 -18Q2 -26 -37 -18Z", look.metal, 3.5),
            path(spiky(2, -54, 14, 14, 8, 0.62), (look.metal if look.plumed else GOLD).base, 2.5),
            ball(2, -54, 4.5, look.by_side(GEM, EMBER), 2),
        ]

    def plume(self, look):
        """Little wings on the mitre, and at last a halo."""
        tone = look.by_side(LINEN, CHARCOAL)
        return look.plumed and [
            look.grand and rod(oval(2, -58, 42, 40), look.by_side(GOLD.light, EMBER.base), 4, 2.5),
            [feather((2 + s * 30, -26), s * a, n, tone) for s in (-1, 1) for a, n in ((72, 26), (44, 36))],
        ]

    def collar(self, look):
        return [solid("M-24 30L24 30L33 46Q2 62 -33 46Z", look.accent, 3.5), jewel(3, 46, 7, look.metal)]

    def legs(self, look):
        return anatomy.legs(look, look.cloth, look.metal, 11, 0.9)

    def body(self, look):
        return [
            solid("M-20 -62C-38 -46 -40 -22 -35 -9Q0 0 35 -9C40 -22 38 -46 20 -62Z", look.cloth),
            stroke("M-33 -14Q0 -6 33 -14", look.metal.base, 4),
            solid("M-6 -48L12 -48L13 -12L3 -6L-7 -12Z", look.accent, DETAIL),
        ]

    def left_arm(self, look):
        book = group(weapons.book(look), at=(-4, -10), rotate=-14)
        return arm((-27, -46), (-38, -28), look.cloth, look.skin, book)

    def right_arm(self, look):
        return arm((30, -47), (58, -42), look.cloth, look.skin, group(weapons.sun_staff(look), rotate=8), 13)

    def effect(self, look):
        crosses = ((-62, -116, 9), (-52, -62, 7), (36, -160, 8), (88, -76, 8), (-36, -158, 6))
        return [
            [sparkle(x, y, r) for x, y, r in ((62, -140, 20), (88, -160, 10), (90, -118, 8))],
            [rod(f"M{x - r} {y}L{x + r} {y}M{x} {y - r}L{x} {y + r}", GREEN.light, 5, 2) for x, y, r in crosses],
        ]

    def attack(self):
        return attack(
            root={"y": swing(0, -12), **squash(0.9, 1.07)},
            body={"rotate": swing(6, -5)},
            head={"rotate": swing(9, -8)},
            effect=flash(1.15, 0.78, y=drift(-20)),
            **arms({"rotate": swing(-16, 40)}, {"rotate": swing(8, 2), "y": swing(4, -22), "x": swing(-4, 4)}),
        )


class Musician(Figure):
    """A minstrel in a floppy beret, a ruff and puffed breeches, with a lute."""

    name = "musician"
    cloth = Tone("#F26BB0", "#C4408C", "#FFB3DA")
    accent = Tone("#7B3FB0", "#592A87", "#B383E0")
    skin = Tone("#D39A6A", "#B0764C", "#EBBE94")
    iris = "#B97B4E"
    order = (*BEHIND, *HEAD, "arm-right", "arm-left", "effect")
    head_at = (0, -102)
    left_shoulder = (-26, -56)
    right_shoulder = (8, -38)
    plume_root = (-22, -40)
    effect_joint = Joint("root", (56, -90))
    arm_sway = 5
    card_pose = {
        "root": {"rotate": -7},
        "head": {"rotate": -6},
        "effect": {"visible": True, "x": 2, "y": -6},
        **arms({"rotate": 8}, {"rotate": -4}),
    }

    def behind_face(self, look):
        return solid(scalloped(0, -2, 45, 30, 12, 1.24), look.by_side(CHESTNUT, CHARCOAL), 4)

    def mouth(self, look):
        return anatomy.mouth(look) if look.enemy else anatomy.open_mouth()

    def brows(self, look):
        return [stroke(d, INK, 3) for d in both_sides("M-17 -7Q-11 -12 -4 -8", anatomy.FACE_AXIS)]

    def headgear(self, look):
        return [
            solid("M-40 -22L-38 2Q-26 -2 -22 -14Q-8 -10 4 -22Z", look.by_side(CHESTNUT, CHARCOAL), DETAIL),
            solid("M-38 -22C-62 -44 -20 -64 18 -58C58 -54 76 -26 60 -12Q48 -6 38 -16Z", look.cloth),
            stroke("M2 -30Q4 -46 -2 -54M22 -28Q32 -40 28 -51M40 -22Q52 -26 54 -34", look.cloth.shade, 3.5),
            gleam("M-32 -38Q-26 -47 -14 -49", look.cloth),
            rod("M-39 -19Q2 -30 40 -16", look.metal.base, 6, 3),
            ball(-24, -24, 6.5, look.by_side(GEM, EMBER)),
        ]

    def plume(self, look):
        if not look.plumed:
            return feather(self.plume_root, -48, 44, LINEN)
        return [
            look.grand and ostrich_plume((-14, -48), 22, 0.95, look.by_side(GEM, EMBER)),
            ostrich_plume((-26, -36), -12, 1.05, LINEN),
        ]

    def collar(self, look):
        return solid(scalloped(1, 36, 29, 10, 12), LINEN, DETAIL)

    def legs(self, look):
        return anatomy.legs(look, LINEN, look.by_side(look.accent, CRIMSON), 12, 0.85)

    def body(self, look):
        return [
            [[solid(oval(x, -29, 15, 12), look.accent, 4), stroke(f"M{x - 4} -36L{x - 5} -22", look.cloth.light, 3)]
             for x in (-14, 14)],
            solid("M-20 -68L20 -68L21 -38Q0 -30 -21 -38Z", look.cloth, 4),
            solid(oval(27, -55, 11), look.cloth, 4),
        ]

    def left_arm(self, look):
        puff = solid(oval(-29, -55, 11), look.cloth, 4)
        return [arm((-30, -50), (-10, -36), look.accent, look.skin, girth=10), puff]

    def right_arm(self, look):
        lute = [weapons.lute(look), anatomy.hand((5, -42), look.skin, 7)]
        return group(weapons.held(lute, look, 70), at=self.right_shoulder)

    def effect(self, look):
        def note(x, y, angle, tone):
            shapes = [rod("M5 0L5 -20Q9 -13 14 -12", tone.base, 2.5, 2.2), ellipse(0, 1, 7, 5.5, tone.base, 2.5)]
            return group(shapes, ellipse(-2, -1, 2, 1.4, WHITE, 0), at=(x, y), rotate=angle, scale=1.2)

        return [note(62, -92, 8, GOLD), note(82, -122, 14, look.cloth), note(-68, -78, -16, GEM)]

    def attack(self):
        strum = [[0, 0], [0.1, -16], [0.17, 12], [0.34, -44], [0.45, 26, "InQuad"], [0.56, 32], [0.8, 0]]
        return attack(
            root={"y": swing(0, -10, -4), **squash(0.92, 1.06)},
            body={"rotate": swing(8, -10)},
            head={"rotate": swing(8, -8)},
            effect=flash(1.2, 0.79, x=drift(8), y=drift(-32)),
            **arms({"rotate": strum}, {"rotate": swing(10, -10)}),
        )
