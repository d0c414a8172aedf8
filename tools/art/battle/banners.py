"""The rigs that announce a won and a lost battle. The game writes its text on their ribbons."""

from battle.pieces import star
from palette import BLUE, GEM, GOLD, INK, IRON, RED, STEEL, WOOD, Tone
from rig import animation, bone, save_rig
from scenery.buildings import crown
from scenery.heraldry import greatsword, laurel, ribbon, shield
from scenery.nature import cloud
from scenery.shapes import centred, cord, glow, put, rays, solid, sparkle
from svg import gradient, group, part, path, save, stroke

CREST = (0, -40)
RIBBON = (0, 140)
SIDES = (("left", -1), ("right", 1))
POP_IN, IDLE, POP_OUT = 0.9, 3, 0.45


def scaled(keys):
    return {"scaleX": keys, "scaleY": keys}


def grow(start, end):
    return scaled([[0, 0], [start, 0], [end, 1, "OutBack"]] if start else [[0, 0], [end, 1, "OutBack"]])


def sway(rest, peak):
    return [[0, rest], [IDLE / 2, peak], [IDLE, rest]]


def sided(shapes, sign):
    return group(shapes, scale=(sign, 1))


def save_banner(name, layers, pop_in, idle):
    """`layers` lists (name, pivot, shapes) from back to front; each moves on a bone of its own."""
    save(f"banners/{name}", centred(860, 520), *(part(layer, shapes) for layer, _, shapes in layers))
    bones = [bone("root"), *(bone(layer, "root", pivot) for layer, pivot, _ in layers)]
    unroll = {"scaleX": [[0, 0], [0.15, 0], [0.55, 1, "OutBack"]]}
    leave = {**scaled([[0, 1], [POP_OUT, 0, "InBack"]]), "alpha": [[0, 1], [0.3, 1], [POP_OUT, 0]]}
    animations = {"pop_in": animation(POP_IN, ribbon=unroll, **pop_in), "idle": animation(IDLE, **idle),
                  "pop_out": animation(POP_OUT, root=leave)}
    save_rig(f"banner-{name}", bones, [(layer, layer) for layer, _, _ in layers], {"1": f"banners/{name}"}, animations)


def win():
    light = [gradient("rays", [(0.3, GOLD.light, 0.9), (1, GOLD.base, 0)], disc=(0, 0, 258)),
             rays(12, 258, "url(#rays)")]
    blade = group(greatsword(), at=(-106, 48), rotate=50, scale=1.08)
    glints = [put(sparkle(size, GOLD.light), x, y)
              for x, y, size in ((-300, -150, 22), (326, -150, 18), (-116, -222, 14), (124, -226, 18), (-352, 0, 13))]
    layers = [
        ("rays", (0, 0), [glow(0, 0, 250, GOLD.base, 0.6), light]),
        *((f"laurel-{side}", (sign * 120, 110), sided(put(laurel(), 180, 104), sign)) for side, sign in SIDES),
        *((f"sword-{side}", CREST, sided(blade, sign)) for side, sign in SIDES),
        ("shield", CREST, put([shield(BLUE), put(star(GOLD.base, 2), 0, -8, 2.5),
                               put(star(GOLD.light), 0, -8, 1.2)], *CREST)),
        ("crown", (0, -150), put(crown(), 0, -148, 1.3)),
        ("ribbon", RIBBON, put(ribbon(RED, GOLD.base), *RIBBON)),
        ("glints", (0, 0), glints),
    ]
    pop_in = {
        "rays": grow(0.3, 0.8), "shield": grow(0, 0.35), "glints": grow(0.55, POP_IN),
        "crown": {"y": [[0, -170], [0.4, -170], [POP_IN, 0, "OutBounce"]], "alpha": [[0, 0], [0.4, 0], [0.5, 1]]},
    }
    idle = {"rays": {"rotate": [[0, 0], [IDLE, 30, "Linear"]]}, "shield": scaled(sway(1, 1.03)),
            "crown": {"y": sway(0, -9)}, "glints": {"alpha": sway(1, 0.2), **scaled(sway(1, 1.06))}}
    for side, sign in SIDES:
        pop_in[f"sword-{side}"] = {"x": [[0, -sign * 240], [0.2, -sign * 240], [0.45, 0, "OutBack"]],
                                   "y": [[0, 230], [0.2, 230], [0.45, 0, "OutBack"]],
                                   "alpha": [[0, 0], [0.2, 0], [0.3, 1]]}
        pop_in[f"laurel-{side}"] = {**grow(0.35, 0.75), "rotate": [[0, -sign * 50], [0.35, -sign * 50], [0.8, 0]]}
        idle[f"laurel-{side}"] = {"rotate": sway(0, sign * 4)}
        idle[f"sword-{side}"] = {"rotate": sway(0, sign * 2)}
    save_banner("win", layers, pop_in, idle)


def shield_half(sign):
    """One side of a shield that split down a zigzag."""
    crack = "L-12 78L14 40L-16 -2L16 -46L-10 -84Z"
    rim, face = (f"M0 -124Q{sign * 56} -94 {sign * 112} -100C{sign * 122} 20 {sign * 84} 92 0 132{crack}",
                 f"M-4 -99Q{sign * 48} -76 {sign * 93} -79C{sign * 97} 16 {sign * 68} 76 -5 110{crack}")
    scratches = stroke(f"M{sign * 44} -44l22 22m-6 -32l14 14M{sign * 40} 40l14 -10", INK, 4, opacity=0.4)
    half = solid(rim, STEEL.shade, path(face, "#5670A8" if sign < 0 else "#43578A", 4), scratches, line=7)
    return group(half, at=(sign * 24, -34), rotate=sign * 9)


def loss():
    ash = Tone("#6A6488", "#474262", "#8D88A8")
    flag = [path("M0 -250Q50 -262 124 -236L96 -218L128 -192L88 -188L100 -156Q50 -176 0 -164Z", RED.shade),
            path("M44 -222l16 8l-8 16l-14 -8Z", INK, 0), cord("M0 0V-262", WOOD.light, 9)]
    rain = [stroke(f"M{x} {y}l-7 22", GEM.light, 6) for x, y in
            ((-330, -96), (-286, -60), (-238, -100), (250, -116), (296, -84), (342, -120))]
    layers = [
        ("rain", (0, 0), rain),
        ("clouds", (0, -150), [put(cloud(ash.light, ash.base), x, y, 1.25) for x, y in ((-264, -130), (284, -150))]),
        *((f"flag-{side}", (sign * 80, 110), sided(group(flag, at=(70, 120), rotate=30, scale=0.92), sign))
          for side, sign in SIDES),
        *((f"half-{side}", (0, 96), shield_half(sign)) for side, sign in SIDES),
        ("crown", (70, -160), group(crown(), at=(84, -130), rotate=24, scale=1.05)),
        ("ribbon", RIBBON, put(ribbon(ash, IRON.light), *RIBBON)),
    ]
    pop_in = {
        "root": {"y": [[0, -240], [0.4, 0, "OutBounce"]], "alpha": [[0, 0], [0.12, 1]]},
        "clouds": grow(0.3, 0.8), "rain": {"alpha": [[0, 0]]},
        "crown": {"x": [[0, -84], [0.45, -84], [0.8, 0]],
                  "y": [[0, -14], [0.45, -14], [0.6, -50], [POP_IN, 0, "OutBounce"]],
                  "rotate": [[0, -24], [0.45, -24], [0.8, 0]]},
    }
    showers = [(start, start + 0.99) for start in range(IDLE)]
    idle = {
        "clouds": {"x": sway(0, 10)}, "crown": {"rotate": sway(0, 5)},
        "rain": {"y": [key for a, b in showers for key in ([a, -30, "Step"], [b, 60, "Linear"])],
                 "alpha": [key for a, b in showers for key in ([a, 0], [a + 0.3, 1], [b, 0])]},
    }
    for side, sign in SIDES:
        pop_in[f"half-{side}"] = {name: [[0, -sign * closed], [0.45, -sign * closed], [0.7, 0, "OutBack"]]
                                  for name, closed in (("rotate", 9), ("x", 4))}
        pop_in[f"flag-{side}"] = {"rotate": [[0, -sign * 28], [0.45, -sign * 28], [POP_IN, 0, "OutBounce"]]}
        idle[f"half-{side}"] = {"rotate": sway(0, sign * 1.5)}
        idle[f"flag-{side}"] = {"rotate": sway(0, sign * 3)}
    save_banner("loss", layers, pop_in, idle)


def make():
    win()
    loss()
