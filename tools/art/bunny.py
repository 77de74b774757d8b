"""The rabbit body: one rig for Lopkin and, with her own colours and bow,
Lulie. A pose is a dict of joint angles and offsets (see POSE)."""
import math

from rig import (INK, LINE, Mat, Picture, Shape, T, R, S, chain, apply, mul, fmt, ink_path, disc, oval,
                 star)

W, H = 150, 130
GROUND = (75.0, 120.0)
# The object stands 58.5 px above the feet (the collider's bottom).
PIVOT = (0.5, (H - GROUND[1] + 58.5) / H)

FUR = Mat("#FFF6E6", "#F0D9B5", "#F7E7CC", "#FFFFFF")
FUR_BACK = Mat("#F4E6CC", "#E3C89C", "#EBD6B3")
CREAM = Mat("#F6DBAE", "#E2BA80", "#ECCA96", "#FFF3DC")
WHITE = Mat("#FFFFFF", "#F3E4CC", "#F9F1E4")
PINK = Mat("#F7A8B8", "#E88DA1")
SCARF = Mat("#E8413C", "#B82A2E", "#D03537", "#FF9183")
SCARF_DARK = "#B82A2E"
NOSE = "#F27A93"
BLUSH = "#F79A9A"
MOUTH = "#8A2B2E"
TONGUE = "#F27A86"

LOPKIN = dict(fur=FUR, back=FUR_BACK, tip=None, belly=WHITE, inner=PINK, scarf=SCARF, bow=None,
              lashes=False, dress=None)

POSE = dict(
    hip=(-2.0, -22.0),      # from the ground point
    tilt=0.0,               # body lean, degrees clockwise (forward)
    squash=(1.0, 1.0),
    head=(0.0, 0.0), head_rot=0.0, head_scale=1.0,
    ear_near=(-6.0, 4.0), ear_far=(8.0, 10.0),   # base and bend, degrees clockwise from up
    arm_near=14.0, arm_far=-4.0,                   # degrees forward from hanging down
    arm_near_len=1.0, arm_far_len=1.0,     # times the resting length
    foot_near=(-3.0, -5.5, 0.0), foot_far=(6.0, -6.5, 0.0),  # ankle x, y from ground, foot turn
    scarf=(55.0, 1.5, 0.0),  # droop degrees, wave amplitude, wave phase
    eyes="open", look=(0.0, 0.0), brows=None, mouth="smile",
    world=None,             # (degrees, x, y): turns the whole body about a point
    extras=(),
)


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def ribbon(length, width, amp, phase, fork=True):
    """A scarf end pointing along -x from the origin, waving."""
    n = 8
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        x = -length * t
        y = amp * math.sin(phase + t * 5.0) * t
        w = width * (1 - 0.2 * t) / 2
        top.append((x, y - w))
        bot.append((x, y + w))
    end = top[-1][0] - 1.5, (top[-1][1] + bot[-1][1]) / 2
    notch = top[-1][0] + 3.5, end[1]
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in top)
    if fork:
        d += f" L {fmt(end[0])} {fmt(top[-1][1] - 1)} L {fmt(notch[0])} {fmt(notch[1])} L {fmt(end[0])} {fmt(bot[-1][1] + 1)}"
    d += " L " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in reversed(bot)) + " Z"
    return d


def leg_shapes(hip_w, ankle_w, foot_rot, mat, width=7.6):
    dx, dy = ankle_w[0] - hip_w[0], ankle_w[1] - hip_w[1]
    dist = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dx, -dy))  # clockwise from up... measured from the up vector
    mid = ((hip_w[0] + ankle_w[0]) / 2, (hip_w[1] + ankle_w[1]) / 2)
    leg = Shape(chain(T(*mid), R(ang + 180)), mat, ellipse=(0, 0, width, dist / 2 + 2.5))
    foot = Shape(chain(T(*ankle_w), R(foot_rot)), mat, ellipse=(6.0, 0.5, 11.0, 5.2))
    return leg, foot


def eye(m, cx, cy, rx, ry, kind, look):
    """Eyes in head space; kind picks the expression."""
    p = apply(m, (cx, cy))
    s = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
    rx, ry = rx * s, ry * s
    x, y = p
    if kind in ("open", "wide", "worried"):
        out = []
        if kind == "wide":
            out.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx * 1.25)}" ry="{fmt(ry * 1.1)}" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>')
            out.append(disc((x + look[0], y + look[1]), rx * 0.5, INK))
            return "".join(out)
        lx, ly = x + look[0], y + look[1]
        out.append(f'<ellipse cx="{fmt(lx)}" cy="{fmt(ly)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{INK}"/>')
        out.append(f'<ellipse cx="{fmt(lx - rx * 0.25)}" cy="{fmt(ly - ry * 0.38)}" rx="{fmt(rx * 0.48)}" ry="{fmt(ry * 0.36)}" fill="#FFFFFF"/>')
        out.append(disc((lx + rx * 0.38, ly + ry * 0.45), rx * 0.22, "#FFFFFF"))
        return "".join(out)
    if kind == "blink":
        return ink_path(f"M {fmt(x - rx)} {fmt(y)} Q {fmt(x)} {fmt(y + ry * 0.6)} {fmt(x + rx)} {fmt(y)}", width=2.4)
    if kind == "half":
        return (f'<path d="M {fmt(x - rx)} {fmt(y)} A {fmt(rx)} {fmt(ry * 0.8)} 0 0 0 {fmt(x + rx)} {fmt(y)} Z" fill="{INK}"/>'
                + disc((x - rx * 0.2, y + ry * 0.25), rx * 0.3, "#FFFFFF")
                + ink_path(f"M {fmt(x - rx * 1.2)} {fmt(y - 0.5)} L {fmt(x + rx * 1.2)} {fmt(y - 0.5)}", width=2.2))
    if kind == "happy":
        return ink_path(f"M {fmt(x - rx)} {fmt(y + ry * 0.3)} Q {fmt(x)} {fmt(y - ry * 0.9)} {fmt(x + rx)} {fmt(y + ry * 0.3)}", width=2.6)
    if kind == "squint":  # > <, shut tight with effort
        return ink_path(f"M {fmt(x - rx)} {fmt(y - ry * 0.6)} L {fmt(x + rx * 0.8)} {fmt(y)} L {fmt(x - rx)} {fmt(y + ry * 0.6)}", width=2.5)
    if kind == "squint2":
        return ink_path(f"M {fmt(x + rx)} {fmt(y - ry * 0.6)} L {fmt(x - rx * 0.8)} {fmt(y)} L {fmt(x + rx)} {fmt(y + ry * 0.6)}", width=2.5)
    if kind == "x":
        r = max(rx, ry) * 0.7
        return ink_path(f"M {fmt(x - r)} {fmt(y - r)} L {fmt(x + r)} {fmt(y + r)} M {fmt(x + r)} {fmt(y - r)} L {fmt(x - r)} {fmt(y + r)}", width=2.6)
    if kind == "spiral":
        d = f"M {fmt(x)} {fmt(y)}"
        for i in range(1, 15):
            a = i * 0.75
            r = 0.45 * i * rx / 5.5
            d += f" L {fmt(x + r * math.cos(a))} {fmt(y + r * math.sin(a))}"
        return ink_path(d, width=1.8)
    return ""


def mouth(m, kind):
    """The mouth in head space, under the nose at (20, 3)."""
    def P(x, y):
        p = apply(m, (x, y))
        return f"{fmt(p[0])} {fmt(p[1])}"
    teeth = (f'<path d="M {P(16.4, 9.2)} L {P(20.4, 9.2)} L {P(20.2, 13.2)} L {P(16.6, 13.2)} Z" fill="#FFFFFF" '
             f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
             + ink_path(f"M {P(18.4, 9.4)} L {P(18.4, 12.8)}", width=1.1))
    if kind == "smile":
        return teeth + ink_path(f"M {P(13.5, 8.2)} Q {P(16.5, 10.8)} {P(18.6, 8.8)} Q {P(21, 10.8)} {P(23, 7.8)}")
    if kind == "grin":
        return (f'<path d="M {P(12.5, 8)} Q {P(18, 17)} {P(23.5, 7.5)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                + f'<path d="M {P(15.5, 12.5)} Q {P(18, 15.5)} {P(21.5, 12)} Q {P(18, 10.5)} {P(15.5, 12.5)} Z" fill="{TONGUE}"/>'
                + f'<path d="M {P(16.4, 8.6)} L {P(20.4, 8.6)} L {P(20.2, 11.6)} L {P(16.6, 11.6)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.3"/>')
    if kind == "open":
        return (f'<ellipse cx="0" cy="0" rx="4" ry="4.6" transform="{_at(m, 18, 11.5)}" fill="{MOUTH}" stroke="{INK}" stroke-width="2"/>'
                + f'<ellipse cx="0" cy="0" rx="2.6" ry="1.8" transform="{_at(m, 18, 14)}" fill="{TONGUE}"/>')
    if kind == "o":
        return f'<ellipse cx="0" cy="0" rx="2.4" ry="3" transform="{_at(m, 18.5, 11)}" fill="{MOUTH}" stroke="{INK}" stroke-width="1.8"/>'
    if kind == "grit":
        return (f'<path d="M {P(13, 8.5)} L {P(23, 8)} L {P(22.5, 13)} L {P(13.5, 13)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                + ink_path(f"M {P(13.5, 10.8)} L {P(22.5, 10.6)} M {P(18, 8.3)} L {P(18, 13)}", width=1.3))
    if kind == "tongue":
        return (f'<path d="M {P(13, 8.5)} Q {P(18, 14)} {P(23, 8)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                + f'<path d="M {P(17, 10.5)} Q {P(17, 18)} {P(20.5, 17.5)} Q {P(23, 16)} {P(21.5, 10)} Z" fill="{TONGUE}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>')
    if kind == "wavy":
        return ink_path(f"M {P(13, 10)} Q {P(15, 8)} {P(17, 10)} Q {P(19, 12)} {P(21, 10)} Q {P(22.5, 8.6)} {P(23.5, 9.5)}")
    if kind == "flat":
        return ink_path(f"M {P(14, 10)} L {P(22, 9.5)}")
    return ""


def _at(m, x, y):
    from rig import mstr
    return mstr(chain(m, T(x, y)))


def draw(p, look=LOPKIN, comment=""):
    pic = Picture(W, H, PIVOT, comment)
    gx, gy = GROUND
    sx, sy = p["squash"]
    wm = chain(T(p["world"][1], p["world"][2]), R(p["world"][0]), T(-p["world"][1], -p["world"][2])) if p["world"] else T(0, 0)
    wrot = p["world"][0] if p["world"] else 0.0
    hip = chain(wm, T(gx + p["hip"][0], gy + p["hip"][1]))
    torso = chain(hip, R(p["tilt"]), S(sx, sy))
    torso_r = chain(hip, R(p["tilt"]))
    neck = apply(torso, (2.0, -19.0))
    head = chain(T(*neck), R(wrot + p["tilt"] + p["head_rot"]), T(2.0 + p["head"][0], -15.0 + p["head"][1]),
                 S(p["head_scale"]))

    def ear(root, angles, mats, inner):
        base = chain(head, T(*root), R(angles[0]))
        tip = chain(base, T(0, -16), R(angles[1]))
        shapes = [Shape(base, mats[0], ellipse=(0, -10, 6.6, 12.5)),
                  Shape(tip, mats[0], ellipse=(0, -8.5, 5.8, 11.0))]
        if inner:
            shapes.append(Shape(base, look["inner"], ellipse=(0.8, -12, 3.0, 9.0), outline=False))
            shapes.append(Shape(tip, look["inner"], ellipse=(0.6, -5.5, 2.6, 7.0), outline=False, shading=False))
        if mats[1]:
            shapes.append(Shape(tip, mats[1], ellipse=(0, -14.5, 4.2, 4.6), outline=False, light=False))
        return shapes

    def arm(shoulder, angle, mat, length):
        m = chain(T(*apply(torso, shoulder)), R(wrot + p["tilt"] - angle))
        return [Shape(m, mat, ellipse=(0, 6.5 * length, 4.3, 8.0 * length)),
                Shape(m, mat, ellipse=(0, 14.5 * length, 5.2, 5.0))]

    def ankle(f):
        return apply(wm, (gx + f[0], gy + f[1]))

    # Scarf ends flutter behind the neck.
    droop, amp, phase = p["scarf"]
    scarf_root = apply(torso, (-10.0, -17.0))
    tails = []
    if look["scarf"]:
        for k, (dl, w, ln) in enumerate(((8, 7.5, 22), (-6, 6.5, 17))):
            m = chain(T(*scarf_root), R(wrot + p["tilt"] * 0.3 - (droop + dl)))
            tails.append(Shape(m, look["scarf"], path=ribbon(ln, w, amp, phase + k * 1.3), center=(-ln / 2, 0),
                               size=3.5, light=False))

    # Far side: ear, arm, leg, scarf ends.
    back = ear((7.5, -14.5), p["ear_far"], (look["back"], look["tip"]), False)
    back += arm((7.5, -11.5), p["arm_far"], look["back"], p["arm_far_len"])
    fl, ff = leg_shapes(apply(torso, (4.0, 1.0)), ankle(p["foot_far"]), p["foot_far"][2] + wrot, look["back"])
    back += [fl, ff] + tails
    pic.group(back)

    # Body, tail, belly (and a dress for Lulie).
    body = [Shape(chain(torso_r, T(-14.5 * sx, 4.0 * sy)), look["belly"], ellipse=(0, 0, 7.2, 7.2))]
    body.append(Shape(torso, look["fur"], ellipse=(0, -7.5, 16.5, 16.0)))
    if not look["dress"]:
        body.append(Shape(torso, look["belly"], ellipse=(6.5, -5.0, 9.0, 10.5), outline=False, light=False))
    pic.group(body)

    # Scarf band round the neck with its knot in front.
    if look["scarf"]:
        band = chain(T(*apply(torso, (2.0, -18.0))), R(wrot + p["tilt"]))
        pic.group([Shape(band, look["scarf"], path="M -14 -3.5 C -6 1.5 8 1.5 15 -4 L 16 3.5 C 8 10 -6 10 -15 4 Z",
                         center=(0, 2), size=5, light=False)])
        pic.raw(ink_path("M -11 2.5 C -4 6 6 6 12 2", chain(band), width=1.8, color=SCARF_DARK))
        pic.group([Shape(chain(band, T(9, 4), R(20)), look["scarf"], ellipse=(0, 0, 4.2, 3.6), light=False)])

    # Head with the near ear; face on top.
    hshapes = [Shape(head, look["fur"], ellipse=(0, 0, 20.5, 18.5))]
    hshapes += ear((-2.5, -13.5), p["ear_near"], (look["fur"], look["tip"]), True)
    hshapes.append(Shape(head, look["belly"], ellipse=(13.0, 6.5, 9.5, 7.2), outline=False, light=False))
    pic.group(hshapes)
    if look["bow"]:
        bm = chain(head, T(-12.0, -11.0), R(-35))
        pic.group([Shape(chain(bm, R(-25)), look["bow"], ellipse=(-6, 0, 6, 4)),
                   Shape(chain(bm, R(25)), look["bow"], ellipse=(6, 0, 6, 4)),
                   Shape(bm, look["bow"], ellipse=(0, 0, 3.2, 3.0))])

    face = []
    face.append(oval(head, -1.5, 8.0, 4.2, 2.6, BLUSH, opacity=0.65))
    face.append(oval(head, 17.5, 6.5, 2.2, 1.8, BLUSH, opacity=0.65))
    lk = p["look"]
    e = p["eyes"]
    en, ef = (e, e) if isinstance(e, str) else e
    face.append(eye(head, 4.0, -2.0, 4.4, 6.0, en, lk))
    face.append(eye(head, 15.5, -2.8, 3.4, 5.5, "squint2" if ef == "squint" else ef, lk))
    if look["lashes"] and en in ("open", "worried"):
        for (x, y, a) in ((4.0, -8.0, -1), (15.5, -8.3, 1)):
            face.append(ink_path(f"M {fmt(x - 2)} {fmt(y + 1)} L {fmt(x - 4.5)} {fmt(y - 1.8)} M {fmt(x + 1.5)} {fmt(y + 0.4)} L {fmt(x + 3.5)} {fmt(y - 2.6)}", head, width=1.8))
    if p["brows"] is not None:
        b = p["brows"]  # degrees; positive frowns (inner ends down)
        for (x, y, sgn) in ((4.0, -10.5, 1), (15.5, -10.8, -1)):
            m = chain(head, T(x, y), R(b * sgn))
            face.append(ink_path("M -3.5 0 L 3.5 0", m, width=2.4))
    face.append(oval(head, 20.3, 2.8, 3.0, 2.2, NOSE, stroke=INK, width=1.7))
    face.append(oval(head, 19.6, 2.0, 1.0, 0.6, "#FFFFFF", opacity=0.8))
    face.append(mouth(head, p["mouth"]))
    pic.raw("".join(face))
    pic.head_front = apply(head, (21.0, 0.0))[0]

    # Near side, in front: leg, haunch, foot, then the arm.
    nl, nf = leg_shapes(apply(torso, (-3.0, 2.0)), ankle(p["foot_near"]), p["foot_near"][2] + wrot, look["fur"])
    haunch = Shape(chain(torso_r, T(-5.0 * sx, 3.0 * sy), R(-20)), look["fur"], ellipse=(0, 0, 10.0, 9.0))
    pic.group([nl, haunch, nf])
    if look["dress"]:
        pic.group([Shape(torso_r, look["dress"], path="M -13 -17 C -6 -23 9 -23 14 -17 L 21 6 C 10 12 -12 12 -21 6 Z",
                         center=(0, -5), size=14)])
        pic.raw(ink_path("M -16 2 C -8 6 8 6 17 2", torso_r, width=1.8, color="#FFFFFF", opacity=0.8))
    pic.group(arm((-3.0, -10.5), p["arm_near"], look["fur"], p["arm_near_len"]))

    for x in p["extras"]:
        pic.raw(extra(x, p))
    return pic


def extra(x, p):
    kind = x[0]
    if kind == "speed":   # speed lines behind
        _, y0 = x
        return "".join(ink_path(f"M {fmt(a)} {fmt(y0 + dy)} L {fmt(a - ln)} {fmt(y0 + dy)}", width=2.4, color="#FFFFFF", opacity=0.9)
                       for a, dy, ln in ((30, 0, 14), (24, 10, 18), (33, 20, 10)))
    if kind == "dust":
        _, x0, s = x
        return "".join(disc((x0 + dx * s, GROUND[1] - 3 - dy * s), r * s, "#F4E9D8", stroke="#C9B79A", width=1.6)
                       for dx, dy, r in ((0, 0, 4.5), (-7, 2, 3.2), (-12, 5, 2.2)))
    if kind == "bubbles":
        _, pts_ = x
        return "".join(disc((bx, by), r, "#E6F8FF", stroke="#2C8AC4", width=1.5, opacity=0.9) + disc((bx - r * 0.35, by - r * 0.35), r * 0.3, "#FFFFFF")
                       for bx, by, r in pts_)
    if kind == "stars":
        _, cx, cy, a = x
        out = ""
        for i in range(3):
            ang = math.radians(a + i * 120)
            sx_, sy_ = cx + 17 * math.cos(ang), cy + 5 * math.sin(ang)
            out += (f'<path d="{star(sx_, sy_, 5.5)}" fill="#FFD23F" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>')
        return out
    if kind == "sweat":
        _, sx_, sy_ = x
        return (f'<path d="M {fmt(sx_)} {fmt(sy_)} C {fmt(sx_ + 3)} {fmt(sy_ + 4)} {fmt(sx_ + 3)} {fmt(sy_ + 7)} {fmt(sx_)} {fmt(sy_ + 7)} '
                f'C {fmt(sx_ - 3)} {fmt(sy_ + 7)} {fmt(sx_ - 3)} {fmt(sy_ + 4)} {fmt(sx_)} {fmt(sy_)} Z" fill="#BFE8FA" stroke="#2C8AC4" stroke-width="1.5"/>')
    if kind == "swirl":   # water swirl round the body when he whirls
        _, cx, cy, rx, ry, a0, span = x
        d = []
        for i in range(13):
            a = math.radians(a0 + span * i / 12)
            d.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        path = "M " + " L ".join(f"{fmt(u)} {fmt(v)}" for u, v in d)
        return (ink_path(path, width=6.5, color="#2C8AC4") + ink_path(path, width=3.6, color="#E6F8FF"))
    if kind == "shock":   # little strokes round the head
        _, cx, cy = x
        return "".join(ink_path(f"M {fmt(cx + 20 * math.cos(a))} {fmt(cy + 20 * math.sin(a))} L {fmt(cx + 27 * math.cos(a))} {fmt(cy + 27 * math.sin(a))}", width=2.6)
                       for a in (math.radians(d) for d in (-150, -120, -90, -60, -30)))
    if kind == "lines":   # effort lines near the hands
        _, cx, cy = x
        return "".join(ink_path(f"M {fmt(cx)} {fmt(cy + dy)} L {fmt(cx + 5)} {fmt(cy + dy - 2)}", width=2.2) for dy in (-6, 0, 6))
    return ""
