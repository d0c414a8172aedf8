"""Leroy, who holds the wall."""

from palette import BLUE, GEM, GOLD, INK, RED
from svg import ellipse, group, path

from . import anatomy, weapons
from .anatomy import arm
from .figure import arms
from .geometry import scalloped
from .look import CHESTNUT, LINEN
from .mighty import Fighter
from .paint import DETAIL, ball, gleam, jewel, rod, solid


class Leroy(Fighter):
    """A stout, bearded king in ermine, who swings his sword as a fighter does. His crown grows richer by the skin."""

    name = "leroy"
    has_enemy = False
    order = ("shadow", "cape", "legs", "arm-right", "arm-left", "body", "head", "eyes", "dazed", "effect")
    head_at = (0, -100)
    left_shoulder = (-28, -54)
    right_shoulder = (28, -54)
    shadow_width = 54
    bust_width = 52
    card_pose = {**Fighter.card_pose, **arms({"rotate": -4, "x": -4}, {"rotate": -10, "x": 4, "y": -10})}

    def behind_face(self, look):
        return solid(scalloped(0, 0, 45, 28, 10, 1.24), CHESTNUT, 4)

    def mouth(self, look):
        return [
            solid("M-39 6Q-26 22 5 18Q30 22 41 6Q44 34 26 42Q20 54 5 56Q-10 54 -18 42Q-42 34 -39 6Z", CHESTNUT, 4),
            group(anatomy.open_mouth(), at=(0, 7)),
            anatomy.moustache(CHESTNUT._replace(base=CHESTNUT.light)),
            anatomy.nose(look),
        ]

    def brows(self, look):
        return anatomy.brows(CHESTNUT.shade, 1, 5)

    def headgear(self, look):
        tips = ((-45, -56), (-21, -62), (2, -72), (25, -62), (47, -56))
        return [
            look.plumed and solid("M-34 -30C-44 -78 48 -78 36 -30Z", look.by_tier(None, BLUE, RED), 4),
            solid("M-37 -20L-45 -56L-28 -41L-21 -62L-10 -43L2 -72L14 -43L25 -62L31 -41L47 -56L39 -20Z", GOLD, 4),
            gleam("M-36 -41L-34 -33", GOLD, 3),
            [ball(x, y, 4.5, look.by_tier(GOLD, LINEN, GEM), 2.5) for x, y in tips],
            rod("M-37 -19Q2 -26 39 -19", look.by_tier(GOLD.shade, LINEN.base, LINEN.base), 8, 3),
            jewel(2, -40, 10, RED),
            [ball(x, -21.5, 3, GEM, 2) for x in (-24, 2, 27)],
        ]

    def plume(self, look):
        return None

    def cape_tone(self, look):
        return look.accent

    def collar(self, look):
        return [
            solid(scalloped(0, 40, 44, 14, 14, 1.16), LINEN, 3.5),
            [ellipse(x, y, 1.8, 3.2, INK, 0) for x, y in ((-35, 40), (-25, 47), (30, 47), (38, 39))],
        ]

    def body(self, look):
        return [
            solid("M-24 -66C-42 -48 -40 -26 -35 -13Q0 -5 35 -13C40 -26 42 -48 24 -66Z", look.cloth),
            path("M-6 -60L12 -60L14 -9L-8 -9Z", LINEN.base, DETAIL),
            anatomy.belt(self.look(3), 37, -31, RED if look.grand else CHESTNUT),
        ]

    def left_arm(self, look):
        orb = [rod("M-4 -22L-4 -33M-8 -29L0 -29", GOLD.base, 2.5, 2.2), ball(-4, -12, 11, GOLD, 3.5)]
        return arm((-34, -48), (-55, -36), look.cloth, look.skin, orb, 13)

    def right_arm(self, look):
        sword = weapons.held(weapons.sword(look, GOLD), look, 20)
        return arm(self.right_shoulder, (54, -44), look.cloth, look.skin, sword, 13)
