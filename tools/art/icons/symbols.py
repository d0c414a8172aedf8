"""Hearts, stars, arrows and other signs."""

from palette import GOLD, INK, PARCHMENT, STONE, WHITE
from svg import circle, ellipse, path, polygon, rect, stroke
from widgets.paint import CHERRY, LIME, YELLOW, polar, star_points

from .drawing import flat, mirrored, shine, solid, tube


def heart(tone=CHERRY):
    return solid(
        "M0-26C16-62 66-44 52 0Q42 28 0 52Q-42 28-52 0C-66-44-16-62 0-26Z",
        tone,
        "M40-40Q62-26 52 0Q42 28 0 52L-18 40Q54 10 40-40Z",
        shine("M-42-14Q-42-32-26-33", 7),
    )


def star(tone=GOLD):
    points = star_points(5, 58, 30, 0, 4)
    return [
        polygon(points, tone.base, 0),
        [polygon([(0, 4), points[i], points[i + 1]], tone.shade, 0, opacity=0.7) for i in range(0, 10, 2)],
        [polygon([(0, 4), points[i], points[i - 1]], tone.light, 0) for i in (0, 8)],
        polygon(points, "none"),
    ]


def burst(tone=YELLOW):
    return [polygon(star_points(9, 58, 34), tone.base, 4), polygon(star_points(9, 36, 20), tone.light, 0)]


def up_arrow(tone=LIME):
    shade = "M0-54L48 2H23V52H10V-8H26Z"
    return solid("M0-54L48 2H23V52H-23V2H-48Z", tone, shade, stroke("M-26-9L-4-35", tone.light, 6))


def cross(tone):
    outline = "M-18-50H18V-18H50V18H18V50H-18V18H-50V-18H-18Z"
    return solid(outline, tone, "M-50 8H-18V18H-50ZM18 8H50V18H18ZM-18 40H18V50H-18Z", shine("M-8-22V-40H2"))


def bolt():
    return solid(
        "M-6-58H34L12-16H40L-24 60L-8 8H-36Z",
        YELLOW,
        "M22-58H34L12-16H40L-24 60L20-6H-4Z",
        shine("M-2-46L-20-4", 4),
    )


def flame(outer="#FF7A2E", inner=YELLOW.light):
    return [
        path("M0 56C-52 54-54 4-34-24L-24-6Q-26-42 4-60Q2-34 22-18L32-36C58 0 52 54 0 56Z", outer),
        flat("M0 48C-34 46-34 18-22 4L-14 14Q-14-14 0-26Q4-4 16 6L24-2C36 22 30 46 0 48Z", inner),
    ]


def drop(tone=CHERRY):
    return solid(
        "M0-56C60 10 42 54 0 54C-42 54-60 10 0-56Z",
        tone,
        "M10-44C58 14 40 54 0 54Q44 30 10-44Z",
        shine("M-22 4Q-30 22-20 34", 8),
    )


def note(colour):
    return path("M-22-36L44-52V26A19 16 0 1 1 32 11V-24L-10-14V38A19 16 0 1 1-22 23Z", colour)


def skull(tone=STONE._replace(base="#F7F3EA"), eyes=None):
    outline = "M0-52C58-52 60 14 30 26V42Q30 51 20 51H-20Q-30 51-30 42V26C-60 14-58-52 0-52Z"
    return [
        solid(outline, tone, "M28-45C60-24 54 16 30 26V42Q30 51 18 51V20Q50 0 28-45Z"),
        mirrored(path("M8-2Q12-14 32-14Q38 12 20 13Q8 12 8-2Z", INK, 0), eyes and circle(21, 0, 5.5, eyes, 0)),
        flat("M0 13L8 28H-8Z", INK),
        stroke("M-10 38V50M10 38V50", INK, 4),
    ]


def target():
    return [
        circle(0, 0, 50, CHERRY.base),
        [
            circle(0, 0, radius, colour, 0)
            for radius, colour in ((37, PARCHMENT.base), (25, CHERRY.base), (12, GOLD.base))
        ],
        flat("M35-35A49 49 0 0 1-35 35A60 60 0 0 0 35-35Z", INK, opacity=0.2),
    ]


def sights(colour):
    return tube("M0-42A42 42 0 1 1-1-42ZM0-54V-30M0 54V30M-54 0H-30M54 0H30", colour, 7)


def eye():
    spiral = "M0 0" + "".join("L{:.1f} {:.1f}".format(*polar(i * 0.46, i * 18)) for i in range(1, 44))
    return [
        [
            tube("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(40, a), *polar(50, a)), GOLD.base, 4)
            for a in (-40, 0, 40, 140, 180, 220)
        ],
        path("M-58 0Q0-62 58 0Q0 62-58 0Z", WHITE),
        circle(0, 0, 26, "#E0469E"),
        stroke(spiral, WHITE, 4),
    ]


def wing():
    outline = "M0 22Q-4-26 56-44Q58-24 42-14L52-12Q48 4 32 6L38 12Q24 28 0 22Z"
    return solid(
        outline,
        STONE._replace(base=WHITE, shade=STONE.base),
        "M0 22L32 6L38 12Q24 28 0 22Z",
        stroke("M42-14L22-6M32 6L16 8"),
    )


def slash(colour=WHITE):
    return flat("M-50-30Q50-74 46 48Q30-44-50-30Z", colour, opacity=0.9)


def ripples(colour):
    return [ellipse(0, 0, rx, rx * 0.45, "none", 5, stroke=colour, opacity=o) for rx, o in ((48, 0.7), (32, 1))]


def warning():
    return [
        solid(
            "M-9-48Q0-60 9-48L55 36Q60 49 46 49H-46Q-60 49-55 36Z",
            YELLOW,
            "M-56 39H56Q58 49 46 49H-46Q-58 49-56 39Z",
        ),
        shine("M-12-24L-38 24", 4),
        rect(-6.5, -22, 13, 36, INK, 6.5, 0),
        circle(0, 27, 7.5, INK, 0),
    ]
