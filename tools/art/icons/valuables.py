"""Coins, gems, food and what they are kept in."""

from palette import GEM, GOLD, INK, IRON, LEATHER, PARCHMENT, SAND, STEEL, TIMBER, WHITE, WOOD, Tone
from svg import circle, ellipse, path, rect, stroke
from widgets.paint import CHERRY, SKY

from .drawing import ball, flat, glint, mirrored, put, shine, solid, tube

ROAST = Tone("#DE7536", "#A94A2A", "#F9B273")


def coin():
    return [
        circle(0, 0, 53, GOLD.shade),
        ellipse(-1, -3, 48, 47, GOLD.base, 0),
        circle(0, -1, 37, "#C97C12", 0),
        circle(0, 1.5, 35, "#F2A71F", 0),
        flat("M-21 21L-25-9L-11 2L0-17L11 2L25-9L21 21Z", "#C97C12"),
        flat("M-21 16L-25-14L-11-3L0-22L11-3L25-14L21 16Z", GOLD.light),
        shine("M-41-16Q-35-35-16-42"),
    ]


def lying_coin():
    return [
        path("M-50-6V10A50 24 0 0 0 50 10V-6Z", GOLD.shade),
        ellipse(0, -6, 50, 24, GOLD.base),
        ellipse(0, -6, 31, 13, "#F2A71F", 0),
        shine("M-39-9Q-33-20-14-22"),
    ]


def gem(tone=GEM):
    facets = [
        flat("M-30-42L-20-12H-56Z M0-42L20-12H-20Z", tone.light),
        flat("M30-42L56-12H20Z", tone.shade, opacity=0.5),
        flat("M-20-12H20L0 52Z", tone.light, opacity=0.45),
        glint(-22, -22, 15),
    ]
    return solid("M-30-42H30L56-12L0 52L-56-12Z", tone, "M20-12H56L0 52Z", facets)


def crystal():
    """Stands on (0, 0)."""
    facet = flat("M0-92L-20-66L-13 0H-5L-7-62Z", GEM.light)
    return solid("M0-92L20-66L13 0H-13L-20-66Z", GEM, "M0-92L20-66L13 0H5L7-62Z", facet)


def drumstick():
    bone = [tube("M0 10V46M-8 52L0 46L8 52", PARCHMENT.base, 15), stroke("M4 24V42L10 52", PARCHMENT.shade, 5)]
    meat = solid(
        "M0-60C48-60 42-2 15 18L8 14L0 22L-8 14L-15 18C-42-2-48-60 0-60Z",
        ROAST,
        "M18-57C48-44 38 0 15 18L8 14L0 22L-8 14Q34-8 18-57Z",
        stroke("M-22-24Q-24-44-6-48", ROAST.light, 7),
        stroke("M2-24L10-20M-6-10L2-6", ROAST.shade, 4),
    )
    return put([bone, meat], 0, 0, 1, 42)


def chest_box(wood, metal):
    return [
        solid("M-52 0H52L48 48H-48Z", wood, "M-49 34H49L48 48H-48Z", stroke("M-50 20H50", wood.shade, 3)),
        mirrored(path("M31 0H45L43 48H30Z", metal.base, 4), circle(37, 37, 2.5, INK, 0)),
        rect(-55, -4, 110, 12, metal.base, 4, 4.5),
        path("M-13-10H13V14L0 24L-13 14Z", metal.light, 4.5),
        flat("M0-3A4.5 4.5 0 0 1 3 5L4 13H-4L-3 5A4.5 4.5 0 0 1 0-3Z", INK),
    ]


def chest(wood=TIMBER, metal=GOLD):
    lid = solid("M-52 0Q-56-46-28-46H28Q56-46 52 0Z", wood, "M-52-14H52V0H-52Z", stroke("M-18-35H18", wood.light, 6))
    return [lid, mirrored(path("M31 0Q33-36 22-46H32Q48-40 45 0Z", metal.base, 4)), chest_box(wood, metal)]


def open_chest(contents, wood=TIMBER, metal=GOLD):
    lid = [
        path("M-50 0L-56-42Q-54-58-34-58H34Q54-58 56-42L50 0Z", metal.base),
        path("M-42 0L-46-40Q-45-49-32-49H32Q45-49 46-40L42 0Z", wood.shade, 3),
    ]
    return [lid, contents, chest_box(wood, metal)]


def sack_body(tone):
    return solid(
        "M-22-20C-62 8-62 54-22 54H22C62 54 62 8 22-20Z",
        tone,
        "M14-20H22C62 8 62 54 22 54H-22Q-42 54-48 40C30 58 50 20 14-20Z",
        stroke("M-28 0Q-40 12-40 26", tone.light, 5),
    )


def pouch(emblem, tone=LEATHER):
    return [
        solid("M-16-22L-30-48Q-18-56-10-48Q0-58 10-48Q18-56 30-48L16-22Z", tone, "M6-22L10-48Q18-56 30-48L16-22Z"),
        sack_body(tone),
        tube("M-21-22Q0-16 21-22L36-14", GOLD.base, 5),
        put(emblem, 0, 20, 0.42),
    ]


def open_sack(contents, emblem, tone=SAND):
    return [
        sack_body(tone),
        ellipse(0, -22, 38, 11, tone.shade),
        contents,
        path("M-40-24Q0-8 40-24Q46-14 37-8Q0 6-37-8Q-46-14-40-24Z", tone.light),
        put(emblem, 0, 26, 0.34),
    ]


def barrel(contents):
    staves = stroke("M-20-26Q-27 14-20 52M0-24V54M20-26Q27 14 20 52", WOOD.base, 2)
    return [
        ellipse(0, -30, 39, 10, WOOD.shade),
        contents,
        solid(
            "M-39-30Q0-16 39-30Q53 10 38 48Q0 62-38 48Q-53 10-39-30Z",
            TIMBER,
            "M22-25L39-30Q53 10 38 48L20 53Q30 12 22-25Z",
            staves,
        ),
        [path(f"M-44 {y}Q0 {y + 14} 44 {y}v10Q0 {y + 24}-44 {y + 10}Z", IRON.light, 4) for y in (-17, 25)],
    ]


def crate(tone=TIMBER, metal=STEEL):
    return [
        rect(-50, -18, 100, 70, tone.base, 4),
        rect(-38, -6, 76, 46, tone.shade, 0, 3),
        path("M-38 40V29L24-6H38V5L-24 40Z", tone.light, 3),
        [
            path(f"M{x * 50} {y}h{-x * 22}l{x * 22} {down * 22}Z", metal.base, 4)
            for x in (-1, 1)
            for y, down in ((-18, 1), (52, -1))
        ],
    ]


def gift():
    loop = path("M0-26C10-64 52-58 36-32Q26-22 0-26Z", GOLD.base), flat("M12-31Q24-50 30-39Q28-31 12-31Z", GOLD.shade)
    return [
        solid("M-43-4H43V53H-43Z", CHERRY, "M-43-4H43V53H30V8H-43Z"),
        mirrored(loop),
        solid("M-51-26H51V-2H-51Z", CHERRY, None, stroke("M-42-17H-22", CHERRY.light, 5)),
        rect(-11, -26, 22, 79, GOLD.base, 0, 4),
        ball(0, -29, 10, GOLD),
    ]


def crown():
    return [
        solid("M-42 34L-50-22L-22 2L0-36L22 2L50-22L42 34Z", GOLD, "M24 2L50-22L42 34H20Z", shine("M-39 0L-36 18")),
        rect(-46, 28, 92, 18, GOLD.light, 7),
        [ball(x, y, 8, GOLD) for x, y in ((-49, -26), (0, -41), (49, -26))],
        path("M0-6L11 9L0 23L-11 9Z", CHERRY.base, 3.5),
        [circle(x, 37, 4, SKY.base, 0) for x in (-28, 0, 28)],
    ]


def price_tag(tone):
    return [
        solid("M0-58L32-30V52H-32V-30Z", tone, "M20-40L32-30V52H20Z"),
        circle(0, -34, 6, WHITE, 3.5),
        stroke("M15-10L-15 36", WHITE, 6),
        [circle(x, y, 7, "none", 5, stroke=WHITE) for x, y in ((-13, -3), (13, 29))],
    ]
