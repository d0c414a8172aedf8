"""Every sound of the game: its name, its volume, its length in seconds and its layers.

Pitched effects keep to G major, the key of the home theme, so that they sit well on top of it.
"""

from layers import Drum, Instrument, beat, glide, play, score, whoosh
from sounds import Effect, Loop


def coins(notes, step, **placing):
    """Small change: a glockenspiel sped up until it chinks."""
    return play(Instrument.GLOCKENSPIEL, notes, step * 2, fx="speed 2 highpass 1000 lowpass 4500", **placing)


def short(seconds):
    """The sox chain that damps a ringing sample."""
    return f"fade t 0 {seconds} {seconds * 0.8:.3f}"


INTERFACE = [
    Effect("Click", 0.4, 0.09, vary=0.04, layers=[
        play(Instrument.WOODBLOCK, "g"), play(Instrument.MARIMBA, "d'", gain=-3), glide(520, 880, 0.05, gain=-6)]),
    Effect("buy_item", 0.55, 0.8, reverb=25, layers=[
        beat(Drum.TAMBOURINE, gain=-5), coins("d b g", 0.035, gain=-4),
        play(Instrument.CELESTA, "[g'b'd'']6", at=0.12)]),
    Effect("collect_gold_gem", 0.18, 0.18, vary=0.1, layers=[
        coins("d g3", 0.035), play(Instrument.XYLOPHONE, "g'", gain=-8)]),
    Effect("receive_gold", 0.45, 0.8, reverb=20, layers=[
        coins("g d b e g a d b4", 0.045), beat(Drum.TAMBOURINE, "x2 x x3", 0.05, gain=-8)]),
    Effect("receive_gem", 0.45, 1.0, reverb=50, layers=[
        play(Instrument.CELESTA, "b' e'' ^f'' b''5", 0.06), beat(Drum.TRIANGLE, at=0.18, gain=-12)]),
    Effect("ReceiveExp", 0.3, 0.45, reverb=25, vary=0.04, layers=[
        play(Instrument.VIBRAPHONE, "g b d'3", 0.05), glide(600, 1570, 0.2, gain=-14)]),
    Effect("under_construction", 0.55, 1.05, reverb=15, layers=[
        play(Instrument.WOODBLOCK, "C2 C2 z3 E2", 0.09), beat(Drum.STICK, "x2 x2 z3 x2", 0.09, gain=-3),
        whoosh(2200, 0.14, 0.09, at=0.33, gain=-7, fx="tremolo 70 90"),
        whoosh(1600, 0.14, 0.04, at=0.47, gain=-7, fx="tremolo 55 90")]),
    Effect("transporting", 0.55, 1.3, reverb=15, layers=[
        play(Instrument.WOODBLOCK, "G C F2 G C F2 G C F2", 0.085),
        beat(Drum.TAMBOURINE, "z2 x4 x4 x2", 0.085, gain=-11), whoosh(260, 1.2, 0.3, gain=-9, fx="tremolo 12 70")]),
    Effect("opening", 0.55, 1.4, reverb=40, layers=[
        beat(Drum.STICK, "x x2", 0.06, gain=-3), play(Instrument.TAIKO, "c3", gain=-5),
        whoosh(1400, 0.6, 0.45, at=0.1, gain=-12), play(Instrument.HARP, "D G A B d g a b d' g'8", 0.045, at=0.15)]),
    Effect("openloot_gold", 0.5, 1.0, reverb=30, layers=[
        glide(260, 780, 0.08, gain=-3), coins("B d g e a g b d'4", 0.04, at=0.05),
        play(Instrument.HARP, "[GBdg]8", at=0.04, gain=-2)]),
    Effect("openloot_soldier", 0.5, 0.95, reverb=30, layers=[
        whoosh(2800, 0.12, 0.08, gain=-7), play(Instrument.TRUMPET, "d [Bg]4", 0.09, at=0.06),
        beat(Drum.SNARE, "x x3", 0.09, at=0.06, gain=-8)]),
]

JINGLES = [
    Effect("win", 0.8, 3.8, [score("win")], reverb=50),
    Effect("lose", 0.7, 3.8, [score("lose")], reverb=50),
    Effect("PlayerLvUp", 0.75, 2.4, [score("player-level")], reverb=45),
    Effect("new_soldier", 0.75, 2.8, [score("new-soldier")], reverb=50),
    Effect("SoldierLvUp", 0.65, 1.5, reverb=40, layers=[
        beat(Drum.RIDE_BELL, gain=-7), play(Instrument.HORN, "G B [dG]6", 0.1),
        play(Instrument.GLOCKENSPIEL, "g b d' g'6", 0.06, at=0.2, gain=-4)]),
    Effect("start_game", 0.65, 1.7, reverb=45, layers=[
        play(Instrument.TRUMPET, "G G G [Bd]2 [GB] [dg]5", 0.1),
        play(Instrument.TIMPANI, "G,,3 D,3 G,,6", 0.1, gain=-2),
        beat(Drum.SNARE, "x x x x2 x x4", 0.1, gain=-9)]),
]

BUILDINGS = [
    Effect("Strong_hold", 0.5, 1.4, reverb=50, layers=[
        play(Instrument.HORN, "[G,D]2 [G,D] [B,DG]5", 0.11), play(Instrument.TIMPANI, "D,3 G,,6", 0.11, gain=-2)]),
    Effect("gold_mine", 0.5, 1.1, reverb=55, layers=[
        play(Instrument.AGOGO, "g3 g3"), beat(Drum.STICK, "x3 x3", gain=-3),
        whoosh(900, 0.3, 0.01, at=0.26, gain=-11, fx="tremolo 28 90"), coins("e B g d4", 0.05, at=0.45, gain=-3)]),
    Effect("gem_mine", 0.45, 1.3, reverb=65, layers=[
        play(Instrument.AGOGO, "d'2", gain=-2), beat(Drum.CLAVES, gain=-5),
        play(Instrument.MUSIC_BOX, "e' b' ^f' d''6", 0.09, at=0.16)]),
    Effect("Inn", 0.5, 1.3, reverb=25, layers=[
        play(Instrument.FIDDLE, "d B d e d g3", 0.1),
        play(Instrument.ACCORDION, "[G,B,D]2 z [A,CD]2 [G,B,D]3", 0.1, gain=-5),
        beat(Drum.TAMBOURINE, "x3 x2 x3", 0.1, gain=-11)]),
    Effect("Monastery", 0.5, 1.9, reverb=70, layers=[
        play(Instrument.BELLS, "G12"), play(Instrument.CHOIR, "[G,DG]12", at=0.1, gain=-4)]),
    Effect("Magic_Temple", 0.5, 1.5, reverb=65, layers=[
        play(Instrument.CELESTA, "g a b ^c' d' ^f' a' ^c''6", 0.055),
        play(Instrument.VIBRAPHONE, "[GB^f]12", gain=-4, fx="tremolo 8 60")]),
    Effect("Relief_camp", 0.5, 1.4, reverb=35, layers=[
        play(Instrument.GUITAR, "G, D G [G,DGB]18", 0.05), play(Instrument.RECORDER, "e2 d5", 0.1, at=0.2, gain=-4)]),
    Effect("Hunters_Hall", 0.5, 1.2, reverb=25, layers=[
        play(Instrument.PIZZICATO, "D2"), whoosh(3200, 0.22, 0.15, at=0.03, gain=-6),
        play(Instrument.WOODBLOCK, "G,2", at=0.25), glide(210, 180, 0.3, at=0.25, gain=-8, fx="tremolo 32 100"),
        play(Instrument.BIRD, "c7", at=0.45, gain=-9)]),
    Effect("Barracks", 0.5, 1.2, reverb=30, layers=[
        beat(Drum.SNARE, "x/ x/ x/ x/ x2 x2 x4", 0.09), play(Instrument.TRUMPET, "D2 D2 G3", 0.09, at=0.18, gain=-3)]),
    Effect("Stable", 0.5, 1.3, reverb=20, layers=[
        play(Instrument.WOODBLOCK, "A2 D3 A2 D3", 0.07),
        whoosh(650, 0.45, 0.05, at=0.68, gain=-2, fx="tremolo 30 95"), beat(Drum.TAMBOURINE, at=0.66, gain=-13)]),
    Effect("Stamina_storage", 0.5, 0.9, reverb=20, layers=[
        play(Instrument.TAIKO, "G2", fx=short(0.25)), beat(Drum.CABASA, "x x x", 0.06, at=0.04, gain=-10),
        play(Instrument.MARIMBA, "G, D G4", 0.1, at=0.18)]),
    Effect("Spirit_tower", 0.5, 1.9, reverb=75, layers=[
        play(Instrument.CHOIR, "[Bea]12"), play(Instrument.PAN_FLUTE, "e'3 b6", at=0.1, gain=-5),
        whoosh(1100, 1.3, 0.5, gain=-12), beat(Drum.TRIANGLE, gain=-14)]),
]

BOARD = [
    Effect("buy_soldier", 0.4, 0.4, reverb=15, vary=0.04, layers=[
        glide(240, 620, 0.08, gain=-2), play(Instrument.PIZZICATO, "G d3", 0.07),
        coins("g2", 0.05, at=0.07, gain=-10)]),
    Effect("merge", 0.45, 0.75, reverb=35, vary=0.03, layers=[
        glide(300, 1200, 0.13, gain=-7), play(Instrument.HARP, "G B d g4", 0.035, gain=-2),
        play(Instrument.CELESTA, "[g'd'']5", at=0.13), whoosh(5000, 0.3, 0.1, gain=-14)]),
    Effect("hold_block", 0.3, 0.12, vary=0.06, layers=[
        glide(340, 720, 0.09), play(Instrument.KALIMBA, "d", gain=-4)]),
    Effect("drop_block", 0.32, 0.15, vary=0.06, layers=[
        glide(420, 170, 0.09), play(Instrument.WOODBLOCK, "G,", gain=-2), whoosh(900, 0.08, 0.005, gain=-10)]),
    Effect("new_spot", 0.5, 0.85, reverb=25, layers=[
        play(Instrument.TAIKO, "G3", gain=-2, fx=short(0.3)), whoosh(1500, 0.3, 0.02, gain=-9, fx="tremolo 25 70"),
        play(Instrument.MARIMBA, "G d g [bd']3", 0.07, at=0.08)]),
    Effect("call_wave", 0.55, 1.4, reverb=55, layers=[
        play(Instrument.HORN, "E2 B7", 0.1), play(Instrument.TROMBONE, "E,2 B,7", 0.1, gain=-4),
        play(Instrument.TAIKO, "C2 C6", 0.1, gain=-5)]),
    Effect("clear_wave", 0.55, 1.3, reverb=40, layers=[
        play(Instrument.TRUMPET, "[GB] [Ac] [Bd] [dg]4", 0.1),
        play(Instrument.GLOCKENSPIEL, "b c' d' g'6", 0.1, gain=-7),
        beat(Drum.TAMBOURINE, at=0.3, gain=-9)]),
]

# Dozens of these can start in one frame. They are mostly noise and wide in pitch, so that they do not add up in phase.
FIGHT = [
    Effect("solider_attack", 0.11, 0.22, vary=0.14, layers=[
        whoosh(2400, 0.11, 0.07), beat(Drum.RIDE_BELL, at=0.07, gain=-2, fx=f"speed 1.4 {short(0.15)}"),
        whoosh(600, 0.07, 0.004, at=0.07, gain=-4)]),
    Effect("archer_attack", 0.1, 0.22, vary=0.14, layers=[
        play(Instrument.PIZZICATO, "A", gain=-3, fx=short(0.12)), whoosh(3800, 0.18, 0.04, at=0.03),
        glide(2300, 1300, 0.15, at=0.04, gain=-14)]),
    Effect("wizard_attack", 0.1, 0.3, vary=0.14, layers=[
        glide(1700, 480, 0.22, gain=-3, fx="tremolo 38 70"), play(Instrument.CELESTA, "b' e''2", 0.05, at=0.02),
        whoosh(4500, 0.22, 0.06, gain=-7)]),
    Effect("rearguard_attack", 0.11, 0.26, vary=0.14, layers=[
        whoosh(1000, 0.12, 0.08, gain=-2), beat(Drum.COWBELL, at=0.09, fx=f"speed 0.7 {short(0.17)}"),
        glide(260, 130, 0.09, at=0.09, gain=-5)]),
    Effect("canon_attack", 0.14, 0.5, vary=0.14, layers=[
        play(Instrument.GUNSHOT, "G,5", fx="lowpass 2400"), glide(190, 60, 0.22, at=0.02, gain=-9),
        whoosh(380, 0.45, 0.04, gain=-3)]),
    Effect("enemy_move", 0.07, 0.12, vary=0.18, layers=[
        whoosh(520, 0.08, 0.015), glide(230, 140, 0.05, at=0.01, gain=-6),
        whoosh(2600, 0.07, 0.02, at=0.03, gain=-11)]),
    Effect("spawn_enemy", 0.15, 0.36, vary=0.1, layers=[
        whoosh(700, 0.2, 0.09, gain=-3), play(Instrument.BASSOON, "E, _B,2", 0.07, at=0.05)]),
    Effect("die", 0.16, 0.34, vary=0.14, layers=[
        whoosh(1300, 0.28, 0.02, gain=-2), glide(820, 190, 0.26, gain=-3, fx="tremolo 22 50"),
        play(Instrument.XYLOPHONE, "e B E", 0.06, gain=-4)]),
    Effect("castle_hit", 0.27, 0.5, reverb=20, vary=0.08, layers=[
        play(Instrument.TAIKO, "c4", gain=-2), beat(Drum.FLOOR_TOM, gain=-6), whoosh(800, 0.12, 0.003),
        whoosh(1700, 0.38, 0.03, at=0.06, gain=-5, fx="tremolo 24 90")]),
]

EFFECTS = INTERFACE + JINGLES + BUILDINGS + BOARD + FIGHT

MUSIC = [
    Loop("Background Music", 0.25, score="home", reverb=55),
    Loop("combat_drum", 0.28, score="battle", reverb=35),
]
