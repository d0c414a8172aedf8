"""The sound database that the game loads."""

import json
import os
from pathlib import Path

ASSETS = Path(os.environ.get("TARNVOSS_ASSETS") or Path(__file__).resolve().parents[2] / "assets")
PATH = ASSETS / "tables" / "sounds.json"


def item(sound, vary=0):
    return {
        "name": sound.name,
        "tagID": -1,
        "clips": [sound.clip],
        "volume": sound.volume,
        "isRandomPitch": vary > 0,
        "pitchRange": {"min": round(1 - vary, 2), "max": round(1 + vary, 2)},
        "isRandomVolume": False,
        "volumeRange": {"min": 1, "max": 1},
    }


def category(name, items):
    head = f'"name": "{name}", "categoryVolume": 1, "usingDefaultPrefab": true, "isMute": false'
    rows = ",\n".join(f"      {json.dumps(row)}" for row in items)
    return f'    {{{head}, "soundItems": [\n{rows}\n    ]}}'


def write(effects, music):
    lines = [
        "{",
        '  "assetName": "sounds",',
        '  "items": [',
        category("SFX", [item(effect, effect.vary) for effect in effects]) + ",",
        category("Music", [item(loop) for loop in music]),
        "  ],",
        '  "soundTags": {"_tagsData": [], "_lastID": 0}',
        "}",
    ]
    PATH.parent.mkdir(parents=True, exist_ok=True)
    PATH.write_text("\n".join(lines) + "\n")


def read():
    """The items of each category, by name."""
    return {group["name"]: {row["name"]: row for row in group["soundItems"]}
            for group in json.loads(PATH.read_text())["items"]}
