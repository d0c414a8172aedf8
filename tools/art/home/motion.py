"""Helpers for the home base's rigs."""

from svg import group


def hidden_part(name, *shapes):
    """A part that the still picture leaves out; its bone has no opacity at rest."""
    return group(*shapes, id=name, display="none")


def cycle(duration, *values):
    """Keys that pass through the values at an even pace and come back to the first."""
    return [[duration * i / len(values), value] for i, value in enumerate((*values, values[0]))]


def zoom(keys):
    return {"scaleX": keys, "scaleY": keys}


def squash(keys):
    """Tracks that follow the keys in height and keep the bulk by changing the width."""
    return {"scaleY": keys, "scaleX": [[time, 1 + (1 - value) * 0.8, *ease] for time, value, *ease in keys]}
