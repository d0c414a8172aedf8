"""The horse that carries loot home. It faces right and is drawn standing on (0, 0), ahead of its cart."""

from palette import BLUE, GOLD, INK, IRON, RED, TIMBER, WHITE, WOOD
from rig import animation, bone, save_rig
from svg import circle, ellipse, group, part, path, rect, save, shadow, stroke

from .chests import CHESTS, RARE, closed
from .forms import beam, boards, puff, solid, star
from .motion import cycle, hidden_part, zoom
from .props import coin, pennant, sack, wheel
from .tones import CHESTNUT, PINK, PLASTER

HORSE_X = 110
AXLE = (-130, -46)
HIP_Y = -76
LEGS = {"hind-far": -30, "fore-far": 50, "hind-near": -48, "fore-near": 30}
STRIDE = 0.6


def _leg(name):
    far = name.endswith("far")
    return group(
        path("M-16 -84Q-18 -52 -10 -36V-14H11V-38Q17 -58 16 -84", CHESTNUT.shade if far else CHESTNUT.base),
        path("M-11 -30H12L16 -11H-14Z", PLASTER.shade if far else PLASTER.light, 4),
        path("M-13 -12H15L18 0H-14Z", IRON.shade, 4),
        at=(LEGS[name], 0),
    )


def _tail():
    return [
        path("M-60 -118C-96 -136 -112 -100 -104 -74Q-102 -56 -116 -44C-78 -40 -72 -76 -62 -98Z", WOOD.base),
        stroke("M-82 -112Q-96 -100 -92 -74", WOOD.light, 4),
    ]


def _body():
    return [
        path("M-72 -94C-72 -134 -30 -132 0 -128C40 -136 70 -126 68 -90C66 -52 30 -54 0 -54C-40 -52 -72 -56 -72 -94Z",
             CHESTNUT.base),
        path("M-60 -70Q0 -60 60 -74Q48 -56 0 -57Q-44 -54 -60 -70Z", CHESTNUT.shade, 0),
        stroke("M-60 -100Q-58 -116 -44 -120", CHESTNUT.light, 6),
        path("M-32 -131Q-6 -126 20 -132V-90Q-6 -76 -32 -90Z", BLUE.base, 4),
        stroke("M-28 -94Q-6 -83 16 -94", GOLD.base, 4),
        star(-6, -109, 10, GOLD.base, 0),
    ]


def _head():
    return [
        path("M66 -214C30 -222 14 -196 18 -180Q2 -170 10 -152Q-2 -140 8 -122L50 -130Z", WOOD.base),
        path("M22 -116Q30 -160 46 -188L90 -160Q70 -134 66 -98", CHESTNUT.base),
        path("M48 -200Q36 -226 48 -242Q68 -228 68 -208Z", CHESTNUT.base),
        stroke("M54 -212L51 -226", PINK.base, 5),
        path("M40 -180C40 -218 88 -222 104 -196L128 -170C146 -146 118 -124 96 -134C66 -136 40 -150 40 -180Z",
             CHESTNUT.base),
        path("M118 -181L128 -170C146 -146 118 -124 96 -134Q92 -168 118 -181Z", PLASTER.base, 4),
        stroke("M96 -196L110 -180", PLASTER.light, 7),
        stroke("M122 -162h.1", INK, 7),
        stroke("M104 -146Q111 -140 120 -143"),
        beam("M108 -184Q86 -164 90 -137M92 -160L44 -170", RED.base, 4, 2),
        circle(92, -160, 5, GOLD.base, 2.5),
        ellipse(79, -183, 7, 9.5, INK, 0),
        circle(77, -187, 3, WHITE, 0),
        path("M58 -212Q82 -232 102 -202Q88 -208 82 -200Q72 -208 58 -212Z", WOOD.base, 4),
        beam("M24 -134Q40 -108 68 -108", RED.base, 9, 3.5),
        circle(58, -100, 8, GOLD.base, 3),
    ]


def standing():
    """The horse alone, as one still drawing."""
    return [_tail(), [_leg(name) for name in LEGS], _body(), _head()]


def _load(chest):
    return [
        stroke("M-222 -110V-160", INK, 8),
        pennant(-222, -156, GOLD, 1.2),
        sack(-198, -96, 1.35),
        group(closed(chest), at=(-116, -100), scale=0.44),
        [coin(x, y, 11) for x, y in ((-170, -122), (-48, -120))],
    ]


def _cart():
    return [
        solid("M-232 -114H-30L-40 -56H-222Z", TIMBER, boards(19), shade=0.1),
        rect(-238, -120, 214, 14, TIMBER.light, 5, 4),
        beam("M-204 -104V-60M-58 -104V-60", IRON.light, 5, 2.5),
    ]


def _walk():
    def swing(*angles):
        return {"rotate": cycle(STRIDE, *angles)}

    return animation(
        STRIDE,
        horse={"y": cycle(STRIDE, 0, -10, 0, -10)},
        head=swing(4, -3, 4, -3),
        tail=swing(14, 34, 14, 34),
        cart=swing(0, -1.2, 0, 0.8),
        load={"y": cycle(STRIDE, -7, 0, -4, 0)},
        wheel={"rotate": [[0, 0], [STRIDE, 180, "Linear"]]},
        dust={
            "alpha": [[0, 0], [0.1, 0.9], [STRIDE, 0]],
            "x": [[0, 0], [STRIDE, -50, "OutQuad"]],
            **zoom([[0, 0.4], [STRIDE, 1.2, "OutQuad"]]),
        },
        **{name: swing(30, -30) for name in ("hind-far", "fore-near")},
        **{name: swing(-30, 30) for name in ("hind-near", "fore-far")},
    )


def _idle():
    return animation(
        3,
        head={"rotate": [[0, 0], [0.9, -3], [1.6, 11], [1.9, 7], [2.2, 11], [3, 0]]},
        tail={"rotate": cycle(3, 0, 20, -4, 14, 0, 0)},
        horse={"scaleY": cycle(3, 1, 1.02, 1, 1.02)},
        **{"fore-near": {"rotate": [[0, 0], [0.3, -24], [0.5, 0], [0.75, -20], [0.95, 0], [3, 0]]}},
    )


def _save_skin(picture, chest, limbs):
    save(
        picture,
        (-260, -260, 520, 280),
        part("shadow", shadow(-10, 0, 226, 15)),
        hidden_part("dust", path(puff(-178, -14, 24, 16, 6), PLASTER.light, 3)),
        part("load", _load(chest)),
        *(part(name, group(shapes, at=(HORSE_X, 0))) for name, shapes in limbs.items()),
        part("shaft", beam("M-44 -74L128 -90", TIMBER.light, 7), circle(128, -90, 7, GOLD.base, 3)),
        part("cart", _cart()),
        part("wheel", wheel(*AXLE, 39, WOOD)),
    )


def make():
    limbs = {"tail": _tail(), **{name: _leg(name) for name in LEGS}, "body": _body(), "head": _head()}
    skins = {"default": "home/horse"}
    for chest in CHESTS:
        skins[chest.name] = "home/horse" if chest is RARE else f"home/horse-{chest.name.lower()}"
        _save_skin(skins[chest.name], chest, limbs)
    save("home/horse-free", (-140, -260, 300, 280), shadow(0, 0, 100, 12), standing())
    bones = [
        bone("root"),
        bone("dust", "root", (-178, -4), alpha=0),
        bone("cart", "root", AXLE),
        bone("load", "cart", (-130, -100)),
        bone("wheel", "root", AXLE),
        bone("horse", "root", (HORSE_X, 0)),
        bone("head", "horse", (HORSE_X + 44, -116)),
        bone("tail", "horse", (HORSE_X - 62, -110)),
        *(bone(name, "horse", (HORSE_X + x, HIP_Y)) for name, x in LEGS.items()),
    ]
    parts = [
        ("shadow", "root"),
        ("dust", "dust"),
        ("load", "load"),
        *((name, "horse" if name == "body" else name) for name in limbs),
        ("shaft", "cart"),
        ("cart", "cart"),
        ("wheel", "wheel"),
    ]
    save_rig("horse", bones, parts, skins, {"idle": _idle(), "walk": _walk()})
