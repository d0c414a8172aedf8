"""Outlines as path text, and measurements of them. Paths here use only the absolute commands M, L, Q, C and Z."""

import math
import re
from xml.etree import ElementTree

NUMBER = r"-?\d*\.?\d+"
CURVE_STEPS = 5


def pair(x, y):
    return f"{round(x, 1) + 0:g} {round(y, 1) + 0:g}"


def through(points):
    """The closed path with these corners."""
    return "M" + "L".join(pair(*point) for point in points) + "Z"


def _on_ellipse(x, y, rx, ry, turns):
    return x + rx * math.sin(turns * math.tau), y - ry * math.cos(turns * math.tau)


def scalloped(x, y, rx, ry, lobes, bulge=1.3):
    """A ring of curved lobes, for wool, fur and ruffs."""
    curves = (
        f"Q{pair(*_on_ellipse(x, y, rx * bulge, ry * bulge, (i + 0.5) / lobes))} "
        f"{pair(*_on_ellipse(x, y, rx, ry, (i + 1) / lobes))}"
        for i in range(lobes)
    )
    return f"M{pair(x, y - ry)}{''.join(curves)}Z"


def oval(x, y, rx, ry=None):
    return scalloped(x, y, rx, ry or rx, 8, 1 / math.cos(math.pi / 8))


def spiky(x, y, rx, ry, spikes, inner=0.5):
    """A star, or with many shallow spikes a shaggy pelt."""
    reaches = (1, inner) * spikes
    return through(_on_ellipse(x, y, rx * r, ry * r, i / len(reaches)) for i, r in enumerate(reaches))


def both_sides(d, axis=0):
    """The path and its mirror image."""
    return d, re.sub(f"({NUMBER}) ({NUMBER})", lambda found: pair(2 * axis - float(found[1]), float(found[2])), d)


def _on_curve(controls, t):
    while len(controls) > 1:
        controls = [_between(a, b, t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def flatten(d):
    """Points along a path."""
    points = []
    for command, text in re.findall(r"([MLQC])([^A-Z]*)", d):
        values = [float(value) for value in re.findall(NUMBER, text)]
        given = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += given
            continue
        controls = [points[-1], *given]
        steps = min(CURVE_STEPS * len(given), 2 + int(sum(map(math.dist, controls, given)) / 9))
        points += [_on_curve(controls, (i + 1) / steps) for i in range(steps)]
    return points


def _side(a, b, point):
    return (b[0] - a[0]) * (point[1] - a[1]) - (b[1] - a[1]) * (point[0] - a[0])


def convex_hull(points):
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and _side(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(reversed(ordered))


def clip(points, hull):
    """What lies of a polygon inside a convex hull."""
    for a, b in zip(hull, hull[1:] + hull[:1]):
        kept = []
        for start, end in zip(points[-1:] + points, points):
            before, after = _side(a, b, start), _side(a, b, end)
            if (before < 0) != (after < 0):
                kept.append(_between(start, end, before / (before - after)))
            if after >= 0:
                kept.append(end)
        points = kept
    return points


def extent(points):
    """(left, top, right, bottom)"""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def _transformed(points, transform):
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = [float(value) for value in text.split()]
        first, last = values[0], values[-1]
        if name == "translate":
            points = [(x + first, y + last) for x, y in points]
        elif name == "scale":
            points = [(x * first, y * last) for x, y in points]
        else:
            cos, sin = math.cos(math.radians(first)), math.sin(math.radians(first))
            points = [(x * cos - y * sin, x * sin + y * cos) for x, y in points]
    return points


def _reach(element):
    if element.tag == "g":
        return _transformed([point for child in element for point in _reach(child)], element.get("transform", ""))
    size = {name: float(value) for name, value in element.items() if re.fullmatch(NUMBER, value)}
    d = element.get("d") or oval(size["cx"], size["cy"], size.get("r") or size["rx"], size.get("ry"))
    margin = size.get("stroke-width", 0) / 2
    return [(x + offset, y + offset) for x, y in flatten(d) for offset in (-margin, margin)]


def bounds(drawing):
    """The extent of the SVG text of paths, circles, ellipses and groups, outlines included."""
    return extent(_reach(ElementTree.fromstring(f"<g>{drawing}</g>")))
