"""Buildings and everyday objects."""

from palette import BLUE, GEM, GOLD, GRASS, INK, LEAF, PARCHMENT, SAND, STEEL, STONE, TIMBER, WHITE, WOOD
from svg import circle, ellipse, path, rect, stroke
from widgets.paint import CHERRY, LIME, SKY, VIOLET, polar

from .drawing import ball, flat, mirrored, put, shine, solid, tube
from .valuables import coin, gem


def padlock():
    shackle = "M-24-4V-24A24 24 0 0 1 24-24V-4"
    return [
        tube(shackle, STEEL.base, 11),
        rect(-42, -8, 84, 63, GOLD.shade, 14),
        rect(-39.5, -5.5, 79, 47, GOLD.base, 12, 0),
        shine("M-31 16V8Q-31 3-24 3"),
        flat("M0 7A10 10 0 0 1 5 26L8 40H-8L-5 26A10 10 0 0 1 0 7Z", INK),
    ]


def clock():
    return [
        ball(0, 0, 53, SKY),
        circle(0, 0, 40, PARCHMENT.base, 4),
        [circle(*polar(31, hour * 30), 2 if hour % 3 else 3.5, TIMBER.base, 0) for hour in range(12)],
        stroke("M0-24V0L17 11", INK, 7),
        circle(0, 0, 5, CHERRY.base, 3),
    ]


def hourglass():
    glass = "M-30-44Q-32-14-8 0Q-32 14-30 44H30Q32 14 8 0Q32-14 30-44Z"
    sand = flat("M-23-22H23Q16-8 2-2V20Q22 26 28 44H-28Q-22 26-2 20V-2Q-16-8-23-22Z", GOLD.base)
    return [
        solid(glass, GEM._replace(base=GEM.light), None, sand, shine("M-21-36L-19-27", 4)),
        [rect(-40, y, 80, 14, TIMBER.base, 6) for y in (-55, 41)],
    ]


def banner(tone=CHERRY):
    cloth = "M-34-44Q-12-56 10-44Q30-34 54-42L40-14L54 12Q30 22 10 12Q-12 0-34 12Z"
    return [
        solid(cloth, tone, "M10-44Q30-34 54-42L40-14L54 12Q30 22 10 12Z"),
        tube("M-38-46V53", TIMBER.base, 7),
        ball(-38, -50, 8, GOLD),
    ]


def clapperboard():
    stripes = [flat(f"M{x}-10h14l-8 20h-14Z", WHITE) for x in (-36, -6, 24)]
    return [
        rect(-50, -20, 100, 72, VIOLET.shade, 10),
        rect(-47.5, -17.5, 95, 58, VIOLET.base, 8, 0),
        put(solid("M-50-10H50V10H-50Z", VIOLET._replace(base=VIOLET.shade), None, stripes), -2, -37, 1, -11),
        path("M-14-6L24 15L-14 36Z", WHITE, 4),
    ]


def calendar():
    return [
        rect(-49, -44, 98, 97, PARCHMENT.shade, 12),
        rect(-46.5, -20, 93, 63, PARCHMENT.base, 8, 0),
        path("M-49-16V-32Q-49-44-37-44H37Q49-44 49-32V-16Z", CHERRY.base),
        mirrored(tube("M25-52V-36", STEEL.base, 6)),
        [rect(x, y, 18, 17, SAND.shade, 4, 0, opacity=0.6) for x in (-35, -9, 17) for y in (-5, 19)],
        tube("M-8 18L6 32L32 2", LIME.base, 8),
    ]


def stall():
    awning = [
        path(f"M{x * 0.8:g}-48h17.6L{x + 22}-16a11 12 0 0 1-22 0Z", WHITE if i % 2 else CHERRY.base, 4)
        for i, x in enumerate(range(-55, 55, 22))
    ]
    return [
        rect(-43, -20, 86, 50, WOOD.shade),
        put(coin(), -17, 12, 0.3),
        put(gem(), 18, 12, 0.32),
        solid("M-47 26H47V53H-47Z", TIMBER, "M-47 43H47V53H-47Z"),
        rect(-53, 21, 106, 11, TIMBER.light, 4, 4),
        awning,
    ]


def treasure_map():
    sheet = "M-54-38L-18-48L18-38L54-48V40L18 50L-18 40L-54 50Z"
    land = flat("M-46-26Q-20-44 4-26Q30-30 46-36V14Q30 40 4 28Q-24 26-46 38Z", GRASS.light)
    fold = flat("M-18-48L18-38V50L-18 40Z", INK, opacity=0.14)
    return [
        solid(sheet, PARCHMENT, None, land, fold),
        [circle(x, y, 3.5, WOOD.base, 0) for x, y in ((-36, 24), (-27, 14), (-14, 12), (-2, 16), (10, 11), (17, 1))],
        path("M-42-6L-30-28L-18-6Z", LEAF.base, 3),
        stroke("M22-24L40-6M40-24L22-6", CHERRY.base, 8),
    ]


def doorway(x, y, half, height, colour=WOOD.base):
    return path(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {2 * half} 0V{y}Z", colour, 4)


def cottage(roof=CHERRY):
    return [
        rect(22, -46, 15, 30, STONE.shade, 2),
        solid("M-40-4L0-38L40-4V52H-40Z", PARCHMENT, "M-40-4L0-38L40-4V52H30V6L0-20L-40 12Z"),
        solid("M0-54L57-4L47 9L0-31L-47 9L-57-4Z", roof, "M0-54L57-4L47 9L0-31Z"),
        doorway(0, 52, 14, 38, TIMBER.base),
        circle(0, -5, 7, GOLD.base, 3.5),
    ]


def tower():
    wall = "M-30 56L-24-18L-36-26V-54H-20V-42H-8V-54H8V-42H20V-54H36V-26L24-18L30 56Z"
    bricks = stroke("M-24-18H24M-24 20H-14M8 12H20M-18 32H-8", STONE.shade, 3)
    return [
        solid(wall, STONE, "M20-54H36V-26L24-18L30 56H16L13-18L22-26Z", bricks),
        doorway(0, 8, 7, 20, GOLD.base),
        doorway(0, 56, 11, 22),
    ]


def castle():
    turret = [
        solid("M28-8H52V52H28Z", STONE, "M44-8H52V52H44Z"),
        solid("M23-8L40-40L57-8Z", BLUE, "M43-8L40-40L57-8Z"),
        rect(37, 4, 6, 13, INK, 3, 0),
    ]
    return [
        path("M0-46V-62L20-56L0-50", CHERRY.base, 3.5),
        solid("M-17-18H17V20H-17Z", STONE, "M8-18H17V20H8Z"),
        solid("M-23-16L0-50L23-16Z", BLUE, "M6-16L0-50L23-16Z"),
        doorway(0, 5, 5, 14, GOLD.base),
        path("M-30 52V8H-18V16H-6V10H6V16H18V8H30V52Z", STONE.light),
        mirrored(turret),
        doorway(0, 52, 13, 28, TIMBER.base),
    ]


def village():
    tree = [rect(-6, 10, 12, 40, WOOD.light), ball(0, -14, 36, LEAF)]
    return [
        ellipse(0, 28, 58, 27, GRASS.base),
        put(tree, -28, -20, 0.76),
        put(cottage(BLUE), 26, -10, 0.58),
        put(cottage(), -12, 12, 0.66),
    ]


def globe():
    return [ball(0, 0, 52, SKY), stroke("M0-48C-34-26-34 26 0 48C34 26 34-26 0-48V48M-43-18H43M-43 18H43", WHITE, 4.5)]


def manual():
    """The drill book that soldiers gain experience from."""
    return [
        rect(-42, 20, 84, 34, PARCHMENT.base, 10),
        path("M8 38V59L17 53L26 59V38Z", CHERRY.base, 3.5),
        solid("M-30-54H44V36H-30Q-43 36-43 44V-42Q-43-54-30-54Z", LIME, "M-26-54V36Q-43 36-43 44V-42Q-43-54-26-54Z"),
        [path(f"M-12 {y}L9 {y - 15}L30 {y}v15L9 {y}L-12 {y + 15}Z", GOLD.base, 4) for y in (-22, 4)],
    ]
