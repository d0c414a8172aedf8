"""Audio as arrays of floats (stereo is interleaved), and the outside programs that process and measure it."""

import math
import subprocess
from array import array

RATE = 44100


def run(command, data=None):
    """Runs a program and returns its result; a failure carries what the program said."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode()}")
    return result


def raw(channels):
    """The sox arguments for an array of samples on a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(audio, effects, channels=1):
    """Passes audio through a chain of sox effects. Noise is seeded, so a chain always gives the same result."""
    return array("f", run(["sox", "-R", "-D", *raw(channels), *raw(channels), *effects.split()], bytes(audio)).stdout)


def load(path, channels=1):
    return array("f", run(["sox", "-R", "-D", path, *raw(channels)]).stdout)


def statistic(audio, label, effects="", channels=1):
    """One figure of sox's `stats`, over all channels."""
    report = run(["sox", *raw(channels), "-n", *effects.split(), "stats"], bytes(audio)).stderr.decode()
    line = next(line for line in report.splitlines() if line.startswith(label))
    return float(line.removeprefix(label).split()[0])


def loudness(audio):
    """The level in dB of an effect's loudest moment, leaving out the bass that a phone's speaker cannot play."""
    return statistic(audio, "RMS Pk dB", "pad 0.3 0.3 highpass 150")


def peak(audio):
    return max(max(audio), -min(audio))


def amplitude(level):
    return 10 ** (level / 20)


def decibels(value):
    return 20 * math.log10(value) if value else -math.inf


def silence(count):
    return array("f", [0]) * count


def scaled(audio, factor):
    return array("f", (sample * factor for sample in audio))


def normalised(audio, level):
    """The audio with its peak at `level` dB."""
    return scaled(audio, amplitude(level) / peak(audio))


def mix_into(mix, audio, start=0):
    """Adds audio to the mix from sample `start` on, lengthening the mix where needed."""
    mix.extend(silence(start + len(audio) - len(mix)))
    for index, sample in enumerate(audio, start):
        mix[index] += sample
