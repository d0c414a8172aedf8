"""Landscapes: the campaign's maps, the title screen and the tutorial's pages."""

from scenery import maps


def make():
    maps.make()
