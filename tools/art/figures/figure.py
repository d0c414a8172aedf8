"""The plan of a figure: its parts, the bones that move them, and how it is put into a pose."""

from typing import NamedTuple

from palette import ENEMY_SKIN, RED, SKIN
from rig import bone
from svg import group, join, shadow

from . import anatomy, motion
from .look import CHARCOAL, CRIMSON, Look

HIDDEN = ("dazed", "effect")
BEHIND = ("shadow", "cape", "legs", "body")
HEAD = ("plume", "head", "eyes", "dazed")


class Joint(NamedTuple):
    parent: str | None
    pivot: tuple


class Figure:
    """A kind sets the attributes below and draws its own pieces. Each part has one bone of the same name.

    The pieces of the head, the plume and the collar are drawn around the head's centre. Left and right are the
    viewer's.
    """

    name = None
    cloth = None
    accent = None
    enemy_accent = CHARCOAL
    skin = SKIN
    iris = "#7A5AA8"
    has_enemy = True

    order = (*BEHIND, "arm-right", *HEAD, "arm-left", "effect")
    head_at = (0, -98)
    left_shoulder = (-22, -56)
    right_shoulder = (22, -56)
    plume_root = (0, -46)
    effect_joint = Joint("root", (20, -60))
    shadow_width = 44
    bust_width = 44
    arm_sway = 3
    arm_fling = 18
    card_pose = {}

    def look(self, tier, enemy=False, lively=False):
        colours = (RED, self.enemy_accent, ENEMY_SKIN) if enemy else (self.cloth, self.accent, self.skin)
        return Look(tier, enemy, *colours, lively)

    def behind_face(self, look):
        return None

    def mouth(self, look):
        return anatomy.mouth(look)

    def brows(self, look):
        return anatomy.brows(frown=1.5)

    def eyes(self, look):
        return [anatomy.open_eye(x, look, self.iris) for x in anatomy.EYE_XS]

    def head(self, look):
        return [
            self.behind_face(look),
            anatomy.ears(look),
            anatomy.face(look),
            self.mouth(look),
            anatomy.brows(frown=4, width=4.5) if look.enemy else self.brows(look),
            self.headgear(look),
            look.enemy and anatomy.tusks(),
        ]

    def cape_tone(self, look):
        """The cape's colour, or None while the figure wears none."""
        return look.by_side(look.accent, CRIMSON) if look.grand else None

    def cape(self, look):
        tone = self.cape_tone(look)
        return tone and anatomy.cape(look, tone, self.head_at[1] + 32, self.bust_width / 44)

    def legs(self, look):
        return anatomy.legs(look, CHARCOAL)

    def drawings(self, look):
        def on_head(shapes):
            return shapes and group(shapes, at=self.head_at)

        return {
            "shadow": shadow(0, 2, self.shadow_width, 12),
            "cape": self.cape(look),
            "legs": self.legs(look),
            "body": [self.body(look), on_head(self.collar(look))],
            "plume": on_head(self.plume(look)),
            "head": on_head(self.head(look)),
            "eyes": on_head(self.eyes(look)),
            "dazed": on_head(anatomy.dazed_eyes()),
            "arm-left": self.left_arm(look),
            "arm-right": self.right_arm(look),
            "effect": self.effect(look),
        }

    def parts(self, look):
        """The SVG text of each part that this look has, from back to front."""
        drawings = self.drawings(look)
        return {name: join(drawings[name]) for name in self.order if drawings[name]}

    def joints(self):
        x, y = self.head_at
        return {
            "root": Joint(None, (0, 0)),
            "shadow": Joint(None, (0, 2)),
            "legs": Joint("root", (0, -26)),
            "body": Joint("root", (0, -22)),
            "cape": Joint("body", (x, y + 34)),
            "head": Joint("body", (x, y + 30)),
            "plume": Joint("head", (x + self.plume_root[0], y + self.plume_root[1])),
            "eyes": Joint("head", (x, y + anatomy.EYE_Y + 2)),
            "dazed": Joint("head", (x, y)),
            "arm-left": Joint("body", self.left_shoulder),
            "arm-right": Joint("body", self.right_shoulder),
            "effect": self.effect_joint,
        }

    def bones(self):
        return [bone(name, *joint, alpha=0 if name in HIDDEN else 1) for name, joint in self.joints().items()]

    def animations(self):
        blink_at = 0.3 + sum(map(ord, self.name)) % 19 / 10
        return {
            "idle": motion.idle(blink_at, self.arm_sway),
            "attack": self.attack(),
            "hit": motion.hit(self.arm_fling),
            "die": motion.die(self.arm_fling),
        }

    def posed(self, look, pose):
        """The visible parts. `pose` maps a bone to its `x`, `y`, `rotate` and `visible`; the others stay at rest."""
        joints = self.joints()

        def follow(shapes, name):
            if name is None:
                return shapes
            parent, (x, y) = joints[name]
            if move := pose.get(name):
                at = (x + move.get("x", 0), y + move.get("y", 0))
                shapes = group(group(shapes, at=(-x, -y)), at=at, rotate=move.get("rotate"))
            return follow(shapes, parent)

        parts = self.parts(look).items()
        return [follow(shapes, name) for name, shapes in parts if pose.get(name, {}).get("visible", name not in HIDDEN)]


def arms(left=None, right=None):
    """The tracks or the poses of the two arms under their bones' names."""
    return {name: value for name, value in (("arm-left", left), ("arm-right", right)) if value}
