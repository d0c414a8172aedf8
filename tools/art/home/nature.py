"""Plants, rocks and weather. Each stands on (x, y). They are kept to a few shapes: backdrops hold dozens."""

from palette import GOLD, GRASS, LEAF, RED, TIMBER, WHITE, WOOD
from svg import LINE, circle, ellipse, group, path, rect, shadow, stroke

from .forms import beam, puff, steps
from .tones import PINE, PINK, PLASTER, ROCK


def _foliage(y, rx, ry, tone, lobes, size):
    return [
        path(puff(0, y, rx, ry, lobes, 12), tone.shade, LINE / size),
        path(puff(-rx * 0.08, y - ry * 0.13, rx * 0.82, ry * 0.76, lobes, 12), tone.base, 0),
        path(puff(-rx * 0.3, y - ry * 0.42, rx * 0.32, ry * 0.22, 5), tone.light, 0),
    ]


def tree(x, y, size=1, tone=LEAF, fruit=None):
    return group(
        shadow(4, 0, 58, 15),
        path("M-20 2Q-9 -14 -11 -60H11Q9 -14 21 2Q0 8 -20 2Z", TIMBER.shade, LINE / size),
        _foliage(-102, 72, 62, tone, 9, size),
        fruit and [circle(u, v, 8, fruit, 3) for u, v in ((-38, -88), (2, -72), (38, -98), (12, -126))],
        at=(x, y),
        scale=size,
    )


def pine(x, y, size=1):
    return group(
        shadow(3, 0, 48, 12),
        rect(-9, -30, 18, 32, WOOD.base, 4),
        path("M0 -186L36 -126H22L52 -76H34L64 -28Q0 -8 -64 -28L-34 -76H-52L-22 -126H-36Z", PINE.base),
        path("M2 -177L31 -129H17L47 -79H29L59 -30Q40 -24 20 -22L8 -66L-34 -76L14 -80L4 -119L-22 -126L9 -130Z",
             PINE.shade, 0),
        stroke("M-7 -160L-19 -138M-20 -108L-32 -88M-32 -60L-44 -40", PINE.light, 5),
        at=(x, y),
        scale=size,
    )


def bush(x, y, size=1, blossom=None, tone=LEAF):
    return group(
        shadow(2, 0, 38, 9),
        _foliage(-20, 36, 24, tone, 7, size),
        blossom and [circle(u, v, 5, blossom, 0) for u, v in ((-17, -14), (3, -29), (18, -16))],
        at=(x, y),
        scale=size,
    )


def rock(x, y, size=1, tone=ROCK):
    return group(
        path("M-30 0L-24 -22L-4 -34L20 -26L32 0Q0 8 -30 0Z", tone.base),
        path("M18 -23L28 -2L6 1L11 -14Z", tone.shade, 0),
        stroke("M-18 -18L-5 -26", tone.light, 5),
        at=(x, y),
        scale=size,
    )


def mushroom(x, y, size=1):
    return group(
        rect(-5, -14, 10, 15, PLASTER.base, 4, 3),
        path("M-16 -12Q-14 -30 0 -30Q14 -30 16 -12Q0 -8 -16 -12Z", RED.base, 3),
        stroke("M-6 -21h.1M6 -18h.1", WHITE, 6),
        at=(x, y),
        scale=size,
    )


def tufts(spots, colour=GRASS.shade):
    return path("".join(f"M{x - 10} {y}l-5 -15l10 8l5 -15l5 15l10 -8l-5 15z" for x, y in spots), colour, 0)


def flowers(spots, size=10):
    """Flowers in three colours, gathered into one path a colour."""
    petals = (
        path("".join(puff(x, y, size, size * 0.9, 5, -54) for x, y in spots[i::3]), colour, 0)
        for i, colour in enumerate((WHITE, PINK.light, GOLD.light))
    )
    return [*petals, stroke("".join(f"M{x} {y}h.1" for x, y in spots), GOLD.shade, size * 0.7)]


def scatter(random, count, area, free=lambda x, y: True):
    """Up to `count` spots in (left, top, right, bottom) that `free` accepts."""
    left, top, right, bottom = area
    spots = [(random.randint(left, right), random.randint(top, bottom)) for _ in range(count)]
    return [spot for spot in spots if free(*spot)]


def patches(random, spots, colour, size=1):
    """Flat ovals of another shade, which break up a wide stretch of ground."""
    return [
        ellipse(x, y, size * random.randint(50, 120), size * random.randint(14, 26), colour, 0) for x, y in spots
    ]


def fence(left, right, y, spacing=52):
    posts = "".join(f"M{x - 7:.0f} {y}v-46l7 -9l7 9v46z" for x in (left, *steps(left, right, spacing), right))
    return [
        beam(f"M{left} {y - 36}H{right}M{left} {y - 16}H{right}", TIMBER.base, 6, 3),
        path(posts, TIMBER.light, 4),
    ]


def cloud(x, y, size=1):
    return group(
        path("M-140 50C-190 50 -188 -14 -132 -12C-134 -56 -84 -68 -60 -42C-44 -100 54 -98 62 -34"
             "C92 -56 136 -40 132 -4C186 -8 188 50 140 50Z", WHITE, 0),
        path("M-170 32Q-120 44 -92 22Q-50 46 0 24Q50 44 92 20Q126 42 170 32Q162 50 140 50H-140Q-162 50 -170 32Z",
             "#D9EEFC", 0),
        at=(x, y),
        scale=size,
    )
