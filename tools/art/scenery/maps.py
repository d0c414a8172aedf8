"""The campaign's six maps, each a diorama on a floating island."""

from palette import GEM, GOLD, INK, MAGIC, RED, TIMBER, WHITE, WOOD, Tone
from scenery import buildings as built
from scenery import nature
from scenery.nature import AUTUMN, GRANITE, LIME, OAK, REDROCK, SANDSTONE, WATER
from scenery.shapes import blob, cord, glow, mirrored, put, solid, sparkle, stand, star
from svg import circle, ellipse, group, path, save, shadow, stroke

BOX = (-380, -350, 760, 620)
EARTH = Tone("#9A6A44", "#714A36", "#BC8A58")
DUNE = Tone("#F6D88E", "#E0B166", "#FFEDBB")
THORN = Tone("#7A4A9E", "#553275", "#AE7AD1")
GLASS = Tone("#C9F4FB", "#7FCDE8", WHITE)

FRONT = "Q-330 58 -250 78Q-200 112 -110 112Q-30 132 60 116Q160 118 226 86Q328 66 336 0"
TOP = f"M-336 0{FRONT}Q330 -62 240 -86Q150 -122 20 -118Q-120 -124 -220 -90Q-328 -66 -336 0Z"
CRAG = "M-334 10L-312 96L-268 128L-246 178L-196 166L-150 224L-96 208L-20 260L44 220L104 236L166 180L222 186" \
       "L262 124L310 98L334 10Z"


def island(land, cliff):
    """The bare island; its top reaches 336 to each side of (0, 0) and about 120 up and down."""
    lit = "M-300 60L-246 178L-226 90ZM-170 110L-150 224L-104 120ZM-50 130L-20 260L10 130ZM84 120L104 236L128 120Z"
    dark = "M-226 90L-246 178L-196 166L-180 100ZM-104 120L-150 224L-96 208L-70 120ZM10 130L-20 260L44 220L62 120Z" \
           "M128 120L104 236L166 180L222 186L262 124L310 98L334 10Z"
    lip = "M-336 0Q-342 52 -310 70Q-292 100 -256 100Q-226 132 -184 124Q-150 150 -106 136Q-60 160 -16 144" \
          "Q30 160 70 140Q122 152 160 126Q208 132 236 106Q284 108 306 72Q342 52 336 0Z"
    pebble = path("M-20 -10L4 -17L22 -6L4 24Z", cliff.base, 4)
    return [
        solid(CRAG, cliff.base, path(lit, cliff.light, 0), path(dark, cliff.shade, 0),
              stroke("M-204 146l34 8M-76 176l30 5M26 180l44 -4M170 152l36 -10", INK, 4, opacity=0.3), line=6),
        put(pebble, -306, 176), put(pebble, 282, 196, 0.8), put(pebble, 196, 232, 0.55),
        path(lip, land.shade, 6), path(TOP, land.base, 0),
        stroke("M336 0Q330 -62 240 -86Q150 -122 20 -118Q-120 -124 -220 -90Q-328 -66 -336 0", INK, 6),
        [path(blob(x, y, r, r / 3.4, x), land.light, 0)
         for x, y, r in ((-170, 30, 110), (150, 40, 120), (0, -50, 130))],
        [put(nature.tuft(land.shade), x, y, 0.8) for x, y in ((-250, 52), (-120, 96), (130, 96), (250, 50), (-60, 20))],
    ]


def waterfall(tone=WATER):
    """Pours over the island's rim at (0, 0)."""
    return [path("M-34 0Q-40 10 -38 112H38Q40 10 34 0", tone.base, 4),
            stroke("M-20 14v46M2 34v56M22 12v34M-24 6H24", tone.light, 5), put(nature.cloud(), 2, 132, 0.62)]


def trail(d, colour):
    return stroke(d, colour, 26)


def greenwood_vale():
    river = "M60 -116Q10 -70 70 -34Q110 0 40 40Q-4 70 6 120H74Q66 84 118 48Q178 0 112 -46Q66 -76 98 -112"
    bridge = [path("M-62 8Q0 -34 62 8V-22Q0 -64 -62 -22Z", TIMBER.light, 4),
              stroke("M-38 -35v28M-13 -42v28M13 -42v28M38 -35v28", TIMBER.shade, 3),
              cord("M-62 8V-12Q0 -50 62 -12V8", TIMBER.shade, 4, 3)]
    field = [path("M-272 22L-176 6L-122 58L-214 74Z", GOLD.base, 4),
             stroke("M-246 26l44 38M-222 22l44 38M-198 18l44 38", GOLD.shade, 5)]
    return [
        put(nature.cloud(), 220, -240, 0.9), put(nature.bird(), 60, -270), put(nature.bird(), 104, -244, 0.7),
        island(Tone("#86CB5C", "#55A64E", "#9FDB6B"), EARTH), trail("M-120 -30Q-80 50 30 40T230 20", DUNE.base),
        path(river, WATER.base, 4), put(waterfall(), 40, 118), field, put(bridge, 92, 46),
        stand((built.windmill(), -130, -44, 1.25), (built.cottage(), 214, 10, 1), (nature.oak(), -262, -24, 0.8),
              (built.cottage(AUTUMN), -12, -16, 0.8), (nature.oak(LIME, 2), 150, -72, 0.85),
              (nature.oak(OAK, 4), 0, -92, 0.7), (nature.oak(AUTUMN, 5), 254, -50, 0.75),
              (nature.bush(OAK, RED.light), 190, 82, 0.7), (built.fence(), -86, 96, 0.7),
              (nature.bush(), 296, 30, 0.6)),
        [put(nature.flower(), x, y) for x, y in ((-296, 14), (-30, 78), (134, 88), (250, 54))],
    ]


def sunscar_dunes():
    sun = [glow(0, 0, 105, GOLD.base), star(12, 78, 56, "#FF9F3B", 4), circle(0, 0, 47, GOLD.light, 4)]
    ridges = stroke("M-290 10q50 -30 110 -4M110 84q50 -26 110 -14M-10 40q40 -20 90 -6", DUNE.shade, 5)
    return [
        put(sun, -190, -230), island(DUNE, SANDSTONE), ridges, put(nature.pond(92, 36, LIME.base), -130, 50),
        stand((built.pyramid(), 70, -24, 1.2), (built.pyramid(), -130, -66, 0.55), (nature.palm(), -252, 34, 0.9),
              (nature.palm(), -28, 78, 0.72, True), (built.tent(), 232, 50, 0.85), (nature.ribcage(), 90, 88, 0.7),
              (nature.agave(), -206, 80, 0.6), (built.pillar(90), 290, -10, 0.8)),
    ]


def mistpine_hollow():
    slate = Tone("#8493B8", "#62709A", "#B1BEDB")
    mist = stroke("M-80 0H60M-30 18H110", "#EDF8FF", 22, opacity=0.7)
    menhir = [shadow(2, 1, 26, 7), path("M-19 0L-16 -58L6 -70L19 -52V0Z", GRANITE.base),
              stroke("M0 -50V-16M0 -44l9 8l-9 8", GEM.light, 4)]
    pines = ((-270, -10, 0.95), (-200, -44, 0.8), (270, -6, 1), (204, -40, 0.8), (-222, 62, 0.7), (60, -58, 0.55))
    return [
        island(Tone("#5FB58A", "#3B8A72", "#7FCB9E"), slate),
        put(nature.mountain(120, 180, slate), -140, -72), put(nature.mountain(116, 196, slate), 140, -72),
        put(nature.mountain(160, 270, slate), 0, -60), put(mist, -150, -130), put(mist, 170, -170, 0.8),
        put(nature.pond(104, 42, "#9BD8B4"), 10, 54),
        stand(*((nature.pine(), *place) for place in pines), (built.cottage(slate, TIMBER), -96, -4, 0.95),
              (menhir, 140, 30, 0.9), (menhir, 218, 64, 0.85), (menhir, 160, 92, 0.7),
              (nature.mushroom(GEM), -136, 92, 0.8), (nature.rock(), 80, -8, 0.55)),
        put(mist, -270, 112), put(mist, 226, 136),
    ]


def redrock_canyon():
    planks = "".join(f"M{x} {-(x * x) // 420 - 7}v16" for x in range(-84, 85, 21))
    bridge = [cord(planks, TIMBER.light, 13, 3), cord("M-98 -14V-52Q0 0 98 -52V-14", TIMBER.base, 4, 3)]
    mine = [built.arch(0, 0, 24, 56, INK), cord("M-28 0V-52M28 0V-52M-36 -52H36", TIMBER.base, 8, 3.5)]
    gorge = "M-20 -116L-44 -50L-14 -6L-54 56L-34 122H34L22 62L52 0L16 -54L24 -116"
    return [
        put(nature.cloud("#FFEBD2", "#F8CDA6"), 20, -262, 0.8), put(nature.bird(), 230, -290),
        island(Tone("#EFB070", "#CF8148", "#F8CB90"), REDROCK), path(gorge, REDROCK.shade, 4),
        stroke("M2 -110L-12 -52L20 -2L-14 58L0 116", WATER.base, 22), put(waterfall(), 0, 120, 0.9),
        put(nature.mesa(50, 120, REDROCK), -266, -26), put(nature.mesa(46, 210, REDROCK), 250, -44),
        put(nature.mesa(100, 200, REDROCK), -160, -14), put(nature.mesa(96, 196, REDROCK), 160, -16),
        put(bridge, 0, -192), put(mine, 146, -6), put(built.tent(), -164, -212, 0.7),
        stand((nature.cactus(), -216, 72, 0.8), (nature.cactus(), 272, 44, 0.65), (nature.rock(REDROCK), 104, 88, 0.7),
              (nature.agave(), -110, 90, 0.7), (nature.ribcage(), 196, 72, 0.55)),
    ]


def bramble():
    thorns = "M-42 -22l-20 -8l20 -10ZM-26 -66l-8 -22l22 12ZM10 -80l14 -18l4 24ZM34 -54l22 0l-18 16Z"
    return [path(thorns, "#F6D9E6", 3.5),
            cord("M-30 0C-56 -60 0 -92 26 -64C42 -40 12 -24 2 -42", "#4C7A4A", 11, 4)]


def thornheart_wilds():
    bark = solid("M-120 6Q-52 -14 -54 -90Q-56 -130 -120 -176L-84 -196L-20 -160L0 -210L30 -160L90 -200L122 -172"
                 "Q54 -130 56 -86Q56 -12 124 8L56 10L40 28L0 12L-48 28L-60 8Z", WOOD.base,
                 stroke("M-38 -20q-4 10 -20 18M36 -24q4 14 22 22M-44 -128l-22 -24", WOOD.shade, 6))
    heart = [glow(0, 0, 88, "#FF6FA5"), path("M0 32C-58 -6 -26 -48 0 -18C26 -48 58 -6 0 32Z", "#FF4F86"),
             stroke("M-22 -10q2 -9 10 -8", WHITE, 5)]
    crown = [nature.foliage(x, y, rx, ry, THORN, x) for x, y, rx, ry in
             ((-128, -190, 82, 48), (128, -192, 82, 48), (0, -224, 112, 56))]
    murk = Tone("#3D7A5C", "#285648", "#62A56E")
    return [
        island(Tone("#5E9A55", "#3C6E4A", "#79B25E"), Tone("#65507A", "#463659", "#88709E")),
        put(nature.pond(84, 30, murk.base, MAGIC), 70, 72),
        mirrored(cord("M250 92q22 40 -4 62t8 46", "#4C7A4A", 7, 4)),
        stand(([shadow(0, 14, 140, 24), bark, crown, put(heart, 0, -74)], 0, -30, 1),
              (nature.pine(murk), -240, -44, 0.8), (nature.pine(murk), 250, -40, 0.75), (bramble(), -270, 40, 1),
              (bramble(), 270, 44, 1.05, True), (bramble(), -80, 96, 0.75), (nature.mushroom(), -168, 56, 1.7),
              (nature.mushroom(GEM), 172, 14, 1.4), (nature.mushroom(MAGIC), 196, 80, 0.8)),
        [put([glow(0, 0, 18, GOLD.light), circle(0, 0, 4, WHITE, 0)], x, y)
         for x, y in ((-140, -100), (150, -110), (-290, -190), (280, -220), (-20, 50))],
    ]


def glass_citadel():
    crystals = ((-262, 20, 1.25, GEM), (268, 22, 1.15, MAGIC), (-160, 86, 0.7, MAGIC), (150, 92, 0.75, GEM),
                (-214, -56, 0.9, MAGIC), (220, -54, 1, GEM))
    return [
        glow(0, -130, 215, GEM.light), island(DUNE, Tone("#B48AB8", "#855F99", "#D9B3D0")),
        ellipse(0, 14, 216, 58, GLASS.shade), ellipse(0, 4, 216, 54, GLASS.base),
        path("M-30 20H30L56 120Q0 128 -56 120Z", GLASS.base, 4),
        stroke("M-36 60H36M-42 82H42M-48 103H48", GLASS.shade, 4),
        stand((built.castle(GLASS, MAGIC, GOLD), 0, 20, 0.88),
              *((nature.crystal(tone), x, y, size) for x, y, size, tone in crystals)),
        [group(nature.crystal()[-1], at=(x, y), rotate=x / 14, scale=0.7) for x, y in ((-240, -180), (246, -200))],
        [put(sparkle(size), x, y)
         for x, y, size in ((-96, -262, 20), (110, -240, 15), (-292, -110, 14), (190, -130, 16))],
    ]


def make():
    places = (greenwood_vale, sunscar_dunes, mistpine_hollow, redrock_canyon, thornheart_wilds, glass_citadel)
    for index, place in enumerate(places, 1):
        save(f"maps/map-{index}", BOX, place())
