"""Outlines that shade and texture themselves, since the rasteriser cannot clip one shape to another."""

import math
import re

from palette import INK, WHITE
from svg import LINE, circle, gradient, group, path, polygon, stroke

CURVE_STEPS = 7


def _bezier(points, t):
    while len(points) > 1:
        points = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(points, points[1:])]
    return points[0]


def flatten(d):
    """The points along a path of absolute M, L, H, V, Q and C commands."""
    points = []
    for command, text in re.findall(r"([MLHVQC])([^A-Z]*)", d):
        values = [float(value) for value in re.findall(r"-?[\d.]+", text)]
        pairs = list(zip(values[::2], values[1::2]))
        if command == "H":
            points.append((values[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], values[0]))
        elif command in "ML":
            points += pairs
        else:
            controls = [points[-1], *pairs]
            points += [_bezier(controls, step / CURVE_STEPS) for step in range(1, CURVE_STEPS + 1)]
    return points


def _extent(points, level):
    edges = zip(points, points[1:] + points[:1])
    cuts = [x + (u - x) * (level - y) / (v - y) for (x, y), (u, v) in edges if (y <= level) != (v <= level)]
    return min(cuts), max(cuts)


def _without_straight_runs(points):
    kept = points[:1]
    for (x, y), (u, v) in zip(points[1:], points[2:]):
        a, b = kept[-1]
        if abs((x - a) * (v - b) - (y - b) * (u - a)) > 0.15 * math.hypot(u - a, v - b):
            kept.append((x, y))
    return kept + points[-1:]


class Form:
    """A closed outline that every horizontal line crosses in one stretch."""

    def __init__(self, d):
        self.points = flatten(d)
        xs, ys = zip(*self.points)
        self.left, self.right, self.top, self.bottom = min(xs), max(xs), min(ys), max(ys)

    def across(self, y):
        return _extent(self.points, min(max(y, self.top + 0.01), self.bottom - 0.01))

    def down(self, x):
        return _extent([(v, u) for u, v in self.points], x)

    def band(self, start, end):
        """The strip between two fractions of the width, which follows the outline's curve."""
        levels = sorted({y + nudge for _, y in self.points for nudge in (-0.02, 0.02)})
        rows = [(y, *self.across(y)) for y in levels]
        sides = [[(left + (right - left) * share, y) for y, left, right in rows] for share in (start, end)]
        return [(round(x, 1), round(y, 1)) for x, y in _without_straight_runs(sides[0] + sides[1][::-1])]


def steps(start, end, spacing):
    """Evenly spread values strictly between two ends, about `spacing` apart."""
    count = max(1, round((end - start) / spacing))
    return [start + (end - start) * i / count for i in range(1, count)]


def _engrave(lines):
    return stroke("".join(lines), INK, 2.5, opacity=0.24)


def shingles(size=22):
    def texture(form):
        lines = []
        for y in steps(form.top, form.bottom, size * 0.85):
            left, right = form.across(y - size * 0.2)
            count = max(1, round((right - left) / size))
            width = (right - left) / count
            lines.append(f"M{left:.1f} {y - size * 0.2:.1f}")
            lines.append(f"q{width / 2:.1f} {size * 0.6:.1f} {width:.1f} 0" * count)
        return _engrave(lines)

    return texture


def bricks(size=20):
    def texture(form):
        lines = []
        levels = steps(form.top, form.bottom, size)
        for row, (y, below) in enumerate(zip(levels, levels[1:] + [form.bottom])):
            left, right = form.across(y)
            low_left, low_right = form.across(below)
            lines.append(f"M{left:.0f} {y:.0f}H{right:.0f}")
            joints = steps(form.left, form.right, size * 0.9)[row % 2 :: 2]
            inside = (x for x in joints if max(left, low_left) < x < min(right, low_right))
            lines += [f"M{x:.0f} {y:.0f}V{below:.0f}" for x in inside]
        return _engrave(lines)

    return texture


def planks(size=18):
    return lambda form: _engrave(
        "M{:.0f} {:.0f}V{:.0f}".format(x, *form.down(x)) for x in steps(form.left, form.right, size)
    )


def boards(size=18):
    return lambda form: _engrave(
        "M{1:.0f} {0:.0f}H{2:.0f}".format(y, *form.across(y)) for y in steps(form.top, form.bottom, size)
    )


def stripes(tone, count):
    """Every other one of `count` panels of cloth in a second tone."""
    return lambda form: [
        polygon(form.band(i / count, (i + 1) / count), tone.shade if i >= count * 0.75 else tone.base, 0)
        for i in range(1, count, 2)
    ]


def solid(d, tone, texture=None, line=LINE, shade=0.24):
    """A surface lit from the left, with its shade, its highlight, an optional texture and the outline."""
    form = Form(d)
    return [
        path(d, tone.base, 0),
        polygon(form.band(1 - shade, 1), tone.shade, 0),
        polygon(form.band(0, 0.15), tone.light, 0, opacity=0.7),
        texture and texture(form),
        line and path(d, "none", line),
    ]


def box(left, top, right, bottom, taper=0):
    return f"M{left + taper:g} {top:g}H{right - taper:g}L{right:g} {bottom:g}H{left:g}Z"


def arch(x, bottom, width, height):
    left, right, top = x - width / 2, x + width / 2, bottom - height
    spring, bend = top + width / 2, width * 0.27
    return (
        f"M{left:g} {bottom:g}V{spring:g}C{left:g} {spring - bend:g} {x - bend:g} {top:g} {x:g} {top:g}"
        f"C{x + bend:g} {top:g} {right:g} {spring - bend:g} {right:g} {spring:g}V{bottom:g}Z"
    )


def drum(x, top, bottom, radius, taper=0):
    """A round wall, whose foot bulges towards the viewer."""
    return (
        f"M{x - radius + taper:g} {top:g}H{x + radius - taper:g}L{x + radius:g} {bottom:g}"
        f"Q{x:g} {bottom + radius * 0.4:g} {x - radius:g} {bottom:g}Z"
    )


def cone(x, top, bottom, radius):
    """A pointed roof with flared eaves."""
    waist = top + (bottom - top) * 0.65
    return (
        f"M{x:g} {top:g}Q{x + radius * 0.42:g} {waist:g} {x + radius:g} {bottom:g}"
        f"Q{x:g} {bottom + radius * 0.42:g} {x - radius:g} {bottom:g}Q{x - radius * 0.42:g} {waist:g} {x:g} {top:g}Z"
    )


def ring(x, y, rx, ry, count, turn=0):
    """Points spread clockwise round an ellipse, the first one `turn` degrees past its right end."""
    angles = (math.radians(turn + 360 * i / count) for i in range(count))
    return [(round(x + rx * math.cos(a), 1), round(y + ry * math.sin(a), 1)) for a in angles]


def puff(x, y, rx, ry, lobes=8, turn=0):
    """A scalloped outline, for foliage, smoke and dust."""
    dents = ring(x, y, rx * 0.88, ry * 0.88, lobes, turn)
    swell = 0.88 + 2.7 / lobes
    bulges = ring(x, y, rx * swell, ry * swell, lobes, turn + 180 / lobes)
    curves = (f"Q{a:g} {b:g} {u:g} {v:g}" for (a, b), (u, v) in zip(bulges, dents[1:] + dents[:1]))
    return f"M{dents[0][0]:g} {dents[0][1]:g}{''.join(curves)}Z"


def beam(d, colour, width=8, line=4):
    """An outlined stroke: a pole, a rope or a strap."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def mirrored(*shapes):
    return [shapes, group(*shapes, scale=(-1, 1))]


def sparkle(x, y, size, colour=WHITE, line=0):
    tips = ring(x, y, size, size, 4)
    curves = "".join(f"Q{x} {y} {u} {v}" for u, v in tips[1:] + tips[:1])
    return path(f"M{tips[0][0]} {tips[0][1]}{curves}Z", colour, line)


def star(x, y, size, colour, line=3):
    pairs = zip(ring(x, y, size, size, 5, -90), ring(x, y, size / 2, size / 2, 5, -54))
    return polygon([point for pair in pairs for point in pair], colour, line)


def glow(name, x, y, radius, colour, strength=0.8):
    fade = gradient(name, [(0.25, colour, strength), (1, colour, 0)], disc=(x, y, radius))
    return [fade, circle(x, y, radius, f"url(#{name})", 0)]
