"""The battle's stage and everything that flies about on it."""

from battle import banners, board, effects, fields, pieces, projectiles, walls


def make():
    for module in (fields, walls, board, projectiles, pieces, effects, banners):
        module.make()
