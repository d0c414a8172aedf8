"""Shapes as SVG text, limited to what the game's rasteriser understands.

Every shape has the dark outline unless `line` is 0. Further keywords become attributes, with
underscores turned into hyphens.
"""

import os
from pathlib import Path

from palette import INK

ASSETS = Path(os.environ.get("TARNVOSS_ASSETS") or Path(__file__).resolve().parents[2] / "assets")
LINE = 5


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def _attributes(values):
    pairs = ((name.replace("_", "-"), number(v)) for name, v in values.items() if v is not None)
    return "".join(f' {name}="{value}"' for name, value in pairs)


def _shape(tag, fill, line, **values):
    if line:
        values = {"stroke": INK, "stroke_width": line, **values}
    return f"<{tag}{_attributes({**values, 'fill': fill})}/>"


def path(d, fill, line=LINE, **more):
    return _shape("path", fill, line, d=d, **more)


def stroke(d, colour=INK, width=3, **more):
    return path(d, "none", width, stroke=colour, **more)


def polygon(points, fill, line=LINE, **more):
    return path("M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z", fill, line, **more)


def rect(x, y, width, height, fill, radius=0, line=LINE, **more):
    return _shape("rect", fill, line, x=x, y=y, width=width, height=height, rx=radius or None, **more)


def ellipse(x, y, rx, ry, fill, line=LINE, **more):
    return _shape("ellipse", fill, line, cx=x, cy=y, rx=rx, ry=ry, **more)


def circle(x, y, radius, fill, line=LINE, **more):
    return _shape("circle", fill, line, cx=x, cy=y, r=radius, **more)


def shadow(x, y, rx, ry):
    """The soft patch under whatever stands on the ground."""
    return ellipse(x, y, rx, ry, INK, 0, opacity=0.25)


def join(shapes):
    """Flattens nested lists and generators of shapes; None and False draw nothing."""
    return shapes if isinstance(shapes, str) else "".join(join(shape) for shape in shapes if shape)


def group(*shapes, at=None, rotate=None, scale=None, **more):
    """Shapes that are scaled (by a number or a pair), then turned clockwise, then moved."""
    steps = []
    for name, value in (("translate", at), ("rotate", rotate), ("scale", scale)):
        if value is not None:
            values = value if isinstance(value, tuple) else (value,)
            steps.append(f"{name}({' '.join(map(number, values))})")
    return f"<g{_attributes({'transform': ' '.join(steps) or None, **more})}>{join(shapes)}</g>"


def part(name, *shapes):
    """A top-level group that a rig moves on its own."""
    return f'<g id="{name}">{join(shapes)}</g>'


def gradient(name, stops, line=None, disc=None):
    """A fill for `url(#name)` along `line` (x1, y1, x2, y2) or out of `disc` (x, y, radius).

    Each stop is (offset, colour) or (offset, colour, opacity).
    """
    tag, keys, place = (
        ("linearGradient", ("x1", "y1", "x2", "y2"), line) if line else ("radialGradient", ("cx", "cy", "r"), disc)
    )
    body = "".join(f"<stop{_attributes(dict(zip(('offset', 'stop_color', 'stop_opacity'), s)))}/>" for s in stops)
    return f'<defs><{tag} id="{name}" gradientUnits="userSpaceOnUse"{_attributes(dict(zip(keys, place)))}>{body}</{tag}></defs>'


def save(name, box, *shapes, slices=None, soft=None):
    """Writes assets/art/NAME.svg. `box` is (width, height) or (x, y, width, height). A `soft` picture has no edges, and
    is drawn from at most that many pixels across, however large it appears."""
    x, y, width, height = box if len(box) == 4 else (0, 0, *box)
    root = {
        "xmlns": "http://www.w3.org/2000/svg",
        "width": width,
        "height": height,
        "viewBox": " ".join(map(number, (x, y, width, height))),
        "data_slice": slices and " ".join(map(number, slices)),
        "data_soft": soft and number(soft),
        "stroke_linejoin": "round",
        "stroke_linecap": "round",
    }
    lines = [f"<svg{_attributes(root)}>", *(join(shape) for shape in shapes if shape), "</svg>", ""]
    file = ASSETS / "art" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(lines))
