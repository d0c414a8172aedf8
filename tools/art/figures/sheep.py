"""What a polymorphed unit becomes."""

from palette import GOLD, INK, WHITE, Tone
from svg import circle, ellipse, group, shadow, stroke

from . import anatomy
from .figure import Figure, Joint
from .geometry import oval, scalloped
from .look import BLUSH, CHARCOAL, LINEN
from .motion import attack, squash, swing
from .paint import ball, rod, solid

MUZZLE = Tone("#E9C9B4", "#CDA58F", "#FBE6D8")


class Sheep(Figure):
    """A bewildered ball of wool. Its ears take the bones of a figure's arms, and its tail that of the plume."""

    name = "sheep"
    has_enemy = False
    order = ("shadow", "legs", "plume", "body", "arm-left", "arm-right", "head", "eyes", "dazed")
    head_at = (28, -70)
    arm_sway = 9
    arm_fling = 26

    def joints(self):
        joints = super().joints()
        del joints["effect"], joints["cape"]
        return {
            **joints,
            "plume": Joint("body", (-48, -60)),
            "arm-left": Joint("head", (8, -80)),
            "arm-right": Joint("head", (48, -80)),
        }

    def animations(self):
        animations = super().animations()
        for animation in animations.values():
            animation["tracks"].pop("cape", None)
        return animations

    def head(self, look):
        return [
            ball(2, 34, 7, GOLD),
            solid("M-26 -6C-26 -34 28 -34 28 -6C30 18 18 28 3 28C-14 28 -28 18 -26 -6Z", MUZZLE),
            solid(scalloped(0, -26, 23, 11, 8), LINEN, 4),
            [ellipse(x, 13, 4.5, 3, BLUSH, 0, opacity=0.7) for x in (-15, 20)],
            stroke("M-1 12L3 15L7 12M3 15L3 19M-3 21Q3 17 9 21", INK, 2.5),
        ]

    def drawings(self, look):
        def ear(x, angle):
            shapes = solid(oval(0, 0, 15, 7.5), MUZZLE, 4), ellipse(0, 0, 8, 2.5, BLUSH, 0)
            return group(shapes, at=(x, -77), rotate=angle)

        hooves = ((-16, -8), (28, -8), (-32, -5), (12, -5))
        curls = ((-34, -58), (-14, -72), (-20, -38))
        return {
            "shadow": shadow(0, 2, 52, 12),
            "legs": [rod(f"M{x} -26L{x} {y}", CHARCOAL.base, 7) for x, y in hooves],
            "plume": solid(scalloped(-58, -64, 9, 9, 6), LINEN, 4),
            "body": [
                solid(scalloped(-6, -52, 46, 33, 12, 1.24), LINEN),
                [stroke(f"M{x} {y}Q{x + 3} {y + 9} {x + 12} {y + 4}", LINEN.shade, 3) for x, y in curls],
            ],
            "arm-left": ear(-5, -22),
            "arm-right": ear(62, 22),
            "head": group(self.head(look), at=self.head_at),
            "eyes": [
                [circle(x, -72, 7.5, WHITE, 2.5) for x in (20, 41)],
                [circle(x, -71, 3.2, INK, 0) for x in (18, 43)],
            ],
            "dazed": group(anatomy.dazed_eyes(), at=(27, -76), scale=0.72),
        }

    def attack(self):
        return attack(root={"x": swing(-12, 22), **squash(0.9, 1.03)}, body={"rotate": swing(-8, 8)},
                      head={"rotate": swing(-14, 28)})
