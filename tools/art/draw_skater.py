#!/usr/bin/env python3
"""The skater boss: a raccoon on a skateboard who rides a half-pipe. Every
frame shares one square canvas with the pivot in its middle, so the game's
flips (x for his heading, y for riding down a wall upside down) turn him in
place. The ramp poses are drawn already turned: the game sets only his
scale, never a rotation.

    python3 tools/art/draw_skater.py        # from the repository root

Writes assets/art/bosses/skater/*.svg and assets/animators/Skater.json.
At scale (1, 1) he faces right.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, R, S, Shape, T, apply, chain, disc, fmt, ink_path, oval, star, write  # noqa: E402
from draw_throwers import anvil_details, anvil_shapes, brow, limb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(REPO, "assets", "art", "bosses", "skater")
ANIMATORS = os.path.join(REPO, "assets", "animators")

SIZE = 210          # the canvas, px; the pivot is its middle
RIDE = 67.5         # from the pivot to the board's line; the wheels reach 0.7 below it
FUR = Mat("#A3A0B0", "#7E7A8E", "#908CA0", "#CFCCDA")
FUR_DARK = Mat("#5C5466", "#463F4F", "#514959")
MUZZLE = Mat("#FFF6E6", "#E9DCC8", "#F4EBDB", "#FFFFFF")
HOODIE = Mat("#3FB7A6", "#2C8E82", "#36A394", "#8EE0D4")
JEANS = Mat("#5A6FB0", "#43548C", "#4E619E", "#8EA0DA")
CAP = Mat("#E8413C", "#B82A2E", "#D03537", "#FF9183")
SHOE = Mat("#FFFFFF", "#D8D4E4", "#EAE7F0")
DECK = Mat("#8E6BB5", "#6E4F94", "#7E5DA5", "#B595DA")
WHEEL = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
MASK = "#4A3F4E"


POSE = dict(
    turn=0.0,            # the whole figure, degrees anticlockwise (0 flat, 45 up a bank, 90 up a wall)
    crouch=0.5,          # 0 standing tall .. 1 deep crouch
    lean=0.0,            # upper body lean, degrees clockwise (forward)
    arm_front=(40.0, 0.8), arm_back=(-40.0, 0.8),   # degrees from hanging down, forward positive; reach
    hand_front=None, hand_back=None,   # "grab" (holds the board), "open", "anvil"
    board_tilt=0.0,      # the board's own turn, degrees anticlockwise
    board_lift=0.0,      # the board clear of his feet (air, falls)
    eyes="open", mouth="grin", brows=0.0,
    tail=0.0,
    extras=(),
)


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def skater(p, comment):
    pic = Picture(SIZE, SIZE, (0.5, 0.5), comment)
    c = SIZE / 2
    root = chain(T(c, c), R(-p["turn"]))
    crouch = p["crouch"]
    # The board under his feet.
    board = chain(root, T(0, RIDE - 12 - p["board_lift"]), R(-p["board_tilt"]))
    hip = (0.0, 6.0 + 16 * crouch)
    torso = chain(root, T(*hip), R(p["lean"]))
    chest = apply(torso, (0, -26))
    head = chain(root, T(*apply(chain(T(*hip), R(p["lean"])), (6, -52))), R(p["lean"] * 0.3))

    # Tail first, ringed, sweeping out behind.
    troot = apply(torso, (-16, 4))
    sw = p["tail"]
    tail_pts = [troot, apply(torso, (-34, 8 + sw * 0.3)), apply(torso, (-48, -4 + sw)), apply(torso, (-50, -22 + sw * 1.4))]
    pic.raw(limb(tail_pts, FUR, 13))
    for t in (0.45, 0.75):
        q = bez(tail_pts, t)
        pic.raw(disc(q, 6.2, FUR_DARK.base))
    pic.raw(disc(tail_pts[-1], 6.5, FUR_DARK.base, INK, 3))

    # The board: deck, kicked ends, wheels.
    deck = "M -46 -4 Q -56 -4 -58 -16 Q -54 -18 -50 -11 L 50 -11 Q 54 -18 58 -16 Q 56 -4 46 -4 Z"
    pic.group([Shape(chain(board, T(-30, 4)), WHEEL, ellipse=(0, 0, 7, 7), light=False),
               Shape(chain(board, T(30, 4)), WHEEL, ellipse=(0, 0, 7, 7), light=False),
               Shape(board, DECK, path=deck, center=(0, -8), size=6, light=False)])
    pic.raw(ink_path("M -46 -8 L 46 -8", board, width=2.2, color=DECK.light))
    pic.raw(ink_path("M -20 -7 L -6 -7 M 8 -7 L 20 -7", board, width=3, color=WHEEL.base))
    for x in (-30, 30):
        pic.raw(oval(board, x, 4, 2.4, 2.4, INK))

    # Legs: hips to feet on the board, knees bent forward by the crouch;
    # worked out in the figure's own frame, then turned with it.
    lift = p["board_lift"]
    bt = math.radians(p["board_tilt"])
    for i, (hx, fx) in enumerate(((-7, -22), (8, 22))):
        hl = (hip[0] + hx * math.cos(math.radians(p["lean"])), hip[1] + 6)
        fl = (fx * math.cos(bt), RIDE - 26 - lift - fx * math.sin(bt))
        if lift > 12:
            fl = (fx * 0.8, RIDE - 30 - 4 * i)
        kl = ((hl[0] + fl[0]) / 2 + 8 + 10 * crouch, (hl[1] + fl[1]) / 2 - 2)
        pic.raw(limb([apply(root, hl), apply(root, kl), apply(root, fl)], JEANS if i else Mat("#4E619E", "#3A4A7C"), 11))
        fm = chain(root, T(*fl), R(-p["board_tilt"]))
        pic.group([Shape(fm, SHOE, path="M -10 -5 Q -2 -9 10 -4 L 12 3 L -10 3 Z", center=(0, -1), size=5, light=False)])
        pic.raw(ink_path("M -10 1 L 12 1", fm, width=3.5, color=CAP.base))

    # Back arm behind the body.
    arm(pic, torso, (-10, -22), p["arm_back"], Mat("#36A394", "#2A8478"), p["hand_back"], board)
    # Body: the hoodie.
    pic.group([Shape(torso, HOODIE, path="M -19 4 C -23 -14 -16 -34 0 -36 C 16 -34 23 -14 19 4 Q 0 9 -19 4 Z", center=(0, -14), size=18)])
    pic.raw(ink_path("M -8 -8 Q 2 -4 12 -8", torso, width=2.3) + oval(torso, 2, -4, 9, 3, HOODIE.shade, opacity=0.5))
    pic.raw(ink_path("M 4 -30 L 5 -18 M 10 -30 L 12 -19", torso, width=2.2, color="#FFFFFF"))

    # Head: ears, round head, the mask, muzzle pointing right, cap worn backwards.
    for ex, rot, mat in ((-10, -16, FUR_DARK), (8, 14, FUR)):
        em = chain(head, T(ex, -18), R(rot))
        pic.group([Shape(em, mat, path="M -8 2 Q -6 -14 0 -14 Q 6 -14 8 2 Z", center=(0, -4), size=5, light=False)])
        pic.raw(oval(em, 0, -3, 3, 5, "#E9A9B6" if mat is FUR else "#7A6A80"))
    pic.group([Shape(head, FUR, ellipse=(0, 0, 21, 19)),
               Shape(head, MUZZLE, path="M 6 4 C 14 -2 28 0 30 8 C 28 16 14 18 6 12 Z", center=(16, 8), size=7, light=False)])
    face = ""
    face += f'<path d="M -12 -8 Q 4 -16 24 -4 Q 22 6 12 4 Q 4 -2 -4 4 Q -14 6 -12 -8 Z" transform="{mat_str(head)}" fill="{MASK}"/>'
    nose = apply(head, (30, 6))
    face += disc(nose, 4.6, INK) + disc((nose[0] - 1.5, nose[1] - 1.6), 1.4, "#FFFFFF")
    e1, e2 = apply(head, (2, -4)), apply(head, (15, -4))
    if p["eyes"] == "x":
        face += bunny.eye(T(0, 0), e1[0], e1[1], 4, 4, "x", (0, 0)).replace(INK, "#FFFFFF") + \
            bunny.eye(T(0, 0), e2[0], e2[1], 3.6, 3.6, "x", (0, 0)).replace(INK, "#FFFFFF")
    elif p["eyes"] == "spiral":
        face += disc(e1, 5.2, "#FFFFFF") + disc(e2, 4.6, "#FFFFFF")
        face += bunny.eye(T(0, 0), e1[0], e1[1], 5, 5, "spiral", (0, 0)) + bunny.eye(T(0, 0), e2[0], e2[1], 4.4, 4.4, "spiral", (0, 0))
    elif p["eyes"] == "squint":
        face += ink_path(f"M {fmt(e1[0] - 4)} {fmt(e1[1])} L {fmt(e1[0] + 4)} {fmt(e1[1] + 1)}", width=3, color="#FFFFFF")
        face += ink_path(f"M {fmt(e2[0] - 3.5)} {fmt(e2[1] + 1)} L {fmt(e2[0] + 3.5)} {fmt(e2[1])}", width=3, color="#FFFFFF")
    else:
        for e, r in ((e1, 5.0), (e2, 4.4)):
            face += disc(e, r, "#FFFFFF")
            face += disc((e[0] + 1.2, e[1] + 0.4), r * 0.55, INK)
            face += disc((e[0] + 0.2, e[1] - 0.9), r * 0.2, "#FFFFFF")
    if p["brows"]:
        face += brow(apply(head, (2, -12)), 9, p["brows"], 3) + brow(apply(head, (15, -12)), 8, -p["brows"] * 0.8, 3)
    m = apply(head, (18, 13))
    if p["mouth"] == "grin":
        face += (f'<path d="M {fmt(m[0] - 7)} {fmt(m[1] - 2)} Q {fmt(m[0] + 2)} {fmt(m[1] + 8)} {fmt(m[0] + 9)} {fmt(m[1] - 3)} Z" '
                 f'fill="#FFFFFF" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>')
    elif p["mouth"] == "shout":
        face += oval(T(0, 0), m[0] + 1, m[1] + 2, 5.5, 6, INK) + oval(T(0, 0), m[0] + 1, m[1] + 5, 3.4, 2.4, "#F27A86")
    elif p["mouth"] == "wobble":
        face += ink_path(f"M {fmt(m[0] - 7)} {fmt(m[1])} Q {fmt(m[0] - 3)} {fmt(m[1] - 4)} {fmt(m[0])} {fmt(m[1])} Q {fmt(m[0] + 3)} {fmt(m[1] + 4)} {fmt(m[0] + 7)} {fmt(m[1])}", width=2.4)
    pic.raw(face)
    cm = chain(head, T(-2, -15), R(-6))
    pic.group([Shape(cm, CAP, path="M -20 4 C -20 -14 18 -16 20 4 Z", center=(0, -3), size=10),
               Shape(cm, CAP, path="M -18 0 L -34 2 L -33 8 L -18 6 Z", center=(-26, 4), size=2.5, light=False, shading=False)])
    pic.raw(oval(cm, 2, -8, 4, 2.6, CAP.light, opacity=0.85) + ink_path("M -14 3 L 18 3", cm, width=2.2))

    # Front arm last.
    arm(pic, torso, (8, -24), p["arm_front"], HOODIE, p["hand_front"], board)
    for kind, at in p["extras"]:
        pic.raw(extra(kind, apply(root, at)))
    return pic


def mat_str(m):
    return "matrix(" + " ".join(fmt(v) for v in m) + ")"


def bez(p, t):
    u = 1 - t
    return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
            u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])


def arm(pic, torso, shoulder, aim, mat, hand, board):
    """An arm from a shoulder in torso space: (angle from hanging down,
    forward positive, reach 0..1), ending in a paw, a grab or the anvil."""
    ang, reach = aim
    sh = apply(torso, shoulder)
    L = 34 * reach
    a = math.radians(ang)
    end_local = (shoulder[0] + math.sin(a) * L, shoulder[1] + math.cos(a) * L)
    elbow_local = (shoulder[0] + math.sin(a) * L * 0.5 - math.cos(a) * 5, shoulder[1] + math.cos(a) * L * 0.5 + math.sin(a) * 3)
    end = apply(torso, end_local)
    if hand == "grab":
        end = apply(board, (8, -12))
    elbow = apply(torso, elbow_local)
    if hand == "grab":
        elbow = ((sh[0] + end[0]) / 2, (sh[1] + end[1]) / 2)
    pic.raw(limb([sh, elbow, end], mat, 9))
    if hand == "anvil":
        am = chain(T(*end), R(-60), S(0.75))
        pic.group(anvil_shapes(am))
        pic.raw(anvil_details(am))
    pic.group([Shape(T(*end), FUR_DARK, ellipse=(0, 0, 6.2, 6.2), light=False)])
    if hand == "open":
        for k in (-1, 0, 1):
            q = (end[0] + math.sin(a + k * 0.5) * 8, end[1] + math.cos(a + k * 0.5) * 8)
            pic.raw(ink_path(f"M {fmt(end[0])} {fmt(end[1])} L {fmt(q[0])} {fmt(q[1])}", width=6) +
                    ink_path(f"M {fmt(end[0])} {fmt(end[1])} L {fmt(q[0])} {fmt(q[1])}", width=2.4, color=FUR_DARK.base))


def extra(kind, at):
    x, y = at
    if kind == "stars":
        out = ""
        for i, (dx, dy, r) in enumerate(((-26, -6, 8), (0, -14, 7), (24, -4, 8))):
            out += f'<path d="{star(x + dx, y + dy, r)}" fill="#FFD23F" stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>'
        out += f'<ellipse cx="{fmt(x)}" cy="{fmt(y - 4)}" rx="34" ry="9" fill="none" stroke="#FFFFFF" stroke-width="2.4" opacity="0.8"/>'
        return out
    if kind == "whoosh":
        return "".join(ink_path(f"M {fmt(x)} {fmt(y + dy)} Q {fmt(x - 14)} {fmt(y + dy - 6)} {fmt(x - 30)} {fmt(y + dy - 2)}",
                                width=3, color="#FFFFFF") for dy in (-10, 0, 10))
    if kind == "speed":
        return "".join(ink_path(f"M {fmt(x)} {fmt(y + dy)} L {fmt(x - 18 - abs(dy))} {fmt(y + dy)}", width=3, color="#FFFFFF")
                       for dy in (-12, 0, 12))
    if kind == "bang":
        return (f'<path d="{star(x, y, 22, points=8, inner=0.55)}" fill="#FFF1A8" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                + f'<path d="{star(x, y, 12, points=8, inner=0.55)}" fill="#FFFFFF"/>')
    return ""


FRAMES = {
    # SkaterIdle: riding the flat, a little bob.
    "skater-ride-1": pose(crouch=0.35, arm_front=(30, 0.85), arm_back=(-35, 0.85), tail=0),
    "skater-ride-2": pose(crouch=0.5, arm_front=(38, 0.85), arm_back=(-28, 0.85), tail=6, extras=(("speed", (-60, 30)),)),
    # SkaterRise: pumping up the bank.
    "skater-rise-1": pose(turn=45, crouch=0.85, lean=12, arm_front=(70, 0.9), arm_back=(-60, 0.9), tail=8, brows=16),
    "skater-rise-2": pose(turn=45, crouch=0.65, lean=8, arm_front=(95, 0.9), arm_back=(-40, 0.9), tail=2, brows=16),
    # SkaterClimb: up (or, flipped, down) the wall.
    "skater-climb-1": pose(turn=90, crouch=0.55, lean=10, arm_front=(80, 0.95), arm_back=(-70, 0.85), tail=6,
                           extras=(("speed", (-66, 40)),)),
    "skater-climb-2": pose(turn=90, crouch=0.7, lean=14, arm_front=(100, 0.95), arm_back=(-55, 0.85), tail=0),
    # SkaterThrow: in the air over the coping, one hand on the board, the anvil flung.
    "skater-throw-1": pose(turn=90, crouch=0.9, lean=4, arm_front=(-110, 1.0), hand_front="anvil", arm_back=(30, 0.6),
                           hand_back="grab", board_lift=6, brows=20, mouth="shout"),
    "skater-throw-2": pose(turn=90, crouch=0.9, lean=10, arm_front=(105, 1.05), hand_front="open", arm_back=(30, 0.6),
                           hand_back="grab", board_lift=6, brows=20, extras=(("whoosh", (66, -46)),)),
    # SkaterDescend: back down the bank, riding backwards, arms out.
    "skater-descend-1": pose(turn=45, crouch=0.4, lean=-6, arm_front=(115, 0.9), arm_back=(-115, 0.9), tail=10),
    "skater-descend-2": pose(turn=45, crouch=0.5, lean=-4, arm_front=(100, 0.9), arm_back=(-125, 0.9), tail=2),
    # The stun picture (the game shows it with the animator off).
    "skater-stunned": pose(crouch=0.7, lean=-10, arm_front=(60, 0.8), arm_back=(-80, 0.8), hand_front="open", hand_back="open",
                           board_tilt=-12, eyes="spiral", mouth="wobble", extras=(("stars", (6, -88)),)),
    # Hit and death.
    "skater-hit": pose(crouch=1.0, lean=20, arm_front=(100, 0.9), arm_back=(-100, 0.9), hand_front="open", hand_back="open",
                       eyes="squint", mouth="shout", board_tilt=8, extras=(("bang", (44, -62)),)),
    "skater-death-1": pose(crouch=0.3, lean=-30, arm_front=(125, 1.0), arm_back=(-135, 1.0), hand_front="open", hand_back="open",
                           board_lift=18, board_tilt=30, eyes="x", mouth="shout", tail=14),
    "skater-death-2": pose(crouch=0.2, lean=-36, arm_front=(105, 1.0), arm_back=(-150, 1.0), hand_front="open", hand_back="open",
                           board_lift=22, board_tilt=-25, eyes="x", mouth="shout", tail=-6),
}


def controller():
    """Triggers lead from every riding state to their pose. Each riding pose
    has a twin with the same frames, so a trigger set again while its pose
    already shows is used up at once instead of firing later."""
    riding = {"SkaterIdle": "idle", "SkaterRise": "rise", "SkaterClimb": "climb", "SkaterDescend": "descend"}
    frames = {
        "SkaterIdle": (["skater-ride-1", "skater-ride-2"], 4, True),
        "SkaterRise": (["skater-rise-1", "skater-rise-2"], 6, True),
        "SkaterClimb": (["skater-climb-1", "skater-climb-2"], 6, True),
        "SkaterDescend": (["skater-descend-1", "skater-descend-2"], 5, True),
    }
    states = []
    for name, (fr, rate, loop) in frames.items():
        for n in (name, name + "2"):
            states.append({"name": n, "frames": fr, "frameRate": rate})
    states.append({"name": "SkaterThrow", "frames": ["skater-throw-1", "skater-throw-2"], "frameRate": 6, "loop": False})
    states.append({"name": "SkaterDeath", "frames": ["skater-hit", "skater-hit", "skater-death-1"], "frameRate": 6, "loop": False})
    states.append({"name": "SkaterFall", "frames": ["skater-death-1", "skater-death-2"], "frameRate": 5})
    targets = {t: s for s, t in riding.items()}
    targets["throw"] = "SkaterThrow"
    trans = [{"from": "*", "to": "SkaterDeath", "conditions": [{"parameter": "death"}]}]
    live = [n for name in frames for n in (name, name + "2")] + ["SkaterThrow"]
    for st in live:
        base = st.rstrip("2")
        for trig in ("idle", "rise", "climb", "throw", "descend"):
            to = targets[trig]
            if to == base:
                if st == "SkaterThrow":
                    continue
                to = base if st.endswith("2") else base + "2"
            trans.append({"from": st, "to": to, "conditions": [{"parameter": trig}]})
    trans.append({"from": "SkaterDeath", "to": "SkaterFall", "exitTime": 1.0})
    params = [{"name": t, "type": "trigger"} for t in ("rise", "climb", "throw", "descend", "idle", "death")]
    return {"parameters": params, "states": states, "defaultState": "SkaterIdle", "transitions": trans}


def main():
    for name, p in FRAMES.items():
        write(os.path.join(OUT, name + ".svg"), skater(p, f"The skater: {name[7:]}").svg())
    from draw_throwers import json_compact
    with open(os.path.join(ANIMATORS, "Skater.json"), "w") as f:
        f.write(json_compact(controller()))


if __name__ == "__main__":
    main()
