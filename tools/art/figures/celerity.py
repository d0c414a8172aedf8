"""The quick and the far-reaching: archer, assassin and artillerist."""

from palette import GEM, GOLD, INK, IRON, LEATHER, RED, STONE, TIMBER, WHITE, Tone
from svg import circle, group, path, stroke

from . import anatomy, weapons
from .anatomy import arm
from .figure import BEHIND, HEAD, Figure, Joint, arms
from .geometry import both_sides, scalloped
from .look import CHARCOAL, CHESTNUT, CRIMSON, EMBER, ENEMY_EYE, GINGER, LINEN
from .motion import ATTACK, BLOW, attack, flash, squash, swing
from .paint import DETAIL, ball, feather, gleam, jewel, ostrich_plume, rod, solid


class Archer(Figure):
    """A slim forester with a peaked cap, a ponytail and a quiver."""

    name = "archer"
    cloth = Tone("#3FAE5A", "#267F47", "#8FDB78")
    accent = Tone("#23805A", "#185C47", "#56B583")
    iris = "#3FAE5A"
    order = (*BEHIND, *HEAD, "string", "arm-right", "effect", "arm-left")
    left_shoulder = (-16, -56)
    right_shoulder = (16, -56)
    grip = (62, -54)
    plume_root = (-16, -30)
    effect_joint = Joint("arm-right", grip)
    shadow_width = 40
    bust_width = 40
    card_pose = {
        "root": {"rotate": -5},
        "cape": {"rotate": 14},
        "string": {"visible": False},
        "effect": {"visible": True},
        **arms({"rotate": -112, "x": 6, "y": 8}, {"rotate": -6, "y": 6, "x": 6}),
    }

    def behind_face(self, look):
        hair = look.by_side(GINGER, CHARCOAL)
        return [
            solid("M-34 -16C-66 -26 -70 4 -62 18Q-60 28 -68 36C-42 36 -40 12 -34 4Z", hair, 4),
            gleam("M-54 -8Q-59 0 -56 10", hair, 3),
        ]

    def eyes(self, look):
        return [super().eyes(look), not look.enemy and anatomy.lashes()]

    def headgear(self, look):
        cloth = look.cloth
        fringe = "M-41 -20L-39 10Q-28 2 -25 -12L-20 -8L-10 -16L28 -16Q34 -4 41 4L42 -20Z"
        return [
            solid(fringe, look.by_side(GINGER, CHARCOAL), 3.5),
            solid("M-40 -22Q-36 -48 -14 -66Q24 -56 44 -22Z", cloth),
            gleam("M-12 -56Q2 -52 12 -45", cloth),
            solid("M-48 -12L-50 -40Q-6 -28 64 -22Q40 -12 10 -15Q-20 -17 -48 -12Z", self._trim(look), 4),
            stroke("M-44 -33Q-6 -24 44 -20", look.metal.base, 3.5),
            ball(-22, -27, 6, look.metal),
        ]

    def plume(self, look):
        return [
            look.grand and feather(self.plume_root, -62, 56, LINEN, look.cloth),
            feather(self.plume_root, -38, look.by_tier(48, 64, 72), look.by_tier(LINEN, LINEN, GOLD), EMBER),
        ]

    def collar(self, look):
        mantle = "M-22 30L22 30L30 46L17 45L12 54L2 47L-9 54L-15 45L-30 46Z"
        return [solid(mantle, self._trim(look), 3.5), ball(3, 41, 4.5, look.metal, 2.5)]

    def legs(self, look):
        return anatomy.legs(look, LINEN, stance=11, girth=0.88)

    def body(self, look):
        quiver = [
            [feather((x, -14), x * 2, 20, LINEN) for x in (-4, 4)],
            solid("M-9 -16L9 -16L7 22Q0 27 -7 22Z", LEATHER, 3.5),
            rod("M-8 -14L8 -14", look.metal.base, 3.5, 2.5),
        ]
        return [
            group(quiver, at=(-30, -36), rotate=-58),
            solid("M-17 -66L-18 -40L-26 -21L-10 -23L1 -16L11 -23L26 -21L18 -40L17 -66Z", look.cloth, 4),
            look.plumed and path("M-16 -58L16 -58L17 -37L-17 -37Z", look.metal.base, DETAIL),
            anatomy.belt(look, 20, -37),
        ]

    def left_arm(self, look):
        return arm((-17, -53), (-27, -33), look.cloth, look.skin, girth=10)

    def _trim(self, look):
        return look.by_side(look.accent, CRIMSON)

    def _in_bow_hand(self, look, shapes):
        return group(weapons.held(shapes, look, 0), at=self.grip)

    def right_arm(self, look):
        return arm((22, -53), self.grip, look.cloth, look.skin, weapons.held(weapons.bow(look), look, 0), 10)

    def effect(self, look):
        arrow = group(weapons.arrow(look), at=(-40, 0), scale=(1.15, 1))
        return self._in_bow_hand(look, [weapons.bowstring(24), arrow])

    def drawings(self, look):
        return {**super().drawings(look), "string": self._in_bow_hand(look, weapons.bowstring())}

    def joints(self):
        return {**super().joints(), "string": Joint("arm-right", self.grip)}

    def attack(self):
        def while_drawn(drawn, slack):
            return {"alpha": [[0, slack], [0.16, drawn, "Step"], [BLOW, slack, "Step"]]}

        def draw(nocked, pulled, loosed):
            return [[0, 0], [0.16, nocked], [0.42, pulled], [0.48, loosed, "OutQuad"], [0.56, loosed], [ATTACK, 0]]

        return attack(
            root=squash(0.94, 1.05),
            body={"rotate": draw(-3, -11, 2)},
            effect={**while_drawn(1, 0), "scaleX": [[0, 0.8], [0.16, 0.8], [0.42, 1.04]]},
            string={**while_drawn(0, 1), "x": [[0, 0], [BLOW, 0], [0.48, 5], [0.53, -3], [0.58, 2], [0.64, 0]]},
            **arms(
                {"rotate": draw(-108, -112, -70), "x": draw(24, 10, -4), "y": draw(6, 8, 4)},
                {"rotate": draw(-12, -14, -6), "x": draw(2, 4, 10), "y": draw(6, 6, 2)},
            ),
        )


class Assassin(Figure):
    """A crouching shadow in a pointed hood, with a long scarf and two daggers."""

    name = "assassin"
    cloth = Tone("#565099", "#3B3670", "#8D88D0")
    accent = Tone("#36D6E0", "#1E9FB8", "#B8F3FF")
    iris = "#36D6E0"
    order = (*BEHIND, *HEAD, "arm-right", "arm-left", "effect")
    head_at = (4, -90)
    left_shoulder = (-16, -48)
    right_shoulder = (20, -48)
    plume_root = (-30, 30)
    effect_joint = Joint("root", (72, -64))
    bust_width = 40
    arm_sway = 6
    card_pose = {
        "root": {"rotate": 14},
        "head": {"rotate": -10},
        "plume": {"rotate": 14},
        **arms({"rotate": -8}, {"rotate": -22, "x": 10}),
    }

    def behind_face(self, look):
        hood = "M-46 14Q-54 -20 -36 -42Q-42 -54 -58 -58Q-24 -74 10 -56C48 -42 54 -10 47 14Q40 40 0 40Q-40 40 -46 14Z"
        return solid(hood, look.cloth)

    def mouth(self, look):
        mask = look.by_side(look.accent, CHARCOAL)
        return [solid("M-39 12Q-14 20 5 14Q24 20 42 12Q38 36 4 40Q-34 36 -39 12Z", mask, 3.5),
                stroke("M-8 28Q5 33 18 28", mask.shade, 2.5)]

    def eyes(self, look):
        iris = look.by_side(WHITE, ENEMY_EYE)
        return [
            [path(d, iris, 3) for d in both_sides("M-20 -2L-2 5Q-4 12 -11 11Q-19 10 -20 -2Z", anatomy.FACE_AXIS)],
            [circle(x + 1.5, 6, 3.8, INK, 0) for x in anatomy.EYE_XS],
        ]

    def brows(self, look):
        return None

    def headgear(self, look):
        brim = "M-42 14Q-36 -16 -18 -16Q-4 -15 5 -5Q14 -15 26 -16Q40 -14 44 14"
        return [
            path(brim + "Q50 -36 5 -42Q-48 -38 -42 14Z", look.cloth.base, 0),
            rod(brim, look.metal.base if look.plumed else look.cloth.light, 3.5, 2.5),
            gleam("M-28 -36Q-20 -48 -6 -49", look.cloth),
            look.plumed and path("M5 -14L-6 -30L-9 -44L0 -36L5 -52L10 -36L19 -44L16 -30Z", look.metal.base, DETAIL),
            look.grand and jewel(5, -28, 6, look.by_side(GEM, EMBER)),
        ]

    def plume(self, look):
        """The scarf's ends, which stream out behind."""
        tone = look.by_side(look.accent, RED)
        tail = solid("M4 -5Q-14 -20 -30 -15Q-44 -12 -56 -24L-52 -10L-60 -4Q-44 4 -28 0Q-14 -2 4 7Z", tone, 3.5)
        angles = look.by_tier((0,), (-18, 12), (-18, 12))
        return [group(tail, at=self.plume_root, rotate=angle, scale=look.weapon_size) for angle in angles]

    def cape_tone(self, look):
        return look.by_side(CHARCOAL, CRIMSON) if look.grand else None

    def collar(self, look):
        return [anatomy.pauldrons(look, 25, 0.9), rod("M-24 35Q2 48 26 35", look.by_side(look.accent, RED).shade, 7, 3)]

    def legs(self, look):
        return anatomy.legs(look, look.cloth, CHARCOAL, 17, 0.88)

    def body(self, look):
        return [
            solid("M-16 -60Q-24 -40 -26 -20L-10 -24L2 -12L12 -24L26 -20Q26 -42 22 -60Z", look.cloth, 4),
            anatomy.belt(look, 24, -32, CHARCOAL),
        ]

    def left_arm(self, look):
        dagger = group(weapons.held(weapons.dagger(look), look, 112), scale=(-1, 1))
        return arm((-18, -46), (-38, -36), look.cloth, look.skin, dagger, 10)

    def right_arm(self, look):
        return arm((24, -46), (48, -40), look.cloth, look.skin, weapons.held(weapons.dagger(look), look, 32), 10)

    def effect(self, look):
        cut = [path("M-46 0Q0 -17 46 0Q0 3 -46 0Z", look.by_side(look.accent, EMBER).base, 0),
               path("M-38 0Q0 -10 38 0Q0 0 -38 0Z", WHITE, 0)]
        return [group(cut, at=self.effect_joint.pivot, rotate=angle) for angle in (-50, 50)]

    def attack(self):
        return attack(
            root={"x": swing(-14, 26), **squash(0.86, 0.97)},
            body={"rotate": swing(-6, 16)},
            effect=flash(1.3, x=[[0, 26]]),
            **arms(
                {"rotate": swing(40, -170, -190), "x": swing(0, 26), "y": swing(0, -4)},
                {"rotate": swing(-44, 34, 50), "x": swing(0, 10)},
            ),
        )


class Artillerist(Figure):
    """A stout gunner in a bicorne, beside his cannon. The barrel moves with his right arm."""

    name = "artillerist"
    cloth = Tone("#E8B931", "#B9861E", "#FFE48A")
    accent = Tone("#34508F", "#253868", "#6584C7")
    iris = "#8A5232"
    order = (*BEHIND, *HEAD, "arm-left", "arm-right", "wheel", "effect")
    head_at = (-24, -92)
    left_shoulder = (-48, -52)
    right_shoulder = (42, -36)
    plume_root = (4, -54)
    effect_joint = Joint("arm-right", (82, -58))
    shadow_width = 66
    bust_width = 48
    arm_sway = 1.5
    arm_fling = 12
    card_pose = {"body": {"rotate": -5}, "head": {"rotate": -5}, **arms({"rotate": 14, "x": -4}, {"rotate": -10})}

    def behind_face(self, look):
        return [solid(scalloped(x, -2, 9, 13, 6), look.by_side(CHESTNUT, CHARCOAL), 3.5) for x in (-41, 41)]

    def mouth(self, look):
        return [group(anatomy.mouth(look), at=(0, 3)) if look.lively else None,
                anatomy.moustache(look.by_side(CHESTNUT, CHARCOAL)), anatomy.nose(look, 7)]

    def headgear(self, look):
        hat = look.by_side(look.accent, RED)
        return [
            solid("M-66 -12Q-46 -26 -34 -48Q0 -76 36 -48Q48 -26 68 -12Q40 -8 2 -17Q-38 -8 -66 -12Z", hat),
            stroke("M-54 -16Q-40 -28 -30 -44Q0 -68 32 -44Q42 -28 56 -16", look.metal.base, 4),
            stroke("M-36 -22Q2 -32 40 -22", INK, 5),
            [[circle(x, -28, 11.5, look.metal.base, DETAIL), ball(x, -28, 7, look.by_side(GEM, EMBER), 2)]
             for x in (-9, 16)],
        ]

    def plume(self, look):
        tone = look.by_side(LINEN, CHARCOAL)
        return look.plumed and [
            look.grand and group(ostrich_plume((-6, -56), 16, 0.7, look.cloth), scale=(-1, 1)),
            ostrich_plume((2, -56), 16, 0.8, tone),
        ]

    def collar(self, look):
        return [anatomy.pauldrons(look, 30), solid("M-12 32L20 32L12 44L14 52L-4 52L-4 44Z", LINEN, DETAIL)]

    def cape(self, look):
        cape = super().cape(look)
        return cape and group(cape, at=(self.head_at[0], 0))

    def legs(self, look):
        return group(anatomy.legs(look, LINEN, CHARCOAL, 14), at=(self.head_at[0], 0))

    def body(self, look):
        return group(
            solid("M-22 -62C-40 -46 -38 -26 -32 -15Q0 -8 32 -15C38 -26 40 -46 22 -62Z", look.cloth),
            anatomy.belt(look, 35, -29, CHARCOAL),
            arm((26, -50), (44, -50), look.cloth, LEATHER),
            at=(self.head_at[0], 0),
        )

    def left_arm(self, look):
        fuse = [stroke("M-6 -18Q-8 -27 -15 -27", INK, 3), anatomy.burst(-17, -28, 8, EMBER, 5)]
        bomb = [fuse, ball(-4, -8, 12, IRON, 4)]
        return arm((-52, -48), (-68, -32), look.cloth, LEATHER, bomb)

    def right_arm(self, look):
        return group(weapons.held(weapons.cannon_barrel(look), look, -28), at=self.right_shoulder)

    def effect(self, look):
        return [
            [path(scalloped(x, y, r, r, 6), STONE.light, 0) for x, y, r in ((72, -84, 11), (95, -44, 10))],
            anatomy.burst(86, -64, 24, EMBER, 7),
        ]

    def drawings(self, look):
        carriage = [solid("M34 -32L50 -22L16 0L4 0Z", TIMBER, 3.5), group(weapons.wheel(look), at=(44, -18))]
        return {**super().drawings(look), "wheel": carriage}

    def joints(self):
        joints = super().joints()
        effect = joints.pop("effect")
        return {
            **joints,
            "legs": Joint("root", (self.head_at[0], -26)),
            "body": Joint("root", (self.head_at[0], -22)),
            "wheel": Joint("root", (44, -18)),
            "arm-right": Joint("root", self.right_shoulder),
            "effect": effect,
        }

    def attack(self):
        def recoil(aimed, kicked, rest=0):
            return [[0, rest], [0.28, aimed], [0.43, aimed], [0.5, kicked, "OutCubic"], [ATTACK, rest]]

        return attack(
            root={"x": recoil(0, -12)},
            body={"rotate": recoil(7, -13), "y": recoil(3, -6)},
            head={"rotate": recoil(6, -9)},
            eyes={"scaleY": recoil(0.25, 1.2, 1)},
            plume={"rotate": recoil(6, -26)},
            effect=flash(1.9, 0.72, x=[[0, 6], [BLOW, 12], [0.72, 26]], y=[[0, 0], [BLOW, -4], [0.72, -12]]),
            **arms(
                {"rotate": recoil(10, 24)},
                {"rotate": recoil(-14, -26), "scaleX": recoil(0.88, 1.08, 1), "scaleY": recoil(1.12, 0.95, 1)},
            ),
        )
