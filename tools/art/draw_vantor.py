"""Vantor, the villain, as one posable figure: the menus' idle frames
(draw_cast.py) and the final fight's frames (draw_stage5.py) are both drawn
by figure(), so he looks the same wherever he stands.

figure(pic, place, pose) draws him into a rig Picture with his feet at the
origin of `place` (a rig matrix: where, and how big). A pose is a dict (see
POSE); the default is the menus' standing frame.
"""
import math

from rig import INK, Mat, Shape, T, R, S, apply, chain, disc, fmt, ink_path, star
import bunny

CAPE = Mat("#6B3FA0", "#4E2C7A", "#5D358D", "#9A72D1")
LINING = Mat("#E8413C", "#B82A2E", "#D03537")
SKIN = Mat("#CDE6A8", "#A6C97F", "#B9D893", "#EEF8DC")
HAT = Mat("#4A2D5E", "#33204A", "#3E2654", "#7A5A94")
GOLD = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
GLOVE = Mat("#FFFFFF", "#DCD6E6", "#EDEAF2")
TROUSER = Mat("#3E2E5C", "#2A1F42", "#34264F")
MOUTH = "#8A2B2E"
TONGUE = "#F27A86"

POSE = dict(
    breath=0.0,          # -1..1, the idle's breathing
    rub=0.0,             # hands rubbing, px
    lean=0.0,            # body lean, degrees clockwise (back is negative)
    squash=(1.0, 1.0),   # of the body, on top of the breath
    drop=0.0,            # body lowered, px (a squash or a sit)
    head=(0.0, 0.0), head_rot=0.0,
    eyes="half",         # half | blink | happy | x | spiral | wide | open | squint
    brows="scheme",      # scheme | worried | angry | none
    mouth="grin",        # grin | laugh | wail | frown
    arms="rub",          # rub, or (far, near): degrees forward from hanging down
    arm_len=1.0,
    hat=None,            # None: on his head; (dx, dy, rot) off it, in body space; "gone"
    swish=None,          # cape swing, px; default follows the breath
    legs="stand",        # stand | sit | kick (one foot up)
)


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def _cape_swish(p):
    return 4 * p["breath"] if p["swish"] is None else p["swish"]


def figure(pic, place, p):
    b = p["breath"]
    swish = _cape_swish(p)
    sx, sy = p["squash"]
    feet = place
    if p["legs"] == "sit":
        body = chain(place, T(0, -40 + p["drop"]), R(p["lean"]), S(sx * (1 - 0.01 * b), sy * (1 + 0.02 * b)))
    else:
        body = chain(place, T(0, -44 + p["drop"]), R(p["lean"]), S(sx * (1 - 0.01 * b), sy * (1 + 0.02 * b)))
    head = chain(T(*apply(body, (4 + p["head"][0], -40 + p["head"][1]))), R(p["lean"] - 3 * b + p["head_rot"]),
                 S(_k(place)))

    # Cape: the red lining shows behind, the purple falls from the shoulders.
    pic.group([Shape(body, LINING, path=f"M -20 -30 C -40 -10 {fmt(-44 - swish)} 20 {fmt(-40 - swish)} 40 L 26 40 C 30 10 26 -12 18 -30 Z",
                     center=(-8, 6), size=20, light=False)])
    far_arm = near_arm = None
    if p["arms"] != "rub":
        far_arm, near_arm = p["arms"]
        pic.group(_arm(body, (-6, -9), far_arm, p["arm_len"], CAPE_BACK, p["lean"], _k(place)))
    shoe = "M -8 -3 C 0 -6 12 -6 18 -1 C 20 2 16 4 10 4 L -8 4 Z"
    leg = "M -4 -30 L 4 -30 L 5 0 L -5 0 Z"
    if p["legs"] != "sit":
        kick = p["legs"] == "kick"
        pic.group([Shape(chain(place, T(-10, -6)), TROUSER, path=leg, center=(0, -15), size=4, light=False),
                   Shape(chain(place, T(10, -6 - (8 if kick else 0)), R(-25 if kick else 0)), TROUSER, path=leg, center=(0, -15), size=4, light=False),
                   Shape(chain(place, T(-6, -4)), HAT, path=shoe, center=(4, 0), size=4),
                   Shape(chain(place, T(14 + (5 if kick else 0), -4 - (12 if kick else 0)), R(-20 if kick else 0)), HAT, path=shoe, center=(4, 0), size=4)])
    # Gold waistcoat with two buttons, the cape's near side over it.
    pic.group([Shape(body, GOLD, path="M -18 -30 C -24 -10 -22 14 -16 26 C -6 32 12 32 20 24 C 26 10 24 -14 18 -30 Z",
                     center=(0, 0), size=20)])
    kp = _k(place)
    pic.raw(disc(apply(body, (2, -8)), 2.2 * kp, "#FFFFFF", stroke=INK, width=1.6 * kp)
            + disc(apply(body, (3, 6)), 2.2 * kp, "#FFFFFF", stroke=INK, width=1.6 * kp))
    pic.group([Shape(body, CAPE, path=f"M -22 -32 C -34 -10 {fmt(-38 - swish)} 16 {fmt(-34 - swish)} 38 L -14 36 C -18 14 -14 -10 -8 -28 Z",
                     center=(-22, 4), size=10)])
    pic.group([Shape(body, CAPE, path="M -24 -36 C -12 -28 16 -28 26 -36 L 30 -28 C 16 -20 -14 -20 -28 -28 Z", center=(0, -30), size=5, light=False)])

    if p["legs"] == "sit":
        # Sitting on the floor, legs out in front.
        pic.group([Shape(chain(place, T(2, -7), R(90)), TROUSER, path=leg, center=(0, -15), size=4, light=False),
                   Shape(chain(place, T(8, -5), R(86)), TROUSER, path=leg, center=(0, -15), size=4, light=False),
                   Shape(chain(place, T(34, -9), R(-72)), HAT, path=shoe, center=(4, 0), size=4),
                   Shape(chain(place, T(40, -5), R(-66)), HAT, path=shoe, center=(4, 0), size=4)])

    # Head: a long pointy nose, a curled moustache, a tall hat.
    pic.group([Shape(head, SKIN, ellipse=(0, 0, 23, 21)),
               Shape(chain(head, T(18, 2), R(8)), SKIN, path="M -4 -7 C 8 -8 18 -4 20 1 C 18 5 8 6 -4 6 Z", center=(6, 0), size=5, light=False),
               Shape(chain(head, T(-20, -2)), SKIN, path="M 4 -6 L -9 -13 L -4 4 Z", center=(-2, -5), size=4, light=False)])
    face = [_eyes(head, p["eyes"]), _brows(head, p["brows"], p["eyes"])]
    face.append(_mouth(head, p["mouth"], b))
    pic.raw("".join(face))
    # A curled moustache under the nose, twitching as he schemes.
    tw = 1.5 * b
    curl = "M 0 0 C -6 -3 -12 -1 -14 3 C -15 6 -12 8 -10 6 C -9 3 -6 3 -3 4 C -1 4 1 2 0 0 Z"
    lift = -6 if p["mouth"] in ("laugh", "wail") else 0
    pic.group([Shape(chain(head, T(14, 8), R(-8 - tw * 4 + lift)), HAT, path=curl, center=(-7, 3), size=3, light=False),
               Shape(chain(head, T(16, 8), S(-1, 1), R(-14 + tw * 4 + lift)), HAT, path=curl, center=(-7, 3), size=3, light=False)])
    if p["hat"] != "gone":
        if p["hat"] is None:
            hat = chain(head, T(-2, -18), R(-6))
        else:
            dx, dy, rot = p["hat"]
            hat = chain(place, T(dx, dy), R(rot), S(1.0))
        hat_shapes(pic, hat)

    # Gloved hands: rubbing together in front, or each on its own arm.
    if p["arms"] == "rub":
        hx, hy = apply(body, (24, 4))
        sh = apply(body, (4, -14))
        arm_len = math.hypot(hx - sh[0], hy - sh[1])
        arm_rot = math.degrees(math.atan2(hx - sh[0], -(hy - sh[1])))
        k = kp
        rub = p["rub"] * k
        pic.group([Shape(chain(T((sh[0] + hx) / 2, (sh[1] + hy) / 2), R(arm_rot), S(k)), CAPE, ellipse=(0, 0, 5, arm_len / 2 / k + 3)),
                   Shape(chain(T(hx + rub, hy), S(k)), GLOVE, ellipse=(0, 0, 7, 6)),
                   Shape(chain(T(hx + 6 * k - rub, hy + 2 * k), S(k)), GLOVE, ellipse=(0, 0, 6.5, 5.8))])
    else:
        pic.group(_arm(body, (6, -9), near_arm, p["arm_len"], CAPE, p["lean"], _k(place)))
    return body, head


CAPE_BACK = Mat("#5D358D", "#432668", "#50307B")


def hat_shapes(pic, hat):
    pic.group([Shape(hat, HAT, path="M -15 0 L -13 -30 C -4 -33 6 -33 14 -30 L 16 0 Z", center=(0, -15), size=14),
               Shape(hat, HAT, ellipse=(0, 0, 27, 5))])
    pic.group([Shape(hat, GOLD, path="M -14.5 -9 L 15.5 -9 L 15.8 -3 L -14.8 -3 Z", center=(0, -6), size=3, outline=False, light=False)])


def _k(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


def _arm(body, shoulder, angle, length, mat, lean, k):
    """A sleeve from the shoulder, `angle` degrees forward from hanging down,
    with a white glove at its end."""
    m = chain(T(*apply(body, shoulder)), R(lean - angle), S(k))
    ln = 27 * length
    return [Shape(m, mat, ellipse=(0, ln / 2, 5, ln / 2 + 3)),
            Shape(chain(m, T(0, ln + 2)), GLOVE, ellipse=(0, 0, 7.5, 6.5))]


def _eyes(head, kind):
    pairs = [(4, -5, 4.2, 5.8), (15, -6, 3.4, 5.2)]
    if kind == "happy":
        return "".join(bunny.eye(head, x, y + 1, rx, ry, "happy", (0.0, 0.0)) for x, y, rx, ry in pairs)
    return "".join(bunny.eye(head, x, y, rx, ry, kind, (0.0, 0.0)) for x, y, rx, ry in pairs)


def _brows(head, kind, eyes):
    if kind == "scheme":   # a scheming brow, one raised
        return ink_path("M -2 -14 L 9 -11 M 12 -12 L 20 -16", head, width=2.8)
    if kind == "angry":
        return ink_path("M -1 -15 L 9 -10 M 11 -10 L 20 -15", head, width=2.8)
    if kind == "worried":
        return ink_path("M -1 -11 L 8 -15 M 12 -15 L 20 -11", head, width=2.6)
    return ""


def _mouth(head, kind, b):
    def P(x, y):
        q = apply(head, (x, y))
        return f"{fmt(q[0])} {fmt(q[1])}"
    if kind == "grin":
        m0, m1, m2 = P(4, 13), apply(head, (17, 30)), P(31, 12)
        out = (f'<path d="M {m0} Q {fmt(m1[0])} {fmt(m1[1])} {m2} Q {fmt(m1[0])} {fmt(m1[1] - 9)} {m0} Z" '
               f'fill="#FFFFFF" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>')
        return out + ink_path(f"M {P(11, 15.5)} L {P(11.5, 21)} M {P(22, 15.5)} L {P(22, 21)}", width=1.4)
    if kind == "laugh":   # wide open, head thrown back: HA!
        out = (f'<path d="M {P(3, 12)} Q {P(17, 40)} {P(32, 11)} Q {P(17, 17)} {P(3, 12)} Z" fill="{MOUTH}" '
               f'stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>')
        out += f'<path d="M {P(11, 25)} Q {P(17, 33)} {P(24, 24)} Q {P(17, 21)} {P(11, 25)} Z" fill="{TONGUE}"/>'
        out += (f'<path d="M {P(6, 13.2)} Q {P(17, 17.5)} {P(29, 12.4)} L {P(28, 16)} Q {P(17, 20.5)} {P(7, 16.4)} Z" '
                f'fill="#FFFFFF" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>')
        return out
    if kind == "wail":    # an open O of pain
        return (f'<ellipse cx="0" cy="0" rx="6.5" ry="8" transform="{_at(head, 17, 20)}" fill="{MOUTH}" stroke="{INK}" stroke-width="2.4"/>'
                + f'<ellipse cx="0" cy="0" rx="4" ry="2.6" transform="{_at(head, 17, 24.5)}" fill="{TONGUE}"/>')
    if kind == "frown":
        return ink_path(f"M {P(7, 19)} Q {P(17, 12)} {P(28, 19)}", width=2.6)
    return ""


def _at(m, x, y):
    from rig import mstr
    return mstr(chain(m, T(x, y)))


# ---------------------------------------------------------------- extras
def stars(cx, cy, rx, ry, a0, n=3, r=7.0):
    """Dizzy stars circling round a point."""
    out = ""
    for i in range(n):
        a = math.radians(a0 + i * 360 / n)
        out += (f'<path d="{star(cx + rx * math.cos(a), cy + ry * math.sin(a), r)}" fill="#FFD23F" '
                f'stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>')
    return out


SMOKE = Mat("#B79AD9", "#8E6BB5", "#A283C8", "#E2D4F4")


def smoke(pic, puffs):
    """A cloud of purple magic smoke: (x, y, r) circles outlined as one."""
    pic.group([Shape(T(x, y), SMOKE, ellipse=(0, 0, r, r * 0.86)) for x, y, r in puffs])


def sparkles(points):
    out = ""
    for x, y, r in points:
        out += (f'<path d="{star(x, y, r, points=4, inner=0.3, rot=0)}" fill="#FFF1A8" stroke="#E8A317" '
                f'stroke-width="1.6" stroke-linejoin="round"/>')
    return out
