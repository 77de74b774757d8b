#!/usr/bin/env python3
"""The bat tree and the butlers, with their controllers.

    python3 tools/art/draw_tree_butler.py    # from the repository root

The bat tree is two pictures: the animated trunk with its face
(evil-tree-<state>-<n>, on the tree's own renderer) and its still crown
(evil-tree-crown, a child renderer), which keeps the animated frames small.
The butlers face LEFT: they run off to the left and nothing turns them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, mstr, write  # noqa: E402
from kit import animator, boolean, go, state, when  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "stage4"))
TAU = 2 * math.pi

BARK = Mat("#8B7596", "#655273", "#78638A", "#B9A3C7")
BARK_DARK = "#4E3E5C"
HOLLOW = "#2A1A33"
EYE_GLOW = "#FFE45C"
RIM = "#C9B7D6"


def P(m, x, y):
    q = apply(m, (x, y))
    return f"{fmt(q[0])} {fmt(q[1])}"


def limb(d, width, mat=BARK, rim=True):
    """A branch as a thick stroke: ink, shade, then the base pulled up-left."""
    out = ink_path(d, width=width + 9, color=INK)
    out += ink_path(d, width=width, color=mat.shade)
    out += f'<g transform="translate(-1.2 -1.6)">{ink_path(d, width=width * 0.62, color=mat.base)}</g>'
    if rim:
        out += f'<g transform="translate(-2.4 -3.4)">{ink_path(d, width=max(2.2, width * 0.14), color=RIM, opacity=0.8)}</g>'
    return out


# ---------------------------------------------------------------- the bat tree
TRUNK_W, TRUNK_H = 200, 250
# The trunk's outline: its edges at the top meet the crown's neck
# (crown.NECK), which overlaps the top 30 px.
TRUNK = ("M 30 246 C 44 240 52 230 56 214 C 58 170 54 120 58 70 C 60 40 62 18 63 0 L 137 0 "
         "C 138 18 140 40 142 70 C 146 120 142 170 144 214 C 148 230 156 240 170 246 Z")
TRUNK_SHADE = ("M 122 0 L 137 0 C 138 18 140 40 142 70 C 146 120 142 170 144 214 C 148 230 156 240 170 246 "
               "L 136 246 C 130 232 128 214 128 196 C 126 150 130 110 126 70 C 124 40 122 18 122 0 Z")
ROOTS = ["M 60 226 C 48 236 32 240 12 244", "M 140 226 C 154 236 170 240 190 244", "M 84 232 C 78 240 70 244 60 246"]
def tree_face(pic, eyes, mouth, glare=0.0):
    """eyes: shut, half, open, blink; mouth: crack, grin, roar."""
    out = ""
    for x, y, tilt in ((78, 112, 8), (122, 108, -8)):
        out += f'<ellipse cx="{x}" cy="{y}" rx="17" ry="12.5" transform="rotate({tilt} {x} {y})" fill="{HOLLOW}" stroke="{INK}" stroke-width="3"/>'
        if eyes in ("open", "half"):
            out += disc((x, y + (3 if eyes == "half" else 0)), 8.5, "#FFF3A0", opacity=0.35)
            out += f'<ellipse cx="{x}" cy="{y + (3 if eyes == "half" else 1)}" rx="9" ry="{6 if eyes == "half" else 7.5}" fill="{EYE_GLOW}"/>'
            out += f'<ellipse cx="{x + (2 if x < 100 else -2)}" cy="{y + 2}" rx="2.4" ry="5" fill="{INK}"/>'
            if eyes == "half":
                out += f'<path d="M {x - 15} {y - 3} Q {x} {y - 9} {x + 15} {y - 3} L {x + 15} {y - 11} L {x - 15} {y - 11} Z" fill="{BARK.base}"/>'
                out += ink_path(f"M {x - 14} {y - 3} Q {x} {y - 8} {x + 14} {y - 3}", width=3)
        else:
            # Bark lids over the hollows; a blink is the same lids, squeezed.
            out += f'<path d="M {x - 15} {y - 1} Q {x} {y - 13} {x + 15} {y - 1} Q {x} {y + 9} {x - 15} {y - 1} Z" fill="{BARK.mid}" stroke="{INK}" stroke-width="3" stroke-linejoin="round" transform="rotate({tilt} {x} {y})"/>'
            out += ink_path(f"M {x - 11} {y + 2} Q {x} {y + 7} {x + 11} {y + 2}", width=3)
            if eyes == "blink":
                out += ink_path(f"M {x - 16} {y - 12} L {x - 10} {y - 8} M {x + 16} {y - 12} L {x + 10} {y - 8}", width=2.6)
    # Brows: ridges of bark that frown as it wakes.
    g = glare
    out += limb(f"M 62 {fmt(92 - 6 * g)} Q 80 {fmt(86 + 2 * g)} {fmt(96)} {fmt(96 + 6 * g)}", 7, rim=False)
    out += limb(f"M 106 {fmt(94 + 6 * g)} Q 122 {fmt(82 + 2 * g)} 140 {fmt(88 - 6 * g)}", 7, rim=False)
    if mouth == "crack":
        out += ink_path("M 78 166 L 88 162 L 96 168 L 106 161 L 114 167 L 124 163", width=3.5)
    elif mouth == "grin":
        out += (f'<path d="M 74 160 L 86 166 L 96 160 L 106 167 L 116 160 L 128 158 C 124 176 110 184 100 184 C 88 184 78 176 74 160 Z" '
                f'fill="{HOLLOW}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    else:
        out += (f'<path d="M 68 156 L 80 164 L 90 156 L 100 165 L 110 156 L 122 164 L 134 154 C 134 190 118 206 100 206 '
                f'C 82 206 66 190 68 156 Z" fill="{HOLLOW}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
        out += (f'<path d="M 84 204 L 90 192 L 96 205 M 104 205 L 110 192 L 116 203" fill="{BARK.light}" stroke="{INK}" '
                f'stroke-width="2.5" stroke-linejoin="round"/>')
        out += '<ellipse cx="100" cy="194" rx="13" ry="5" fill="#6E3456"/>'
    pic.raw(out)


def tree_trunk(eyes, mouth, glare=0.0, lean=0.0, note=""):
    pic = Picture(TRUNK_W, TRUNK_H, (0.5, 0.0), note)
    out = "".join(limb(d, 12, rim=False) for d in ROOTS)
    out += f'<path d="{TRUNK}" fill="{BARK.base}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
    out += f'<path d="{TRUNK}" fill="{BARK.base}"/>'
    out += f'<path d="{TRUNK_SHADE}" fill="{BARK.shade}"/>'
    out += ink_path("M 118 6 C 118 40 122 70 124 110 C 126 150 122 190 132 240", width=6, color=BARK.mid)
    out += ink_path("M 70 10 C 68 40 66 80 66 120", width=4, color=RIM, opacity=0.7)
    out += ink_path("M 80 40 C 78 60 82 76 78 92 M 124 34 C 126 50 122 64 126 80", width=3, color=BARK_DARK)
    out += ink_path("M 76 206 C 80 218 78 230 72 240 M 124 204 C 120 218 122 230 128 240 M 100 214 C 98 226 102 236 100 246", width=3, color=BARK_DARK)
    sub = Picture(TRUNK_W, TRUNK_H)
    tree_face(sub, eyes, mouth, glare)
    out += "".join(layer[1] for layer in sub.layers)
    pic.raw(f'<g transform="rotate({fmt(lean)} 100 246)">{out}</g>')
    return pic


# The crown: branches spreading from the top of the trunk. Three knot holes
# at the ends of the big limbs are where the bats come out.
CROWN_W, CROWN_H = 360, 250
HOLES = [(58, 86), (186, 34), (306, 80)]     # picture pixels


def crown():
    pic = Picture(CROWN_W, CROWN_H, (0.5, 0.0), "The bat tree's crown: a still child of the tree, drawn over the top of its trunk")
    out = ""
    limbs = [("M 180 250 C 176 214 150 182 112 152 C 86 132 70 108 58 86", 30),
             ("M 180 250 C 184 200 188 150 190 100 C 190 74 188 52 186 34", 28),
             ("M 180 250 C 190 212 222 182 256 154 C 278 134 294 108 306 80", 30),
             ("M 112 152 C 84 148 56 156 34 146 C 22 140 14 128 16 116", 12),
             ("M 256 154 C 284 156 312 150 330 136 C 342 126 346 114 342 104", 12),
             ("M 190 118 C 212 100 236 96 256 82 C 266 74 270 62 266 52", 11),
             ("M 190 130 C 168 112 146 106 132 88 C 126 78 126 66 132 58", 11),
             ("M 58 86 C 44 70 40 52 48 36 M 306 80 C 322 66 326 48 318 32", 8),
             ("M 34 146 C 22 160 10 164 4 176 M 330 136 C 344 146 354 148 356 160", 7),
             ("M 186 34 C 176 22 176 12 184 4 M 266 52 C 278 42 290 40 296 30", 7)]
    for d, w in limbs:
        out += ink_path(d, width=w + 9, color=INK)
    for d, w in limbs:
        out += ink_path(d, width=w, color=BARK.shade)
    for d, w in limbs:
        out += f'<g transform="translate(-1.2 -1.6)">{ink_path(d, width=w * 0.62, color=BARK.base)}</g>'
    for d, w in limbs[:3]:
        out += f'<g transform="translate(-3 -4)">{ink_path(d, width=4, color=RIM, opacity=0.75)}</g>'
    # The join with the trunk, then the holes.
    # The neck: the top of the trunk, continuing its edges, shade and lines.
    neck = "M 143 252 L 143.5 222 C 145 208 150 198 160 190 L 200 190 C 210 198 215 208 216.5 222 L 217 252 Z"
    out += ink_path("M 143 252 L 143.5 222 C 145 208 150 198 160 190 M 217 252 L 216.5 222 C 215 208 210 198 200 190", width=10)
    out += f'<path d="{neck}" fill="{BARK.base}"/>'
    out += f'<path d="M 202 252 C 202 232 200 214 196 196 L 204 194 C 211 208 215 228 217 252 Z" fill="{BARK.shade}"/>'
    out += ink_path("M 198 252 C 198 236 197 220 194 200", width=6, color=BARK.mid)
    out += ink_path("M 150 252 C 151 236 154 220 158 204", width=4, color=RIM, opacity=0.7)
    # A fold in the bark where the neck meets the trunk picture below.
    out += ink_path("M 145 249.5 C 166 245 194 245 215 249.5", width=4.5, color=BARK_DARK)
    for x, y in HOLES:
        out += f'<ellipse cx="{x}" cy="{y}" rx="17" ry="19" fill="{BARK.mid}" stroke="{INK}" stroke-width="4"/>'
        out += f'<ellipse cx="{x + 1}" cy="{y + 2}" rx="10" ry="12" fill="{HOLLOW}" stroke="{INK}" stroke-width="2.5"/>'
        out += disc((x - 3, y + 1), 2.2, EYE_GLOW) + disc((x + 4, y + 1), 2.2, EYE_GLOW)
    # A few dead leaves still hanging on.
    for x, y, r in ((30, 120, 30), (340, 116, -40), (240, 60, 20), (128, 62, -20)):
        out += (f'<path d="M 0 0 C 5 -6 13 -5 16 0 C 12 5 5 5 0 0 Z" transform="translate({x} {y}) rotate({r})" '
                f'fill="#B3663E" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    pic.raw(out)
    return pic


# ---------------------------------------------------------------- the butlers
# Side view, facing left. Numbers are picture pixels; the rig is a hip
# point with legs below it and the torso and head turned about it.
BUTLERS = {
    "butler": dict(coat=Mat("#5A66A0", "#3E4878", "#4C578C", "#8A96CC"), skin=Mat("#CFC8E2", "#A9A0C6", "#BCB4D4", "#F0ECF8"),
                   trousers="#2B3150", tie=Mat("#E8413C", "#B82A2E", "#D03537"), hair=None, moustache="#4A4560",
                   thigh=24, shin=22, torso=(30, 40), head=15, nose=1.0),
    "butler2": dict(coat=Mat("#94405A", "#6C2A40", "#80354D", "#C8728A"), skin=Mat("#F2C9A8", "#D9A683", "#E6B896", "#FFE6D2"),
                    trousers="#3A2A3C", tie=Mat("#FFD23F", "#E8A317", "#F4BA2A"), hair=Mat("#E07A3A", "#B85A26", "#CC6A30"),
                    moustache="#C9602A", thigh=16, shin=15, torso=(42, 38), head=16, nose=0.7),
}
GLOVE = Mat("#FFFFFF", "#DCD6E6", "#EDEAF2")
SHIRT = "#FFFFFF"
SHOE = Mat("#2B2434", "#1E1926", "#251F2D")
IRON = "#4A3F5E"
BUTLER_W, BUTLER_H = 120, 150
GROUND = 146


def limb2(a, k, e, colour, w1, w2):
    """A two-part limb drawn as one: both inks, then both colours, so the
    joint shows no seam."""
    d1 = f"M {fmt(a[0])} {fmt(a[1])} L {fmt(k[0])} {fmt(k[1])}"
    d2 = f"M {fmt(k[0])} {fmt(k[1])} L {fmt(e[0])} {fmt(e[1])}"
    return (ink_path(d1, width=w1 + 7, color=INK) + ink_path(d2, width=w2 + 7, color=INK)
            + ink_path(d1, width=w1, color=colour) + ink_path(d2, width=w2, color=colour))


def bend(a, length1, length2, ang1, ang2):
    """Two segments from a: angles in degrees from straight down, positive
    towards the front (left)."""
    k = (a[0] - length1 * math.sin(math.radians(ang1)), a[1] + length1 * math.cos(math.radians(ang1)))
    e = (k[0] - length2 * math.sin(math.radians(ang2)), k[1] + length2 * math.cos(math.radians(ang2)))
    return k, e


def small_lantern(hand, lit, swing):
    m = chain(T(*hand), R(swing))
    out = ""
    if lit:
        q = apply(m, (0, 15))
        out += disc(q, 20, "#FFD86A", opacity=0.14) + disc(q, 12, "#FFD86A", opacity=0.2)
    out += ink_path(f"M {P(m, 0, 0)} L {P(m, 0, 6)}", width=2.4)
    body = f"M {P(m, -6, 7)} L {P(m, 6, 7)} L {P(m, 6, 21)} L {P(m, -6, 21)} Z"
    out += f'<path d="{body}" fill="{"#FFE27A" if lit else "#8D86A6"}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<path d="M {P(m, -8, 7)} L {P(m, 8, 7)} L {P(m, 5, 3)} L {P(m, -5, 3)} Z" fill="{IRON}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    out += f'<path d="M {P(m, -8, 21)} L {P(m, 8, 21)} L {P(m, 6, 25)} L {P(m, -6, 25)} Z" fill="{IRON}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    if lit:
        q = apply(m, (0, 14.5))
        out += f'<ellipse cx="{fmt(q[0])}" cy="{fmt(q[1])}" rx="2.4" ry="3.6" fill="#FFB43A"/>'
    else:
        q = apply(m, (0, 3))
        out += ink_path(f"M {fmt(q[0])} {fmt(q[1])} C {fmt(q[0] - 4)} {fmt(q[1] - 5)} {fmt(q[0] + 4)} {fmt(q[1] - 9)} {fmt(q[0])} {fmt(q[1] - 14)}",
                        width=2.4, color="#D6D1E8", opacity=0.85)
    return out


def butler(kind, pose, i, n):
    """pose: run (lantern lit), flee (lantern out), blow, snicker."""
    lk = BUTLERS[kind]
    ph = i / n * TAU
    run = pose in ("run", "flee")
    pic = Picture(BUTLER_W, BUTLER_H, (0.5, (BUTLER_H - GROUND) / BUTLER_H), f"{kind}: {pose}, {i + 1} of {n}; faces LEFT, feet on the ground line")
    tw, th = lk["torso"]
    legs = lk["thigh"] + lk["shin"]
    bob = -3 * abs(math.cos(ph)) if run else 0.0
    hip = (62.0, GROUND - legs - 4 + (4 if run else 0) + bob)
    lean = -14 if run else (-6 if pose == "blow" else 0)
    body = chain(T(*hip), R(lean))          # torso space: y up is negative, front is -x
    # Far limbs first: the far leg and arm, a shade darker.
    if run:
        s1 = math.sin(ph)
        near_leg = (40 * s1, 40 * s1 - 55 * max(0.0, -math.cos(ph + 0.3)))
        far_leg = (-40 * s1, -40 * s1 - 55 * max(0.0, math.cos(ph + 0.3)))
    else:
        near_leg, far_leg = (4, 2), (-4, -6)
    out_far = ""
    k, foot = bend(hip, lk["thigh"], lk["shin"], far_leg[0], far_leg[1])
    out_far += limb2(hip, k, foot, "#23283F" if kind == "butler" else "#2C1F2E", 8, 7)
    pic.raw(out_far)
    pic.group([Shape(chain(T(*foot), R(-far_leg[1] * 0.3)), SHOE, ellipse=(-5, 1, 9.5, 4.8), light=False)])
    shoulder = apply(body, (-2, -th + 6))
    if run:
        fa = -50 * math.sin(ph)
        elbow, hand = bend(shoulder, 15, 14, fa, fa + 50)
    else:
        elbow, hand = bend(shoulder, 15, 14, 10, 70 if pose == "snicker" else 30)
    pic.raw(limb2(shoulder, elbow, hand, lk["coat"].shade, 7, 6.5))
    pic.group([Shape(T(*hand), GLOVE, ellipse=(0, 0, 4.6, 4.6), light=False)])
    # Coat tails, the torso and the shirt front.
    flap = 7 * math.sin(ph * 2) if run else 0
    tails = f"M 4 -10 C {fmt(tw * 0.6 + flap)} -2 {fmt(tw * 0.7 + flap)} 14 {fmt(tw * 0.55 + flap)} 22 C {fmt(tw * 0.3 + flap * 0.5)} 16 10 10 -4 4 Z"
    torso = f"M {fmt(-tw / 2)} -4 C {fmt(-tw / 2 - 2)} {fmt(-th * 0.5)} {fmt(-tw * 0.42)} {fmt(-th)} 0 {fmt(-th)} C {fmt(tw * 0.46)} {fmt(-th)} {fmt(tw / 2 + 2)} {fmt(-th * 0.5)} {fmt(tw / 2)} -4 C {fmt(tw / 4)} 4 {fmt(-tw / 4)} 4 {fmt(-tw / 2)} -4 Z"
    pic.group([Shape(body, lk["coat"], path=tails, center=(tw * 0.4, 6), size=6, light=False),
               Shape(body, lk["coat"], path=torso, center=(0, -th * 0.5), size=tw * 0.45)])
    shirt = f"M {fmt(-tw / 2 + 2)} {fmt(-th + 6)} L {fmt(-tw * 0.05)} {fmt(-th + 3)} L {fmt(-tw * 0.3)} {fmt(-th * 0.3)} C {fmt(-tw / 2)} {fmt(-th * 0.4)} {fmt(-tw / 2 - 1)} {fmt(-th * 0.7)} {fmt(-tw / 2 + 2)} {fmt(-th + 6)} Z"
    pic.raw(f'<path d="{shirt}" transform="{mstr(body)}" fill="{SHIRT}"/>'
            + ink_path(f"M {fmt(-tw * 0.05)} {fmt(-th + 3)} L {fmt(-tw * 0.3)} {fmt(-th * 0.3)}", body, width=2.2)
            + disc(apply(body, (-tw * 0.36, -th * 0.52)), 1.6, INK) + disc(apply(body, (-tw * 0.38, -th * 0.38)), 1.6, INK))
    tie = chain(body, T(-tw * 0.3, -th + 5))
    pic.group([Shape(tie, lk["tie"], path="M 0 0 L -6 -4 L -6 4 Z M 0 0 L 6 -4 L 6 4 Z", center=(0, 0), size=3, light=False)])
    # Head: bald and round, a long nose in front, an ear at the back.
    hs = lk["head"]
    nod = {"run": 0, "flee": 0, "blow": -4, "snicker": 6 * (1 if i else 0.6)}[pose]
    head = chain(body, T(-2, -th - hs + 4), R(-lean * 0.5 + nod))
    nose = lk["nose"]
    shapes = [Shape(head, lk["skin"], ellipse=(0, 0, hs * 0.95, hs)),
              Shape(chain(head, T(-hs * 0.75, 1)), lk["skin"], path=f"M 4 -5 C -4 -7 {fmt(-12 * nose)} -4 {fmt(-15 * nose)} 2 C {fmt(-10 * nose)} 6 -2 6 4 5 Z",
                    center=(-4, 0), size=4, light=False),
              Shape(chain(head, T(hs * 0.72, 1)), lk["skin"], ellipse=(0, 0, 3.8, 5.2), light=False)]
    if lk["hair"]:
        shapes.append(Shape(chain(head, T(4, -hs * 0.62), R(8)), lk["hair"], path="M -12 4 C -10 -7 10 -8 14 3 C 6 -1 -4 -1 -12 4 Z", center=(0, 0), size=4, light=False))
    pic.group(shapes)
    kind_eye = {"run": "open", "flee": "happy", "blow": "squint2", "snicker": "half"}[pose]
    face = bunny.eye(head, -5, -3, 3.2, 4.2, kind_eye, (-0.8, 0))
    face += ink_path(f"M {P(head, -10, -10)} L {P(head, -1, -11.5)}", width=2.4)
    face += oval(head, 1, 5, 3.2, 2.1, "#F79AB0", opacity=0.5)
    if not lk["hair"]:
        face += ink_path(f"M {P(head, -4, -12)} C {P(head, 0, -14)} {P(head, 4, -14)} {P(head, 7, -12)}", width=3, color="#FFFFFF", opacity=0.7)
    mo = chain(head, T(-hs * 0.6, 7))
    if pose == "blow":
        face += f'<ellipse cx="0" cy="0" rx="2.8" ry="2.8" transform="{mstr(chain(mo, T(-2, 1)))}" fill="#8A2B2E" stroke="{INK}" stroke-width="1.8"/>'
        for kk in range(3):
            q = apply(mo, (-10 - kk * 6, 4 + kk * 3))
            face += ink_path(f"M {fmt(q[0] + 1)} {fmt(q[1] - 3)} Q {fmt(q[0] - 2)} {fmt(q[1])} {fmt(q[0] + 1)} {fmt(q[1] + 3)}", width=2.2, color="#E6F8FF")
    else:
        face += ink_path(f"M {P(mo, -7, 1)} C {P(mo, -4, -2)} {P(mo, 0, -2)} {P(mo, 2, 1)} C {P(mo, 4, -2)} {P(mo, 7, -1)} {P(mo, 9, 2)}", width=3.2, color=lk["moustache"])
        if pose in ("snicker", "flee"):
            face += ink_path(f"M {P(mo, -4, 5)} Q {P(mo, 0, 8)} {P(mo, 4, 5)}", width=2.0)
    pic.raw(face)
    # Near leg, then the near arm with the lantern.
    k, foot = bend(hip, lk["thigh"], lk["shin"], near_leg[0], near_leg[1])
    pic.raw(limb2(hip, k, foot, lk["trousers"], 8.5, 7.5))
    pic.group([Shape(chain(T(*foot), R(-near_leg[1] * 0.3)), SHOE, ellipse=(-5, 1, 9.5, 4.8))])
    if run:
        na = 45 * math.sin(ph)
        elbow, hand = bend(shoulder, 15, 14, na, na + 40)
        lit, swing = pose == "run", -20 * math.sin(ph)
    elif pose == "blow":
        elbow, hand = bend(shoulder, 15, 14, 60, 170)
        lit, swing = i == 0, 0
    else:
        elbow, hand = bend(shoulder, 15, 14, 30, 80)
        lit, swing = False, 6 * (1 if i else -1)
    pic.raw(small_lantern((hand[0], hand[1] + 2), lit, swing))
    pic.raw(limb2(shoulder, elbow, hand, lk["coat"].base, 7.5, 7))
    pic.group([Shape(T(*hand), GLOVE, ellipse=(0, 0, 5, 5))])
    return pic


# ---------------------------------------------------------------- the blackout's eyes
def blackout_eyes(i, n=4):
    """Pairs of eyes that blink in the dark while the lights are out."""
    pic = Picture(220, 120, (0.5, 0.5), f"eyes in the dark, {i + 1} of {n}")
    out = ""
    for k, (x, y, s) in enumerate(((40, 40, 1.0), (120, 26, 0.8), (180, 76, 1.1), (86, 92, 0.7))):
        shut = (i + k) % n == 0
        for dx in (-9 * s, 9 * s):
            if shut:
                out += ink_path(f"M {fmt(x + dx - 5 * s)} {fmt(y)} L {fmt(x + dx + 5 * s)} {fmt(y)}", width=2.5, color=EYE_GLOW, opacity=0.8)
            else:
                out += f'<ellipse cx="{fmt(x + dx)}" cy="{fmt(y)}" rx="{fmt(5.5 * s)}" ry="{fmt(4 * s)}" fill="{EYE_GLOW}"/>'
                out += f'<ellipse cx="{fmt(x + dx + 1)}" cy="{fmt(y)}" rx="{fmt(1.6 * s)}" ry="{fmt(3.2 * s)}" fill="#2A1A33"/>'
    pic.raw(out)
    return pic


def main():
    tree = os.path.join(ART, "tree")
    frames = {
        "evil-tree-sleep-1": ("shut", "crack", 0, 0), "evil-tree-sleep-2": ("shut", "crack", 0, 1.2),
        "evil-tree-wake-1": ("half", "crack", 0.3, 0), "evil-tree-wake-2": ("open", "grin", 0.7, 0),
        "evil-tree-wake-3": ("blink", "grin", 0.7, 0), "evil-tree-wake-4": ("open", "grin", 1.0, 0),
        "evil-tree-release-1": ("open", "roar", 1.0, -1.5), "evil-tree-release-2": ("open", "roar", 1.0, 1.5),
    }
    for name, (e, m, g, lean) in frames.items():
        write(os.path.join(tree, name + ".svg"), tree_trunk(e, m, g, lean, f"The bat tree's trunk, {name[10:]}; stands on its roots").svg())
    write(os.path.join(tree, "evil-tree-crown.svg"), crown().svg())
    for kind in BUTLERS:
        folder = os.path.join(ART, "butler")
        for i in range(4):
            write(os.path.join(folder, f"{kind}-run-{i + 1}.svg"), butler(kind, "run", i, 4).svg())
            write(os.path.join(folder, f"{kind}-flee-{i + 1}.svg"), butler(kind, "flee", i, 4).svg())
        write(os.path.join(folder, f"{kind}-blow-1.svg"), butler(kind, "blow", 0, 2).svg())
        write(os.path.join(folder, f"{kind}-blow-2.svg"), butler(kind, "blow", 1, 2).svg())
        write(os.path.join(folder, f"{kind}-snicker-1.svg"), butler(kind, "snicker", 0, 2).svg())
        write(os.path.join(folder, f"{kind}-snicker-2.svg"), butler(kind, "snicker", 1, 2).svg())
    for i in range(4):
        write(os.path.join(ART, "butler", f"blackout-eyes-{i + 1}.svg"), blackout_eyes(i).svg())

    animator("EvilTree", [boolean("blinking")],
                     [state("Sleep", ["evil-tree-sleep-1", "evil-tree-sleep-2"], 1.5),
                      state("Wake", [f"evil-tree-wake-{i}" for i in (1, 2, 2, 3, 4, 4, 4, 4)], 8, loop=False),
                      state("Release", ["evil-tree-release-1", "evil-tree-release-2"], 10),
                      state("Calm", ["evil-tree-wake-4", "evil-tree-wake-1", "evil-tree-sleep-1"], 6, loop=False)],
                     [go("Sleep", "Wake", [when("blinking")]),
                      go("Wake", "Release", [when("blinking")], exit_time=1.0),
                      go("Wake", "Calm", [when("blinking", "false")]),
                      go("Release", "Calm", [when("blinking", "false")]),
                      go("Calm", "Wake", [when("blinking")]),
                      go("Calm", "Sleep", [when("blinking", "false")], exit_time=1.0)], "Sleep")
    for kind, ctrl in (("butler", "Butler"), ("butler2", "Butler2")):
        animator(ctrl, [boolean("running")],
                         [state("Run", [f"{kind}-run-{i}" for i in range(1, 5)], 10),
                          state("Blow", [f"{kind}-blow-1", f"{kind}-blow-2", f"{kind}-blow-2"], 6, loop=False),
                          state("Snicker", [f"{kind}-snicker-1", f"{kind}-snicker-2"], 5),
                          state("Flee", [f"{kind}-flee-{i}" for i in range(1, 5)], 12)],
                         [go("Run", "Blow", [when("running", "false")]),
                          go("Blow", "Snicker", [when("running", "false")], exit_time=1.0),
                          go("Blow", "Flee", [when("running")]),
                          go("Snicker", "Flee", [when("running")]),
                          go("Flee", "Snicker", [when("running", "false")])], "Run")
    animator("BlackOutEyes", [], [state("Blink", [f"blackout-eyes-{i}" for i in range(1, 5)], 3)], [], "Blink")


if __name__ == "__main__":
    main()
