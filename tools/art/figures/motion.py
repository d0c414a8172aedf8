"""The animations that all kinds share, and the timing on which each builds its own attack."""

from rig import animation

IDLE = 2.4
ATTACK = 0.8
BLOW = 0.45


def swing(wind_up, blow, follow=None, rest=0):
    """Keys that draw back, hold, snap to the blow, run on a little and settle."""
    follow = rest + (blow - rest) * 1.1 if follow is None else follow
    held = rest + (wind_up - rest) * 1.06
    return [[0, rest], [0.27, wind_up], [0.36, held], [BLOW, blow, "InQuad"], [0.56, follow, "OutQuad"], [ATTACK, rest]]


def squash(wind_up, blow):
    """Heights at the wind-up and the blow, with the widths that keep the volume."""
    return {"scaleY": swing(wind_up, blow, 1, 1), "scaleX": swing(2 - wind_up, 2 - blow, 1, 1)}


def flash(grow=1.3, fade=0.66, **more):
    """The track of an effect that appears for the blow, swells and fades."""
    size = [[0, 0.6], [0.4, 0.6], [BLOW, 1, "OutQuad"], [fade, grow, "OutQuad"]]
    alpha = [[0, 0], [0.4, 0], [0.44, 1, "Linear"], [0.52, 1], [fade, 0]]
    return {"alpha": alpha, "scaleX": size, "scaleY": size, **more}


def drift(distance, end=0.78):
    return [[0, 0], [0.42, 0], [end, distance, "OutQuad"]]


def trail(reach):
    """The track of a slash that sweeps round with the blade, `reach` further out than it is drawn."""
    sweep = [[0, -30], [0.4, -30], [0.47, 0, "Linear"], [0.62, 12]]
    return {"alpha": flash(fade=0.62)["alpha"], "rotate": sweep, "x": [[0, reach]]}


def attack(**tracks):
    """The head, cape and plume trail behind the body unless the kind moves them itself."""
    trailing = {
        "head": {"rotate": swing(-5, 4, 7)},
        "cape": {"rotate": swing(-5, 10, 18)},
        "plume": {"rotate": swing(8, -12, 12)},
    }
    return animation(ATTACK, **{**trailing, **tracks})


def _breathe(amount, rest=0, lag=0.0):
    """Two breaths to the loop. `lag` delays each peak, so that parts do not move as one."""
    half = IDLE / 2
    return [[0, rest], [half / 2 + lag, rest + amount], [half, rest], [half * 1.5 + lag, rest + amount], [IDLE, rest]]


def _sway(amount):
    return [[0, 0], [IDLE / 4, amount, "OutSine"], [IDLE * 3 / 4, -amount], [IDLE, 0, "InSine"]]


def idle(blink_at, arm_sway):
    return animation(
        IDLE,
        body={"scaleY": _breathe(-0.03, 1), "scaleX": _breathe(0.02, 1), "y": _breathe(1)},
        head={"y": _breathe(1.5, lag=0.1), "rotate": _sway(2)},
        eyes={"scaleY": [[0, 1], [blink_at, 1], [blink_at + 0.06, 0.1], [blink_at + 0.16, 1], [IDLE, 1]]},
        plume={"rotate": _breathe(-7, lag=0.16)},
        cape={"rotate": _sway(3.5)},
        **{"arm-left": {"rotate": _breathe(-arm_sway, lag=0.1)}, "arm-right": {"rotate": _breathe(arm_sway, lag=0.1)}},
    )


def hit(arm_fling):
    def jolt(value, rest=0):
        return [[0, rest], [0.06, value, "OutQuad"], [0.3, rest]]

    return animation(
        0.3,
        root={"x": jolt(-7), "scaleX": jolt(1.08, 1), "scaleY": jolt(0.9, 1)},
        body={"rotate": jolt(-9)},
        head={"rotate": jolt(-10)},
        plume={"rotate": jolt(16)},
        cape={"rotate": jolt(-8)},
        eyes={"alpha": [[0, 0], [0.22, 1, "Step"]]},
        dazed={"alpha": [[0, 1], [0.22, 0, "Step"]]},
        **{"arm-left": {"rotate": jolt(arm_fling)}, "arm-right": {"rotate": jolt(arm_fling * 0.7)}},
    )


def die(arm_fling):
    """Knocked off its feet, the figure lands on its back, bounces once and fades."""
    fade = [[0, 1], [0.56, 1], [0.8, 0]]

    def flop(thrown, landed):
        return {"rotate": [[0, 0], [0.18, thrown, "OutQuad"], [0.5, landed]]}

    return animation(
        0.8,
        root={
            "rotate": [[0, 0], [0.08, 5], [0.4, -84, "InQuad"], [0.49, -76, "OutQuad"], [0.58, -84, "InQuad"]],
            "x": [[0, 0], [0.08, 0], [0.4, 52]],
            "y": [[0, 0], [0.08, 0], [0.24, -44, "OutQuad"], [0.4, -30, "InQuad"], [0.49, -37], [0.58, -30]],
            "scaleY": [[0, 1], [0.08, 0.86], [0.2, 1.06], [0.4, 0.92]],
            "alpha": fade,
        },
        shadow={"scaleX": [[0, 1], [0.2, 0.9], [0.4, 1.5]], "alpha": fade},
        head=flop(10, -8),
        legs=flop(10, -14),
        plume=flop(18, -12),
        eyes={"alpha": [[0, 0]]},
        dazed={"alpha": [[0, 1]]},
        **{"arm-left": flop(arm_fling * 2, arm_fling), "arm-right": flop(arm_fling, arm_fling * 2)},
    )
