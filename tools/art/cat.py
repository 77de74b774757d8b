"""Mewsel the cat: a blue-grey tabby with a white muzzle, chest and paws, a
green collar with a gold bell and a long curling tail. A pose is a dict of
joint angles and offsets (see POSE); the standing pose is the one of the
menus and the story."""
import companion_rig as cr
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, oval

CAT = Mat("#9AAACB", "#7385AB", "#8797BB", "#C9D5EA")
CAT_BACK = Mat("#8A9ABD", "#66789E", "#7888AD")
CAT_WHITE = Mat("#FFFFFF", "#E3E7F0", "#F1F3F8")
COLLAR = Mat("#5DBB63", "#3F8F45", "#4EA854")
BELL = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
PINK_EAR = Mat("#F7A8B8", "#E88DA1")
STRIPE = "#6C7DA3"
BLUSH = "#F79A9A"
NOSE = "#F27A93"
MOUTH = "#8A2B2E"
TONGUE = "#F27A86"

# The object stands 42 px above the feet (the collider's bottom).
PIVOT = cr.pivot(42.0)

POSE = dict(
    hip=(-2.0, -16.0),        # torso origin (the seat) from the ground point
    tilt=0.0,                 # body lean, degrees clockwise (forward)
    squash=(1.0, 1.0),
    head=(0.0, 0.0), head_rot=0.0, head_scale=1.0,
    look_back=False,          # the head turned to look behind (mirrored)
    ear_near=0.0, ear_far=0.0,        # degrees back from upright
    arm_near=-10.0, arm_far=8.0,      # degrees forward from hanging down
    arm_near_len=1.0, arm_far_len=1.0,
    foot_near=(-4.0, -5.0, 0.0), foot_far=(8.0, -5.0, 0.0),  # paw centres from the ground point, and turn
    tail=(0.0, 0.0, 1.0),     # (degrees the curl turns back, sway, length)
    eyes="open", look=(0.0, 0.0), brows=None, mouth="smile",
    world=None, flip=1.0,
    extras=(),
)


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def tail_svg(points, width, mat):
    """A thick round tail along a path: an ink band with the fur on top."""
    d = "M " + " ".join(points)
    out = ink_path(d, width=width + 7, color=INK)
    out += ink_path(d, width=width, color=mat.shade)
    out += f'<g transform="translate(-1 -1)">{ink_path(d, width=width * 0.62, color=mat.base)}</g>'
    return out


def mouth(head, kind):
    if kind == "smile":
        return ink_path("M 19.5 5 L 19.5 7 M 15.5 7.5 Q 17.5 9.5 19.5 7 Q 21.5 9.5 23 7", head, width=2.0)
    if kind == "open":    # a meow
        return (f'<path d="M 15 7 Q 19 16 23.5 7 Q 19.5 9 15 7 Z" transform="{_m(head)}" fill="{MOUTH}" stroke="{INK}" '
                f'stroke-width="2" stroke-linejoin="round"/>' + ink_path("M 19.5 5 L 19.5 7.6", head, width=2.0))
    if kind == "grin":
        return (f'<path d="M 14 7 Q 19 14 24 6.5 Z" transform="{_m(head)}" fill="{MOUTH}" stroke="{INK}" stroke-width="2" '
                f'stroke-linejoin="round"/><path d="M 16.5 7.4 L 17.6 10 L 18.6 7.6 Z" transform="{_m(head)}" fill="#FFFFFF"/>')
    if kind == "grit":    # teeth set, holding on
        return (f'<path d="M 14.5 7 L 23.5 6.5 L 23 10.5 L 15 10.5 Z" transform="{_m(head)}" fill="#FFFFFF" stroke="{INK}" '
                f'stroke-width="1.8" stroke-linejoin="round"/>' + ink_path("M 19 6.8 L 19 10.5", head, width=1.2))
    if kind == "o":
        return f'<ellipse cx="19" cy="9" rx="2.2" ry="2.8" transform="{_m(head)}" fill="{MOUTH}" stroke="{INK}" stroke-width="1.7"/>'
    if kind == "tongue":
        return (f'<path d="M 14.5 7 Q 19 12 23.5 6.5 Z" transform="{_m(head)}" fill="{MOUTH}" stroke="{INK}" stroke-width="2" '
                f'stroke-linejoin="round"/><path d="M 17.5 8.5 Q 17.5 15 20.5 14.5 Q 22.5 13 21.5 8.3 Z" transform="{_m(head)}" '
                f'fill="{TONGUE}" stroke="{INK}" stroke-width="1.7" stroke-linejoin="round"/>')
    if kind == "wavy":    # not keen on the water
        return ink_path("M 14.5 8.5 Q 16.5 6.5 18.5 8.5 Q 20.5 10.5 22.5 8.2", head, width=2.0)
    return ""


def _m(m):
    from rig import mstr
    return mstr(m)


def draw(p, comment=""):
    pic = Picture(cr.W, cr.H, PIVOT, comment)
    gx, gy = cr.GROUND
    sx, sy = p["squash"]
    hip = T(gx + p["hip"][0], gy + p["hip"][1])
    torso = chain(hip, R(p["tilt"]), S(sx, sy))
    hs = p["head_scale"]
    head = chain(T(*apply(torso, (4.0 + p["head"][0], -30.0 + p["head"][1]))), R(p["tilt"] + p["head_rot"]),
                 S(-hs if p["look_back"] else hs, hs))

    def paw(f, mat):
        return Shape(chain(T(gx + f[0], gy + f[1]), R(f[2])), mat, ellipse=(0, 0, 8.5 if mat is CAT_WHITE else 8, 5.2 if mat is CAT_WHITE else 5))

    def arm(shoulder, angle, mat, length, white=True):
        m = chain(T(*apply(torso, shoulder)), R(p["tilt"] - angle))
        out = [Shape(m, mat, ellipse=(0, 8 * length, 4.4, 9 * length))]
        if white:
            out.append(Shape(m, CAT_WHITE, ellipse=(0, 15 * length, 5, 4.6)))
        return out

    # The tail curls up behind.
    turn, sway, ln = p["tail"]
    base = apply(torso, (-14, 0))
    tm = chain(T(*base), R(-turn + p["tilt"] * 0.5), S(ln))
    ctrl = [(0, 0), (-18, 2), (-22, -20), (-14 + sway * 0.4, -30), (-4 + sway, -46), (-12 + sway, -50)]
    q = [apply(tm, c) for c in ctrl]
    pts = [f"{fmt(q[0][0])} {fmt(q[0][1])}", f"C {fmt(q[1][0])} {fmt(q[1][1])} {fmt(q[2][0])} {fmt(q[2][1])}",
           f"{fmt(q[3][0])} {fmt(q[3][1])}", f"S {fmt(q[4][0])} {fmt(q[4][1])}", f"{fmt(q[5][0])} {fmt(q[5][1])}"]
    pic.raw(tail_svg(pts, 7.0, CAT))

    # Far side: paw, ear, arm, leg.
    far_ear = chain(head, T(9, -14), R(24 - p["ear_far"]))
    far_hip = apply(torso, (6.0, -2.0))
    far_foot = (gx + p["foot_far"][0], gy + p["foot_far"][1])
    pic.group([cr.segment(far_hip, far_foot, CAT_BACK, 4.6, pad=1.0), paw(p["foot_far"], CAT_BACK),
               Shape(far_ear, CAT_BACK, path="M -8 2 L 1 -15 L 8 2 Z", center=(0, -3), size=5, light=False)]
              + arm((9, -18), p["arm_far"], CAT_BACK, p["arm_far_len"], white=False))
    pic.group([Shape(torso, CAT, ellipse=(0, -10, 15, 17)),
               Shape(torso, CAT_WHITE, ellipse=(6, -10, 8.5, 12), outline=False, light=False)])
    # Collar with its bell.
    col = chain(T(*apply(torso, (4, -24))), R(p["tilt"] - 4))
    pic.group([Shape(col, COLLAR, path="M -13 -2 C -4 3 8 3 15 -3 L 15 3 C 8 9 -4 9 -13 4 Z", center=(0, 3), size=3, light=False)])
    pic.group([Shape(chain(col, T(7, 7)), BELL, ellipse=(0, 0, 4.2, 4.2))])
    pic.raw(ink_path("M 5.5 8.5 L 8.5 8.5", col, width=1.4))
    # Head with the near ear; face on top.
    near_ear = chain(head, T(-7, -13), R(-14 - p["ear_near"]))
    pic.group([Shape(head, CAT, ellipse=(0, 0, 21, 17.5)),
               Shape(near_ear, CAT, path="M -9 3 L 0 -15 L 9 3 Z", center=(0, -3), size=6, light=False),
               Shape(near_ear, PINK_EAR, path="M -4.5 1 L 0 -9 L 4.5 1 Z", center=(0, -2), size=3, outline=False, shading=False),
               Shape(head, CAT_WHITE, ellipse=(11, 7, 10.5, 7.5), outline=False, light=False)])
    face = [ink_path("M -14 -6 L -8 -5 M -15 0 L -9 -1", head, width=2.0, color=STRIPE),
            ink_path("M -2 -16 L -2 -11 M 3 -17 L 2.5 -12", head, width=2.0, color=STRIPE),
            oval(head, -1, 7.5, 3.8, 2.4, BLUSH, opacity=0.6), oval(head, 17, 6, 2.2, 1.8, BLUSH, opacity=0.6)]
    face.append(cr.eyes(head, [(3.5, -2, 4.2, 5.8), (15, -2.8, 3.3, 5.2)], p["eyes"], p["look"]))
    if p["brows"] is not None:
        b = p["brows"]
        for (x, y, sgn) in ((3.5, -10.5, 1), (15, -10.8, -1)):
            face.append(ink_path("M -3.5 0 L 3.5 0", chain(head, T(x, y), R(b * sgn)), width=2.4))
    face.append(oval(head, 19.5, 3.2, 2.4, 1.8, NOSE, stroke=INK, width=1.6))
    face.append(mouth(head, p["mouth"]))
    face.append(ink_path("M 24 4 L 31 2.5 M 24 6.5 L 31 7.5", head, width=1.6))
    pic.raw("".join(face))
    # Near leg: haunch, shin and paw; then the near arm.
    near_hip = apply(torso, (-6.0, -2.0))
    near_foot = (gx + p["foot_near"][0], gy + p["foot_near"][1])
    pic.group([cr.segment(near_hip, near_foot, CAT, 4.8, pad=1.0), paw(p["foot_near"], CAT_WHITE),
               Shape(chain(T(*near_hip), R(p["tilt"] - 15)), CAT, ellipse=(0, 0, 9.5, 9.5))])
    pic.group(arm((-1, -18), p["arm_near"], CAT, p["arm_near_len"]))

    cr.place(pic, cr.world(p))
    for x in p["extras"]:
        pic.raw(cr.extra(x, p))
    return pic
