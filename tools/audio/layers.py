"""What a sound is built from: scores and phrases played on sampled instruments, and synthesised tones and noise."""

import os
import re
import tempfile
from dataclasses import dataclass
from enum import IntEnum
from functools import partial
from pathlib import Path
from typing import Callable

import samples

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
HEADROOM = -18


class Instrument(IntEnum):
    """General MIDI programs, counted from 0."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    BELLS = 14
    ACCORDION = 21
    GUITAR = 24
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    CHOIR = 52
    TRUMPET = 56
    TROMBONE = 57
    HORN = 60
    BASSOON = 70
    RECORDER = 74
    PAN_FLUTE = 75
    KALIMBA = 108
    FIDDLE = 110
    AGOGO = 113
    WOODBLOCK = 115
    TAIKO = 116
    BIRD = 123
    GUNSHOT = 127


class Drum(IntEnum):
    """Keys of the General MIDI drum kit."""

    STICK = 37
    SNARE = 38
    FLOOR_TOM = 41
    RIDE_BELL = 53
    TAMBOURINE = 54
    COWBELL = 56
    CABASA = 69
    CLAVES = 75
    TRIANGLE = 81


def perform(abc, channels=1):
    """Plays ABC notation without reverb. A bar of the wrong length is an error."""
    if not SOUND_FONT.is_file():
        raise RuntimeError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm or set SOUND_FONT")
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder, name) for name in ("score.abc", "score.mid", "score.wav"))
        score.write_text(abc)
        report = samples.run(["abc2midi", score, "-o", midi]).stdout.decode()
        if re.search("Error|Warning", report):
            raise ValueError(f"{report}\n{abc}")
        samples.run(["fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.3, "-r", samples.RATE, "-O", "float",
                     "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi])
        return samples.load(wave, channels)


def read_score(name):
    return (SCORES / f"{name}.abc").read_text()


@dataclass(frozen=True)
class Layer:
    """One strand of an effect: it starts `at` seconds in, passes through the sox chain `fx` and peaks at `gain` dB."""

    source: Callable
    at: float = 0
    gain: float = 0
    fx: str = ""

    def render(self):
        shaped = samples.sox(samples.normalised(self.source(), HEADROOM), self.fx)
        return samples.normalised(shaped, HEADROOM + self.gain)


def score(name, **placing):
    """A piece from the scores folder."""
    return Layer(partial(perform, read_score(name)), **placing)


def phrase(setup, notes, step, **placing):
    """A line of ABC in free time, after the MIDI directives `setup`. A note of unit length lasts `step` seconds."""
    header = ["X:1", "T:Phrase", "M:none", "L:1/16", f"Q:1/4={round(15 / step)}", "K:C"]
    directives = [f"%%MIDI {directive}" for directive in (*setup, "beat 105 105 105 1", "chordattack 0")]
    return Layer(partial(perform, "\n".join([*header, *directives, notes, ""])), **placing)


def play(instrument, notes, step=0.08, **placing):
    return phrase([f"program {instrument.value}"], notes, step, **placing)


def beat(drum, rhythm="x4", step=0.08, **placing):
    """Strokes on one drum: `x` is a stroke and `z` a rest, with ABC lengths."""
    return phrase(["channel 10", f"drummap C {drum.value}"], rhythm.replace("x", "C"), step, **placing)


def synth(seconds, wave, attack, **placing):
    """A sox `synth` wave that swells for `attack` seconds and then dies away."""
    chain = f"synth {wave} gain -6 fade t {attack} {seconds} {seconds - attack - 0.001:.4f}"
    return Layer(partial(samples.sox, samples.silence(round(seconds * samples.RATE)), chain), **placing)


def glide(start, end, seconds, **placing):
    """A tone that slides from one frequency to another: pops, thumps and zaps."""
    return synth(seconds, f"{seconds} sine {start}/{end}", 0.003, **placing)


def whoosh(centre, seconds, attack, **placing):
    """A breath of noise around a frequency: swings, puffs and rumbles."""
    return synth(seconds, f"pinknoise bandpass {centre} 1.2q", attack, **placing)
