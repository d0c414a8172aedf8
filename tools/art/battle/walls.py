"""The wall below the board, seen from behind: battlements, the walkway, then masonry. Its top is at y = 0."""

from random import Random

from palette import BLUE, GOLD, INK, IRON, STONE, Tone
from scenery import buildings as built
from scenery import nature
from scenery.shapes import glow, mirrored, put, solid
from svg import gradient, path, rect, save, stroke

BOX = (-720, 0, 1440, 760)
WALKWAY, LEDGE, MASONRY = 78, 196, 226


def band(top, bottom, fill, line=0, **more):
    return rect(-730, top, 1460, bottom - top, fill, line=line, **more)


def courses(rng, top, count, width, height, joint, odd):
    """Rows of staggered blocks, a few of them in another colour."""
    joints, blocks = "", ""
    for row in range(count):
        y = top + row * height
        joints += f"M-720 {y}H720"
        for x in range(-720 - row % 2 * width // 2, 720, width):
            joints += f"M{x} {y}v{height}"
            if rng.random() < 0.22:
                blocks += f"M{x} {y}h{width}v{height}h{-width}Z"
    return [path(blocks, odd, 0, opacity=0.4), stroke(joints, joint, 3.5)]


def battlements(tone, merlon):
    """`merlon` is the outline of one tooth, 108 wide with its gap, as a relative path."""
    caps = "".join(f"M{x - 12} 13h24" for x in range(-702, 720, 108))
    return solid(f"M-756 {WALKWAY}V36{merlon * 14}V{WALKWAY}Z", tone.base, stroke(caps, tone.light, 9),
                 band(62, WALKWAY, tone.shade),
                 stroke("".join(f"M{x} 46v14m40 -14h24" for x in range(-756, 720, 108)), tone.shade, 3.5))


def brazier():
    return [glow(0, -58, 62, GOLD.base, 0.6), path("M-16 0L-6 -22H6L16 0Z", IRON.shade, 4),
            path("M-20 -42Q-28 -62 -12 -76Q-10 -66 -4 -68Q-8 -84 6 -96Q8 -78 19 -68Q27 -54 20 -42Z", "#FF8A2B", 4),
            path("M-10 -42Q-12 -56 2 -68Q14 -54 10 -42Z", GOLD.light, 0),
            path("M-29 -44H29Q26 -18 0 -18Q-26 -18 -29 -44Z", IRON.base, 4), stroke("M-19 -36h14", IRON.light, 4)]


def carpet():
    return solid(f"M-78 {WALKWAY}H78L88 {LEDGE}V330L0 372L-88 330V{LEDGE}Z", BLUE.base,
                 rect(-80, WALKWAY, 160, 16, BLUE.shade, line=0), rect(-88, LEDGE, 176, 30, BLUE.shade, line=0),
                 stroke(f"M-65 {WALKWAY + 4}L-74 {LEDGE}V321L0 356L74 321V{LEDGE}L65 {WALKWAY + 4}", GOLD.base, 5),
                 put(built.crown(), 0, 312, 0.8))


def wall(tone, floor, mortar, merlon, plant):
    rng = Random(5)
    return [
        band(WALKWAY, LEDGE, floor), courses(rng, WALKWAY, 3, 120, 40, tone.shade, tone.light),
        band(WALKWAY, WALKWAY + 16, INK, opacity=0.2), battlements(tone, merlon),
        band(MASONRY, 760, tone.shade), courses(rng, MASONRY, 9, 144, 60, mortar, tone.base),
        gradient("depth", [(0, INK, 0.05), (1, INK, 0.5)], (0, MASONRY, 0, 760)), band(MASONRY, 760, "url(#depth)"),
        band(MASONRY, MASONRY + 16, INK, opacity=0.25), band(LEDGE, MASONRY, tone.light, 5), carpet(),
        mirrored(put(built.hanging_banner(), 400, 244, 1.1), built.arch(236, 370, 17, 84, INK, 0),
                 built.arch(590, 370, 17, 84, INK, 0), put(brazier(), 486, 128), put(plant, 650, 160)),
    ]


def make():
    square = "h18v-26q0 -7 7 -7h58q7 0 7 7v26h18"
    stepped = "h14v-16h16v-17h48v17h16v16h14"
    adobe = Tone("#EDBE83", "#C48A57", "#FBE0B0")
    save("battle/wall-forest", BOX, wall(STONE, "#C3C8D9", "#757A98", square, nature.bush(nature.OAK, "#FFB3C7")))
    save("battle/wall-desert", BOX, wall(adobe, "#DFAE76", "#8C5A3C", stepped, nature.agave()))
