"""Writes a table as JSON with one row to a line, so that it can be read, edited and compared."""

import json
import os
from pathlib import Path

TABLES = Path(os.environ.get("TARNVOSS_ASSETS") or Path(__file__).resolve().parents[2] / "assets") / "tables"


def _lines(opening, items, closing, indent):
    return opening + "\n" + ",\n".join(f"{indent}  {item}" for item in items) + f"\n{indent}{closing}"


def _format(value, indent=""):
    inner = indent + "  "
    if isinstance(value, dict):
        return _lines("{", [f'"{key}": {_format(item, inner)}' for key, item in value.items()], "}", indent)
    if isinstance(value, list) and isinstance(value[0], dict):
        return _lines("[", [json.dumps(row) for row in value], "]", indent)
    if isinstance(value, list) and isinstance(value[0], list):
        return _lines("[", [_format(group, inner) for group in value], "]", indent)
    return json.dumps(value)


def to_text(table):
    return _format(table) + "\n"


def write(name, table):
    path = TABLES / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(to_text(table))


def tidy(number):
    """Rounds to a figure that looks chosen: 35, 140, 1250."""
    step = 1 if number < 20 else 5 if number < 100 else 10 if number < 1000 else 50
    return round(number / step) * step
