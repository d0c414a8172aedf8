"""White shapes that the game tints."""

from palette import WHITE
from svg import circle, gradient, path, rect, save

from .paint import polar, sparkle_outline, sunburst


def falloff(radius, *opacities):
    """White light that thins out from the middle of a square picture."""
    stops = [(i / (len(opacities) - 1), WHITE, opacity) for i, opacity in enumerate(opacities)]
    return gradient("light", stops, disc=(radius, radius, radius))


def make():
    light = "url(#light)"
    save("ui/white", (16, 16), rect(-1, -1, 18, 18, WHITE, line=0))
    save("ui/rounded", (64, 64), rect(0, 0, 64, 64, WHITE, 22, 0), slices=(24, 24, 24, 24))
    save("ui/disc", (128, 128), circle(64, 64, 63.5, WHITE, 0))
    save("ui/glow", (256, 256), falloff(128, 1, 0.8, 0.42, 0.13, 0), circle(128, 128, 128, light, 0), soft=128)
    save("ui/rays", (600, 600), falloff(300, 1, 0.8, 0.4, 0), sunburst(300, 300, 300, 14, light), soft=600)
    glint = path(sparkle_outline(32, 32, 31), WHITE, 0)
    save("ui/sparkle", (64, 64), falloff(32, 0.8, 0.2, 0), circle(32, 32, 32, light, 0), glint)
    dots = [circle(*polar(46, i * 36, 60, 60), 5 + i * 0.75, WHITE, 0, opacity=0.19 + i * 0.09) for i in range(10)]
    save("ui/spinner", (120, 120), dots)
