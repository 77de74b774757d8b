"""Lulie and Vantor, standing and idling (menus and story):
python3 tools/art/draw_cast.py [ART_DIR] (default assets/art). The companions'
frames, their menu poses included, come from draw_companions.py."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
from rig import (INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, write)  # noqa: E402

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
CAPE = Mat("#6B3FA0", "#4E2C7A", "#5D358D", "#9A72D1")
LINING = Mat("#E8413C", "#B82A2E", "#D03537")
SKIN = Mat("#CDE6A8", "#A6C97F", "#B9D893", "#EEF8DC")
HAT = Mat("#4A2D5E", "#33204A", "#3E2654", "#7A5A94")
GOLD = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
GLOVE = Mat("#FFFFFF", "#DCD6E6", "#EDEAF2")
TROUSER = Mat("#3E2E5C", "#2A1F42", "#34264F")


def vantor(i):
    b = breath(i)
    w, h = 170, 170
    feet = (84.0, 164.0)
    pic = Picture(w, h, (0.5, (h - feet[1]) / h), f"Vantor, {'standing' if i == 0 else f'idle {i} of {IDLE}'}: faces right, feet on the ground line")
    rub = 0 if i == 0 else 3 * math.sin((i - 1) / IDLE * TAU * 2)
    body = chain(T(feet[0], feet[1] - 44), S(1 - 0.01 * b, 1 + 0.02 * b))
    head = chain(T(*apply(body, (4, -40))), R(-3 * b))
    swish = 4 * b
    # Cape: the red lining shows behind, the purple falls from the shoulders.
    pic.group([Shape(body, LINING, path=f"M -20 -30 C -40 -10 {fmt(-44 - swish)} 20 {fmt(-40 - swish)} 40 L 26 40 C 30 10 26 -12 18 -30 Z",
                     center=(-8, 6), size=20, light=False)])
    pic.group([Shape(T(feet[0] - 10, feet[1] - 6), TROUSER, path="M -4 -30 L 4 -30 L 5 0 L -5 0 Z", center=(0, -15), size=4, light=False),
               Shape(T(feet[0] + 10, feet[1] - 6), TROUSER, path="M -4 -30 L 4 -30 L 5 0 L -5 0 Z", center=(0, -15), size=4, light=False),
               Shape(T(feet[0] - 6, feet[1] - 4), HAT, path="M -8 -3 C 0 -6 12 -6 18 -1 C 20 2 16 4 10 4 L -8 4 Z", center=(4, 0), size=4),
               Shape(T(feet[0] + 14, feet[1] - 4), HAT, path="M -8 -3 C 0 -6 12 -6 18 -1 C 20 2 16 4 10 4 L -8 4 Z", center=(4, 0), size=4)])
    pic.group([Shape(body, GOLD, path="M -18 -30 C -24 -10 -22 14 -16 26 C -6 32 12 32 20 24 C 26 10 24 -14 18 -30 Z",
                     center=(0, 0), size=20)])
    pic.raw(disc(apply(body, (2, -8)), 2.2, "#FFFFFF", stroke=INK, width=1.6) + disc(apply(body, (3, 6)), 2.2, "#FFFFFF", stroke=INK, width=1.6))
    pic.group([Shape(body, CAPE, path=f"M -22 -32 C -34 -10 {fmt(-38 - swish)} 16 {fmt(-34 - swish)} 38 L -14 36 C -18 14 -14 -10 -8 -28 Z",
                     center=(-22, 4), size=10)])
    pic.group([Shape(body, CAPE, path="M -24 -36 C -12 -28 16 -28 26 -36 L 30 -28 C 16 -20 -14 -20 -28 -28 Z", center=(0, -30), size=5, light=False)])
    # Head: a long pointy nose, a curled moustache, a tall hat.
    pic.group([Shape(head, SKIN, ellipse=(0, 0, 23, 21)),
               Shape(chain(head, T(18, 2), R(8)), SKIN, path="M -4 -7 C 8 -8 18 -4 20 1 C 18 5 8 6 -4 6 Z", center=(6, 0), size=5, light=False),
               Shape(chain(head, T(-20, -2)), SKIN, path="M 4 -6 L -9 -13 L -4 4 Z", center=(-2, -5), size=4, light=False)])
    lid = "half" if i != 3 else "blink"
    face = [eyes(head, [(4, -5, 4.2, 5.8), (15, -6, 3.4, 5.2)], lid),
            ink_path("M -2 -14 L 9 -11 M 12 -12 L 20 -16", head, width=2.8),   # a scheming brow, one raised
]
    tw = 1.5 * b
    m0, m1, m2 = apply(head, (4, 13)), apply(head, (17, 30)), apply(head, (31, 12))
    face.append(f'<path d="M {fmt(m0[0])} {fmt(m0[1])} Q {fmt(m1[0])} {fmt(m1[1])} {fmt(m2[0])} {fmt(m2[1])} Q {fmt(m1[0])} {fmt(m1[1] - 9)} {fmt(m0[0])} {fmt(m0[1])} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>')
    t0, t1 = apply(head, (11, 15.5)), apply(head, (11.5, 21))
    t2, t3 = apply(head, (22, 15.5)), apply(head, (22, 21))
    face.append(ink_path(f"M {fmt(t0[0])} {fmt(t0[1])} L {fmt(t1[0])} {fmt(t1[1])} M {fmt(t2[0])} {fmt(t2[1])} L {fmt(t3[0])} {fmt(t3[1])}", width=1.4))
    pic.raw("".join(face))
    # A curled moustache under the nose, twitching as he schemes.
    curl = "M 0 0 C -6 -3 -12 -1 -14 3 C -15 6 -12 8 -10 6 C -9 3 -6 3 -3 4 C -1 4 1 2 0 0 Z"
    pic.group([Shape(chain(head, T(14, 8), R(-8 - tw * 4)), HAT, path=curl, center=(-7, 3), size=3, light=False),
               Shape(chain(head, T(16, 8), S(-1, 1), R(-14 + tw * 4)), HAT, path=curl, center=(-7, 3), size=3, light=False)])
    face = []
    pic.raw("".join(face))
    hat = chain(head, T(-2, -18), R(-6))
    pic.group([Shape(hat, HAT, path="M -15 0 L -13 -30 C -4 -33 6 -33 14 -30 L 16 0 Z", center=(0, -15), size=14),
               Shape(hat, HAT, ellipse=(0, 0, 27, 5))])
    pic.group([Shape(hat, GOLD, path="M -14.5 -9 L 15.5 -9 L 15.8 -3 L -14.8 -3 Z", center=(0, -6), size=3, outline=False, light=False)])
    # Gloved hands rubbing together in front.
    hx, hy = apply(body, (24, 4))
    sh = apply(body, (4, -14))
    arm_len = math.hypot(hx - sh[0], hy - sh[1])
    arm_rot = math.degrees(math.atan2(hx - sh[0], -(hy - sh[1])))
    pic.group([Shape(chain(T((sh[0] + hx) / 2, (sh[1] + hy) / 2), R(arm_rot)), CAPE, ellipse=(0, 0, 5, arm_len / 2 + 3)),
               Shape(T(hx + rub, hy), GLOVE, ellipse=(0, 0, 7, 6)),
               Shape(T(hx + 6 - rub, hy + 2), GLOVE, ellipse=(0, 0, 6.5, 5.8))])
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
