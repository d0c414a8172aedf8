"""Turns recipes into Ogg files."""

import os
import re
from fractions import Fraction
from pathlib import Path

import layers
import samples
from samples import RATE

CLIPS = Path(os.environ.get("TARNVOSS_ASSETS") or Path(__file__).resolve().parents[2] / "assets") / "audio"
EFFECT_LOUDNESS = -17
CEILING = -2
REVERB_TAIL = 4


def path_of(clip):
    return CLIPS / f"{clip}.ogg"


def encode(audio, clip, channels):
    pcm = samples.run(["sox", "-D", *samples.raw(channels), "-t", "s16", "-L", "-"], bytes(audio)).stdout
    samples.run(["oggenc", "--quiet", "--raw", "--raw-chan", channels, "--raw-rate", RATE, "--quality", 5,
                 "--serial", 1, "-o", path_of(clip), "-"], pcm)


def without_lead_in(audio):
    """Drops the silence before the attack, so that a sound answers a touch at once."""
    threshold = samples.peak(audio) * samples.amplitude(-50)
    return audio[next(index for index, sample in enumerate(audio) if abs(sample) > threshold):]


def make_effect(effect):
    """All effects are made equally loud, as far as their peaks allow, so the database's volumes alone set the mix."""
    mix = samples.silence(0)
    for layer in effect.layers:
        samples.mix_into(mix, layer.render(), round(layer.at * RATE))
    room = f"reverb {effect.reverb} 50 70 0 8 -4" if effect.reverb else ""
    fade = f"fade h 0.001 {effect.seconds} {effect.seconds * 0.4:.3f}"
    audio = samples.sox(without_lead_in(mix), f"pad 0 {effect.seconds} highpass 50 {room} {fade}")
    gain = min(EFFECT_LOUDNESS - samples.loudness(audio), CEILING - samples.decibels(samples.peak(audio)))
    encode(samples.scaled(audio, samples.amplitude(gain)), effect.clip, channels=1)


def length_of(abc):
    """A score's length in frames, from its metre, its tempo and the bar lines of its first voice."""
    metre = Fraction(re.search(r"^M:(.+)", abc, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", abc, re.M).groups()
    bars = abc.split("\nV:")[1].count("|")
    return round(bars * metre / Fraction(beat) * 60 / int(per_minute) * RATE)


def make_loop(loop):
    """Whatever still rings after the last bar is laid over the first, as it would be if the band played on."""
    abc = layers.read_score(loop.score)
    dry = samples.normalised(layers.perform(abc, channels=2), layers.HEADROOM)
    wet = samples.sox(dry, f"pad 0 {REVERB_TAIL} highpass 40 reverb {loop.reverb} 50 90 100 15 -3", channels=2)
    end = 2 * length_of(abc)
    audio = wet[:end]
    samples.mix_into(audio, wet[end:])
    encode(samples.normalised(audio, CEILING), loop.clip, channels=2)
