"""Ways of drawing that all icons share. A motif is drawn about (0, 0) and reaches some 58 units from it."""

import re

from palette import INK, WHITE
from svg import LINE, circle, ellipse, group, join, number, path, save, stroke
from widgets.paint import sparkle_outline

_OUTLINE = re.compile(rf'(stroke="{INK}" stroke-width=")([\d.]+)("(?![^>]*data-tube))')


def put(shapes, x=0, y=0, scale=1, turn=None, flip=False):
    """Places a motif. Its outlines shrink and grow less than it does, so that they match their neighbours'."""
    text = _OUTLINE.sub(lambda found: f"{found[1]}{number(float(found[2]) * scale**-0.6)}{found[3]}", join(shapes))
    return group(text, at=(x, y), rotate=turn, scale=(-scale if flip else scale, scale))


def mirrored(*shapes):
    return [shapes, group(shapes, scale=(-1, 1))]


def flat(d, colour, **more):
    return path(d, colour, 0, **more)


def shine(d, width=5):
    return stroke(d, WHITE, width, opacity=0.8)


def solid(d, tone, shade=None, *details):
    """A surface with its shade and details lying under its outline."""
    return [flat(d, tone.base), shade and flat(shade, tone.shade), details, path(d, "none")]


def tube(d, colour, width):
    """An outlined line."""
    return [stroke(d, INK, width + 2 * LINE - 1, data_tube=1), stroke(d, colour, width)]


def ball(x, y, radius, tone):
    return [
        circle(x, y, radius, tone.shade, 0),
        circle(x - radius * 0.1, y - radius * 0.13, radius * 0.82, tone.base, 0),
        ellipse(x - radius * 0.33, y - radius * 0.42, radius * 0.28, radius * 0.2, tone.light, 0),
        circle(x, y, radius, "none", LINE if radius > 10 else 3.5),
    ]


def glint(x, y, radius, colour=WHITE):
    return flat(sparkle_outline(x, y, radius), colour)


def save_centred(name, shapes, width=128, height=None):
    height = height or width
    save(name, (width, height), group(shapes, at=(width / 2, height / 2)))
