"""Measures the clips and the database as the game will find them."""

import random
import sys

import database
import samples
from mastering import CLIPS, path_of

SILENT_BELOW = -30
CLIPPED_ABOVE = -0.5
LOUDNESS_SPREAD = 4
SIZE_LIMIT = 4_000_000
SEAM_FRAMES = 200
SEAM_DIP = -20
FIGHT_TRIALS = 20

# What a full board can start in one frame: forty attacks, with steps, deaths and the player's own moves on top.
CROWD = {"enemy_move": 10, "die": 5, "spawn_enemy": 3, "castle_hit": 2, "merge": 1}
ARMIES = [
    {"solider_attack": 14, "archer_attack": 10, "wizard_attack": 8, "rearguard_attack": 5, "canon_attack": 3},
    {"solider_attack": 40},
    {"archer_attack": 40},
    {"wizard_attack": 40},
    {"rearguard_attack": 40},
    {"canon_attack": 20, "solider_attack": 20},
]


def level_faults(clip, audio, channels):
    peak = samples.statistic(audio, "Pk lev dB", channels=channels)
    average = samples.statistic(audio, "RMS lev dB", channels=channels)
    print(f"{clip:20} {len(audio) / channels / samples.RATE:6.2f} s   peak {peak:5.1f} dB   average {average:5.1f} dB")
    if average < SILENT_BELOW:
        yield f"{clip} is silent or nearly so"
    if peak > CLIPPED_ABOVE:
        yield f"{clip} is clipped"


def loudness_faults(effects):
    levels = {clip: samples.loudness(audio) for clip, audio in effects.items()}
    softest, loudest = min(levels, key=levels.get), max(levels, key=levels.get)
    print(f"loudness of the effects: {levels[softest]} dB ({softest}) to {levels[loudest]} dB ({loudest})")
    if levels[loudest] - levels[softest] > LOUDNESS_SPREAD:
        yield f"{softest} is more than {LOUDNESS_SPREAD} dB softer than {loudest}"


def seam_faults(clip, audio):
    """A loop clicks if its ends are further apart than the samples around them, and gaps if it falls silent there."""
    for side, channel in (("left", audio[0::2]), ("right", audio[1::2])):
        ends = channel[-SEAM_FRAMES:], channel[:SEAM_FRAMES]
        usual = max(abs(after - before) for end in ends for before, after in zip(end, end[1:]))
        jump = abs(channel[0] - channel[-1])
        dip = min(samples.statistic(end, "RMS lev dB") for end in ends) - samples.statistic(channel, "RMS lev dB")
        print(f"seam of {clip}, {side}: step {jump:.4f} (nearby up to {usual:.4f}), level {dip:.1f} dB from average")
        if jump > 2 * usual:
            yield f"{clip} clicks where it repeats"
        if dip < SEAM_DIP:
            yield f"{clip} has a gap where it repeats"


def volley_peak(counts, items, effects, dice):
    """The peak of these effects started together, each at a pitch drawn as the game draws it."""
    mix = samples.silence(0)
    for name, count in counts.items():
        item = items[name]
        audio = samples.scaled(effects[item["clips"][0]], item["volume"])
        for _ in range(count):
            pitch = dice.uniform(item["pitchRange"]["min"], item["pitchRange"]["max"])
            samples.mix_into(mix, [audio[int(index * pitch)] for index in range(int(len(audio) / pitch))])
    return samples.peak(mix)


def fight_faults(table, effects, loops):
    """Lays the worst volley of a full board on the loudest stroke of the drums."""
    dice = random.Random(1)
    volley = max(volley_peak(army | CROWD, table["SFX"], effects, dice) for army in ARMIES for _ in range(FIGHT_TRIALS))
    drums = table["Music"]["combat_drum"]
    level = samples.decibels(volley + samples.peak(loops[drums["clips"][0]]) * drums["volume"])
    print(f"peak of a full board in a fight: {level:.1f} dB")
    if level > 0:
        yield "a full board in a fight clips"


def faults():
    table = database.read()
    effects, loops = {}, {}
    for category, loaded, channels in (("SFX", effects, 1), ("Music", loops, 2)):
        for clip in (clip for item in table[category].values() for clip in item["clips"]):
            loaded[clip] = samples.load(path_of(clip), channels)
            yield from level_faults(clip, loaded[clip], channels)
    yield from loudness_faults(effects)
    for clip, audio in loops.items():
        yield from seam_faults(clip, audio)
    yield from fight_faults(table, effects, loops)
    files = sorted(CLIPS.iterdir())
    yield from (f"no sound plays {file.name}" for file in files if file.stem not in effects | loops)
    size = sum(file.stat().st_size for file in files)
    print(f"{len(files)} files, {size} bytes")
    if size > SIZE_LIMIT:
        yield f"the clips take more than {SIZE_LIMIT} bytes"


def run():
    """Prints the measurements, then the faults, and returns the exit status."""
    found = list(faults())
    for fault in found:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if found else 0
