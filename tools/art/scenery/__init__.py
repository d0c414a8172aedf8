"""Landscapes: the campaign's maps, the title screen and the tutorial's pages."""

from scenery import logo, maps, title, tutorial


def make():
    for module in (maps, logo, title, tutorial):
        module.make()
