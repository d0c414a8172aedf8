"""Full-screen backdrops with a faint heraldic pattern."""

from svg import group, path, rect, save

from .paint import mix, sparkle_outline

WIDTH, HEIGHT = 1080, 1920
STEP = 180
CHARGES = (
    "M0-44L36-32V2Q34 30 0 46Q-34 30-36 2V-32Z",
    "M-34 28L-42-22L-18-2L0-34L18-2L42-22L34 28Z",
    "M-28 40L-22-8L-32-16V-40H-18V-30H-7V-40H7V-30H18V-40H32V-16L22-8L28 40Z",
    "M0-50L10-36V14H26V24H6V46H-6V24H-26V14H-10V-36Z",
)


def backdrop(top, bottom, thread):
    """A wash of flat bands under staggered rows of charges."""
    band = 40
    shapes = [
        rect(0, y, WIDTH, band + 4, mix(top, bottom, y / HEIGHT), line=0) for y in range(0, HEIGHT, band)
    ]
    for row in range(HEIGHT // STEP + 1):
        y = 60 + row * STEP
        colour = mix(mix(top, bottom, y / HEIGHT), thread, 0.085)
        for column in range(WIDTH // STEP + 1):
            outline = sparkle_outline(0, 0, 18) if (row + column) % 2 else CHARGES[(column // 2 + row) % len(CHARGES)]
            shapes.append(group(path(outline, colour, 0), at=(column * STEP, y)))
    return shapes


def make():
    save("ui/backdrop", (WIDTH, HEIGHT), backdrop("#3F4596", "#241A4A", "#B9C4FF"))
