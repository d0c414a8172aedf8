"""The flags of the language list."""

from palette import INK, WHITE
from svg import circle, path, polygon, rect, stroke
from widgets.paint import star_points

from .drawing import flat, put, save_centred

WIDTH, HEIGHT = 110, 74
SCARLET, NAVY, SUN, PINE = "#E0303A", "#24459C", "#FFCE2E", "#169552"


def bands(*colours):
    step = HEIGHT / len(colours)
    return [rect(-WIDTH / 2, i * step - HEIGHT / 2, WIDTH, HEIGHT - i * step, c, line=0) for i, c in enumerate(colours)]


def pales(*colours):
    step = WIDTH / len(colours)
    return [rect(i * step - WIDTH / 2, -HEIGHT / 2, WIDTH - i * step, HEIGHT, c, line=0) for i, c in enumerate(colours)]


def united_kingdom():
    saltire, cross = "M-52-35L52 35M52-35L-52 35", "M0-37V37M-55 0H55"
    lines = ((saltire, WHITE, 12), (saltire, SCARLET, 4.5), (cross, WHITE, 23), (cross, SCARLET, 13))
    return [bands(NAVY), [stroke(*line, stroke_linecap="butt") for line in lines]]


def escutcheon(field):
    return path("M-8-10H8V3A8 8 0 0 1-8 3Z", field, 3.5, stroke=SCARLET)


def flags():
    spanish_arms = [
        escutcheon(WHITE),
        flat("M-8-10H0V0H8V4L0 11V0H-8Z", SCARLET),
        stroke("M-15-7V10M15-7V10M-4-15H4", "#B9562F", 3),
    ]
    portuguese_arms = [circle(0, 0, 16, "none", 5, stroke=SUN), escutcheon(WHITE), circle(0, 0, 3, NAVY, 0)]
    crescent = [circle(-14, 0, 20, WHITE, 0), circle(-8, 0, 16, SCARLET, 0)]
    return {
        "en": united_kingdom(),
        "vi": [bands(SCARLET), polygon(star_points(5, 25, 9.6, 0, 2), SUN, 0)],
        "ru": bands(WHITE, NAVY, SCARLET),
        "es": [bands(SCARLET, SUN, SUN, SCARLET), put(spanish_arms, -20, 2, 0.85)],
        "fr": pales(NAVY, WHITE, SCARLET),
        "pt": [pales(PINE, PINE, SCARLET, SCARLET, SCARLET), put(portuguese_arms, -11)],
        "de": bands("#1D1A22", SCARLET, SUN),
        "it": pales(PINE, WHITE, SCARLET),
        "id": bands(SCARLET, WHITE),
        "tr": [bands(SCARLET), crescent, put(polygon(star_points(5, 10, 4), WHITE, 0), 14, 0, 1, -90)],
    }


def make():
    finish = [
        rect(-55, 28, WIDTH, 9, INK, line=0, opacity=0.15),
        rect(-49, -31, 98, 12, WHITE, 5, 0, opacity=0.18),
        rect(-56, -38, 112, 76, "none", 9, 6),
    ]
    for name, cloth in flags().items():
        save_centred(f"flags/{name}", [cloth, finish], 120, 84)
