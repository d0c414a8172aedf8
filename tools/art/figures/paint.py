"""Shaded surfaces, lit from the upper left, and the small ornaments made of them."""

from palette import GEM, INK, WHITE
from svg import circle, group, path, stroke

from .geometry import clip, convex_hull, extent, flatten, oval, pair, spiky, through

OUTLINE = 4.5
DETAIL = 3


def solid(d, tone, line=OUTLINE):
    """An outlined surface with a crescent of shade along its lower right edge."""
    points = flatten(d)
    left, top, right, bottom = extent(points)
    dx, dy = min(11, (right - left) * 0.22), min(6, (bottom - top) * 0.16)
    hull = convex_hull(points)
    light = convex_hull([(x - dx, y - dy - lift) for x, y in hull for lift in (0, dy)])
    return [path(d, tone.shade, 0), path(through(clip(points, light)), tone.base, 0), path(d, "none", line)]


def gleam(d, tone, width=4):
    return stroke(d, tone.light, width)


def ball(x, y, radius, tone, line=DETAIL):
    body = solid(oval(x, y, radius), tone, line) if radius > 7 else circle(x, y, radius, tone.base, line)
    return [body, circle(x - radius * 0.3, y - radius * 0.33, radius * 0.27, tone.light, 0)]


def rod(d, colour, width, line=4):
    """An outlined stroke: a limb, a shaft, a strap."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def jewel(x, y, radius, tone=GEM):
    return [
        path(spiky(x, y, radius * 0.8, radius, 2, 1), tone.base, 2.5),
        path(through([(x, y - radius * 0.6), (x - radius * 0.45, y), (x, y)]), tone.light, 0),
    ]


def sparkle(x, y, radius, colour=WHITE, line=0):
    return path(spiky(x, y, radius, radius, 4, 0.36), colour, line)


def glow(x, y, radius, colour):
    return [circle(x, y, radius * share, colour, 0, opacity=0.28) for share in (1, 0.76)]


def feather(at, angle, length, tone, tip=None):
    """A straight feather whose quill stands on `at`, leaning clockwise by `angle`."""

    def vane(start, width):
        middle = -(start + length) * 0.55
        return f"M0 {-start:g}Q{pair(-width, middle)} 0 {-length:g}Q{pair(width, middle)} 0 {-start:g}Z"

    width = length * 0.2 + 8
    return group(
        solid(vane(0, width), tone, 3.5),
        tip and path(vane(length * 0.52, width * 0.5), tip.base, 0),
        stroke(f"M0 0L{pair(0, -length * 0.6)}", INK, 1.8),
        at=at,
        rotate=angle,
    )


def ostrich_plume(at, angle, size, tone):
    """A soft plume that rises from `at` and curls over to the left."""
    d = "M4 2C14 -24 0 -42 -22 -39C-40 -37 -50 -22 -47 -6Q-41 -12 -37 -14L-35 -5Q-29 -14 -24 -16L-21 -8Q-12 -18 -6 2Z"
    shapes = solid(d, tone, 4 / size), gleam("M-37 -25Q-28 -34 -15 -31", tone, 3.5)
    return group(shapes, at=at, rotate=angle, scale=size)
