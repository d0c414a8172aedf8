"""Outlines and layering that landscapes and effects have in common."""

import math
from random import Random

from palette import INK, WHITE
from svg import LINE, circle, gradient, group, number, path, polygon, stroke


def centred(width, height):
    """A picture's box with (0, 0) in its middle."""
    return (-width // 2, -height // 2, width, height)


def polar(degrees, radius, squash=1):
    """The point at that angle, clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle) * squash


def pair(point):
    return " ".join(number(round(float(value), 1)) for value in point)


def smooth(points):
    """A closed outline that rounds off the corners of a polygon."""
    middles = [((x + u) / 2, (y + v) / 2) for (x, y), (u, v) in zip(points, points[1:] + points[:1])]
    return f"M{pair(middles[-1])}" + "".join(f"Q{pair(p)} {pair(m)}" for p, m in zip(points, middles)) + "Z"


def _rough_ring(x, y, rx, ry, count, wobble, seed):
    rng = Random(seed)
    offsets = (polar(360 * (i + 0.5) / count, rx * rng.uniform(1 - wobble, 1 + wobble), ry / rx) for i in range(count))
    return [(x + u, y + v) for u, v in offsets]


def blob(x, y, rx, ry, seed=0, wobble=0.18):
    """An uneven oval."""
    return smooth(_rough_ring(x, y, rx, ry, 10, wobble, seed))


def scallop(x, y, rx, ry, count=9, seed=0):
    """An oval with a bumpy edge, as of foliage or smoke."""
    points = _rough_ring(x, y, rx, ry, count, 0.07, seed)
    arcs = (
        f"A{pair([math.dist(a, b) * 0.6] * 2)} 0 0 1 {pair(b)}" for a, b in zip(points, points[1:] + points[:1])
    )
    return f"M{pair(points[0])}{''.join(arcs)}Z"


def star(tips, outer, inner, fill, line=LINE, **more):
    points = [polar(180 * i / tips, inner if i % 2 else outer) for i in range(2 * tips)]
    return polygon(points, fill, line, **more)


def sparkle(size, fill=WHITE, line=0, **more):
    """A four-pointed glint."""
    s, w = size, round(size * 0.16, 1)
    d = f"M0 {-s}Q{w} {-w} {s} 0Q{w} {w} 0 {s}Q{-w} {w} {-s} 0Q{-w} {-w} 0 {-s}Z"
    return path(d, fill, line, **more)


def plus(size, fill, line=LINE, **more):
    arm = size * 0.36
    corners = [(-arm, -size), (arm, -size), (arm, -arm), (size, -arm), (size, arm), (arm, arm)]
    return polygon(corners + [(-x, -y) for x, y in corners], fill, line, **more)


def glow(x, y, radius, colour, strength=0.8):
    name = f"glow{colour[1:]}-{radius}-{round(strength * 100)}"
    stops = [(0, colour, strength), (0.45, colour, strength * 0.5), (1, colour, 0)]
    return group(gradient(name, stops, disc=(0, 0, radius)), circle(0, 0, radius, f"url(#{name})", 0), at=(x, y))


def rays(count, radius, fill, **more):
    """A sunburst of wedges around (0, 0)."""
    step = 360 / count
    wedges = (f"M0 0L{pair(polar((i - 0.25) * step, radius))}L{pair(polar((i + 0.25) * step, radius))}Z"
              for i in range(count))
    return path("".join(wedges), fill, 0, **more)


def solid(d, fill, *details, line=LINE):
    """A surface whose outline is drawn over its shading."""
    return [path(d, fill, 0), details, stroke(d, INK, line)]


def cord(d, colour, width, line=LINE):
    """A thick stroke with the dark outline around it."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def put(shapes, x, y, scale=1, flip=False):
    return group(shapes, at=(x, y), scale=(-scale, scale) if flip else scale)


def stand(*placements):
    """Draws (shapes, x, y, scale) placements so that nearer ones cover farther ones; None leaves a gap."""
    return [put(*placement) for placement in sorted(placements, key=lambda placement: placement[2]) if placement[0]]


def mirrored(*shapes):
    """The shapes and their reflection about x = 0."""
    return [shapes, group(shapes, scale=(-1, 1))]
