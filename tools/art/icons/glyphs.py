"""White signs for buttons."""

from palette import INK, WHITE
from svg import group, path, stroke
from widgets.paint import polar

from .drawing import save_centred

UNDERSIDE = "#C9CFE6"


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def cog():
    corners = ((32, -11), (47, -6), (47, 6), (32, 11))
    points = (polar(radius, tooth * 45 + offset) for tooth in range(8) for radius, offset in corners)
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" + ring(0, 0, 20)


# Each sign is (lines, their width, filled areas).
GLYPHS = {
    "close": ("M-32-32L32 32M32-32L-32 32", 23, None),
    "plus": ("M0-38V38M-38 0H38", 24, None),
    "back": ("M-14-16H12A27 27 0 0 1 12 38H-16", 19, "M-48-16L-16-44V12Z"),
    "menu": ("M-38-32H38M-38 0H38M-38 32H38", 16, None),
    "settings": (None, 0, cog()),
    "pause": (None, 0, "M-32-38H-14V38H-32ZM14-38H32V38H14Z"),
    "play": (None, 0, "M-28-42L42 0L-28 42Z"),
    "sort": ("M-26-20V40M26 20V-40", 15, "M-26-44L-48-16H-4ZM26 44L48 16H4Z"),
    "arrow-left": ("M18-38L-22 0L18 38", 24, None),
    "arrow-right": ("M-18-38L22 0L-18 38", 24, None),
    "music": ("M-14 30V-32L38-43V20M-14-22L38-33", 12, ring(-27, 32, 15) + ring(25, 22, 15)),
    "sound": ("M22-17Q32 0 22 17M38-33Q58 0 38 33", 9, "M-48-14H-28L0-38V38L-28 14H-48Z"),
}


def glyph(lines, width, areas):
    """Layers the whole sign, so that its pieces share one outline and one underside."""

    def layer(colour, swell, y):
        shapes = [
            lines and stroke(lines, colour, width + swell),
            areas and path(areas, colour, 8 + swell, stroke=colour, fill_rule="evenodd"),
        ]
        return group(shapes, at=(0, y))

    return [layer(INK, 10, 3), layer(INK, 10, -2), layer(UNDERSIDE, 0, 1), layer(WHITE, 0, -2)]


def make():
    for name, parts in GLYPHS.items():
        save_centred(f"icons/{name}", glyph(*parts))
