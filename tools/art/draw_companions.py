"""The companions' frames and animators: python3 tools/art/draw_companions.py
[OUT_DIR] (default assets/art/heroes/<name>; with no argument it also writes
assets/animators/<Name>.json, <Name>Idle.json and the scene CompanionSheet)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import animator  # noqa: E402
import cat  # noqa: E402
import devil  # noqa: E402
import duck  # noqa: E402
from animator import cond, off  # noqa: E402
from draw_lopkin import stride  # noqa: E402
from rig import write  # noqa: E402

TAU = 2 * math.pi
IDLE = 4   # idle frames after the standing pose


def breath(i):
    """0 for the standing pose, then a breath over the idle frames."""
    return 0.0 if i == 0 else math.sin((i - 1) / IDLE * TAU)


# ---------------------------------------------------------------- Quadle, the duck
def quadle_idle(i):
    b = breath(i)
    return duck.pose(squash=(1 - 0.01 * b, 1 + 0.025 * b), head_rot=-2 * b, wing_near=(-8 + 6 * b, 0.0), tail=-4 * b,
                     eyes="blink" if i == 3 else "open")


def quadle_run(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 13.0, 11.0, ground=-3.0, back=-1.0)
    return duck.pose(hip=(-2.0, -30.0 + 1.8 * math.cos(2 * ph)), tilt=10.0, head_rot=-7.0,
                     squash=(1.0 + 0.02 * math.cos(2 * ph), 1.0 - 0.03 * math.cos(2 * ph)),
                     foot_near=near, foot_far=(far[0] + 5, far[1] - 1, far[2]),
                     wing_near=(150 + 22 * math.sin(2 * ph), 0.5), wing_far=(140 + 22 * math.sin(2 * ph + 0.6), 0.45),
                     tail=8 + 6 * math.sin(2 * ph), bill="grin",
                     extras=(("dust", 50, 0.8),) if i in (2, 6) else ())


def quadle_sprint(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 15.0, 11.0, ground=-3.0, back=-3.0)
    return duck.pose(hip=(-3.0, -28.0 + 2.4 * math.cos(2 * ph)), tilt=22.0, head_rot=-16.0, squash=(1.05, 0.96),
                     foot_near=near, foot_far=(far[0] + 4, far[1] - 1, far[2]),
                     wing_near=(172 + 10 * math.sin(2 * ph), 0.85), wing_far=(165 + 10 * math.sin(2 * ph + 0.6), 0.8),
                     tail=14, goggles="down", brows=14, bill="grin",
                     extras=(("speed", 64 + 3 * math.sin(2 * ph)),))


def quadle_jump(i):
    return duck.pose(hip=(-3.0, -32.0), squash=(0.95, 1.06), head_rot=-4.0,
                     foot_near=(-9.0, -11.0, -22.0), foot_far=(5.0, -9.0, 16.0),
                     wing_near=(-125.0 - 12 * i, 0.85), wing_far=(-135.0 - 12 * i, 0.8), tail=12, bill="grin")


def quadle_fall(i):
    return duck.pose(hip=(-3.0, -28.0), squash=(1.02, 1.0), head_rot=-4.0,
                     foot_near=(-5.0, -1.0, -12.0), foot_far=(8.0, -2.0, -8.0),
                     wing_near=(-130.0 + 18 * i, 0.9), wing_far=(-140.0 + 18 * i, 0.85), tail=-6,
                     eyes="wide", bill="open")


def quadle_slide(i):
    return duck.pose(hip=(-8.0, -18.0), tilt=90.0, squash=(0.76, 1.0), head=(0.0, 2.0), head_rot=-84.0, head_scale=0.95,
                     foot_near=(-34.0, -9.0, -80.0), foot_far=(-30.0, -11.0, -70.0),
                     wing_near=(95.0, 0.7), wing_far=(100.0, 0.6), tail=-20, goggles="down", bill="grin",
                     extras=(("dust", 40 - 3 * i, 1.0), ("dust", 108 + 4 * i, 0.6)))


def quadle_slope(i):
    return duck.pose(world=(20.0, 75.0, 118.0), hip=(-8.0, -22.0), tilt=-26.0, head_rot=18.0,
                     foot_near=(14.0, -6.0, -24.0), foot_far=(22.0, -8.0, -20.0),
                     wing_near=(-130.0 + 8 * i, 0.85), wing_far=(-140.0 + 8 * i, 0.8), tail=-10,
                     eyes="happy", bill="open", extras=(("dust", 46 - 2 * i, 0.9),))


def quadle_swim(i):
    ph = i / 4 * TAU
    kick = 6 * math.sin(ph)
    return duck.pose(hip=(-6.0, -36.0 + 1.5 * math.sin(ph)), tilt=55.0, head_rot=-48.0,
                     foot_near=(-32.0 + kick, -22.0, -70.0 + 12 * math.sin(ph)),
                     foot_far=(-28.0 - kick, -27.0, -60.0 - 12 * math.sin(ph)),
                     wing_near=(70.0 + 45 * math.cos(ph), 0.8), wing_far=(60.0 - 45 * math.cos(ph), 0.7),
                     tail=10, goggles="down", bill="shut",
                     extras=(("bubbles", [(114 + 2 * i, 44 - 5 * i, 3.2), (120 - i, 58 - 4 * i, 2.2),
                                          (40 + i, 62 - 4 * i, 2.0)]),))


def quadle_whirl(i):
    spins = [
        dict(tilt=-12.0, head_rot=10.0, wing_near=(-40.0, 0.8), wing_far=(-30.0, 0.7), eyes="squint", bill="grin",
             extras=(("swirl", 74, 82, 36, 12, 200, 130),)),
        dict(tilt=6.0, head_rot=0.0, wing_near=(20.0, 0.9), wing_far=(-120.0, 0.8), eyes="squint", bill="grin",
             extras=(("swirl", 74, 80, 40, 13, 150, 200), ("swirl", 74, 60, 32, 10, 330, 140))),
        dict(tilt=24.0, head_rot=-20.0, wing_near=(10.0, 1.0), wing_far=(0.0, 0.9), eyes="open", bill="open", brows=14,
             extras=(("swirl", 112, 76, 12, 22, -80, 170), ("swirl", 74, 90, 38, 11, 20, 120))),
        dict(tilt=16.0, head_rot=-12.0, wing_near=(-20.0, 0.8), wing_far=(-30.0, 0.7), eyes="open", bill="grin",
             extras=(("bubbles", [(120, 66, 3.5), (126, 84, 2.5), (112, 50, 2.2)]),)),
    ][i]
    return duck.pose(hip=(-4.0, -32.0), foot_near=(-12.0, -10.0, 30.0), foot_far=(0.0, -12.0, 34.0), goggles="down", **spins)


def quadle_death(i):
    if i == 0:
        return duck.pose(hip=(-3.0, -29.0), squash=(0.94, 1.1), wing_near=(-135.0, 0.9), wing_far=(-125.0, 0.85),
                         foot_near=(-5.0, -3.0, 18.0), foot_far=(6.0, -4.0, 18.0), tail=10,
                         eyes="wide", bill="open", extras=(("shock", 80.0, 60.0),))
    if i == 1:
        return duck.pose(world=(-12.0, 75.0, 116.0), hip=(-3.0, -28.5), squash=(1.04, 0.96), wing_near=(-130.0, 0.8),
                         wing_far=(-120.0, 0.75), foot_near=(-8.0, -5.0, -16.0), foot_far=(10.0, -4.0, -24.0),
                         eyes="x", bill="open")
    spin = (i - 2) * 50.0
    return duck.pose(world=(-18.0, 75.0, 116.0), hip=(-3.0, -29.0), head_rot=-6.0, wing_near=(-150.0, 0.7),
                     wing_far=(-140.0, 0.7), foot_near=(-12.0, -8.0, -24.0), foot_far=(14.0, -7.0, -30.0),
                     goggles="down" if i == 3 else "up", eyes="x", bill="open",
                     extras=(("stars", 80.0, 44.0, spin),) if i == 3 else ())


FLAP = [(-100.0, 1.0), (-75.0, 0.35), (60.0, 0.3), (95.0, 0.75), (70.0, 0.35), (-60.0, 0.3)]  # picture angle, length


def quadle_fly(i):
    beat = math.cos(i / 6 * TAU)          # 1 wings up, -1 wings down
    tilt = 26.0
    (a, k) = FLAP[i]
    return duck.pose(hip=(-3.0, -34.0 - 3.0 * beat), tilt=tilt, head_rot=-28.0, squash=(1.0, 1.0 + 0.03 * beat),
                     foot_near=(-16.0, -16.0, -40.0), foot_far=(-6.0, -18.0, -30.0),
                     wing_near=(a - tilt, k), wing_far=(a - tilt - 10, k), tail=16 + 4 * beat,
                     goggles="down", brows=12, bill="grin",
                     extras=(("airlines", [(44, 96, -10, 5), (52, 106, -9, 7)]),) if i == 3 else ())


QUADLE = {
    "idle": (IDLE, lambda i: quadle_idle(i + 1)), "run": (8, quadle_run), "sprint": (8, quadle_sprint),
    "jump": (2, quadle_jump), "fall": (2, quadle_fall), "slide": (2, quadle_slide), "slopeslide": (2, quadle_slope),
    "swim": (4, quadle_swim), "whirl": (4, quadle_whirl), "death": (4, quadle_death), "fly": (6, quadle_fly),
}


# ---------------------------------------------------------------- Mewsel, the cat
WALL_X = 101.0   # the right side of the cat's box: a wall it clings to


def mewsel_idle(i):
    b = breath(i)
    sway = 6 * (math.sin((i - 1) / IDLE * TAU + 1) if i else 0)
    return cat.pose(squash=(1 - 0.01 * b, 1 + 0.03 * b), head_rot=1.5 * b, tail=(0.0, sway, 1.0),
                    ear_near=-10.0 if i == 2 else 0.0, arm_near=-10 + 2 * b,
                    eyes="blink" if i == 3 else ("half" if i == 4 else "open"))


def mewsel_run(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 12.0, 10.0, ground=-5.0, back=0.0)
    return cat.pose(hip=(-1.0, -18.0 + 2.0 * math.cos(2 * ph)), tilt=12.0, head_rot=-9.0,
                    squash=(1.0 + 0.02 * math.cos(2 * ph), 1.0 - 0.03 * math.cos(2 * ph)),
                    foot_near=(near[0], near[1], near[2] * 0.5), foot_far=(far[0] + 6, far[1], far[2] * 0.5),
                    arm_near=-45 * math.cos(ph) + 15, arm_far=45 * math.cos(ph) + 10,
                    tail=(45.0, 4 * math.sin(2 * ph), 0.85), ear_near=8.0, ear_far=8.0,
                    extras=(("dust", 50, 0.8),) if i in (2, 6) else ())


def mewsel_sprint(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 17.0, 13.0, ground=-5.0, back=-2.0)
    return cat.pose(hip=(-3.0, -18.0 + 2.6 * math.cos(2 * ph)), tilt=26.0, head_rot=-20.0, squash=(1.05, 0.95),
                    foot_near=(near[0], near[1], near[2] * 0.6), foot_far=(far[0] + 5, far[1], far[2] * 0.6),
                    arm_near=-65 * math.cos(ph) + 30, arm_far=65 * math.cos(ph) + 30,
                    tail=(70.0, 6 * math.sin(2 * ph), 0.9), ear_near=28.0, ear_far=28.0, brows=14, mouth="grin",
                    extras=(("speed", 62 + 3 * math.sin(2 * ph)),))


def mewsel_jump(i):
    return cat.pose(hip=(-2.0, -22.0), squash=(0.95, 1.06), head_rot=-4.0,
                    foot_near=(-9.0, -14.0, -20.0), foot_far=(5.0, -11.0, 15.0),
                    arm_near=-70.0 - 6 * i, arm_far=125.0 + 6 * i, arm_far_len=1.3, tail=(100.0 + 8 * i, 4.0, 0.9), mouth="grin")


def mewsel_fall(i):
    return cat.pose(hip=(-2.0, -18.0), squash=(1.02, 1.0), head_rot=-4.0,
                    foot_near=(-5.0, -2.0, -12.0), foot_far=(8.0, -3.0, -8.0),
                    arm_near=-105.0 - 12 * i, arm_far=105.0 + 12 * i, arm_far_len=1.3, tail=(-15.0 + 10 * i, 6.0, 1.0),
                    ear_near=-8.0, ear_far=-8.0, eyes="wide", mouth="open")


def mewsel_slide(i):
    return cat.pose(hip=(-8.0, -12.0), tilt=80.0, head_rot=-70.0, head_scale=0.95, head=(0.0, 4.0),
                    foot_near=(-36.0, -6.0, -70.0), foot_far=(-30.0, -8.0, -64.0),
                    arm_near=135.0, arm_far=145.0,
                    tail=(100.0, 4.0 * i, 0.85), ear_near=30.0, ear_far=30.0, mouth="grin", brows=10,
                    extras=(("dust", 40 - 3 * i, 1.0), ("dust", 114 + 4 * i, 0.6)))


def mewsel_slope(i):
    return cat.pose(world=(20.0, 75.0, 118.0), hip=(-6.0, -14.0), tilt=-26.0, head_rot=18.0,
                    foot_near=(14.0, -7.0, -26.0), foot_far=(22.0, -9.0, -22.0),
                    arm_near=-100.0 + 5 * i, arm_far=135.0 - 5 * i, arm_far_len=1.3, tail=(95.0, 4.0 * i, 0.9),
                    eyes="happy", mouth="grin", extras=(("dust", 46 - 2 * i, 0.9),))


def mewsel_swim(i):
    ph = i / 4 * TAU
    kick = 7 * math.sin(ph)
    return cat.pose(hip=(-6.0, -28.0 + 1.5 * math.sin(ph)), tilt=52.0, head_rot=-46.0,
                    foot_near=(-30.0 + kick, -18.0, -58.0 + 10 * math.sin(ph)),
                    foot_far=(-26.0 - kick, -24.0, -52.0 - 10 * math.sin(ph)),
                    arm_near=120.0 + 45 * math.cos(ph), arm_far=120.0 - 45 * math.cos(ph),
                    tail=(95.0, 8 * math.sin(ph), 0.8), ear_near=30.0, ear_far=30.0, brows=-12, mouth="wavy",
                    extras=(("bubbles", [(112 + 2 * i, 46 - 5 * i, 3.2), (118 - i, 60 - 4 * i, 2.2),
                                         (40 + i, 62 - 4 * i, 2.0)]),))


def mewsel_whirl(i):
    spins = [
        dict(tilt=-14.0, head_rot=10.0, arm_near=-40.0, arm_far=-30.0, eyes="squint", mouth="grit", tail=(40.0, 0.0, 1.0),
             extras=(("swirl", 74, 82, 36, 12, 200, 130),)),
        dict(tilt=6.0, head_rot=0.0, arm_near=90.0, arm_far=-60.0, eyes="squint", mouth="grit", tail=(-20.0, 6.0, 1.0),
             extras=(("swirl", 74, 80, 40, 13, 150, 200), ("swirl", 74, 60, 32, 10, 330, 140))),
        dict(tilt=26.0, head_rot=-22.0, arm_near=100.0, arm_far=92.0, eyes="open", mouth="grin", brows=14,
             arm_near_len=1.15, arm_far_len=1.15, tail=(70.0, -4.0, 1.0),
             extras=(("swirl", 112, 76, 12, 22, -80, 170), ("swirl", 74, 90, 38, 11, 20, 120))),
        dict(tilt=18.0, head_rot=-14.0, arm_near=70.0, arm_far=60.0, eyes="open", mouth="smile", tail=(50.0, 4.0, 1.0),
             extras=(("bubbles", [(120, 66, 3.5), (126, 84, 2.5), (112, 50, 2.2)]),)),
    ][i]
    return cat.pose(hip=(-4.0, -22.0), foot_near=(-12.0, -10.0, 30.0), foot_far=(0.0, -12.0, 34.0), **spins)


def mewsel_death(i):
    if i == 0:
        return cat.pose(hip=(-2.0, -18.0), squash=(0.94, 1.1), arm_near=-150.0, arm_far=160.0, arm_far_len=1.3, ear_near=-10.0,
                        ear_far=-10.0, foot_near=(-4.0, -3.0, 20.0), foot_far=(6.0, -4.0, 20.0), tail=(-30.0, 10.0, 1.1),
                        eyes="wide", mouth="o", extras=(("shock", 80.0, 64.0),))
    if i == 1:
        return cat.pose(world=(-12.0, 75.0, 116.0), hip=(-2.0, -17.0), squash=(1.04, 0.96), arm_near=-120.0,
                        arm_far=150.0, ear_near=30.0, ear_far=30.0, foot_near=(-8.0, -5.0, -16.0),
                        foot_far=(10.0, -4.0, -24.0), tail=(30.0, 0.0, 0.9), eyes="x", mouth="open")
    spin = (i - 2) * 50.0
    return cat.pose(world=(-18.0, 75.0, 116.0), hip=(-2.0, -16.0), arm_near=-110.0, arm_far=142.0, head_rot=-6.0,
                    ear_near=40.0, ear_far=40.0, foot_near=(-12.0, -8.0, -24.0), foot_far=(14.0, -7.0, -30.0),
                    tail=(20.0, 0.0, 0.9), eyes="x", mouth="tongue",
                    extras=(("stars", 82.0, 50.0, spin),) if i == 3 else ())


def mewsel_wallslide(i):
    # Drawn facing away from the wall (mirrored), back and claws to it.
    return cat.pose(flip=-1.0, hip=(-6.0, -26.0 - 1.5 * i), tilt=-10.0, head_rot=14.0, look=(0.0, 1.2),
                    foot_near=(-19.0, -12.0 - 1.5 * i, 80.0), foot_far=(-22.0, -22.0, 84.0),
                    arm_near=-150.0 + 4 * i, arm_far=-120.0 - 4 * i, arm_near_len=1.2, arm_far_len=1.2,
                    tail=(15.0, 4.0 - 8.0 * i, 0.8), ear_near=22.0, ear_far=18.0, eyes="wide", mouth="grit",
                    extras=(("scrape", WALL_X + 3, (56.0 + 2 * i, 90.0 + 2 * i)),))


def mewsel_walljump(i):
    if i == 0:
        return cat.pose(hip=(-6.0, -32.0), tilt=-28.0, head_rot=14.0, look_back=True,
                        foot_near=(21.0, -20.0, -70.0), foot_far=(25.0, -30.0, -74.0),
                        arm_near=-115.0, arm_far=150.0, arm_far_len=1.3, tail=(95.0, 0.0, 0.7), ear_near=15.0, ear_far=15.0,
                        eyes="happy", mouth="grin", extras=(("puff", WALL_X + 1, 100.0, 1.0),))
    turn = -100.0 * i
    return cat.pose(world=(turn, 75.0, 72.0), hip=(-2.0, -32.0), tilt=18.0, head_rot=6.0, squash=(1.0, 0.94),
                    foot_near=(8.0, -26.0, 30.0), foot_far=(14.0, -30.0, 30.0), arm_near=75.0, arm_far=60.0,
                    tail=(95.0, 4.0, 0.6), ear_near=20.0, ear_far=20.0, eyes="squint", mouth="grin",
                    extras=(("swoosh", 75, 72, 44, 40, 120 - 100 * i, 110, "#FFFFFF", 3.0),))


MEWSEL = {
    "idle": (IDLE, lambda i: mewsel_idle(i + 1)), "run": (8, mewsel_run), "sprint": (8, mewsel_sprint),
    "jump": (2, mewsel_jump), "fall": (2, mewsel_fall), "slide": (2, mewsel_slide), "slopeslide": (2, mewsel_slope),
    "swim": (4, mewsel_swim), "whirl": (4, mewsel_whirl), "death": (4, mewsel_death),
    "wallslide": (2, mewsel_wallslide), "walljump": (4, mewsel_walljump),
}


# ---------------------------------------------------------------- Whirlan, the little devil
def whirlan_idle(i):
    b = breath(i)
    return devil.pose(squash=(1 - 0.015 * b, 1 + 0.03 * b), head_rot=-2 * b, wings=(10 * b, 10 * b),
                      tail=(0.0, 4 * b), arm_far=30 + 4 * b, arm_near=-30 - 6 * b, grin=1.5 * b,
                      eyes="blink" if i == 2 else "open")


def whirlan_run(i):
    ph = i / 8 * TAU
    near, far = stride(i, 8, 11.0, 9.0, ground=-4.5, back=0.0)
    return devil.pose(hip=(-1.0, -17.0 + 2.0 * math.cos(2 * ph)), tilt=12.0, head_rot=-8.0,
                      squash=(1.0 + 0.02 * math.cos(2 * ph), 1.0 - 0.03 * math.cos(2 * ph)),
                      foot_near=(near[0] - 2, near[1], near[2] * 0.6), foot_far=(far[0] + 7, far[1], far[2] * 0.6),
                      arm_near=-50 * math.cos(ph) + 5, arm_far=50 * math.cos(ph) + 15,
                      wings=(14 * math.sin(2 * ph), 14 * math.sin(2 * ph + 0.8)), tail=(20 + 10 * math.sin(2 * ph), 4 * math.cos(2 * ph)),
                      mouth="grin", extras=(("dust", 50, 0.8),) if i in (2, 6) else ())


def whirlan_jump(i):
    return devil.pose(hip=(-2.0, -22.0), squash=(0.95, 1.06), head_rot=-4.0,
                      foot_near=(-8.0, -12.0, -20.0), foot_far=(5.0, -10.0, 15.0),
                      arm_near=-80.0 - 6 * i, arm_far=130.0 + 6 * i, arm_far_len=1.1, wings=(30.0 + 10 * i, 30.0 + 10 * i),
                      tail=(-30.0, 0.0), mouth="laugh")


def whirlan_fall(i):
    return devil.pose(hip=(-2.0, -18.0), squash=(1.02, 1.0), head_rot=-4.0,
                      foot_near=(-5.0, -2.0, -12.0), foot_far=(8.0, -3.0, -8.0),
                      arm_near=-110.0 - 12 * i, arm_far=110.0 + 12 * i, arm_far_len=1.1, wings=(-20.0 + 40 * i, -20.0 + 40 * i),
                      tail=(30.0, -4.0), eyes="wide", brows="worried", mouth="open")


def whirlan_slide(i):
    return devil.pose(hip=(-10.0, -13.0), tilt=84.0, head_rot=-72.0, head_scale=0.94, head=(0.0, 6.0),
                      foot_near=(-34.0, -6.0, -70.0), foot_far=(-29.0, -8.0, -64.0),
                      arm_near=160.0, arm_far=170.0, wings=(70.0, -150.0), tail=(-40.0, 3.0 * i), mouth="laugh",
                      extras=(("dust", 40 - 3 * i, 1.0), ("dust", 116 + 4 * i, 0.6)))


def whirlan_slope(i):
    return devil.pose(world=(20.0, 75.0, 118.0), hip=(-6.0, -13.0), tilt=-26.0, head_rot=18.0,
                      foot_near=(14.0, -7.0, -26.0), foot_far=(22.0, -9.0, -22.0),
                      arm_near=-100.0 + 5 * i, arm_far=135.0 - 5 * i, arm_far_len=1.1, wings=(20.0 + 10 * i, 20.0),
                      tail=(-20.0, 4.0 * i), eyes="happy", brows=None, mouth="laugh",
                      extras=(("dust", 46 - 2 * i, 0.9),))


def whirlan_swim(i):
    ph = i / 4 * TAU
    kick = 7 * math.sin(ph)
    return devil.pose(hip=(-6.0, -28.0 + 1.5 * math.sin(ph)), tilt=52.0, head_rot=-46.0,
                      foot_near=(-28.0 + kick, -18.0, -58.0 + 10 * math.sin(ph)),
                      foot_far=(-24.0 - kick, -24.0, -52.0 - 10 * math.sin(ph)),
                      arm_near=120.0 + 45 * math.cos(ph), arm_far=120.0 - 45 * math.cos(ph),
                      wings=(20 * math.sin(ph), 20 * math.sin(ph + 1)), tail=(-30.0, 5 * math.sin(ph)), mouth="grin",
                      extras=(("bubbles", [(112 + 2 * i, 46 - 5 * i, 3.2), (118 - i, 60 - 4 * i, 2.2),
                                           (40 + i, 62 - 4 * i, 2.0)]),))


def whirlan_whirl(i):
    spins = [
        dict(tilt=-14.0, head_rot=10.0, arm_near=-40.0, arm_far=-30.0, eyes="squint", brows=None, mouth="laugh",
             wings=(30.0, 30.0), extras=(("swirl", 74, 82, 36, 12, 200, 130),)),
        dict(tilt=6.0, head_rot=0.0, arm_near=90.0, arm_far=-60.0, eyes="squint", brows=None, mouth="laugh",
             wings=(-10.0, 10.0), extras=(("swirl", 74, 80, 40, 13, 150, 200), ("swirl", 74, 60, 32, 10, 330, 140))),
        dict(tilt=26.0, head_rot=-22.0, arm_near=100.0, arm_far=92.0, brows="fierce", mouth="laugh",
             arm_near_len=1.15, arm_far_len=1.15, wings=(20.0, 20.0),
             extras=(("swirl", 112, 76, 12, 22, -80, 170), ("swirl", 74, 90, 38, 11, 20, 120))),
        dict(tilt=18.0, head_rot=-14.0, arm_near=70.0, arm_far=60.0, mouth="grin", wings=(0.0, 0.0),
             extras=(("bubbles", [(120, 66, 3.5), (126, 84, 2.5), (112, 50, 2.2)]),)),
    ][i]
    return devil.pose(hip=(-4.0, -22.0), foot_near=(-12.0, -10.0, 30.0), foot_far=(0.0, -12.0, 34.0), **spins)


def whirlan_death(i):
    if i == 0:
        return devil.pose(hip=(-2.0, -18.0), squash=(0.94, 1.1), arm_near=-150.0, arm_far=160.0, arm_far_len=1.1,
                          foot_near=(-4.0, -3.0, 20.0), foot_far=(6.0, -4.0, 20.0), wings=(40.0, 40.0), tail=(-40.0, 8.0),
                          eyes="wide", brows="worried", mouth="open", extras=(("shock", 80.0, 66.0),))
    if i == 1:
        return devil.pose(world=(-12.0, 75.0, 116.0), hip=(-2.0, -17.0), squash=(1.04, 0.96), arm_near=-120.0,
                          arm_far=150.0, foot_near=(-8.0, -5.0, -16.0), foot_far=(10.0, -4.0, -24.0),
                          wings=(-30.0, -30.0), eyes="x", brows=None, mouth="open")
    spin = (i - 2) * 50.0
    return devil.pose(world=(-18.0, 75.0, 116.0), hip=(-2.0, -16.0), arm_near=-110.0, arm_far=142.0, head_rot=-6.0,
                      foot_near=(-12.0, -8.0, -24.0), foot_far=(14.0, -7.0, -30.0), wings=(-40.0, -40.0), tail=(-50.0, 0.0),
                      eyes="x", brows=None, mouth="tongue",
                      extras=(("stars", 80.0, 48.0, spin),) if i == 3 else ())


WHIRLAN = {
    "idle": (IDLE, lambda i: whirlan_idle(i + 1)), "run": (8, whirlan_run), "jump": (2, whirlan_jump),
    "fall": (2, whirlan_fall), "slide": (2, whirlan_slide), "slopeslide": (2, whirlan_slope), "swim": (4, whirlan_swim),
    "whirl": (4, whirlan_whirl), "death": (4, whirlan_death),
    "spin": (6, lambda i: ("spin", i, 6, False)), "spinend": (4, lambda i: ("spin", i, 4, True)),
}


# ---------------------------------------------------------------- animators
# Animator states: name, frames' state, frame rate, loop.
MOTOR_STATES = [("Idle", "idle", 5, True), ("Run", "run", 16, True), ("Sprint", "sprint", 20, True),
                ("Jump", "jump", 8, True), ("Fall", "fall", 8, True), ("Slide", "slide", 8, True),
                ("SlopeSlide", "slopeslide", 10, True), ("Swim", "swim", 8, True), ("Whirl", "whirl", 8, True),
                ("Death", "death", 8, False)]


def motor_rules(sprints, quiet):
    """The states of the shared motor; quiet lists the ability's bools that
    must be off for them (the ability's states take precedence)."""
    ground = [off("whirling"), off("inWater"), off("slopeSliding"), off("sliding")]
    still = [off(q) for q in quiet]
    rules = {
        "Whirl": [cond("whirling")],
        "Swim": [cond("inWater"), off("whirling")],
        "SlopeSlide": [cond("slopeSliding"), off("inWater"), off("whirling")],
        "Slide": [cond("sliding"), off("slopeSliding"), off("inWater"), off("whirling")],
        "Jump": [off("grounded"), cond("velocity", "greater", 0)] + still + ground,
        "Fall": [off("grounded"), cond("velocity", "less", 0)] + still + ground,
    }
    if sprints:
        rules["Sprint"] = [cond("grounded"), cond("moving"), cond("sprinting")] + still + ground
        rules["Run"] = [cond("grounded"), cond("moving"), off("sprinting")] + still + ground
    else:
        rules["Run"] = [cond("grounded"), cond("moving")] + still + ground
    rules["Idle"] = [cond("grounded"), off("moving")] + still + ground
    return rules


def motor_params(sprints, extra):
    params = [{"name": "moving", "type": "bool"}]
    if sprints:
        params.append({"name": "sprinting", "type": "bool"})
    params += [{"name": "grounded", "type": "bool", "default": True}, {"name": "velocity", "type": "float"}]
    params += [{"name": n, "type": "bool"} for n in ("sliding", "slopeSliding", "inWater", "whirling")]
    return params + extra + [{"name": "death", "type": "trigger"}]


def counts(table):
    return {k: n for k, (n, _) in table.items()}


def quadle_controller():
    # Flying: the bool "flying"; the flight wins over a jump or a fall.
    ground = [off("whirling"), off("inWater"), off("slopeSliding"), off("sliding")]
    rules = motor_rules(True, ["flying"])
    rules = dict(list(rules.items())[:4] + [("Fly", [cond("flying")] + ground)] + list(rules.items())[4:])
    return animator.controller(motor_params(True, [{"name": "flying", "type": "bool"}]),
                               MOTOR_STATES + [("Fly", "fly", 18, True)], "quadle", counts(QUADLE), rules)


def mewsel_controller():
    # Wall sliding: the bool "wallSliding". Leaving a wall upwards is a wall
    # jump: a flip, then the ordinary jump once it has played.
    ground = [off("whirling"), off("inWater"), off("slopeSliding"), off("sliding")]
    rules = motor_rules(True, ["wallSliding"])
    rules = dict(list(rules.items())[:4]
                 + [("WallSlide", [cond("wallSliding")] + ground),
                    ("WallJump", [off("wallSliding"), off("grounded"), cond("velocity", "greater", 0)] + ground)]
                 + list(rules.items())[4:])
    return animator.controller(motor_params(True, [{"name": "wallSliding", "type": "bool"}]),
                               MOTOR_STATES + [("WallSlide", "wallslide", 8, True), ("WallJump", "walljump", 16, False)],
                               "mewsel", counts(MEWSEL), rules,
                               only_from={"WallJump": ("WallSlide",)},
                               skip={"WallSlide": ("Jump",), "WallJump": ()},
                               exit_times={("WallJump", "Jump"): 1.0})


def whirlan_controller():
    # Spinning: the bool "spinning"; the float "spinDuration" (the gauge)
    # slows the spin down for its last moments, while immunity runs out.
    rules = motor_rules(False, ["spinning"])
    late = 0.5
    spin = [cond("spinning"), off("inWater"), off("whirling")]
    rules = dict(list(rules.items())[:2]
                 + [("Spin", spin + [cond("spinDuration", "greater", late)]),
                    ("SpinEnd", spin + [cond("spinDuration", "less", late)])]
                 + [(k, v + ([off("spinning")] if k in ("SlopeSlide", "Slide") else [])) for k, v in list(rules.items())[2:]])
    states = [s for s in MOTOR_STATES if s[0] != "Sprint"] + [("Spin", "spin", 24, True), ("SpinEnd", "spinend", 12, True)]
    return animator.controller(motor_params(False, [{"name": "spinning", "type": "bool"},
                                                    {"name": "spinDuration", "type": "float", "default": 3}]),
                               states, "whirlan", counts(WHIRLAN), rules)


HEROES = {"quadle": ("Quadle", "the duck", duck, QUADLE, quadle_controller),
          "mewsel": ("Mewsel", "the cat", cat, MEWSEL, mewsel_controller),
          "whirlan": ("Whirlan", "the little devil", devil, WHIRLAN, whirlan_controller)}


def picture(rig, p, comment):
    if isinstance(p, tuple):   # a spin frame
        return rig.spin(*p[1:], comment=comment)
    return rig.draw(p, comment=comment)


def frames(name):
    """(sprite name, picture) of every frame of a companion, the standing pose first."""
    title, what, rig, table, _ = HEROES[name]
    out = [(f"{name}-stand", picture(rig, globals()[f"{name}_idle"](0), f"{title} {what}, standing: faces right, feet on the ground line"))]
    for state, (n, fn) in table.items():
        for i in range(n):
            out.append((f"{name}-{state}-{i + 1}",
                        picture(rig, fn(i), f"{title} {what}, {state} {i + 1} of {n}: faces right, feet on the ground line")))
    return out


# ---------------------------------------------------------------- the sheet
# Every state of each companion at game size on its own shelf; the cat
# slides down a wall and, on its far side, kicks off it; water behind the
# swimmers.
SHEET = {
    "quadle": ["idle-1", "run-3", "sprint-2", "jump-1", "fall-1", "fly-1", "fly-4", "slide-1", "slopeslide-1",
               "swim-1", "whirl-3", "death-4"],
    "mewsel": ["idle-1", "run-3", "sprint-2", "jump-1", "fall-1", "slide-1", "slopeslide-1", "swim-1", "whirl-3",
               "death-4", "wallslide-1", "walljump-1", "walljump-3"],
    "whirlan": ["idle-1", "run-3", "jump-1", "fall-1", "spin-1", "spin-3", "spinend-1", "slide-1", "slopeslide-1",
                "swim-1", "whirl-3", "death-4"],
}
FEET = {"quadle": 0.442, "mewsel": 0.42, "whirlan": 0.445}
WALL_GAP = 0.26 * 2 + 1.0   # the cat's box each side of a one-unit wall


def sheet():
    import json

    def sprite(name, pos, sprite_, order, scale=(1.0, 1.0), **extra):
        r = {"type": "SpriteRenderer", "sprite": sprite_, "sortingOrder": order, "sortingLayer": "Default"}
        r.update(extra)
        return {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)], "scale": list(scale), "components": [r]}

    objs = [{"name": "Main Camera", "position": [0, 0],
             "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": "#8ED6F5"}]},
            {"name": "Sky", "position": [0, 0], "scale": [1.0, 1.0],
             "components": [{"type": "SpriteRenderer", "sprite": "sky", "sortingOrder": 0, "sortingLayer": "Background",
                             "parallax": 0, "drawSize": [14, 7.4]}]}]
    for name, ground in (("quadle", 1.55), ("mewsel", -0.85), ("whirlan", -3.25)):
        objs.append(sprite(f"{name} shelf", (0, ground - 0.5), "ground-top", 1, drawSize=[13, 1], tiled=True))
        poses = SHEET[name]
        walls = poses.count("wallslide-1")
        gap = (11.6 - walls * WALL_GAP) / (len(poses) - 1 - walls)
        x, mirror = -5.8, False
        for frame in poses:
            y = ground + FEET[name]
            if frame.startswith(("fly", "jump", "fall", "walljump")):
                y += 0.25
            if frame.startswith(("swim", "whirl")):
                y += 0.15
                objs.append(sprite(f"{name} {frame} water", (x, ground + 0.55), "fx-square", 2,
                                   color=[0.3, 0.72, 0.91, 0.55], drawSize=[gap, 1.1]))
            if frame.startswith("wallslide"):
                y += 0.3
                objs.append(sprite(f"{name} wall", (x + WALL_GAP / 2, ground + 0.7), "coast-brick", 2,
                                   drawSize=[1, 1.4], tiled=True))
            objs.append(sprite(f"{name} {frame}", (x, y), f"{name}-{frame}", 10, scale=(-1.0 if mirror else 1.0, 1.0)))
            if frame.startswith("wallslide"):
                x, mirror = x + WALL_GAP, True
            else:
                x += gap
    return json.dumps({"name": "CompanionSheet", "objects": objs}, indent=1) + "\n"


def main():
    here = os.path.dirname(__file__)
    root = os.path.join(here, "..", "..", "assets")
    out = sys.argv[1] if len(sys.argv) > 1 else None
    for name, (title, _, _, _, ctl) in HEROES.items():
        folder = out or os.path.join(root, "art", "heroes", name)
        for stem, pic in frames(name):
            write(os.path.join(folder, stem + ".svg"), pic.svg())
        if out is None:
            write(os.path.join(root, "animators", f"{title}.json"), ctl())
    if out is None:
        write(os.path.join(root, "scenes", "CompanionSheet.json"), sheet())


if __name__ == "__main__":
    main()
