"""The game's name on its crest, and the window's icon."""

from palette import BLUE, GOLD, INK, RED, WHITE
from scenery.buildings import crown, tower
from scenery.heraldry import greatsword, shield
from scenery.shapes import centred, mirrored, put, solid, sparkle
from svg import gradient, group, path, rect, save, stroke

HEIGHT = 120
GAP = 6
# Each letter's width, its outline from the top left corner, and the gleam on it.
LETTERS = {
    "T": (92, "M0 0H92V40L78 30H63V104L72 120H20L29 104V30H14L0 40Z", "M9 9H56"),
    "A": (100, "M28 0H68L92 104L100 120H58L62 106L59 92H39L36 106L40 120H0L8 104L32 14ZM43 68H55L49 38Z", "M41 9H56"),
    "R": (94, "M0 0H50Q88 0 88 38Q88 60 70 69L86 106L94 120H58L44 78H39V106L44 120H0L7 104V16Z"
              "M39 26V54H45Q57 54 57 40Q57 26 45 26Z", "M15 9H50"),
    "N": (98, "M0 0H38L62 56V16L56 0H98L91 16V120H62L36 62V104L42 120H0L7 104V16Z", "M14 9H30"),
    "V": (98, "M0 0H43L39 14L50 72L61 14L57 0H98L90 16L66 120H32L8 16Z", "M14 9H30"),
    "O": (96, "M48 -2Q96 -2 96 60Q96 122 48 122Q0 122 0 60Q0 -2 48 -2Z"
              "M48 28Q33 28 33 60Q33 92 48 92Q63 92 63 60Q63 28 48 28Z", "M14 32Q20 9 44 7"),
    "S": (80, "M76 2V40L62 31Q54 26 44 26Q35 27 35 34Q35 41 52 47Q80 57 80 85Q80 122 40 122Q26 122 16 116L2 120V80"
              "L18 90Q28 95 37 95Q47 94 47 86Q47 79 30 73Q2 63 2 35Q2 -2 42 -2Q54 -2 63 4Z", "M12 29Q15 8 40 7"),
}
KERNING = {"TA": -14, "NV": -2, "VO": -6}
ARCH = 2200


def lettering(word):
    """Gold letters on a shallow arch, with a bronze depth under them and one outline around all."""
    lefts, x = [], 0
    for i, letter in enumerate(word):
        lefts.append(x)
        x += LETTERS[letter][0] + GAP + KERNING.get(word[i:i + 2], 0)

    def layer(draw, drop=0):
        for letter, left in zip(word, lefts):
            width, outline, gleam = LETTERS[letter]
            middle = left + (width - x) / 2
            yield group(put(draw(outline, gleam), -width / 2, -HEIGHT / 2), at=(middle, middle ** 2 / ARCH / 2 + drop),
                        rotate=57.3 * middle / ARCH, scale=(1, 1.16))

    stops = [(0, "#FFF3B8"), (0.48, GOLD.base), (0.52, "#F7B022"), (1, "#FFCF4A")]
    return [
        gradient("gold", stops, (0, 0, 0, HEIGHT)),
        [list(layer(lambda d, _: path(d, INK, 20), drop)) for drop in (0, 8, 15)],
        [list(layer(lambda d, _: path(d, "#B5651A", 0, fill_rule="evenodd"), drop)) for drop in (13, 7)],
        list(layer(lambda d, gleam: [path(d, "url(#gold)", 2, stroke=GOLD.light, fill_rule="evenodd"),
                                     stroke(gleam, WHITE, 5)])),
    ]


def logo():
    band = solid("M-408 -32Q0 -112 408 -32L392 138Q0 70 -392 138Z", BLUE.shade,
                 stroke("M-402 -21Q0 -100 402 -21M-390 125Q0 58 390 125", GOLD.base, 5), line=7)
    tail = path("M380 0L444 16L420 84L436 164L350 150Z", "#22448A", 6)
    return [
        mirrored(group(greatsword(), at=(-122, 130), rotate=46, scale=1.12)),
        put(shield(RED), 0, 28, 1.32), put(crown(), 0, -106, 1.22), mirrored(tail), band,
        put(lettering("TARNVOSS"), 0, 14, 1.04), put(sparkle(24), -372, -22), put(sparkle(17), 274, 96),
    ]


def icon():
    sky = gradient("sky", [(0, "#FFD866"), (1, "#FF8A3C")], (0, -120, 0, 120))
    return [sky, rect(-122, -122, 244, 244, "url(#sky)", 54, 8), put(shield(BLUE), 0, 22, 0.68),
            put(tower(30, 84, roof=RED, flag=None), 0, 72, 0.68), put(crown(), 0, -46, 0.86)]


def make():
    save("title/logo", centred(900, 420), logo())
    save("title/icon", centred(256, 256), icon())
