"""Places pictures that other sets have drawn inside a new one."""

import re

from svg import ASSETS, group


def picture(name):
    """The visible shapes of a finished picture in its own coordinates, and its box."""
    root, *lines, _ = (ASSETS / "art" / f"{name}.svg").read_text().splitlines()
    body = "".join(line for line in lines if not re.match(r'<g id="[^"]*" display="none"', line))
    body = re.sub(r'<g id="[^"]*"', "<g", body)
    body = re.sub(r'( id="|url\(#)', rf"\1{name.replace('/', '-')}-", body)
    return body, [float(value) for value in re.search(r'viewBox="([^"]*)"', root)[1].split()]


def figure(name):
    """Stands on (0, 0) and faces right."""
    return picture(f"figures/{name}")[0]


def sprite(name):
    """Has its centre on (0, 0)."""
    body, (x, y, width, height) = picture(name)
    return group(body, at=(-x - width / 2, -y - height / 2))
