"""The home base: its buildings, the backdrops of its five pages, the transport horse and the loot chests."""

from . import backdrops, buildings, chests, horse, market, sites, village


def make():
    for topic in (buildings, sites, horse, chests, village, backdrops, market):
        topic.make()
