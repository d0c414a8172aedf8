"""Icons, skill tiles, flags and the shop's goods."""

from . import flags, glyphs, hands, interface, shop, tiles


def make():
    for module in (glyphs, interface, hands, tiles, flags, shop):
        module.make()
