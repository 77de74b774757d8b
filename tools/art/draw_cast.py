"""Lulie and Vantor, standing and idling (menus and story):
python3 tools/art/draw_cast.py [ART_DIR] (default assets/art). The companions'
frames, their menu poses included, come from draw_companions.py."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
import draw_vantor  # noqa: E402
from rig import (INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, write)  # noqa: E402

TAU = 2 * math.pi
IDLE = 4   # frames after the standing pose


def breath(i):
    """0 for the standing pose, then a breath over the idle frames."""
    return 0.0 if i == 0 else math.sin((i - 1) / IDLE * TAU)


def eyes(m, pairs, kind="open"):
    return "".join(bunny.eye(m, x, y, rx, ry, kind, (0.0, 0.0)) for x, y, rx, ry in pairs)


# ---------------------------------------------------------------- Lulie, the friend
LULIE = dict(bunny.LOPKIN)
LULIE.update(fur=Mat("#FBE3D2", "#EDBFA0", "#F4D1B9", "#FFFFFF"), back=Mat("#F1D1BA", "#DDAE8E", "#E7BFA4"),
             tip=Mat("#F2B38F", "#DD9670", "#E8A47F"), scarf=None, bow=Mat("#F25C9A", "#C93D78", "#DE4C89", "#FFB3D3"),
             lashes=True, dress=Mat("#B28BEA", "#8A63C9", "#9E77DA", "#D9C4FA"))


def lulie(i):
    b = breath(i)
    p = bunny.pose(squash=(1.0 - 0.01 * b, 1.0 + 0.025 * b), ear_near=(-10 + 2 * b, 28 + (14 if i == 2 else 0)),
                   ear_far=(14 - b, 30 + 2 * b), arm_near=30 + 3 * b, arm_far=22 - 2 * b, head_rot=-3 + 1.5 * b,
                   foot_near=(-2.0, -5.5, 0.0), foot_far=(5.0, -6.0, 0.0),
                   eyes="blink" if i == 3 else "open", mouth="smile")
    pic = bunny.draw(p, LULIE, f"Lulie, {'standing' if i == 0 else f'idle {i} of {IDLE}'}: faces right, feet on the ground line")
    pic.pivot = (0.5, (bunny.H - bunny.GROUND[1]) / bunny.H)
    return pic


# ---------------------------------------------------------------- Vantor, the villain
def vantor(i):
    b = breath(i)
    w, h = 170, 170
    feet = (84.0, 164.0)
    pic = Picture(w, h, (0.5, (h - feet[1]) / h), f"Vantor, {'standing' if i == 0 else f'idle {i} of {IDLE}'}: faces right, feet on the ground line")
    rub = 0 if i == 0 else 3 * math.sin((i - 1) / IDLE * TAU * 2)
    draw_vantor.figure(pic, T(*feet), draw_vantor.pose(breath=b, rub=rub, eyes="half" if i != 3 else "blink"))
    return pic


CAST = {"lulie": ("characters/lulie", lulie), "vantor": ("characters/vantor", vantor)}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")
    for name, (folder, fn) in CAST.items():
        for i in range(IDLE + 1):
            stem = f"{name}-stand" if i == 0 else f"{name}-idle-{i}"
            write(os.path.join(root, folder, stem + ".svg"), fn(i).svg())


if __name__ == "__main__":
    main()
