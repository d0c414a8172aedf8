"""Has the campaign bot measure teams against stages."""

import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BOT = Path(__file__).resolve().parents[2] / "build" / "tarnvoss-campaign"
PROCESSES = 5


def limit(stage, team, player, base):
    """How many times stronger the enemies of a stage (from 1) could be before the team lost every other battle."""
    members = ",".join(f"{kind}:{level}" for kind, level in team.items())
    arguments = ["trial", stage, "--limit", "--team", members, "--player", player, "--base", base]
    answer = subprocess.run([BOT, *map(str, arguments)], check=True, stdout=subprocess.PIPE, text=True)
    return float(answer.stdout.split()[-1])


def limits(trials):
    with ThreadPoolExecutor(PROCESSES) as pool:
        return list(pool.map(lambda trial: limit(*trial), trials))
