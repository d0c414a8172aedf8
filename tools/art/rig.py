"""Writes rigs in the form that docs/art.md describes."""

import json

from svg import ASSETS


def bone(name, parent=None, pivot=(0, 0), alpha=1):
    optional = {"parent": parent, "alpha": None if alpha == 1 else alpha}
    return {"name": name, "pivot": list(pivot), **{k: v for k, v in optional.items() if v is not None}}


def animation(duration, **tracks):
    """Each keyword is a bone, and its value maps a property to that property's keys."""
    return {"duration": duration, "tracks": tracks}


def save_rig(name, bones, parts, skins, animations):
    """`parts` lists (part, bone) from back to front; `skins` maps a skin's name to its picture."""

    def line(value):
        rounded = json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 3))
        return json.dumps(rounded)

    def block(rows, brackets):
        return brackets[0] + "\n    " + ",\n    ".join(rows) + "\n  " + brackets[1]

    sections = {
        "bones": block(map(line, bones), "[]"),
        "parts": block((line({"name": p, "bone": b}) for p, b in parts), "[]"),
        "skins": block((f'"{k}": {line(v)}' for k, v in skins.items()), "{}"),
        "animations": block((f'"{k}": {line(v)}' for k, v in animations.items()), "{}"),
    }
    file = ASSETS / "rigs" / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("{\n" + ",\n".join(f'  "{k}": {v}' for k, v in sections.items()) + "\n}\n")
