"""What people have built in the landscape. Each stands on (0, 0)."""

from palette import BLUE, GOLD, INK, PARCHMENT, RED, STONE, TIMBER, WOOD, Tone
from scenery.shapes import cord, mirrored, put, solid
from svg import circle, group, path, rect, shadow, stroke

LIMESTONE = Tone("#F3CF85", "#CF9C52", "#FFEBB8")


def arch(x, y, half, height, fill, line=4):
    return path(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {2 * half} 0V{y}Z", fill, line)


def pennant(tone=RED):
    return [path("M0 -46Q14 -52 24 -44T48 -42Q36 -28 24 -29T0 -24Z", tone.base, 4), stroke("M0 0V-50", INK, 5)]


def hanging_banner(tone=BLUE):
    """Hangs from (0, 0) and bears the crown."""
    return [solid("M-36 0H36V116L0 142L-36 116Z", tone.base, path("M-36 0H36V16H-36Z", tone.shade, 0),
                  stroke("M-26 20V110L0 129L26 110V20", GOLD.base, 3.5)),
            put(crown(), 0, 82, 0.42), cord("M-46 0H46", GOLD.base, 6, 4)]


def crown():
    return [solid("M-38 0L-48 -54L-22 -34L0 -68L22 -34L48 -54L38 0Q0 9 -38 0Z", GOLD.base,
                  path("M-40 -13Q0 -5 40 -13L38 0Q0 9 -38 0Z", GOLD.shade, 0), stroke("M-36 -36l3 13", GOLD.light, 5)),
            [circle(x, y, 7, GOLD.light, 4) for x, y in ((-48, -56), (0, -70), (48, -56))],
            path("M0 -38L9 -26L0 -14L-9 -26Z", RED.base, 3.5)]


def tower(half, height, wall=STONE, roof=BLUE, flag=RED):
    w, h, eave = half, height, half + 11
    tip = -h - round(half * 2.5)
    body = solid(f"M{-w} 0V{-h}H{w}V0Q0 12 {-w} 0Z", wall.base,
                 path(f"M{-w} {-h}H{w}V0L{w // 2} 4V{20 - h}L{-w} {16 - h}Z", wall.shade, 0),
                 stroke(f"M{9 - w} -20h14m-6 -14h14M{9 - w} {-h // 2 + 12}h11", wall.shade, 4))
    slope = f"Q{w // 3} {-h - w} {eave} {-h}"
    cone = solid(f"M0 {tip}{slope}Q0 {16 - h} {-eave} {-h}Q{-(w // 3)} {-h - w} 0 {tip}Z", roof.base,
                 path(f"M0 {tip}{slope}L{w // 3} {7 - h}Z", roof.shade, 0),
                 stroke(f"M{6 - w} {-h - 6}L{-(w // 3)} {-h - w + 4}", roof.light, 5))
    return [flag and put(pennant(flag), 0, tip + 6, 0.85), body, arch(-2, 62 - h, 8, 30, GOLD.base), cone]


def rampart(half, height, wall=STONE):
    count = round(half / 20)
    notch = round(2 * half / (2 * count + 1), 2)
    top = f"h{notch}v14h{notch}v-14" * count
    bricks = "".join(f"M{x} {-18 - i % 3 * 16}h16" for i, x in enumerate(range(12 - half, half - 24, 27)))
    return solid(f"M{-half} 0V{-height}{top}H{half}V0Z", wall.base,
                 stroke(f"M{3 - half} {27 - height}H{half - 3}{bricks}", wall.shade, 4))


def castle(wall=STONE, roof=BLUE, flag=RED):
    """About 380 wide and 410 high."""
    gate = [arch(0, 0, 39, 82, wall.light), arch(0, 0, 28, 70, TIMBER.shade), stroke("M0 0V-68M-27 -24H27", INK, 3)]
    return [
        shadow(0, 4, 200, 22),
        [put(tower(26, 190, wall, roof, None), x, -20) for x in (-80, 80)],
        put(tower(42, 240, wall, roof, flag), 0, -20),
        put(rampart(74, 150, wall), 0, -20), circle(0, -126, 11, GOLD.base, 4),
        rampart(130, 104, wall), gate, mirrored(put(hanging_banner(roof), 76, -74, 0.4)),
        [put(tower(34, 136, wall, roof, flag), x, 4) for x in (-146, 146)],
    ]


def cottage(roof=RED, wall=PARCHMENT):
    return [
        shadow(6, 2, 72, 13), rect(26, -104, 16, 30, STONE.shade, line=4),
        path("M10 2L62 -6V-50H10Z", wall.shade), path("M-52 0V-48L-21 -86L10 -48V2Z", wall.base),
        solid("M-21 -92L38 -94L72 -48L14 -40Z", roof.base, stroke("M4 -74L42 -77M16 -58L54 -62", roof.shade, 4)),
        cord("M-58 -44L-21 -90L14 -42", roof.shade, 5, 4), arch(-21, 0, 11, 34, WOOD.light),
        circle(-21, -54, 6, GOLD.base, 3), rect(28, -32, 17, 16, GOLD.base, 2, 3.5),
    ]


def windmill():
    sail = [rect(0, -92, 27, 68, PARCHMENT.base, 2, 4), stroke("M0 -70h27M0 -47h27", TIMBER.base, 3),
            cord("M0 0V-94", TIMBER.base, 4, 3)]
    return [
        shadow(3, 2, 58, 13),
        solid("M-44 0L-28 -120H28L44 0Q0 12 -44 0Z", PARCHMENT.base,
              path("M12 -120H28L44 0L20 5Z", PARCHMENT.shade, 0)),
        arch(-2, 5, 13, 40, WOOD.light), path("M-37 -116Q-30 -156 0 -168Q30 -156 37 -116Q0 -106 -37 -116Z", RED.base),
        put([[group(sail, rotate=a) for a in range(30, 390, 90)], circle(0, 0, 9, GOLD.base, 4)], 0, -122),
    ]


def tent(tone=RED):
    return [shadow(3, 2, 68, 12), put(pennant(tone), 0, -76, 0.7),
            solid("M-60 0Q-24 -36 0 -82Q24 -36 60 0Q0 12 -60 0Z", tone.base,
                  mirrored(path("M0 -82Q16 -36 42 3L25 5Q8 -36 0 -82Z", PARCHMENT.base, 0))),
            path("M-15 5Q-4 -16 0 -40Q4 -16 15 5Z", INK, 2)]


def fence():
    post = "M{} 0v-38l7 -8l7 8v38Z"
    return [shadow(0, 1, 56, 7), cord("M-50 -28H50M-50 -13H50", TIMBER.shade, 5, 3),
            path("".join(post.format(x) for x in (-45, -7, 31)), TIMBER.base, 4)]


def pyramid(tone=LIMESTONE):
    courses = "".join(f"M{-34 * i} {-210 + 40 * i}L{9 * i} {-210 + 45 * i}L{32 * i} {-210 + 38 * i}" for i in (2, 3, 4))
    return [solid("M0 -210L160 -20L45 15L-170 -10Z", tone.light, path("M0 -210L160 -20L45 15Z", tone.shade, 0),
                  stroke(courses, TIMBER.base, 3)),
            path("M0 -210L38 -165L11 -156L-40 -163Z", GOLD.base, 4),
            path("M-74 2L-68 -50L-28 -46L-22 8Z", tone.base, 4), path("M-60 3L-57 -32L-39 -30L-36 6Z", INK, 0)]


def pillar(height, tone=LIMESTONE):
    """A column that broke off at that height."""
    h = height
    return [shadow(3, 2, 36, 9),
            solid(f"M-18 -12V{-h}l12 9l9 -13l15 17V-12Z", tone.light, path(f"M7 {-h}l11 13V-12H7Z", tone.shade, 0),
                  stroke(f"M-6 -20V{22 - h}", tone.shade, 3.5)),
            rect(-27, -14, 54, 17, tone.base, 3)]
