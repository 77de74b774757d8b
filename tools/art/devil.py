"""Whirlan the little devil: a round red imp with cream horns, a pointed ear,
purple bat wings and a spade-tipped tail. A pose is a dict of joint angles
and offsets (see POSE); the standing pose is the one of the menus and the
story. spin() draws him whirling like a top."""
import math

import companion_rig as cr
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, oval, mstr

IMP = Mat("#F0584A", "#C63B3A", "#DC4A42", "#FF9C8A")
IMP_BACK = Mat("#DD4B40", "#B13234", "#C7403B")
IMP_BELLY = Mat("#FF9E84", "#EE7A66", "#F78C75")
HORN = Mat("#FFF1C9", "#E8C98A", "#F4DDA9", "#FFFFFF")
WING = Mat("#7A4DB3", "#5A3590", "#6A41A2", "#A57FE0")
MOUTH = "#8A2B2E"
TONGUE = "#F27A86"
CHEEK = "#FFB0A0"

# The object stands 44.5 px above the feet (the collider's bottom).
PIVOT = cr.pivot(44.5)

POSE = dict(
    hip=(-2.0, -16.0),        # body origin (the seat) from the ground point
    tilt=0.0,                 # body lean, degrees clockwise (forward)
    squash=(1.0, 1.0),
    head=(0.0, 0.0), head_rot=0.0, head_scale=1.0,
    wings=(0.0, 0.0),         # near and far wing, degrees of flap up
    arm_near=-30.0, arm_far=30.0,     # degrees forward from hanging down
    arm_near_len=1.0, arm_far_len=1.0,
    foot_near=(-5.0, -4.5, 0.0), foot_far=(7.0, -4.5, 0.0),   # from the ground point, and turn
    tail=(0.0, 0.0),          # (degrees the tail swings up, tip sway)
    eyes="open", look=(0.0, 0.0), brows="mischief", mouth="grin", grin=0.0,
    world=None, flip=1.0,
    extras=(),
)

WING_PATH = "M 0 0 C -8 -10 -20 -14 -28 -10 C -24 -6 -24 -2 -26 2 C -20 0 -16 2 -14 6 C -10 2 -5 2 0 4 Z"
HORN_PATH = "M -5 2 C -5 -6 -2 -12 4 -15 C 2 -9 4 -3 5 2 Z"
SPADE = "M 0 -8 C 3 -4 7 -1 5 3 C 3 5 1 4 0 2 C -1 4 -3 5 -5 3 C -7 -1 -3 -4 0 -8 Z"


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def tail_svg(points, width, mat):
    d = "M " + " ".join(points)
    out = ink_path(d, width=width + 7, color=INK)
    out += ink_path(d, width=width, color=mat.shade)
    out += f'<g transform="translate(-1 -1)">{ink_path(d, width=width * 0.62, color=mat.base)}</g>'
    return out


def face(head, p):
    out = [oval(head, -2, 8, 4, 2.5, CHEEK, opacity=0.8), oval(head, 16, 6.5, 2.4, 1.8, CHEEK, opacity=0.8)]
    out.append(cr.eyes(head, [(3, -1, 4.4, 6), (15, -2, 3.4, 5.4)], p["eyes"], p["look"]))
    brows = p["brows"]
    if brows == "mischief":
        out.append(ink_path("M -2 -9 L 7 -6.5 M 12 -7 L 19 -9.5", head, width=2.4))
    elif brows == "worried":
        out.append(ink_path("M -2 -7 L 7 -10 M 12 -10.5 L 19 -8", head, width=2.4))
    elif brows == "fierce":
        out.append(ink_path("M -2 -11 L 8 -6 M 12 -6.5 L 20 -11", head, width=2.6))

    def P(x, y):
        q = apply(head, (x, y))
        return f"{fmt(q[0])} {fmt(q[1])}"
    m = p["mouth"]
    if m == "grin":     # the sly grin with one fang
        out.append(f'<path d="M {P(6, 7)} Q {P(13, 15 + p["grin"])} {P(21, 6)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
        out.append(f'<path d="M {P(9, 7.6)} L {P(10.5, 11)} L {P(12, 7.8)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    elif m == "laugh":  # wide open, both fangs
        out.append(f'<path d="M {P(5, 6)} Q {P(13, 20)} {P(22, 5)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
        out.append(f'<path d="M {P(10, 13.5)} Q {P(13.5, 16.5)} {P(17, 12.5)} Q {P(13.5, 11)} {P(10, 13.5)} Z" fill="{TONGUE}"/>')
        for x in (8, 16):
            out.append(f'<path d="M {P(x, 6.6)} L {P(x + 1.5, 10)} L {P(x + 3, 6.4)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    elif m == "open":
        out.append(f'<ellipse cx="0" cy="0" rx="4" ry="4.6" transform="{mstr(chain(head, T(13, 10)))}" fill="{MOUTH}" stroke="{INK}" stroke-width="2"/>')
    elif m == "tongue":
        out.append(f'<path d="M {P(6, 7)} Q {P(13, 13)} {P(21, 6)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
        out.append(f'<path d="M {P(11, 9)} Q {P(11, 17)} {P(14.5, 16.5)} Q {P(17, 15)} {P(16, 8.5)} Z" fill="{TONGUE}" stroke="{INK}" stroke-width="1.7" stroke-linejoin="round"/>')
    elif m == "wavy":
        out.append(ink_path(f"M {P(7, 9)} Q {P(10, 6.5)} {P(13, 9)} Q {P(16, 11.5)} {P(19, 8.5)}", width=2.0))
    out.append(oval(head, 19.5, 1.5, 2.0, 1.5, "#C63B3A"))
    return "".join(out)


def draw(p, comment=""):
    pic = Picture(cr.W, cr.H, PIVOT, comment)
    gx, gy = cr.GROUND
    sx, sy = p["squash"]
    hip = T(gx + p["hip"][0], gy + p["hip"][1])
    body = chain(hip, R(p["tilt"]), S(sx, sy))
    head = chain(T(*apply(body, (3.0 + p["head"][0], -28.0 + p["head"][1]))), R(p["tilt"] + p["head_rot"]), S(p["head_scale"]))

    def foot(f, mat):
        return Shape(chain(T(gx + f[0], gy + f[1]), R(f[2])), mat, ellipse=(0, 0, 8 if mat is IMP else 7.5, 5 if mat is IMP else 4.8))

    def arm(shoulder, angle, mat, length):
        return Shape(chain(T(*apply(body, shoulder)), R(p["tilt"] - angle)), mat, ellipse=(0, 7 * length, 4.4, 8.5 * length if mat is IMP else 8 * length))

    # Wings and the tail behind.
    wn, wf = p["wings"]
    wl = chain(T(*apply(body, (-8, -16))), R(p["tilt"] - 20 - wn))
    wr = chain(T(*apply(body, (6, -18))), R(p["tilt"] + 10 + wf * 0.6))
    up, sway = p["tail"]
    tx, ty = apply(body, (-12, 2))
    tm = chain(T(tx, ty), R(-up + p["tilt"] * 0.5))
    q = [apply(tm, c) for c in ((0, 0), (-14, 6), (-26, -2), (-24, -14 + sway))]
    pic.raw(tail_svg([f"{fmt(q[0][0])} {fmt(q[0][1])}", f"C {fmt(q[1][0])} {fmt(q[1][1])} {fmt(q[2][0])} {fmt(q[2][1])}",
                      f"{fmt(q[3][0])} {fmt(q[3][1])}"], 3.2, IMP))
    spade = chain(tm, T(-24, -16 + sway), R(-10))
    pic.group([Shape(wl, WING, path=WING_PATH, center=(-14, -2), size=5, light=False),
               Shape(chain(wr, S(-1, 1)), WING, path=WING_PATH, center=(-14, -2), size=5, light=False),
               Shape(spade, IMP, path=SPADE, center=(0, -1), size=4, light=False)])
    far_hip = apply(body, (6.0, 0.0))
    far_ankle = (gx + p["foot_far"][0], gy + p["foot_far"][1])
    pic.group([cr.segment(far_hip, far_ankle, IMP_BACK, 4.2, pad=0.5), foot(p["foot_far"], IMP_BACK),
               arm((9, -12), p["arm_far"], IMP_BACK, p["arm_far_len"])])
    pic.group([Shape(body, IMP, ellipse=(0, -6, 16, 15)), Shape(body, IMP_BELLY, ellipse=(5, -4, 9, 9.5), outline=False, light=False)])
    # Horns, then the head over their roots.
    hn = chain(head, T(-9, -13), R(-25))
    hf = chain(head, T(8, -15), R(20))
    pic.group([Shape(hn, HORN, path=HORN_PATH, center=(0, -4), size=4, light=False),
               Shape(hf, HORN, path=HORN_PATH, center=(0, -4), size=4, light=False),
               Shape(head, IMP, ellipse=(0, 0, 21, 18.5)),
               Shape(chain(head, T(-19, 0), R(-60)), IMP, path="M -5 4 L 0 -9 L 5 4 Z", center=(0, 0), size=4, light=False)])
    pic.raw(face(head, p))
    near_hip = apply(body, (-6.0, 0.0))
    near_ankle = (gx + p["foot_near"][0], gy + p["foot_near"][1])
    pic.group([cr.segment(near_hip, near_ankle, IMP, 4.4, pad=0.5), foot(p["foot_near"], IMP),
               Shape(chain(T(*near_hip), R(p["tilt"] - 12)), IMP, ellipse=(0, 0, 8, 8.5))])
    pic.group([arm((-3, -13), p["arm_near"], IMP, p["arm_near_len"])])

    cr.place(pic, cr.world(p))
    for x in p["extras"]:
        pic.raw(cr.extra(x, p))
    return pic


def spin(i, n, dizzy=False, comment=""):
    """Whirling like a top: a red cone of spin on one toe with the head on
    top turning round. i counts the turn in n frames; dizzy is the spin
    running down (slower bands, a wobble, spinning eyes)."""
    pic = Picture(cr.W, cr.H, PIVOT, comment)
    gx, gy = cr.GROUND
    theta = i / n * 2 * math.pi
    lean = 6.0 + (7.0 * math.sin(theta) if dizzy else 0.0)
    tip = (gx, gy - 1.0)
    turn = chain(T(*tip), R(lean), T(-tip[0], -tip[1]))
    cone = "M -27 -36 C -26 -22 -10 -8 0 0 C 10 -8 26 -22 27 -36 C 20 -41 -20 -41 -27 -36 Z"
    cm = chain(turn, T(*tip))

    def round_(phi, r, y):
        """A point at angle phi round the spin axis: x offset, depth (>0 in front)."""
        return (r * math.sin(phi), math.cos(phi))

    # Behind: wings and the far arm or tail when they swing round the back.
    limbs = []
    for k, (phi0, kind) in enumerate(((0.0, "arm"), (math.pi, "arm"), (math.pi / 2, "tail"))):
        phi = theta + phi0
        x, depth = round_(phi, 30.0, 0)
        limbs.append((depth, kind, x, k))
    back = [l for l in limbs if l[0] <= 0]
    front = [l for l in limbs if l[0] > 0]

    def limb_shapes(items):
        shapes = []
        for depth, kind, x, k in items:
            side = 1 if x >= 0 else -1
            reach = abs(x)
            if kind == "arm":
                base = apply(cm, (side * 16.0, -30.0))
                m = chain(T(*base), R(-90 * side + lean))
                shapes.append(Shape(m, IMP if depth > 0 else IMP_BACK, ellipse=(0, 3 + reach * 0.3, 4.4, 4 + reach * 0.3)))
            else:
                base = apply(cm, (side * 14.0, -14.0))
                m = chain(T(base[0] + side * reach * 0.35, base[1]), R(side * 70 + lean))
                shapes.append(Shape(m, IMP if depth > 0 else IMP_BACK, path=SPADE, center=(0, -1), size=4, light=False))
        return shapes

    wing_phase = math.sin(theta * 2)
    wl = chain(turn, T(gx - 10, gy - 50), R(-30 - 18 * wing_phase))
    wr = chain(turn, T(gx + 10, gy - 50), R(30 + 18 * wing_phase), S(-1, 1))
    pic.group([Shape(wl, WING, path=WING_PATH, center=(-14, -2), size=5, light=False),
               Shape(wr, WING, path=WING_PATH, center=(-14, -2), size=5, light=False)] + limb_shapes(back))
    # The whirl behind, the cone, its bands.
    pic.raw(cr.extra(("swoosh", gx, gy - 30, 40, 9, 190 + i * 20, 160, "#FFFFFF", 3.0), {}))
    pic.group([Shape(cm, IMP, path=cone, center=(0, -26), size=22)])
    bands = 2 if dizzy else 3
    strokes = []
    for b in range(bands):
        y = -33 + 26 * ((b + i / n) / bands)
        half = 27 * (-y / 36) ** 0.9 - 5
        a, c = apply(cm, (-half, y - 3)), apply(cm, (half, y - 3))
        mid = apply(cm, (0, y + 5))
        strokes.append(ink_path(f"M {fmt(a[0])} {fmt(a[1])} Q {fmt(mid[0])} {fmt(mid[1])} {fmt(c[0])} {fmt(c[1])}",
                                width=4.5, color=IMP.shade))
    pic.raw("".join(strokes))
    # The head on top, turning: face while it looks this way, the back of it when away.
    k = math.cos(theta)
    hk = k if abs(k) > 0.45 else math.copysign(0.45, k if k else 1.0)
    hc = apply(turn, (gx + 2, gy - 53))
    head = chain(T(*hc), R(lean * 0.5), S(hk, 1.0))
    hn = chain(head, T(-9, -13), R(-25))
    hf = chain(head, T(8, -15), R(20))
    pic.group([Shape(hn, HORN, path=HORN_PATH, center=(0, -4), size=4, light=False),
               Shape(hf, HORN, path=HORN_PATH, center=(0, -4), size=4, light=False),
               Shape(head, IMP, ellipse=(0, 0, 21, 18.5)),
               Shape(chain(head, T(-19, 0), R(-60)), IMP, path="M -5 4 L 0 -9 L 5 4 Z", center=(0, 0), size=4, light=False)])
    if k > 0:
        pose_ = pose(eyes="spiral" if dizzy else "open", brows=None if dizzy else "fierce",
                     mouth="wavy" if dizzy else "laugh")
        pic.raw(face(head, pose_))
    pic.group(limb_shapes(front))
    pic.raw(cr.extra(("swoosh", gx, gy - 20, 34, 8, 10 + i * 20, 150, "#FFFFFF", 3.0), {}))
    return pic
