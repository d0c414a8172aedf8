"""Class medals, and the framed tiles of attacks and skills."""

from palette import BLUE, GEM, GOLD, INK, STEEL, TIMBER, WHITE, Tone
from svg import circle, ellipse, gradient, path, rect, stroke
from widgets.paint import CHERRY, LIME, SKY, SLATE, VIOLET, YELLOW, mix, sunburst

from . import arms, faces, symbols, things, valuables
from .drawing import ball, glint, mirrored, put, save_centred, solid, tube

EMBER = Tone("#F58A34", "#B8452A", "#FFD27A")
TEAL = Tone("#2FB9B0", "#1B6F82", "#9CF2DE")
ROSE = Tone("#E667B0", "#98347F", "#FFB8E0")
VENOM = Tone("#69478F", "#30214F", "#A9DE6A")


def tile(tone, motif, frame):
    """The frame lies over the motif and hides whatever reaches past the field."""
    return [
        gradient("field", [(0, tone.light), (0.55, tone.base), (1, tone.shade)], disc=(0, -4, 76)),
        rect(-57, -57, 114, 114, "url(#field)", 16, 0),
        sunburst(0, 0, 56, 10, WHITE, opacity=0.13),
        put(motif, scale=0.8),
        rect(-56.5, -56.5, 113, 113, "none", 18, 14),
        rect(-56.5, -56.5, 113, 113, "none", 18, 7, stroke=frame.shade),
        stroke("M-51 51Q-56.5 46-56.5 38V-38Q-56.5-56.5-38-56.5H38Q46-56.5 51-51", frame.base, 7),
        stroke("M-56.5-28V-38Q-56.5-56.5-38-56.5H-22", frame.light, 3.5),
    ]


def medal(tone, motif):
    return [
        ball(0, 0, 59, GOLD._replace(light=GOLD.base)),
        circle(0, 0, 49, tone.shade, 4),
        circle(0, 2.5, 44, tone.base, 0),
        circle(0, 2, 32, mix(tone.base, tone.light, 0.6), 0),
        put(motif, scale=0.72),
    ]


def streaks(d):
    return stroke(d, WHITE, 5, opacity=0.75)


def rising(x, y):
    return put(symbols.up_arrow(), x, y, 0.42)


def sinking(x, y):
    return put(symbols.up_arrow(VIOLET._replace(base=VIOLET.light, shade=VIOLET.base)), x, y, 0.42, 180)


def winged(motif):
    return [mirrored(put(symbols.wing(), 18, -4, 0.76)), motif]


def classes():
    return {
        "mighty": (CHERRY, put(arms.axe(), 0, 2, 0.95)),
        "celerity": (LIME, put(arms.bow(), 0, 0, 0.95, 45)),
        "sorcery": (
            VIOLET._replace(base=VIOLET.light, shade=VIOLET.base, light=WHITE),
            put(arms.wizard_hat(), 0, -4, 0.95),
        ),
        "support": (SKY, winged(put(symbols.cross(LIME), 0, 4, 0.72))),
    }


def attacks():
    totem = [
        tube("M0 0V58", TIMBER.base, 9),
        put(symbols.flame(LIME.base, LIME.light), 0, -16, 0.8),
        put(symbols.skull(), 0, -4, 0.5),
    ]
    return {
        "fighter": (SKY, [symbols.slash(), put(arms.sword(), -2, 2, 1, 42)]),
        "archer": (LIME, put(arms.bow(), 0, 0, 1.02, 45)),
        "wizard": (VIOLET, [put(arms.staff(), -2, 2, 1.05, 35), glint(-26, -32, 16), glint(36, 24, 13)]),
        "priest": (YELLOW, [put(symbols.cross(LIME), 0, 0, 0.9), glint(38, -38, 15), glint(-38, 38, 12)]),
        "rearguard": (BLUE, [put(arms.spear(), 26, 4, 0.9, 12), put(arms.tower_shield(), -16, 4, 0.88)]),
        "shaman": (VENOM, totem),
        "assassin": (TEAL._replace(base=TEAL.shade, shade=INK), arms.crossed(arms.dagger(), 1.05)),
        "musician": (ROSE, [put(arms.lute(), 4, 2, 1, 40), put(symbols.note(WHITE), -32, -32, 0.36)]),
        "mercenary": (CHERRY, put(arms.axe(), -4, 6, 0.92, 30)),
        "artillerist": (EMBER, [put(symbols.burst(), 34, -30, 0.45), put(arms.cannon(), -6, 8, 0.9)]),
        "leroy": (VIOLET, [put(arms.sword(), 0, 2, 0.88, 180), put(valuables.crown(), 0, 10, 0.72)]),
    }


def offensive_skills():
    sword, arrow, burst = arms.sword(), arms.arrow(), symbols.burst()
    half = solid("M0-56Q22-43 47-43Q53 30 0 57L8 26L-4 6L8-18Z", BLUE, "M34-44L47-43Q53 30 0 57Q40 22 34-44Z")
    fan = [put(put(arrow, 0, -44, 0.78), 0, 48, 1, turn) for turn in (-27, 27, 0)]
    return {
        "decimated": (CHERRY, [put(burst, 0, 24, 0.8), put(sword, 0, -2, 0.88, 180)]),
        "quick-reload": (LIME, fan),
        "high-tower": (SKY, [put(things.tower(), -12, 4, 0.96), put(arrow, 38, -6, 0.64, 14)]),
        "fata-shot": (EMBER, [put(symbols.skull(), -6, 8, 0.78), put(arrow, 26, -28, 0.64, 225)]),
        "wide-range": (
            VIOLET,
            [put(symbols.ripples(WHITE), 0, 28, 1.15), put(symbols.flame(GEM.base, WHITE), 0, -10, 0.76)],
        ),
        "show-time": (
            ROSE,
            [
                put(arms.spear(), 0, 2, 1, 42),
                [put(symbols.star(), x, y, s) for x, y, s in ((-28, -26, 0.46), (30, 28, 0.42))],
            ],
        ),
        "critical-hit": (CHERRY, [symbols.sights(YELLOW.light), put(arms.dagger(), 0, 0, 0.9, 225)]),
        "lifesteal": (VENOM._replace(light=CHERRY.light), fanged_heart()),
        "break-though": (EMBER, [mirrored(put(half, 18, 14, 0.72, 16)), put(sword, 0, -2, 0.86, 180)]),
        "fanta-attack": (CHERRY, [symbols.flame(YELLOW.base), put(arms.axe(), 0, 8, 0.78, -28)]),
        "worth-paying": (TEAL, [put(valuables.pouch(valuables.coin()), -10, 2, 0.9), rising(36, -28)]),
        "empowering": (EMBER, [put(symbols.flame(CHERRY.base), -6, 2, 0.95), put(sword, -6, 0, 0.8), rising(36, 30)]),
        "strong-harmony": (BLUE, linked_orbs()),
    }


def defensive_skills():
    bounced = [put(arms.arrow(), 32, y, 0.48, turn) for y, turn in ((-32, 235), (26, 290))]
    dome = [circle(0, 0, 54, GEM.light, 4, fill_opacity=0.45, stroke=WHITE), streaks("M-42-14Q-36-34-18-41")]
    return {
        "righteous-general": (
            SKY,
            [put(arms.shield(CHERRY, None, GOLD), 0, 14, 0.8), put(valuables.crown(), 0, -30, 0.6)],
        ),
        "stand-firm": (TEAL, [dome, put(faces.company(), 0, 2, 0.74)]),
        "anti-ranged": (LIME, [put(arms.shield(), -18, 2, 0.8, -8), bounced]),
        "hold-firm": (BLUE, [dome, put(arms.tower_shield(), scale=0.84)]),
        "iron-constiution": (SLATE, put(arms.breastplate(), scale=0.96)),
        "lightning-speed": (
            BLUE,
            [streaks("M-52-26H-30M-54 24H-26M-46 42H-34M32 22H52"), put(symbols.bolt(), 4, 0, 0.96, 8)],
        ),
    }


def curses():
    snapped = [
        put(path("M-13 0L-4-8L3 2L13-6V-36L0-54L-13-36Z", STEEL.shade), 2, -8, 1, 58),
        put(
            [
                path("M-13-30L-4-38L3-28L13-36V4H-13Z", STEEL.base),
                rect(-6, 8, 12, 24, TIMBER.shade, 4),
                rect(-26, 0, 52, 12, GOLD.base, 6),
            ],
            -26,
            22,
            1,
            28,
        ),
    ]
    return {
        "polymorph": (VIOLET, [faces.sheep(), glint(44, -44, 14, GOLD.light), glint(-44, 44, 11, GOLD.light)]),
        "weakening-curse1": (VENOM, [snapped, sinking(32, 28)]),
        "weakening-curse2": (
            VENOM,
            [
                put(symbols.skull(LIME._replace(base=LIME.light, shade=LIME.base), ROSE.base), 0, -10, 0.84),
                mirrored(sinking(36, 34)),
            ],
        ),
        "dazzling": (ROSE, symbols.eye()),
    }


def supporting_skills():
    food = valuables.drumstick()
    steps = path("M-54 52V28H-20V6H14V-16H52V52Z", GOLD.base)
    leap = [tube("M-42 6Q-38-34 0-36", LIME.base, 10), path("M-4-56L26-38L-2-16Z", LIME.base)]
    return {
        "duty-call": (BLUE, put(arms.horn(), 0, 0, 0.94, -18)),
        "food-managerment": (LIME, [put(food, -12, -8, 0.82), put(valuables.price_tag(CHERRY), 28, 18, 0.62, 20)]),
        "cheer-up": (EMBER, put(arms.drum(), 0, 0, 0.98)),
        "cut-corners": (VIOLET, [steps, put(symbols.star(SKY), 30, 20, 0.34), leap]),
        "chorus-of-life": (TEAL, [put(symbols.heart(), 0, 4, 0.98), put(symbols.note(WHITE), 0, 2, 0.52)]),
        "material-supply": (
            SKY,
            [put(valuables.crate(), -6, 12, 0.84), put(food, 6, -16, 0.8, 20), put(symbols.cross(LIME), 38, 34, 0.34)],
        ),
    }


def fanged_heart():
    fang = path("M8-12H28Q26 8 17 20Q10 6 8-12Z", WHITE, 4)
    return [
        put(symbols.heart(), -2, -4, 0.94),
        mirrored(fang),
        stroke("M-34-15Q0-6 34-15", INK, 5),
        put(symbols.drop(), 38, 38, 0.3),
    ]


def linked_orbs():
    orbs = [ball(x, y, 21, tone) for x, y, tone in ((0, -32, ROSE), (-33, 26, GEM), (33, 26, YELLOW))]
    return [ellipse(0, 6, 38, 38, "none", 14), ellipse(0, 6, 38, 38, "none", 7, stroke=WHITE), orbs, glint(0, 7, 15)]


def make():
    for name, (tone, motif) in classes().items():
        save_centred(f"classes/{name}", medal(tone, motif))
    for name, (tone, motif) in attacks().items():
        save_centred(f"attacks/{name}", tile(tone, motif, STEEL))
    for name, (tone, motif) in (offensive_skills() | defensive_skills() | curses() | supporting_skills()).items():
        save_centred(f"skills/{name}", tile(tone, motif, GOLD))
