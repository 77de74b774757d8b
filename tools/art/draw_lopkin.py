"""Lopkin's frames: python3 tools/art/draw_lopkin.py [OUT_DIR]
(default assets/art/heroes/lopkin)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import animator  # noqa: E402
import bunny  # noqa: E402
from animator import cond, off  # noqa: E402
from bunny import pose  # noqa: E402
from rig import write  # noqa: E402

TAU = 2 * math.pi


def idle(i):
    breathe = math.sin(i / 8 * TAU)
    twitch = {4: 26.0, 5: 12.0}.get(i, 4.0)
    return pose(squash=(1.0 - 0.01 * breathe, 1.0 + 0.03 * breathe), hip=(-2.0, -22.0 + 0.4 * breathe),
                ear_near=(-6.0 + 1.5 * breathe, twitch), ear_far=(9.0 - breathe, 10.0 + 2 * breathe),
                arm_near=14.0 + 3 * breathe, arm_far=-4.0 - 2 * breathe,
                scarf=(58.0 + 3 * breathe, 1.5, i * 0.8),
                eyes="blink" if i == 6 else "open", head_rot=0.8 * breathe)


def stride(i, n, reach, lift, ground=-5.5, back=-1.0):
    """Foot positions of a run cycle: the stance foot slides back on the
    ground, the swing foot comes forward in the air."""
    out = []
    for off in (0.0, 0.5):
        ph = ((i / n) + off) * TAU
        x = back + reach * math.cos(ph)
        y = ground + lift * min(0.0, math.sin(ph))
        rot = -18 * math.sin(ph) if math.sin(ph) < 0 else -6 * math.cos(ph)
        out.append((x, y, rot))
    return out


def run(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 12.0, 10.0)
    bob = -23.5 + 2.2 * math.cos(2 * ph)
    return pose(hip=(-1.0, bob), tilt=9.0, head_rot=-7.0, squash=(1.0 + 0.02 * math.cos(2 * ph), 1.0 - 0.03 * math.cos(2 * ph)),
                foot_near=near, foot_far=(far[0] + 6, far[1] - 1, far[2]),
                arm_near=-40 * math.cos(ph) + 10, arm_far=40 * math.cos(ph) + 5,
                ear_near=(-24 + 5 * math.sin(2 * ph), 8 + 10 * math.sin(2 * ph - 1.2)),
                ear_far=(-10 + 5 * math.sin(2 * ph - 0.6), 6 + 10 * math.sin(2 * ph - 1.8)),
                scarf=(26 + 7 * math.sin(2 * ph), 3.0, ph * 2), mouth="smile",
                extras=(("dust", 52, 0.8),) if i in (2, 6) else ())


def sprint(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 17.0, 13.0, back=-3.0)
    bob = -23.0 + 2.8 * math.cos(2 * ph)
    return pose(hip=(-3.0, bob), tilt=24.0, head_rot=-14.0, squash=(1.06, 0.95),
                foot_near=near, foot_far=(far[0] + 5, far[1] - 1, far[2]),
                arm_near=-60 * math.cos(ph) + 25, arm_far=60 * math.cos(ph) + 25,
                ear_near=(-78 + 4 * math.sin(2 * ph), -10 + 8 * math.sin(2 * ph - 1)),
                ear_far=(-66 + 4 * math.sin(2 * ph - 0.7), -8 + 8 * math.sin(2 * ph - 1.7)),
                scarf=(-6 + 5 * math.sin(2 * ph), 4.0, ph * 2), brows=16, mouth="grin",
                extras=(("speed", 62 + 3 * math.sin(2 * ph)),))


def lean(i):
    shuffle = (0.0, 3.0, -1.5)[i]
    return pose(hip=(-22.0, -21.0), tilt=26.0, head_rot=-18.0, squash=(1.02, 0.98),
                foot_near=(-35.0 + shuffle, -5.0, 14.0), foot_far=(-23.0 - shuffle, -5.5, 8.0),
                arm_near=100.0 + shuffle, arm_far=90.0 - shuffle, arm_near_len=1.2, arm_far_len=1.2,
                ear_near=(-40.0 + shuffle, -12.0), ear_far=(-28.0, -6.0),
                scarf=(40.0, 2.0, i * 1.5), eyes="squint", mouth="grit",
                extras=(("sweat", 36.0, 44.0 + 2 * i),))


def jump(i):
    return pose(hip=(-2.0, -29.0), tilt=4.0, squash=(0.96, 1.05), head_rot=-4.0,
                foot_near=(-10.0, -13.0, -20.0), foot_far=(5.0, -9.0, 18.0),
                arm_near=-70.0 - 6 * i, arm_far=125.0 + 6 * i,
                ear_near=(-30.0 - 4 * i, -34.0 + 6 * i), ear_far=(-16.0 - 3 * i, -30.0 + 6 * i),
                scarf=(70.0, 3.0, 1.0 + i * 1.6), mouth="grin")


def fall(i):
    return pose(hip=(-2.0, -26.0), tilt=4.0, squash=(1.02, 1.0), head_rot=-4.0,
                foot_near=(-6.0, -2.5, -14.0), foot_far=(8.0, -4.0, -10.0),
                arm_near=-105.0 - 12 * i, arm_far=105.0 + 12 * i,
                ear_near=(-2.0 + 5 * i, -12.0 + 22 * i), ear_far=(10.0 - 3 * i, -16.0 + 20 * i),
                scarf=(-50.0, 3.0, 2.0 + i * 1.6), eyes="wide", mouth="o")


def slide(i):
    return pose(hip=(-10.0, -13.5), tilt=78.0, head_rot=-66.0, head_scale=0.95, squash=(1.0, 1.0),
                foot_near=(-33.0, -6.0, -70.0), foot_far=(-26.0, -8.0, -64.0),
                arm_near=162.0, arm_far=172.0,
                ear_near=(-82.0, -6.0 + 6 * i), ear_far=(-74.0, -4.0 + 6 * i),
                scarf=(-16.0, 3.0, i * 2.0), mouth="grin", brows=10,
                extras=(("dust", 40 - 3 * i, 1.0), ("dust", 110 + 4 * i, 0.6)))


def slope(i):
    return pose(world=(20.0, 75.0, 118.0), hip=(-6.0, -12.0), tilt=-28.0, head_rot=16.0, squash=(1.02, 0.98),
                foot_near=(15.0, -8.0, -26.0), foot_far=(23.0, -10.0, -22.0),
                arm_near=150.0 + 5 * i, arm_far=165.0 - 5 * i,
                ear_near=(-62.0, -20.0 + 8 * i), ear_far=(-50.0, -16.0 + 8 * i),
                scarf=(-25.0, 3.5, i * 2.0), eyes="happy", mouth="grin",
                extras=(("dust", 46 - 2 * i, 0.9),))


def swim(i):
    ph = i / 4 * TAU
    kick = 7 * math.sin(ph)
    return pose(hip=(-6.0, -34.0 + 1.5 * math.sin(ph)), tilt=52.0, head_rot=-46.0, squash=(1.0, 1.0),
                foot_near=(-30.0 + kick, -18.0, -58.0 + 10 * math.sin(ph)),
                foot_far=(-26.0 - kick, -24.0, -52.0 - 10 * math.sin(ph)),
                arm_near=120.0 + 45 * math.cos(ph), arm_far=120.0 - 45 * math.cos(ph),
                ear_near=(-80.0 + 8 * math.sin(ph), -8.0 + 10 * math.sin(ph - 1)),
                ear_far=(-70.0 + 8 * math.sin(ph - 0.6), -8.0 + 10 * math.sin(ph - 1.6)),
                scarf=(-12.0 + 8 * math.sin(ph), 4.0, ph), mouth="smile",
                extras=(("bubbles", [(112 + 2 * i, 44 - 5 * i, 3.2), (118 - i, 58 - 4 * i, 2.2),
                                     (40 + i, 62 - 4 * i, 2.0)]),))


def whirl(i):
    spins = [
        dict(tilt=-14.0, head_rot=10.0, arm_near=-40.0, arm_far=-30.0, eyes="squint", mouth="grit",
             ear_near=(-40.0, -20.0), ear_far=(-30.0, -16.0), scarf=(20.0, 4.0, 0.0),
             extras=(("swirl", 74, 82, 36, 12, 200, 130),)),
        dict(tilt=6.0, head_rot=0.0, arm_near=90.0, arm_far=-60.0, eyes="squint", mouth="grit",
             ear_near=(-90.0, -20.0), ear_far=(60.0, 20.0), scarf=(-20.0, 5.0, 2.0),
             extras=(("swirl", 74, 80, 40, 13, 150, 200), ("swirl", 74, 60, 32, 10, 330, 140))),
        dict(tilt=26.0, head_rot=-22.0, arm_near=100.0, arm_far=92.0, eyes="open", mouth="grin", brows=14,
             ear_near=(-70.0, -10.0), ear_far=(-56.0, -8.0), scarf=(-5.0, 5.0, 4.0), arm_near_len=1.15,
             arm_far_len=1.15, extras=(("swirl", 112, 76, 12, 22, -80, 170), ("swirl", 74, 90, 38, 11, 20, 120))),
        dict(tilt=18.0, head_rot=-14.0, arm_near=70.0, arm_far=60.0, eyes="open", mouth="smile",
             ear_near=(-50.0, 10.0), ear_far=(-40.0, 8.0), scarf=(10.0, 4.0, 6.0),
             extras=(("bubbles", [(120, 66, 3.5), (126, 84, 2.5), (112, 50, 2.2)]),)),
    ][i]
    return pose(hip=(-4.0, -30.0), foot_near=(-12.0, -10.0, 30.0), foot_far=(0.0, -12.0, 34.0), **spins)


def death(i):
    if i == 0:
        return pose(hip=(-2.0, -25.0), squash=(0.94, 1.1), arm_near=160.0, arm_far=170.0,
                    ear_near=(-4.0, 0.0), ear_far=(6.0, 0.0), foot_near=(-4.0, -3.0, 20.0), foot_far=(6.0, -4.0, 20.0),
                    scarf=(-60.0, 3.0, 0.0), eyes="wide", mouth="o", extras=(("shock", 78.0, 62.0),))
    if i == 1:
        return pose(world=(-12.0, 75.0, 100.0), hip=(-2.0, -24.0), squash=(1.04, 0.96), arm_near=140.0, arm_far=150.0,
                    ear_near=(-50.0, -40.0), ear_far=(-30.0, -40.0), foot_near=(-8.0, -2.0, -20.0),
                    foot_far=(10.0, -1.0, -30.0), scarf=(-30.0, 3.0, 1.0), eyes="x", mouth="open")
    spin = (i - 2) * 50.0
    return pose(world=(-18.0, 75.0, 100.0), hip=(-2.0, -23.0), arm_near=128.0, arm_far=142.0, head_rot=-6.0,
                ear_near=(-95.0, -40.0), ear_far=(-75.0, -45.0), foot_near=(-12.0, -1.0, -30.0),
                foot_far=(14.0, 0.0, -36.0), scarf=(-10.0, 3.0, 2.0 + i), eyes="x", mouth="tongue",
                extras=(("stars", 82.0, 30.0, spin),) if i == 3 else ())


FRAMES = {
    "idle": (8, idle), "run": (8, run), "sprint": (8, sprint), "lean": (3, lean), "jump": (2, jump),
    "fall": (2, fall), "slide": (2, slide), "slopeslide": (2, slope), "swim": (4, swim),
    "whirl": (4, whirl), "death": (4, death),
}


# Animator states: name, frames' state, frame rate, loop; then the
# conditions that select each live state. They exclude one another, so from
# any live state the one whose conditions hold is entered.
STATES = [("Idle", "idle", 6, True), ("Run", "run", 16, True), ("Sprint", "sprint", 20, True),
          ("Lean", "lean", 6, True), ("Jump", "jump", 8, True), ("Fall", "fall", 8, True),
          ("Slide", "slide", 8, True), ("SlopeSlide", "slopeslide", 10, True), ("Swim", "swim", 8, True),
          ("Whirl", "whirl", 8, True), ("Death", "death", 8, False)]


def select():
    ground = [off("whirling"), off("inWater"), off("slopeSliding"), off("sliding")]
    return {
        "Whirl": [cond("whirling")],
        "Swim": [cond("inWater"), off("whirling")],
        "SlopeSlide": [cond("slopeSliding"), off("inWater"), off("whirling")],
        "Slide": [cond("sliding"), off("slopeSliding"), off("inWater"), off("whirling")],
        "Jump": [off("grounded"), cond("velocity", "greater", 0)] + ground,
        "Fall": [off("grounded"), cond("velocity", "less", 0)] + ground,
        "Lean": [cond("grounded"), cond("leaning")] + ground,
        "Sprint": [cond("grounded"), cond("moving"), cond("sprinting"), off("leaning")] + ground,
        "Run": [cond("grounded"), cond("moving"), off("sprinting"), off("leaning")] + ground,
        "Idle": [cond("grounded"), off("moving"), off("leaning")] + ground,
    }


def controller():
    params = [{"name": n, "type": "bool"} for n in ("moving", "leaning", "sprinting")]
    params += [{"name": "grounded", "type": "bool", "default": True}, {"name": "velocity", "type": "float"}]
    params += [{"name": n, "type": "bool"} for n in ("sliding", "slopeSliding", "inWater", "whirling")]
    params += [{"name": "death", "type": "trigger"}]
    return animator.controller(params, STATES, "lopkin", {k: n for k, (n, _) in FRAMES.items()}, select())


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                                             "art", "heroes", "lopkin")
    for state, (n, fn) in FRAMES.items():
        for i in range(n):
            name = f"lopkin-{state}-{i + 1}"
            write(os.path.join(out, name + ".svg"),
                  bunny.draw(fn(i), comment=f"Lopkin, {state} {i + 1} of {n}: faces right, feet on the ground line").svg())
    if len(sys.argv) == 1:
        write(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "animators", "Lopkin.json"), controller())


if __name__ == "__main__":
    main()
