"""The pictures made from a figure: the skins of its rig, its portraits and its card."""

from rig import save_rig
from svg import group, join, part, save

from .figure import HIDDEN
from .geometry import bounds
from .paint import gleam, solid

FIGURE_BOX = (-110, -210, 220, 230)
PORTRAIT_BOX = (200, 200)
CARD_BOX = (200, 230)
MARGIN = 3
LARGEST_PORTRAIT_SCALE = 1.55


def _save_skin(name, figure, look):
    parts = figure.parts(look)
    left, top, right, bottom = bounds(join(parts.values()))
    x, y, width, height = FIGURE_BOX
    if left < x or top < y or right > x + width or bottom > y + height:
        raise ValueError(f"{name} reaches outside its box: {left:.0f} {top:.0f} {right:.0f} {bottom:.0f}")
    groups = (group(shapes, id=n, display="none") if n in HIDDEN else part(n, shapes) for n, shapes in parts.items())
    save(name, FIGURE_BOX, *groups)


def save_skins_and_rig(figure, tiers):
    skins = {}
    for enemy in (False, True) if figure.has_enemy else (False,):
        for tier in tiers:
            skin = f"enemy-{tier}" if enemy else str(tier)
            skins[skin] = f"figures/{figure.name}-{skin}" if len(tiers) > 1 else f"figures/{figure.name}"
            _save_skin(skins[skin], figure, figure.look(tier, enemy))
    save_rig(figure.name, figure.bones(), [(name, name) for name in figure.order], skins, figure.animations())


def _save_fitted(name, box, shapes, largest_scale):
    """Centres the shapes on the bottom of the box, as large as it allows."""
    left, top, right, bottom = bounds(join(shapes))
    width, height = box
    scale = min(largest_scale, (width - 2 * MARGIN) / (right - left), (height - 2 * MARGIN) / (bottom - top))
    scale = int(scale * 100) / 100
    at = (width / 2 - (left + right) / 2 * scale, height - MARGIN - bottom * scale)
    save(name, box, group(shapes, at=at, scale=scale))


def bust(figure, look):
    """Head and shoulders around the head's centre, rounded off below so that they need no frame."""
    w = figure.bust_width
    cape = figure.cape_tone(look)
    return [
        cape and solid(f"M-30 24Q{-w - 10} 34 {-w - 12} 64Q0 78 {w + 12} 64Q{w + 10} 34 30 24Z", cape),
        solid(f"M-20 30Q{-w} 34 {-w} 66Q0 80 {w} 66Q{w} 34 20 30Z", look.cloth),
        gleam(f"M{8 - w} 60Q{8 - w} 52 {13 - w} 47", look.cloth, 3),
        figure.collar(look),
        figure.plume(look),
        figure.head(look),
        figure.eyes(look),
    ]


def save_portraits(figure, tiers):
    looks = {str(tier): figure.look(tier) for tier in tiers}
    if figure.has_enemy:
        looks["enemy"] = figure.look(1, enemy=True)
    for suffix, look in looks.items():
        _save_fitted(f"portraits/{figure.name}-{suffix}", PORTRAIT_BOX, bust(figure, look), LARGEST_PORTRAIT_SCALE)


def save_card(figure):
    shapes = figure.posed(figure.look(1, lively=True), {"shadow": {"visible": False}, **figure.card_pose})
    _save_fitted(f"cards/{figure.name}", CARD_BOX, shapes, 2)
