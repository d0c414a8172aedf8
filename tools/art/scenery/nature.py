"""Plants, rocks, water and clouds. Each stands on (0, 0)."""

from palette import GEM, GOLD, INK, LEAF, PARCHMENT, RED, WHITE, WOOD, Tone
from scenery.shapes import blob, cord, pair, polar, put, scallop, solid
from svg import circle, ellipse, group, path, shadow, stroke

OAK = Tone("#4BAE55", "#2F8649", "#86D66C")
LIME = Tone("#7CC84E", "#4F9F45", "#B9E877")
AUTUMN = Tone("#F2A93B", "#D0742E", "#FFD772")
PINE = Tone("#2F8F68", "#1F6A58", "#62BE85")
CACTUS = Tone("#5DB562", "#3A8A52", "#9BDE85")
GRANITE = Tone("#AEB4C9", "#838AA8", "#DADEEB")
SANDSTONE = Tone("#DB9A5B", "#B5703F", "#F5C58A")
REDROCK = Tone("#D2683F", "#A2452F", "#F2A068")
WATER = Tone("#4FC6EC", "#2F9FD6", "#C9F5FF")


def foliage(x, y, rx, ry, tone, seed=0):
    return [
        path(scallop(x, y, rx, ry, 10, seed), tone.shade),
        path(scallop(x - rx * 0.07, y - ry * 0.17, rx * 0.8, ry * 0.7, 9, seed + 1), tone.base, 0),
        path(scallop(x - rx * 0.28, y - ry * 0.46, rx * 0.34, ry * 0.22, 6, seed + 2), tone.light, 0),
        stroke(f"M{pair((x + rx * 0.15, y))}q7 9 15 1q8 6 13 -4", tone.shade, 4),
    ]


def oak(tone=OAK, seed=0):
    trunk = solid("M-22 2Q-10 -12 -12 -60H12Q10 -12 22 2Q0 9 -22 2Z", WOOD.light,
                  path("M-12 -60H12Q10 -12 22 2L7 5Q4 -20 -11 -26Z", WOOD.base, 0))
    return [shadow(4, 2, 60, 17), trunk, foliage(0, -100, 68, 58, tone, seed)]


def bush(tone=OAK, berries=None):
    fruit = berries and [circle(x, y, 5, berries, 2.5) for x, y in ((-20, -20), (6, -36), (22, -16))]
    return [shadow(2, 2, 46, 11), foliage(0, -23, 40, 23, tone, 3), fruit]


def pine(tone=PINE):
    def tier(y, width):
        w, third = width, round(width / 3, 1)
        d = f"M0 {y - 78}Q{third} {y - 34} {w} {y - 6}Q{w - 8} {y + 6} {third} {y}Q0 {y + 14} {-third} {y}" \
            f"Q{8 - w} {y + 6} {-w} {y - 6}Q{-third} {y - 34} 0 {y - 78}Z"
        shade = f"M0 {y - 78}Q{third} {y - 34} {w} {y - 6}Q{w - 8} {y + 6} {third} {y}Q8 {y - 30} 0 {y - 78}Z"
        return solid(d, tone.base, path(shade, tone.shade, 0), stroke(f"M{20 - w} {y - 11}l11 -12", tone.light, 5))

    trunk = path("M-11 2V-34H11V2Q0 7 -11 2Z", WOOD.base)
    return [shadow(3, 2, 50, 14), trunk, tier(-28, 62), tier(-68, 50), tier(-106, 36)]


def palm():
    frond = [path("M0 0Q34 -42 84 6L66 0L62 10L48 -2L40 8L28 -2Z", LEAF.base, 4.5),
             stroke("M14 -8Q38 -24 62 -9", LEAF.light, 3.5)]
    crown = [group(frond, rotate=turn * side, scale=(side * size, size))
             for turn, size in ((-52, 0.75), (34, 0.8), (-10, 0.95)) for side in (1, -1)]
    return [
        shadow(8, 2, 42, 11),
        solid("M-15 2Q-12 -70 12 -130L26 -126Q8 -66 15 2Q0 8 -15 2Z", "#BC8850",
              stroke("M-12 -20q12 7 24 2M-9 -46q11 7 22 3M-4 -72q10 7 19 4M3 -98q9 6 16 4", WOOD.light, 4)),
        put([crown, circle(-8, 8, 9, WOOD.light, 4), circle(9, 9, 9, WOOD.light, 4)], 19, -130),
    ]


def cactus():
    arms = "M0 -40H-22Q-36 -40 -36 -56V-78M0 -58H22Q35 -58 35 -74V-96"
    body = solid("M-17 0V-108A17 17 0 0 1 17 -108V0Q0 7 -17 0Z", CACTUS.base,
                 path("M6 3V-123Q17 -120 17 -108V0Z", CACTUS.shade, 0), stroke("M-7 -108V-18", CACTUS.light, 4))
    return [shadow(3, 2, 38, 10), cord(arms, CACTUS.base, 17), stroke("M-38 -78v18M33 -96v18", CACTUS.light, 4), body,
            put(flower("#FF7FA8"), 6, -125, 1.2)]


def agave(tone=CACTUS):
    blades = ((-68, tone.shade), (68, tone.shade), (-36, tone.base), (36, tone.base), (0, tone.light))
    return [shadow(0, 2, 36, 9), [group(path("M0 2Q-17 -20 0 -52Q17 -20 0 2Z", c, 4), rotate=a) for a, c in blades]]


def rock(tone=GRANITE):
    return [
        shadow(3, 1, 46, 11),
        solid("M-40 0L-34 -30L-12 -48L20 -44L38 -20L41 0Q0 10 -40 0Z", tone.base,
              path("M20 -44L38 -20L41 0Q24 5 6 5L14 -24Z", tone.shade, 0),
              path("M-34 -30L-12 -48L20 -44L14 -26L-12 -24Z", tone.light, 0)),
    ]


def mesa(width, height, tone=SANDSTONE):
    """A flat-topped, layered rock; `width` is half of its foot."""
    w, h, top = width, height, round(width * 0.72)
    step = -h // 2
    d = f"M{-w} 0L{8 - w} {step}L{-top - 3} {step - 8}L{-top} {-h}H{top}L{top + 5} {step + 6}L{w - 6} {step + 16}" \
        f"L{w} 0Q0 24 {-w} 0Z"
    side = f"M{top // 2} {-h}H{top}L{top + 5} {step + 6}L{w - 6} {step + 16}L{w} 0L{top // 2 + 10} 9Z"
    strata = "".join(f"M{8 - top} {y}q{top // 2} 10 {top + 4} 7" for y in range(42 - h, -12, 34))
    cap = path(f"M{-top} {-h}l16 -15h{2 * top - 36}l20 15l-20 15h{40 - 2 * top}Z", tone.light)
    return [shadow(4, 4, w + 10, 18), solid(d, tone.base, path(side, tone.shade, 0), stroke(strata, tone.shade, 4)),
            cap]


def mountain(width, height, tone=GRANITE):
    """A snowy peak, drawn in hundredths of its half-width and height."""
    def outline(*points):
        return "M" + "L".join(pair((x * width / 100, -y * height / 100)) for x, y in points) + "Z"

    return solid(
        outline((-100, 0), (-62, 44), (-50, 46), (-32, 68), (0, 100), (32, 66), (48, 58), (100, 0)), tone.base,
        path(outline((0, 100), (32, 66), (48, 58), (100, 0), (26, 0), (6, 36), (16, 52)), tone.shade, 0),
        path(outline((0, 100), (32, 66), (20, 58), (10, 68), (-4, 55), (-16, 69), (-32, 68)), WHITE, 0),
        path(outline((0, 100), (32, 66), (20, 58), (10, 68)), "#CFDDF2", 0))


def crystal(tone=GEM):
    shard = solid("M-13 2L-18 -56L0 -84L18 -56L13 2Z", tone.base, path("M0 -84L18 -56L13 2H3L5 -54Z", tone.shade, 0),
                  path("M0 -84L-18 -56L-13 2H-8L-8 -54Z", tone.light, 0), line=4.5)
    return [shadow(0, 2, 38, 9), group(shard, at=(-14, 0), rotate=-26, scale=0.66),
            group(shard, at=(14, 0), rotate=28, scale=0.58), shard]


def mushroom(tone=RED):
    spots = [ellipse(x, y, r, r * 0.75, PARCHMENT.base, 0) for x, y, r in ((-11, -29, 5), (4, -37, 4), (14, -26, 4))]
    return [shadow(0, 1, 18, 5), path("M-8 0L-6 -22H6L8 0Q0 4 -8 0Z", PARCHMENT.base, 3.5),
            path("M-25 -20Q-22 -44 0 -44Q22 -44 25 -20Q0 -12 -25 -20Z", tone.base, 3.5), spots]


def stump():
    return [shadow(2, 2, 38, 10), path("M-33 2Q-23 -8 -24 -30H24Q23 -8 33 2Q0 13 -33 2Z", WOOD.light),
            ellipse(0, -30, 24, 11, "#E8C08A"), ellipse(0, -30, 11, 4, "none", 2.5, stroke=WOOD.light),
            stroke("M-9 -12v12M11 -10v9", WOOD.base, 4)]


def ribcage():
    ribs = "".join(f"M{x} 0Q{x - 22} {-h * 0.7:g} {x + 10} {-h}" for x, h in ((-36, 40), (-12, 60), (14, 54), (38, 36)))
    return [shadow(0, 3, 60, 9), cord("M-50 0H52" + ribs, PARCHMENT.base, 7, 4)]


def flower(colour=WHITE):
    return [path(scallop(0, 0, 6.5, 6, 5), colour, 0), circle(0, 0, 3, GOLD.base, 0)]


def tuft(colour):
    return path("M-11 0L-15 -14L-5 -6L0 -21L5 -6L15 -15L11 0Z", colour, 0)


def pond(rx, ry, bank, tone=WATER):
    ripples = f"M{pair(polar(300, rx * 0.55, 0.1))}h{rx // 3}M{pair(polar(150, ry * 0.5))}h{rx // 4}"
    return [path(blob(0, 2, rx + 14, ry + 11, 5, 0.12), bank, 0),
            solid(blob(0, 0, rx, ry, 5, 0.12), tone.shade, path(blob(0, 6, rx - 8, ry - 7, 5, 0.12), tone.base, 0),
                  stroke(ripples, tone.light, 4), line=4)]


def cloud(fill=WHITE, under="#D5E6F7"):
    return [path("M-78 0A22 22 0 0 1 -66 -42A34 34 0 0 1 -10 -62A32 32 0 0 1 46 -46A24 24 0 1 1 66 0Z", fill, 0),
            path("M-78 0Q-92 -4 -94 -16Q-60 -4 -40 -16Q-10 -2 22 -16Q56 -4 86 -18Q82 -2 66 0Z", under, 0)]


def bird():
    return stroke("M-16 -4Q-7 -11 0 0Q7 -11 16 -4", INK, 4)
