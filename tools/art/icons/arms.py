"""Weapons, armour and instruments. Long things point up."""

from palette import BLUE, GEM, GOLD, INK, IRON, LEATHER, PARCHMENT, STEEL, TIMBER, WHITE, WOOD
from svg import circle, ellipse, path, polygon, rect, stroke
from widgets.paint import CHERRY, VIOLET, star_points

from .drawing import ball, flat, mirrored, put, shine, solid, tube


def sword(blade=STEEL):
    return [
        rect(-6, 28, 12, 26, WOOD.light, 3),
        solid("M0-68L14-50L12 24H-12L-14-50Z", blade, "M0-68L14-50L12 24H0Z", stroke("M-6-47L-5 14", blade.light, 4)),
        solid("M-27 18Q0 25 27 18Q33 25 27 32Q0 37-27 32Q-33 25-27 18Z", GOLD, "M-30 27Q0 32 30 27L27 32Q0 37-27 32Z"),
        ball(0, 58, 9, GOLD),
    ]


def crossed(weapon, scale=0.95):
    return [put(weapon, 0, 0, scale, -43, flip=True), put(weapon, 0, 0, scale, 43)]


def dagger():
    return [
        rect(-7, 18, 14, 30, VIOLET.shade, 3),
        solid("M-11 16Q-20-28 10-62Q8-36 18-18L11-14L14 16Z", STEEL, "M10-62Q8-36 18-18L11-14L14 16H2Q-6-24 10-62Z"),
        path("M-24 8Q0 18 24 8Q22 26 0 26Q-22 26-24 8Z", IRON.light),
        ball(0, 50, 8, CHERRY),
    ]


def axe():
    edge = "M40-58Q64-24 40 12L33 5Q51-24 33-51Z"
    bit = solid("M6-36Q26-38 40-58Q64-24 40 12Q26-8 6-10Z", STEEL, "M6-22H46L40 12Q26-8 6-10Z", flat(edge, WHITE))
    return [tube("M0-48V56", TIMBER.base, 9), mirrored(bit), rect(-10, -41, 20, 36, GOLD.base, 5), ball(0, 56, 8, GOLD)]


def spear():
    return [
        tube("M0-24V62", TIMBER.base, 7),
        path("M-6-26L-15-6L0-12L15-6L6-26Z", CHERRY.base, 4),
        solid("M0-70Q18-44 13-34L0-22L-13-34Q-18-44 0-70Z", STEEL, "M0-70Q18-44 13-34L0-22Z"),
    ]


def arrow(feather=CHERRY):
    return [
        path("M0 24L14 36V58L0 48L-14 58V36Z", feather.base, 4.5),
        tube("M0-36V46", TIMBER.light, 5),
        solid("M0-64L17-30L0-36L-17-30Z", STEEL, "M0-64L17-30L0-36Z"),
    ]


def bow():
    limbs = "M-56 14Q-46 14-42 2Q-28-26 0-26Q28-26 42 2Q46 14 56 14"
    return [tube("M-47 13L0 36L47 13", WHITE, 2), tube(limbs, TIMBER.base, 9), put(arrow(), 0, -8, 0.88)]


def shield(tone=BLUE, charge=None, rim=STEEL):
    return [
        solid("M0-56Q22-43 47-43Q53 30 0 57Q-53 30-47-43Q-22-43 0-56Z", rim, "M0-56Q22-43 47-43Q53 30 0 57Z"),
        flat("M0-43Q17-34 36-33Q38 22 0 44Q-38 22-36-33Q-17-34 0-43Z", tone.base),
        flat("M0-43Q17-34 36-33Q38 22 0 44Z", tone.shade),
        path("M0-43Q17-34 36-33Q38 22 0 44Q-38 22-36-33Q-17-34 0-43Z", "none", 3),
        stroke("M-27-24Q-27-8-23 2", tone.light, 5),
        charge,
    ]


def tower_shield():
    return [
        solid("M-36-46Q0-62 36-46V42Q0 66-36 42Z", STEEL, "M0-54Q18-54 36-46V42Q18 54 0 54Z"),
        path("M-26-39Q0-49 26-39V36Q0 51-26 36Z", BLUE.base, 3),
        flat("M-5-43H5V-7H25V3H5V42H-5V3H-25V-7H-5Z", GOLD.base),
        ball(0, -2, 11, GOLD),
    ]


def breastplate():
    torso = "M-18-46Q0-30 18-46L38-38L36 0L28 26L36 44Q0 60-36 44L-28 26L-36 0L-38-38Z"
    shade = "M0-38Q10-38 18-46L38-38L36 0L28 26L36 44Q18 52 0 52Z"
    return [
        solid(torso, STEEL, shade, stroke("M-34 0Q-14 10 0-2Q14 10 34 0M0-36V24"), shine("M-20-20Q-24-12-21-6")),
        rect(-31, 22, 62, 11, LEATHER.shade, 3, 4),
        rect(-8, 19, 16, 17, GOLD.base, 3, 4),
        mirrored(path("M26-44Q58-48 57-10Q34-10 26-44Z", IRON.light), circle(43, -28, 3.5, GOLD.base, 0)),
    ]


def hammer():
    return [
        tube("M0-50V54", TIMBER.base, 12),
        stroke("M0 28V54", WOOD.base, 12),
        solid("M-38-46H38V-8H-38Z", STEEL, "M-38-20H38V-8H-38Z", shine("M-20-38H18")),
        mirrored(rect(28, -50, 14, 46, IRON.light, 5)),
    ]


def staff():
    return [
        tube("M0-12V60", TIMBER.base, 8),
        ball(0, -38, 21, GEM),
        path("M-26-38Q-18-18 0-18Q18-18 26-38Q32-8 7-4H-7Q-32-8-26-38Z", GOLD.base, 4.5),
    ]


def wizard_hat():
    return [
        solid(
            "M-56 32Q-40 12 0 12Q40 12 56 32Q40 52 0 52Q-40 52-56 32Z",
            VIOLET,
            "M-56 32Q0 52 56 32Q40 52 0 52Q-40 52-56 32Z",
        ),
        solid(
            "M-32 26Q-22-20-4-46Q16-64 44-34Q26-40 20-30Q22 0 32 26Q0 40-32 26Z",
            VIOLET,
            "M10-40Q26-48 44-34Q26-40 20-30Q22 0 32 26L14 32Q6-10 10-40Z",
        ),
        path("M-29 12Q0 24 28 12L32 26Q0 40-32 26Z", GOLD.base, 4),
        polygon(star_points(5, 11, 5, -3, -8), GOLD.light, 0),
    ]


def cannon():
    barrel = solid("M-34-22L42-15V15L-34 22Q-56 20-56 0Q-56-20-34-22Z", IRON, "M-55 7L42 5V15L-34 22Q-52 20-55 7Z")
    fittings = [
        stroke("M-38-11L30-7", IRON.light, 5),
        rect(36, -20, 14, 40, GOLD.base, 5),
        rect(0, -21, 9, 42, GOLD.base, 3, 4),
    ]
    return [put([barrel, fittings], 2, -8, 1, -28), put(wheel(), -12, 28, 0.48)]


def wheel():
    return [
        circle(0, 0, 52, TIMBER.base),
        circle(0, 0, 36, WOOD.shade),
        stroke("M0-35V35M-30-18L30 18M-30 18L30-18", TIMBER.light, 9),
        ball(0, 0, 13, GOLD),
    ]


def lute():
    return [
        solid(
            "M0-22Q14-20 28 12Q42 56 0 58Q-42 56-28 12Q-14-20 0-22Z",
            TIMBER._replace(base=TIMBER.light, shade=TIMBER.base),
            "M8-20Q18-12 28 12Q42 56 0 58Q-18 58-26 48Q36 56 8-20Z",
        ),
        rect(-7, -48, 14, 50, WOOD.base, 2, 4),
        rect(-12, -64, 24, 20, TIMBER.base, 5),
        circle(0, 18, 10, INK, 0),
        stroke("M-3-42V40M3-42V40", PARCHMENT.base, 1.6),
        stroke("M-11 42H11", INK, 6),
    ]


def horn():
    return [
        path("M-26 4L16 0V46L-5 35L-26 46Z", CHERRY.base),
        polygon(star_points(5, 10, 4.5, -5, 22), GOLD.light, 0),
        solid("M-52-10Q20-8 44-36V28Q20 0-52 2Z", GOLD, "M-52-3Q20-2 44 8V28Q20 0-52 2Z"),
        ellipse(45, -4, 10, 32, GOLD.light),
        ellipse(46, -4, 4, 20, GOLD.shade, 0),
        rect(-59, -14, 10, 20, GOLD.light, 4, 4),
    ]


def drum():
    return [
        [tube(f"M{side * 44}-48L{side * 16}-24", TIMBER.light, 5) for side in (-1, 1)],
        solid(
            "M-44-8V34Q0 64 44 34V-8Z",
            CHERRY,
            "M22-8V45L44 34V-8Z",
            stroke("M-42 4L-26 40L-10 12L8 46L24 8L40 34", WHITE, 4),
        ),
        tube("M-44 35Q0 62 44 35", GOLD.base, 5),
        ellipse(0, -8, 47, 19, GOLD.base),
        ellipse(0, -10, 37, 12, PARCHMENT.base, 3),
        mirrored(ball(15, -24, 9, PARCHMENT)),
    ]
