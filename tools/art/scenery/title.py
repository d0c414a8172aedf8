"""The title screen's key art: the castle's defenders meet the horde. (0, 0) is the screen's centre."""

from random import Random

from palette import BLUE, GOLD, RED, WHITE, WOOD
from scenery import buildings as built
from scenery import nature
from scenery.borrow import figure
from scenery.nature import AUTUMN, LIME, OAK
from scenery.shapes import blob, centred, cord, mirrored, polar, put, sparkle, stand
from svg import circle, gradient, path, polygon, rect, save, stroke

HEROES = (("priest-2", -452, 270, 1.15), ("wizard-3", -280, 270, 1.25), ("mercenary-2", -610, 450, 1.5),
          ("archer-3", -432, 540, 1.6), ("fighter-3", -210, 630, 1.95))
HORDE = (("rearguard-enemy-1", 236, 200, 0.8), ("fighter-enemy-1", 370, 170, 0.72), ("archer-enemy-1", 490, 180, 0.75),
         ("fighter-enemy-1", 620, 230, 1), ("shaman-enemy-2", 450, 350, 1.1), ("archer-enemy-2", 300, 330, 1.05),
         ("assassin-enemy-1", 620, 460, 1.45), ("fighter-enemy-1", 460, 570, 1.5),
         ("mercenary-enemy-2", 236, 630, 1.85))


def sky():
    stops = [(0, "#2F6FD6"), (0.45, "#62B9F2"), (0.8, "#C4ECF8"), (1, "#FFF0C2")]
    beams = [polygon([(0, 0), polar(angle - 4, 1500), polar(angle + 4, 1500)], WHITE, 0, opacity=0.1)
             for angle in range(-60, 61, 20)]
    clouds = [put(nature.cloud(), x, y, size) for x, y, size in
              ((-470, -330, 1.7), (500, -380, 1.4), (-560, -930, 1.5), (420, -1030, 1.8), (660, -700, 1.1))]
    return [gradient("sky", stops, (0, -1200, 0, -60)), rect(-720, -1200, 1440, 1260, "url(#sky)", line=0), beams,
            clouds,
            put(nature.bird(), 290, -360, 1.2), put(nature.bird(), 340, -320, 0.9)]


def distance():
    """Hazy mountains and woods, without outlines so that they stay far away."""
    peaks = [[polygon([(x - w, 60), (x, -h), (x + w, 60)], "#9DB6E3", 0),
              polygon([(x, -h), (x + w, 60), (x + 40, 60)], "#8499D1", 0),
              path(f"M{x} {-h}l{w * 76 // (h + 60)} 76l-36 -12l-22 26l-24 -28L{x - w * 76 // (h + 60)} {76 - h}Z",
                   WHITE, 0)]
             for x, w, h in ((-640, 280, 230), (640, 300, 260), (-380, 300, 290), (390, 280, 250))]
    woods = path("M-720 120V-10" + "a34 40 0 0 1 64 -12a30 34 0 0 1 56 12" * 12 + "V120Z", "#58A88A", 0)
    return [peaks, woods]


def land():
    rng = Random(8)
    road = "M-44 60C-50 160 -150 220 -130 380S-350 560 -320 700S-300 900 -340 1000H340C300 900 350 800 330 680" \
           "S120 500 110 370S50 160 44 60Z"
    small = (nature.tuft("#3F9650"), nature.flower(), nature.tuft("#A6E072"), nature.flower("#FFB3C7"))
    return [
        path("M-730 200V90Q-420 70 -300 30Q0 -50 300 30Q420 70 730 90V200Z", "#96D462"),
        gradient("meadow", [(0, "#86CB5C"), (0.5, "#5FAE54"), (1, "#2B7A45")], (0, 130, 0, 1200)),
        path("M-720 130Q-360 110 0 170Q360 110 720 130V1200H-720Z", "url(#meadow)", 0),
        gradient("road", [(0, "#E6CF96", 1), (1, "#E6CF96", 0)], (0, 560, 0, 940)), path(road, "url(#road)", 0),
        [path(blob(x, y, 34, 11, y), "#CDB074", 0) for x, y in ((0, 180), (-40, 290), (30, 420), (10, 660))],
        [put(small[i % 4], rng.choice((-1, 1)) * rng.randint(330, 700), rng.randint(140, 860), 1.4) for i in range(36)],
    ]


def war_flag(tone):
    return [path("M0 -330Q60 -350 150 -316L116 -284L152 -246Q60 -272 0 -244Z", tone.base, 6),
            stroke("M18 -318Q60 -328 100 -316", tone.light, 6), cord("M0 0V-340", WOOD.light, 8),
            circle(0, -348, 12, GOLD.base)]


def foreground():
    dark = nature.PINE
    return mirrored([nature.foliage(x, y, rx, ry, tone, x) for x, y, rx, ry, tone in
                     ((660, 900, 150, 110, dark), (520, 1060, 170, 110, OAK), (700, 1160, 170, 120, dark),
                      (300, 1200, 180, 90, dark))])


def key_art():
    trees = stand((nature.oak(), -370, 66, 1), (nature.pine(), -480, 90, 1.2), (nature.oak(AUTUMN, 2), -600, 110, 1.1),
                  (nature.pine(), 370, 60, 1), (nature.oak(LIME, 4), 560, 90, 1), (nature.pine(), 680, 110, 1.2))
    return [
        sky(), distance(), land(), trees, put(built.castle(), 0, 76, 1.26),
        put(figure("leroy-3"), 0, 250, 1.25),
        put(war_flag(BLUE), -364, 220, 1, True), put(war_flag(RED), 304, 200, 0.95),
        stand(*((figure(name), *place) for name, *place in HEROES),
              *((figure(name), *place, True) for name, *place in HORDE)),
        put(sparkle(30), -56, 384), foreground(),
    ]


def make():
    save("title/background", centred(1440, 2400), key_art())
