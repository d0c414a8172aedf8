"""What the figures hold. Each thing is drawn upright around the hand that grips it."""

from palette import GEM, GOLD, INK, IRON, STEEL, TIMBER, WHITE, WOOD
from svg import circle, group, path, stroke

from .geometry import both_sides, oval, spiky
from .look import BONE, EMBER, LINEN
from .paint import DETAIL, ball, feather, gleam, glow, jewel, rod, solid, sparkle


def held(shapes, look, angle):
    """A weapon at the size of the look's tier, leaning clockwise by `angle`."""
    return group(shapes, rotate=angle, scale=look.weapon_size)


def _blade(half_width, base, tip):
    w, shoulder = half_width, tip + half_width * 1.8
    d = f"M{-w + 1} {base}L{-w} {shoulder:g}L0 {tip}L{w} {shoulder:g}L{w - 1} {base}Z"
    bevel = f"M0 {tip}L{w} {shoulder:g}L{w - 1} {base}L0 {base}Z"
    return [path(d, "#EEF4FB", 0), path(bevel, "#A9B9CE", 0), path(d, "none", 3.8)]


def sword(look, hilt):
    return [
        _blade(look.by_tier(8, 9, 10), -12, -80),
        rod("M0 -8L0 10", WOOD.base, 5, 3),
        ball(0, 13, 4.5, hilt),
        rod(look.by_tier("M-12 -13L12 -13", "M-14 -14Q0 -10 14 -14", "M-15 -19Q0 -6 15 -19"), hilt.base, 5, 3.2),
        look.grand and [jewel(0, -15, 7), sparkle(-4, -58, 8)],
    ]


def heater_shield(look):
    return [
        solid("M-22 -20Q-10 -20 0 -27Q10 -20 22 -20Q25 14 0 28Q-25 14 -22 -20Z", look.metal),
        solid("M-15 -14Q-7 -15 0 -19Q7 -15 15 -14Q16 10 0 20Q-16 10 -15 -14Z", look.cloth, 2),
        emblem(look, 0, -1, 11),
    ]


def tower_shield(look):
    tower = "M-12 -17L-6 -17L-6 -12L-3 -12L-3 -17L3 -17L3 -12L6 -12L6 -17L12 -17L12 -6L8 -3L10 19L-10 19L-8 -3L-12 -6Z"
    return [
        solid("M-29 -32Q0 -46 29 -32L29 32Q0 48 -29 32Z", look.metal),
        solid("M-20 -26Q0 -35 20 -26L20 26Q0 36 -20 26Z", look.cloth, 2.5),
        path(tower, look.by_side(LINEN, BONE).base, 2),
        path("M-3.5 19L-3.5 10Q0 4 3.5 10L3.5 19Z", INK, 0),
        [circle(x, y, 1.7, INK, 0) for x in (-24.5, 24.5) for y in (-26, 0, 26)],
    ]


def emblem(look, x, y, radius):
    """Our star, or their three claw marks."""
    if look.enemy:
        return group([stroke(f"M{dx + 2} -8Q{dx + 2} 1 {dx - 2} 8", BONE.base, 3) for dx in (-6, 0, 6)], at=(x, y))
    return path(spiky(x, y, radius, radius, 5, 0.48), WHITE, 0)


def spear(look):
    top = look.by_tier(-82, -88, -94)
    head = "M0 -40Q17 -14 4 0L-4 0Q-17 -14 0 -40Z"
    pennant = "M2 6Q16 2 34 8L25 15L34 24Q16 19 2 23Z"
    return [
        rod(f"M0 42L0 {top}", TIMBER.shade, 5),
        group(
            look.plumed and solid(pennant, look.accent, DETAIL),
            group(solid(head, STEEL, 3.8), gleam("M-2 -24L-4 -14", STEEL, 2.5), scale=look.weapon_size),
            rod("M-7 1L7 1", look.metal.base, 4, 3),
            at=(0, top),
        ),
    ]


def great_axe(look):
    bit = "M4 -80Q20 -80 28 -96C50 -82 50 -52 28 -38Q20 -56 4 -56Z"
    edge = "M30 -88C42 -76 42 -58 30 -46"
    count = 2 if look.plumed else 1
    tone = look.by_tier(STEEL, STEEL, GOLD)
    return [
        rod("M0 26L0 -86", TIMBER.shade, 6),
        not look.plumed and path("M-4 -77L-22 -68L-4 -59Z", STEEL.shade, 3.5),
        [solid(d, tone, 4) for d in both_sides(bit)[:count]],
        [gleam(d, STEEL, 3.5) for d in both_sides(edge)[:count]],
        look.plumed and path("M-5 -84L0 -102L5 -84Z", STEEL.base, DETAIL),
        solid("M-7 -83L7 -83L7 -53L-7 -53Z", IRON, 3.5),
        jewel(0, -68, 7) if look.grand else circle(0, -68, 2.5, STEEL.base, 0),
        ball(0, 28, 5.5, look.metal),
    ]


def dagger(look):
    return [
        solid("M-5 -9Q-12 -30 6 -52Q4 -36 10 -28L6 -24L7 -9Z", STEEL, 3.5),
        gleam("M-2 -16Q-4 -28 0 -37", STEEL, 2),
        rod("M-8 -9L10 -9", look.metal.base, 3.5, 3),
        ball(0, 11, 3.5, look.metal),
    ]


BOW_TIP = (-16, 46)


def bow(look):
    """It faces right. Its string is drawn apart, between the points that BOW_TIP mirrors."""
    x, y = BOW_TIP
    limbs = f"M{x} {-y}Q-12 -37 -4 -30Q8 -16 0 0Q8 16 -4 30Q-12 37 {x} {y}"
    return [
        rod(limbs, look.by_tier(TIMBER, STEEL, GOLD).base, look.by_tier(5, 5.5, 6), 3.5),
        look.grand and [path(f"M2 {20 * s}L15 {33 * s}L-3 {32 * s}Z", GOLD.light, DETAIL) for s in (-1, 1)],
        [ball(x, y * side, 4, look.metal) for side in (-1, 1)],
    ]


def bowstring(pull=0):
    x, y = BOW_TIP
    return rod(f"M{x} {-y}L{x - pull} 0L{x} {y}", LINEN.base, 1.4, 1.1)


def arrow(look):
    """It points right from its nock."""
    return [
        rod("M0 0L52 0", TIMBER.light, 2.5, 2),
        path("M49 -6L63 0L49 6Z", STEEL.base, 2.5),
        path("M-2 -6L9 -6L15 0L9 6L-2 6L3 0Z", look.by_side(LINEN, EMBER).base, 2.5),
    ]


def orb_staff(look):
    light = look.by_side(GEM, EMBER)
    crown = [
        glow(0, 0, 24, light.base),
        solid(spiky(0, -3, 12, 19, 2, 1), light, 3.5) if look.grand else ball(0, 0, 12.5, light, 3.5),
        rod("M-15 0Q-13 16 0 17Q13 16 15 0", look.metal.base, 4, 3),
        sparkle(-4, -5, 6),
        look.plumed and [sparkle(16, -18, 6), sparkle(-18, -14, 4)],
    ]
    return [rod("M0 42L0 -56", TIMBER.shade, 5), group(crown, at=(0, -74), scale=look.weapon_size)]


def sun_staff(look):
    sun = [
        look.grand and glow(0, 0, 27, GOLD.light),
        solid(spiky(0, 0, 22, 22, 8, 0.62), look.by_tier(TIMBER, GOLD, GOLD), 3.5),
        ball(0, 0, 9, look.by_side(look.accent, EMBER)),
    ]
    shaft = rod("M0 42L0 -56", look.by_tier(TIMBER, STEEL, GOLD).base, 4.5)
    return [shaft, group(held(sun, look, 0), at=(0, -72))]


def book(look):
    return [
        path("M-13 -16L15 -16L15 19L-13 19Z", LINEN.shade, 3.5),
        solid("M-15 -18L12 -18L12 14L-15 14Z", look.accent, 3.5),
        sparkle(-1, -3, 9, GOLD.base),
    ]


def spirit_flame(tone):
    return [
        solid("M0 12C-20 10 -17 -10 -9 -17Q-7 -10 -4 -10Q-7 -24 5 -32Q4 -20 12 -12C20 -2 16 11 0 12Z", tone, 3.2),
        [circle(x, 0, 2.6, INK, 0) for x in (-4, 6)],
        gleam("M-10 -2L-9 -6", tone, 2.5),
    ]


def spirit_staff(look, flame):
    crown = [
        glow(0, -12, 23, flame.base),
        group(spirit_flame(flame), at=(0, -7)),
        rod("M-15 0Q-12 13 0 15Q12 13 16 2", BONE.base, 4, 3),
        feather((6, 19), 150, 24, look.by_side(EMBER, LINEN)),
        rod("M-4 19L4 19", look.metal.base, 5, 2.5),
    ]
    return [rod("M0 42Q-5 20 0 0Q6 -22 -2 -34L0 -50", WOOD.light, 5), group(held(crown, look, 0), at=(0, -64))]


def lute(look):
    """Drawn around its sound hole, with the neck up."""
    return [
        solid("M-5 -56L5 -56L5 -18L-5 -18Z", WOOD, 3.5),
        [ball(x, y, 3, LINEN, 2.2) for x in (-10, 10) for y in (-66, -58)],
        solid("M-7 -71L7 -71L6 -53L-6 -53Z", look.metal, 3.5),
        solid("M0 -28C12 -26 22 -4 22 8C22 32 -22 32 -22 8C-22 -4 -12 -26 0 -28Z", GOLD if look.grand else TIMBER, 4),
        circle(0, -3, 7, INK, 3, stroke=look.by_tier(TIMBER.light, STEEL.base, look.cloth.base)),
        stroke("M-2 15L-2 -52M2 15L2 -52", LINEN.base, 1.1),
        stroke("M-8 16L8 16", INK, 4),
    ]


def cannon_barrel(look):
    """It points right from its trunnion."""
    tone = look.by_tier(IRON, STEEL, GOLD)
    band = look.by_tier(TIMBER, IRON, look.accent)
    return [
        stroke("M-18 -16Q-18 -25 -25 -26", INK, 3),
        sparkle(-27, -27, 7, EMBER.base),
        ball(-32, 0, 5, tone),
        solid("M-12 -18L40 -13L40 13L-12 18C-36 18 -36 -18 -12 -18Z", tone, 4),
        gleam("M-18 -9Q-14 -11 -10 -11L30 -8", tone, 3.5),
        path("M4 -18Q9 0 4 18L11 17Q16 0 11 -17Z", band.base, DETAIL),
        solid("M42 -18L36 -18Q28 0 36 18L42 18Z", tone, 3.5),
        path(oval(43, 0, 7, 18), tone.base, 3.5),
        path(oval(44, 0, 3.6, 11.5), INK, 0),
    ]


def wheel(look):
    return [
        circle(0, 0, 19, look.metal.shade, 4),
        circle(0, 0, 13, WOOD.shade, 2),
        stroke("M-12 0L12 0M-6 -10L6 10M6 -10L-6 10", TIMBER.light, 3.5),
        ball(0, 0, 5, look.metal, 2.5),
    ]
