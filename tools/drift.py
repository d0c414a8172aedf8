"""Writes a script's files again into a scratch folder and names each one that differs from assets/.

The scripts write below the folder that the environment variable TARNVOSS_ASSETS names, and below assets/ when it is
unset, so that they can be run this way without touching what is committed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[1] / "assets"


def _files(root, folder="."):
    """The files below `root`/`folder`, as paths from `root`."""
    return {path.relative_to(root) for path in (root / folder).rglob("*") if path.is_file()}


def differences(written, folders=(), whole=True):
    """The files of `written` that assets/ lacks or holds otherwise, each with what is wrong with it. `folders` are
    wholly the script's: when `whole` is set, a file there that it did not write differs too."""
    made = _files(written)
    owned = set().union(*(_files(ASSETS, folder) for folder in folders)) if whole else set()
    found = {}
    for name in sorted(made | owned, key=str):
        if name not in made:
            found[name] = "is not written by it"
        elif not (ASSETS / name).is_file():
            found[name] = "is missing"
        elif (ASSETS / name).read_bytes() != (written / name).read_bytes():
            found[name] = "differs"
    return found, len(made)


def run(script, arguments=(), folders=(), whole=True):
    """Runs `script` with `arguments` into a scratch folder, prints each file that differs and returns 1 if any does.
    When `whole` is not set, the scratch folder starts as a copy of `folders`, for a script that reads what it wrote
    before, and only the files that differ are named."""
    with tempfile.TemporaryDirectory(prefix="tarnvoss-assets-") as scratch:
        written = Path(scratch)
        if not whole:
            for folder in folders:
                shutil.copytree(ASSETS / folder, written / folder)
        environment = {**os.environ, "TARNVOSS_ASSETS": scratch}
        subprocess.run([sys.executable, str(script), *arguments], env=environment, check=True)
        found, count = differences(written, folders, whole)
    for name, fault in found.items():
        print(f"assets/{name} {fault}")
    shown = Path(script).resolve().relative_to(ASSETS.parent)
    if found:
        count = f"{len(found)} files differ" if len(found) > 1 else "1 file differs"
        print(f"{count} from what {shown} writes: run it and commit what it writes")
        return 1
    print(f"What {shown} writes matches assets/" + (f": {count} files" if whole else ""))
    return 0
