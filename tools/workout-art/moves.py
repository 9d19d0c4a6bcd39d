"""The athlete's poses and exercise cycles, as functions of the cycle's phase t in [0, 1)."""

import math

from heroine import HIP_W, HIP_Y, THIGH, SHIN, pose

GROUND_ANKLE = -10


def leg(hip, ankle, knee_out):
    """A leg from hip to ankle whose knee bends knee_out units sideways (negative: to the left)."""
    mx, my = (hip[0] + ankle[0]) / 2, (hip[1] + ankle[1]) / 2
    knee = (mx + knee_out, my - abs(knee_out) * 0.15)
    return points_leg(hip, knee, ankle)


def points_leg(hip, knee, ankle):
    def seg(a, b, length):
        dx, dy = b[0] - a[0], b[1] - a[1]
        return math.degrees(math.atan2(dx, dy)), math.hypot(dx, dy) / length
    a_th, f_th = seg(hip, knee, THIGH)
    a_sh, f_sh = seg(knee, ankle, SHIN)
    return a_th, a_sh, f_th, f_sh


def standing_legs(dx=0, dy=0, spread=3, bend=0, ankles=None):
    hips = [(dx - HIP_W, HIP_Y + dy), (dx + HIP_W, HIP_Y + dy)]
    ankles = ankles or [(-HIP_W - spread, GROUND_ANKLE), (HIP_W + spread, GROUND_ANKLE)]
    return [leg(hips[0], ankles[0], -bend), leg(hips[1], ankles[1], bend)]


def wave(t):
    return -0.5 * math.cos(2 * math.pi * t) + 0.5


def squat(t):
    u = wave(t)
    dy = 56 * u
    return pose(dy=dy, legs=standing_legs(dy=dy, spread=14, bend=6 + 26 * u),
                arms=[(-20 - 68 * u, -24 - 66 * u), (20 + 68 * u, 24 + 66 * u)], tail=18 - 10 * u)


def side_bend(t):
    lean = 24 * math.sin(2 * math.pi * t)
    return pose(lean=lean, legs=standing_legs(spread=16),
                arms=[(180 - lean - 28, 180 - lean - 8), (180 - lean + 28, 180 - lean + 8)], tail=18 + lean)


def jump_rope(t):
    h = math.sin(math.pi * t)
    dy = -34 * h
    ankles = [(-HIP_W - 2, GROUND_ANKLE + dy + 6 * h), (HIP_W + 2, GROUND_ANKLE + dy + 6 * h)]
    return pose(dy=dy, legs=standing_legs(dy=dy, ankles=ankles, bend=4 * h),
                arms=[(-34, -60), (34, 60)], tail=18 + 30 * h)


def curls(t):
    left = max(0.0, math.sin(2 * math.pi * t))
    right = max(0.0, -math.sin(2 * math.pi * t))
    return pose(legs=standing_legs(spread=8),
                arms=[(-22 - 10 * left, -10 - 160 * left), (22 + 10 * right, 10 + 160 * right)], tail=18)


def dance(t):
    s = math.sin(2 * math.pi * t)
    dx = 26 * s
    dy = 8 * abs(math.sin(2 * math.pi * t))
    up_left = max(0.0, s)
    up_right = max(0.0, -s)
    return pose(dx=dx, dy=dy, lean=-7 * s, legs=standing_legs(dx=dx, dy=dy, ankles=[(-34, GROUND_ANKLE), (34, GROUND_ANKLE)], bend=4),
                arms=[(-30 - 120 * up_left, -40 - 125 * up_left), (30 + 120 * up_right, 40 + 125 * up_right)], tail=18 - 14 * s)


def high_knees(t):
    s = math.sin(2 * math.pi * t)
    dy = -8 * abs(s)
    legs = []
    for side, k in ((-1, max(0.0, s)), (1, max(0.0, -s))):
        hip = (side * HIP_W, HIP_Y + dy)
        knee = (side * (HIP_W + 6 + 10 * k), HIP_Y + dy + THIGH * (1 - 0.85 * k))
        ankle = (side * (HIP_W + 2 + 6 * k), knee[1] + SHIN * (1 - 0.1 * k)) if k > 0 else (side * (HIP_W + 3), GROUND_ANKLE + dy * 0.2)
        if k == 0:
            legs.append(leg(hip, ankle, side * 3))
        else:
            legs.append(points_leg(hip, knee, ankle))
    return pose(dy=dy, legs=legs, arms=[(-20 - 30 * max(0.0, -s), -30 - 120 * max(0.0, -s)),
                                         (20 + 30 * max(0.0, s), 30 + 120 * max(0.0, s))], tail=18 + 10 * s)


def walk(t):
    s = math.sin(2 * math.pi * t)
    dy = -5 * abs(s)
    legs = []
    for side, k in ((-1, max(0.0, s)), (1, max(0.0, -s))):
        hip = (side * HIP_W, HIP_Y + dy)
        knee = (side * (HIP_W + 2), HIP_Y + dy + THIGH * (1 - 0.25 * k))
        ankle = (side * (HIP_W + 2), knee[1] + SHIN * (1 - 0.05 * k))
        legs.append(points_leg(hip, knee, ankle) if k > 0 else leg(hip, (side * (HIP_W + 3), GROUND_ANKLE), side * 2))
    return pose(dy=dy, legs=legs, arms=[(-14 + 12 * s, -8 + 16 * s), (14 + 12 * s, 8 + 16 * s)], tail=18 + 8 * s)


STILL = {
    "stand": pose(),
    "cheer": pose(arms=[(-150, -160), (150, 160)], legs=standing_legs(spread=12), tail=30),
    "wave": pose(arms=[(-14, -8), (140, 165)], tail=22),
    "drink": pose(arms=[(-14, -8), (55, 200)], tilt=-12, tail=26),
    "hold_up": pose(arms=[(-160, 160), (160, -160)], legs=standing_legs(spread=10), tail=24),
    "towel": pose(arms=[(-30, 150), (30, -150)], tail=20),
}

# Frames per cycle: enough that a jump or a squat reads as motion at 30 frames a second.
CYCLES = {
    "Squat": (squat, 20),
    "SideBend": (side_bend, 24),
    "JumpRope": (jump_rope, 16),
    "Curls": (curls, 20),
    "Dance": (dance, 24),
    "HighKnees": (high_knees, 16),
    "Walk": (walk, 12),
}
