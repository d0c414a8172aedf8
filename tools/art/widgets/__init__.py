"""The interface's building blocks: assets/art/ui."""

from . import backdrops, banners, cards, controls, lights, panels


def make():
    for module in (controls, panels, banners, cards, lights, backdrops):
        module.make()
