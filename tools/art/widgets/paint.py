"""Tones and geometry that the widgets and the icons share."""

import math

from palette import Tone
from svg import gradient, polygon, rect

YELLOW = Tone("#FFC42B", "#DB8612", "#FFE680")
LIME = Tone("#62CB3F", "#35923A", "#A9EE74")
SKY = Tone("#479BF2", "#2C5BB0", "#8CCDFF")
CHERRY = Tone("#EA4B52", "#A42A3D", "#FF9286")
GREY = Tone("#A2A7BA", "#6F738C", "#D0D4E1")
VIOLET = Tone("#9B5FEA", "#6337A8", "#C9A0FF")
SAGE = Tone("#8FB596", "#5C8269", "#CDE5C8")
SLATE = Tone("#625F78", "#45425A", "#85829C")
NIGHT = "#1A1128"


def mix(first, second, amount):
    """The colour that lies `amount` of the way from `first` to `second`."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def polar(radius, degrees, x=0, y=0):
    """The point `radius` away from (x, y), at an angle counted clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(tips, outer, inner, x=0, y=0):
    return [polar(inner if i % 2 else outer, i * 180 / tips, x, y) for i in range(tips * 2)]


def sunburst(x, y, radius, count, fill, **more):
    """Wedges that fan out from (x, y), as one shape."""
    points = []
    for i in range(count):
        points += [(x, y), *(polar(radius, (i + side) * 360 / count, x, y) for side in (-0.22, 0.22))]
    return polygon(points, fill, 0, **more)


def sparkle_outline(x, y, radius):
    """The path of a four-pointed glint."""
    pinch = radius * 0.13
    corners = ((1, -1, radius, 0), (1, 1, 0, radius), (-1, 1, -radius, 0), (-1, -1, 0, -radius))
    curves = (f"Q{x + a * pinch:g} {y + b * pinch:g} {x + dx:g} {y + dy:g}" for a, b, dx, dy in corners)
    return f"M{x:g} {y - radius:g}{''.join(curves)}Z"


def fade(name, top, bottom, *colours):
    """A vertical gradient through evenly spaced colours."""
    return gradient(name, [(i / (len(colours) - 1), c) for i, c in enumerate(colours)], line=(0, top, 0, bottom))


def inset(size, margin, fill, radius, line=0, top=0, bottom=0, **more):
    """A rounded rectangle `margin` inside a picture of `size`, with extra room above and below."""
    width, height = size
    return rect(
        margin,
        margin + top,
        width - 2 * margin,
        height - 2 * margin - top - bottom,
        fill,
        radius,
        line,
        **more,
    )
