#!/usr/bin/env python3
"""The wolf of stage 4's boss fight, the moonbeam that sweeps his arena and
the bushes and logs he hides in; with the controllers Wolf and MoonBeam.

    python3 tools/art/draw_wolf.py           # from the repository root

The wolf faces LEFT at x scale +1: his behaviour gives him +1 when he runs
towards smaller x. Every wolf frame shares one canvas and stands on the
same ground line.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, mstr, write  # noqa: E402
from kit import animator, boolean, go, state, trig, when  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "stage4", "wolf"))
TAU = 2 * math.pi

FUR = Mat("#9BA3C6", "#7078A0", "#858DB3", "#CCD1EA")
FUR_FAR = Mat("#858DB2", "#5F6790", "#727AA2")
BACK = "#636B94"
CREAM = Mat("#F2EADC", "#D7CAB4", "#E5DAC8", "#FFFFFF")
COLLAR = Mat("#D9443F", "#A82E32", "#C23A3A")
STUD = Mat("#E9E6F2", "#B9B4CC", "#D2CEE0")
EYE = "#FFD23F"
MOUTH = "#7A2634"
TONGUE = "#F27A86"
W, H = 276, 190
BOSS_OUTLINE = 9.0   # drawn under the fills: 4.5 px shows, a boss's line
GROUND = 184


def P(m, x, y):
    q = apply(m, (x, y))
    return f"{fmt(q[0])} {fmt(q[1])}"


def leg(pic, top, a1, a2, l1, l2, mat, paw_turn=0.0, width=(13, 11)):
    """A leg from `top`: two thick segments (angles from straight down,
    positive towards the front, i.e. left) and a paw."""
    k = (top[0] - l1 * math.sin(math.radians(a1)), top[1] + l1 * math.cos(math.radians(a1)))
    e = (k[0] - l2 * math.sin(math.radians(a2)), k[1] + l2 * math.cos(math.radians(a2)))
    d1 = f"M {fmt(top[0])} {fmt(top[1])} L {fmt(k[0])} {fmt(k[1])}"
    d2 = f"M {fmt(k[0])} {fmt(k[1])} L {fmt(e[0])} {fmt(e[1])}"
    pic.raw(ink_path(d1, width=width[0] + 9) + ink_path(d2, width=width[1] + 9)
            + ink_path(d1, width=width[0], color=mat.base) + ink_path(d2, width=width[1], color=mat.base)
            + f'<g transform="translate(1.6 1.2)">{ink_path(d2, width=width[1] * 0.35, color=mat.shade)}</g>')
    pic.group([Shape(chain(T(*e), R(paw_turn)), mat, ellipse=(-3, -1, 10, 6.5), light=False)])
    return e


def tail(pic, root, ang, wave):
    """A bushy tail sweeping up and back (to the right), a cream tip."""
    m = chain(T(*root), R(ang))
    w = wave
    d = (f"M 0 -8 C 16 -16 32 {fmt(-28 + w)} 48 {fmt(-38 + w * 1.5)} C 56 {fmt(-44 + w * 2)} 68 {fmt(-42 + w * 2)} 68 {fmt(-32 + w * 2)} "
         f"C 66 {fmt(-20 + w * 1.5)} 58 {fmt(-14 + w)} 50 {fmt(-8 + w)} L 54 {fmt(-2 + w * 0.8)} C 40 4 22 10 2 10 Z")
    tip = (f"M 52 {fmt(-38 + w * 1.6)} C 58 {fmt(-44 + w * 2)} 68 {fmt(-42 + w * 2)} 68 {fmt(-32 + w * 2)} C 66 {fmt(-26 + w * 1.8)} 62 {fmt(-22 + w * 1.6)} 58 {fmt(-20 + w * 1.5)} "
           f"C 60 {fmt(-28 + w * 1.6)} 58 {fmt(-34 + w * 1.6)} 52 {fmt(-38 + w * 1.6)} Z")
    pic.group([Shape(m, FUR, path=d, center=(34, -14), size=12, light=False)])
    pic.raw(f'<path d="{tip}" transform="{mstr(m)}" fill="{CREAM.base}"/>')


def head(pic, m, mouth=0.0, eyes="open", ears=0.0, tongue=False, snarl=True):
    """The head at m, looking left: skull, long muzzle, pointed ears; the
    lower jaw hinges open under the muzzle."""
    ear = "M -8 6 L -2 -20 L 9 4 Z"
    ear_in = "M -4 3 L -1.5 -12 L 4 2.5 Z"
    far_ear = chain(m, T(8, -16), R(14 + ears))
    near_ear = chain(m, T(-4, -18), R(-6 + ears))
    jaw = chain(m, T(-6, 10), R(-mouth * 26))
    pic.group([Shape(far_ear, FUR_FAR, path=ear, center=(0, -4), size=6, light=False)])
    pic.group([Shape(m, FUR, ellipse=(0, 0, 26, 22)),
               Shape(chain(m, T(-22, 4)), FUR, path="M 14 -14 C 0 -14 -14 -10 -22 -4 C -25 -1 -24 4 -20 6 C -8 8 6 8 16 8 Z", center=(-2, -2), size=6, light=False),
               Shape(near_ear, FUR, path=ear, center=(0, -4), size=6, light=False),
               Shape(chain(m, T(12, 10), R(-10)), FUR, path="M -6 -10 L 14 -2 L 10 4 L 16 10 L -4 12 Z", center=(4, 2), size=5, light=False)])
    pic.group([Shape(chain(m, T(-18, 9)), CREAM, path="M 16 -6 C 6 -4 -8 -4 -22 -2 C -24 2 -22 6 -18 7 C -6 8 8 8 18 6 Z", center=(-2, 1), size=4, outline=False, light=False),
               Shape(near_ear, Mat("#F2B3C2", "#E08FA4"), path=ear_in, center=(0, -3), size=3, outline=False, shading=False)])
    if mouth > 0.15:
        # The open mouth under the muzzle, the jaw over its lower edge.
        pic.raw(f'<path d="M {P(m, -2, 10)} L {P(m, -41, 10)} L {P(jaw, -34, 2)} Z" fill="{MOUTH}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
        for x in (-36, -28):
            pic.raw(f'<path d="M {P(m, x, 10)} L {P(m, x + 2.5, 16)} L {P(m, x + 5, 10)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
        if tongue:
            pic.raw(f'<path d="M {P(jaw, -8, 1)} C {P(jaw, -18, 0)} {P(jaw, -26, 4)} {P(jaw, -22, 9)} C {P(jaw, -14, 9)} {P(jaw, -6, 6)} {P(jaw, -8, 1)} Z" fill="{TONGUE}" stroke="{INK}" stroke-width="1.6"/>')
    pic.group([Shape(jaw, CREAM, path="M 4 -2 C -8 0 -22 0 -34 1 C -36 5 -30 8 -20 8 C -8 8 0 6 6 3 Z", center=(-14, 3), size=4, light=False)])
    if mouth > 0.15:
        pic.raw(f'<path d="M {P(jaw, -30, 1)} L {P(jaw, -27.5, -4.5)} L {P(jaw, -25, 1)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    # Nose, the mouth line when shut, brow and eye.
    pic.group([Shape(chain(m, T(-44, -1)), Mat("#3B2416", "#3B2416"), ellipse=(0, 0, 5, 4), shading=False, light=False)])
    pic.raw(disc(apply(m, (-45.5, -2.4)), 1.4, "#8E7A8A"))
    if mouth <= 0.15:
        pic.raw(ink_path(f"M {P(m, -40, 7)} C {P(m, -30, 9)} {P(m, -18, 9)} {P(m, -8, 7)}", width=2.4))
        if snarl:
            pic.raw(f'<path d="M {P(m, -32, 7.5)} L {P(m, -30, 13)} L {P(m, -27, 8)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    if eyes == "open":
        q = apply(m, (-10, -4))
        pic.raw(f'<ellipse cx="{fmt(q[0])}" cy="{fmt(q[1])}" rx="6" ry="5.2" fill="{EYE}" stroke="{INK}" stroke-width="2.2"/>'
                + disc((q[0] - 1.5, q[1] + 0.4), 2.8, INK) + disc((q[0] - 2.4, q[1] - 0.8), 1, "#FFFFFF"))
        pic.raw(ink_path(f"M {P(m, -20, -12)} L {P(m, -4, -9)}", width=3.2))     # the scowl
    elif eyes == "shut":
        pic.raw(ink_path(f"M {P(m, -16, -4)} Q {P(m, -10, 0)} {P(m, -4, -4)}", width=2.6))
    else:
        pic.raw(bunny.eye(m, -10, -4, 4.5, 4.5, eyes, (0, 0)))
    pic.raw(oval(m, -4, 8, 3.6, 2.2, "#E79AB0", opacity=0.45))


def collar(pic, m):
    pic.group([Shape(m, COLLAR, path="M -8 -22 C 0 -20 4 -6 2 16 L -8 18 C -6 -2 -10 -14 -16 -20 Z", center=(-4, 0), size=4, light=False)])
    pic.raw("".join(disc(apply(m, (x, y)), 2.4, STUD.base, stroke=INK, width=1.4) for x, y in ((-7, -14), (-4, -4), (-3, 7))))


TORSO = ("M -64 -4 C -66 -28 -46 -36 -22 -32 C 2 -28 30 -32 50 -28 C 68 -24 74 -6 70 8 C 66 22 50 24 36 20 "
         "C 20 16 4 14 -14 24 C -30 34 -58 30 -64 -4 Z")
RUFF = "M -58 2 L -48 12 L -46 2 L -36 16 L -32 4 L -22 16 L -18 2 C -26 -4 -44 -8 -58 2 Z"
MANE = "M -58 -24 L -52 -42 L -44 -30 L -36 -46 L -30 -32 L -20 -42 L -16 -28 Z"
BELLY_TUFT = "M 4 16 L 10 26 L 14 18 L 22 28 L 26 18 L 34 24 L 36 16 Z"
CHEEKS = "M 4 -8 L 16 -2 L 8 2 L 18 8 L 8 10 L 14 16 L 0 14 Z"


def wolf(pose, i=0, n=1):
    """pose: run, drop, howl, hit, death. Angles: a body pitch turns the
    front (left) up for positive values; leg angles are from straight down,
    positive towards the front."""
    ph = i / n * TAU if n else 0
    pic = Picture(W, H, (0.5, (H - GROUND) / H), f"wolf: {pose}, {i + 1} of {n}; faces LEFT at x scale +1, paws on the ground line",
                  outline=BOSS_OUTLINE)
    pitch, lift, squash = 0.0, 0.0, (1.0, 1.0)
    head_rot, mouth, eyes, ears, tongue = 0.0, 0.45, "open", 0.0, False
    tail_ang, wave = -6.0, 0.0
    if pose == "run":
        # A gallop in six keys: stretched out, front paws land, front push,
        # gathered up, hind paws land, hind push.
        keys = [((62, 52), (52, 40), (-58, -40), (-50, -30), 10, 2),
                ((26, 20), (42, 30), (-24, -62), (-36, -56), 3, -4),
                ((-22, -56), (-2, -16), (28, -34), (16, -44), 0, -6),
                ((-34, -96), (-24, -84), (52, -6), (42, -18), 8, 0),
                ((14, -44), (4, -60), (24, 12), (36, 22), 2, 4),
                ((44, 10), (34, 0), (-26, -16), (-12, 4), 4, 6)]
        ff, nf, fh, nh, lift, pitch = keys[i % 6]
        legs = {"far_front": ff, "near_front": nf, "far_hind": fh, "near_hind": nh}
        mouth, tongue, wave, tail_ang = 0.5, True, (4, 0, -4, -6, -2, 2)[i % 6], (-4, 0, 4, 8, 4, 0)[i % 6]
    elif pose == "drop":
        pitch, lift = -12, 18
        legs = {"far_front": (50, 20), "near_front": (40, 8), "far_hind": (-30, -50), "near_hind": (-20, -44)}
        mouth, ears, wave, tail_ang = 0.85, 24, 5 * math.sin(ph), -26
    elif pose == "howl":
        up = (0.5, 1.0, 1.0)[i]
        pitch, lift = 34 + 6 * up, -6
        head_rot = 14 * up
        mouth = (0.3, 0.85, 0.95)[i]
        eyes = "shut"
        legs = {"far_front": (6, 2), "near_front": (0, -2), "far_hind": (84, -90), "near_hind": (90, -94)}
        tail_ang, wave = 26, (0, 3, -3)[i]
    elif pose == "hit":
        squash = (1.12, 0.8) if i == 0 else (1.06, 0.86)
        lift = -12 if i == 0 else -9
        legs = {"far_front": (40, 40), "near_front": (-36, -36), "far_hind": (-44, -44), "near_hind": (44, 44)}
        mouth, eyes, tongue, ears, tail_ang = 0.6, "spiral", True, 34, -40
    else:   # death: flat out on the ground, paws splayed
        squash, lift, head_rot = (1.08, 0.84), -26 + 2 * i, -8
        legs = {"far_front": (84, 92), "near_front": (78, 88), "far_hind": (-84, -92), "near_hind": (-80, -90)}
        mouth, eyes, tongue, ears, tail_ang, wave = 0.55, "x", True, 30, 30, 4 * i
    hip_h = 50
    centre = (134, GROUND - hip_h - 20 - lift)
    if pose == "howl":
        centre = (126, GROUND - 60)
    body = chain(T(*centre), R(pitch), S(*squash))
    shoulder_far, shoulder_near = apply(body, (-36, 10)), apply(body, (-44, 12))
    hip_far, hip_near = apply(body, (40, 6)), apply(body, (46, 8))
    lf = (26, 26)
    for key, top in (("far_front", shoulder_far), ("far_hind", hip_far)):
        a1, a2 = legs[key]
        leg(pic, top, a1, a2, lf[0], lf[1], FUR_FAR, paw_turn=-a2 * 0.3, width=(16, 11))
    tail(pic, apply(body, (62, -12)), tail_ang - pitch * 0.5, wave)
    pic.group([Shape(body, FUR, path=TORSO, center=(0, -2), size=26),
               Shape(body, FUR, path=MANE, center=(-34, -32), size=6, light=False),
               Shape(body, FUR, path=BELLY_TUFT, center=(16, 20), size=4, light=False)])
    pic.raw(f'<path d="M {P(body, -44, -26)} C {P(body, -14, -32)} {P(body, 24, -32)} {P(body, 58, -20)}" fill="none" stroke="{BACK}" '
            f'stroke-width="8" stroke-linecap="round" opacity="0.75"/>')
    pic.group([Shape(body, CREAM, path=RUFF, center=(-40, 4), size=6, outline=False, light=False)])
    # The near haunch over the body, then the near legs.
    a1, a2 = legs["near_hind"]
    pic.group([Shape(chain(T(*hip_near), R(-a1 * 0.6)), FUR, ellipse=(0, 8, 17, 24), light=False)])
    leg(pic, apply(chain(T(*hip_near), R(-a1 * 0.6)), (0, 20)), a1, a2, 14, 22, FUR, paw_turn=-a2 * 0.3, width=(14, 11))
    a1, a2 = legs["near_front"]
    pic.group([Shape(chain(T(*shoulder_near), R(-a1 * 0.5)), FUR, ellipse=(0, 4, 14, 20), light=False)])
    leg(pic, apply(chain(T(*shoulder_near), R(-a1 * 0.5)), (0, 14)), a1, a2, 18, 24, FUR, paw_turn=-a2 * 0.3, width=(15, 12))
    # Collar, cheek ruff and head.
    neck = chain(body, T(-50, -22))
    collar(pic, neck)
    hm = chain(neck, T(-16, -14), R(head_rot + pitch * 0.25), S(1.18))
    pic.group([Shape(chain(hm, T(8, 4)), FUR, path=CHEEKS, center=(8, 6), size=4, light=False)])
    head(pic, hm, mouth=mouth, eyes=eyes, ears=ears, tongue=tongue)
    if pose == "hit":
        for x, y in ((-34, -44), (-10, -54), (14, -42)):
            q = apply(hm, (x, y))
            pic.raw(f'<path d="{star_path(q[0], q[1], 6)}" fill="#FFD23F" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    if pose == "howl" and i > 0:
        q = apply(hm, (-50, -4))
        for k in range(1 + i):
            r = 10 + 8 * k
            pic.raw(ink_path(f"M {fmt(q[0] - r * 0.3)} {fmt(q[1] - r)} A {fmt(r)} {fmt(r)} 0 0 0 {fmt(q[0] - r)} {fmt(q[1] - r * 0.1)}",
                             width=3, color="#E6F8FF", opacity=0.9 - 0.2 * k))
    return pic


def star_path(x, y, r):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.radians(-90 + k * 36)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return "M " + " L ".join(f"{fmt(a)} {fmt(b)}" for a, b in pts) + " Z"


# ---------------------------------------------------------------- the moonbeam
MOON = "#FFF6D8"
BEAM_W, BEAM_H = 160, 100


def moonbeam(i, n=3):
    """A piece of the beam, repeated upwards (tiled); soft bands of moonlight
    with motes drifting in it. Nothing crosses the top or bottom border."""
    ph = i / n * TAU
    out = ""
    core = 30 + 4 * math.sin(ph)
    for w, op in ((160, 0.1), (118, 0.12), (2 * core, 0.16), (16, 0.22)):
        out += f'<rect x="{fmt(80 - w / 2)}" y="0" width="{fmt(w)}" height="{BEAM_H}" fill="{MOON}" opacity="{op}"/>'
    # Bright edges, so the beam's reach reads at a glance.
    out += f'<rect x="21" y="0" width="3" height="{BEAM_H}" fill="{MOON}" opacity="0.45"/><rect x="136" y="0" width="3" height="{BEAM_H}" fill="{MOON}" opacity="0.45"/>'
    for k, (x, y) in enumerate(((56, 20), (98, 38), (72, 70), (110, 84), (46, 54))):
        dy = 10 * ((i + k) % n) / n
        yy = 8 + (y + dy * 4 - 8) % 84
        r = 2.2 if k % 2 else 3
        out += f'<circle cx="{x}" cy="{fmt(yy)}" r="{fmt(r + 2.5)}" fill="{MOON}" opacity="0.25"/><circle cx="{x}" cy="{fmt(yy)}" r="{fmt(r)}" fill="{MOON}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BEAM_W}" height="{BEAM_H}" viewBox="0 0 {BEAM_W} {BEAM_H}">\n'
            f"  <!-- The moonbeam, {i + 1} of {n}: a piece repeated upwards (tiled drawSize); see-through. -->\n  {out}\n</svg>\n")


def moonbeam_foot(i, n=3):
    ph = i / n * TAU
    k = 1 + 0.06 * math.sin(ph)
    out = ""
    for rx, ry, op in ((120, 26, 0.14), (86, 18, 0.18), (50, 10, 0.26)):
        out += f'<ellipse cx="130" cy="40" rx="{fmt(rx * k)}" ry="{fmt(ry * k)}" fill="{MOON}" opacity="{op}"/>'
    for x, y, r in ((70, 34, 4), (170, 30, 3.4), (120, 46, 3), (196, 44, 2.6)):
        yy = y - 6 * ((i + x) % n)
        out += f'<path d="{sparkle(x, yy, r + 2)}" fill="{MOON}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="260" height="70" viewBox="0 0 260 70" data-pivot="0.5 0.43">\n'
            f"  <!-- Where the moonbeam meets the ground, {i + 1} of {n}: a pool of light with sparkles. -->\n  {out}\n</svg>\n")


def sparkle(x, y, r):
    q = r * 0.22
    return (f"M {fmt(x)} {fmt(y - r)} Q {fmt(x + q)} {fmt(y - q)} {fmt(x + r)} {fmt(y)} Q {fmt(x + q)} {fmt(y + q)} {fmt(x)} {fmt(y + r)} "
            f"Q {fmt(x - q)} {fmt(y + q)} {fmt(x - r)} {fmt(y)} Q {fmt(x - q)} {fmt(y - q)} {fmt(x)} {fmt(y - r)} Z")


# ---------------------------------------------------------------- hiding spots
LEAF = Mat("#3F8C5C", "#2D6A49", "#35794F", "#78BE8A")
LEAF_DARK = Mat("#33774D", "#245A3D", "#2C6946")
BARK = Mat("#936A52", "#6E4B3B", "#80593F", "#B88B6C")
MOSS = "#86C84E"


def hide_bush(v):
    """A thicket the wolf hides behind: drawn in front of him (Foreground)."""
    w, h = 230, 150
    pic = Picture(w, h, (0.5, 0.05), f"a thicket the wolf hides in, {v}; in front of him, standing on its ledge", outline=8.0)
    blobs = ([(46, 96, 40), (100, 70, 52), (160, 80, 46), (200, 106, 28), (120, 110, 40)] if v == 1 else
             [(40, 104, 34), (88, 76, 46), (146, 62, 50), (196, 94, 34), (110, 112, 40)])
    back = [(x + 10, y - 14, r * 0.8) for x, y, r in blobs[:3]]
    pic.group([Shape(T(x, y), LEAF_DARK, ellipse=(0, 0, r, r), light=False) for x, y, r in back])
    pic.group([Shape(T(x, y), LEAF, ellipse=(0, 0, r, r)) for x, y, r in blobs]
              + [Shape(T(w / 2, h - 12), LEAF, path=f"M {-w / 2 + 12} 0 L {w / 2 - 12} 0 L {w / 2 - 20} 8 L {-w / 2 + 20} 8 Z", center=(0, 4), size=4, light=False)])
    out = ""
    for x, y, r in blobs[:3]:
        out += ink_path(f"M {fmt(x - r * 0.6)} {fmt(y - r * 0.32)} A {fmt(r * 0.7)} {fmt(r * 0.7)} 0 0 1 {fmt(x - r * 0.05)} {fmt(y - r * 0.72)}", width=5, color=LEAF.light)
    for x, y in ((70, 80), (150, 66), (120, 112), (186, 100)):
        out += (f'<path d="M 0 0 C 4 -6 12 -6 16 0 C 12 5 4 5 0 0 Z" transform="translate({x} {y}) rotate({(x * 7) % 90 - 45})" '
                f'fill="{LEAF.base}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>')
    out += disc((60, 116), 2.2, "#C4FFE6") + disc((172, 88), 2.2, "#C4FFE6")
    pic.raw(out)
    return pic


def hide_log(v):
    """A hollow log lying on its ledge; the wolf waits inside it."""
    w, h = 250, 120
    pic = Picture(w, h, (0.5, 0.04), f"a hollow log the wolf hides in, {v}; in front of him, lying on its ledge", outline=8.0)
    flip = v == 2
    g = ""
    body = [Shape(T(0, 0), BARK, path="M 40 20 L 232 24 C 244 40 244 96 232 110 L 40 112 Z", center=(140, 66), size=40)]
    pic.group(body)
    out = ink_path("M 80 40 C 110 38 140 42 170 40 M 100 88 C 130 86 160 90 200 86", width=3, color="#5A3B2E")
    out += ink_path("M 60 32 L 200 32", width=4, color=BARK.light, opacity=0.8)
    out += f'<ellipse cx="40" cy="66" rx="28" ry="46" fill="#D9B48A" stroke="{INK}" stroke-width="4.5"/>'
    out += f'<ellipse cx="40" cy="66" rx="17" ry="33" fill="#2A1A33" stroke="{INK}" stroke-width="3"/>'
    out += disc((34, 60), 2.8, "#FFD23F", opacity=0.85) + disc((44, 60), 2.8, "#FFD23F", opacity=0.85)
    out += (f'<path d="M 70 20 C 96 8 130 16 150 10 C 170 14 196 10 220 22 C 196 28 170 24 150 28 C 126 30 96 26 70 20 Z" '
            f'fill="{MOSS}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out += disc((120, 18), 2.2, "#C4FFE6") + disc((186, 20), 2.2, "#C4FFE6")
    pic.raw(out)
    if flip:
        svg_text = pic.svg()
        head, rest = svg_text.split("\n", 1)
        lines = rest.rsplit("</svg>", 1)[0]
        comment, lines = lines.split("\n", 1)
        return head + "\n" + comment + f'\n  <g transform="matrix(-1 0 0 1 {w} 0)">\n' + lines + "  </g>\n</svg>\n"
    return pic.svg()


def main():
    pics = {}
    for i in range(6):
        pics[f"wolf-run-{i + 1}"] = wolf("run", i, 6)
    for i in range(2):
        pics[f"wolf-drop-{i + 1}"] = wolf("drop", i, 2)
    for i in range(3):
        pics[f"wolf-howl-{i + 1}"] = wolf("howl", i, 3)
    for i in range(2):
        pics[f"wolf-hit-{i + 1}"] = wolf("hit", i, 2)
        pics[f"wolf-death-{i + 1}"] = wolf("death", i, 2)
    for name, pic in pics.items():
        write(os.path.join(ART, name + ".svg"), pic.svg())
    for i in range(3):
        write(os.path.join(ART, f"wolf-moonbeam-{i + 1}.svg"), moonbeam(i))
        write(os.path.join(ART, f"wolf-moonbeam-foot-{i + 1}.svg"), moonbeam_foot(i))
    write(os.path.join(ART, "wolf-hide-bush.svg"), hide_bush(1).svg())
    write(os.path.join(ART, "wolf-hide-bush-2.svg"), hide_bush(2).svg())
    write(os.path.join(ART, "wolf-hide-log.svg"), hide_log(1))
    write(os.path.join(ART, "wolf-hide-log-2.svg"), hide_log(2))

    run = [f"wolf-run-{i}" for i in range(1, 7)]
    animator("Wolf", [boolean("grounded"), boolean("damaged"), trig("death")],
                     [state("Howl", ["wolf-howl-1", "wolf-howl-2", "wolf-howl-3", "wolf-howl-3", "wolf-howl-3", "wolf-howl-2"], 5, loop=False),
                      state("Drop", ["wolf-drop-1", "wolf-drop-2"], 6),
                      state("Run", run, 14),
                      state("Hit", ["wolf-hit-1", "wolf-hit-2"], 8),
                      state("Death", ["wolf-death-1", "wolf-death-2"], 4)],
                     [go("*", "Death", [when("death")]),
                      go("Howl", "Hit", [when("damaged")]),
                      go("Howl", "Run", [when("grounded")], exit_time=1.0),
                      go("Howl", "Drop", [when("grounded", "false")], exit_time=1.0),
                      go("Drop", "Hit", [when("damaged")]),
                      go("Drop", "Run", [when("grounded")]),
                      go("Run", "Hit", [when("damaged")]),
                      go("Run", "Drop", [when("grounded", "false")]),
                      go("Hit", "Run", [when("damaged", "false"), when("grounded")]),
                      go("Hit", "Drop", [when("damaged", "false"), when("grounded", "false")])], "Howl")
    animator("MoonBeam", [], [state("Shine", [f"wolf-moonbeam-{i}" for i in (1, 2, 3)], 5)], [], "Shine")
    animator("MoonBeamFoot", [], [state("Shine", [f"wolf-moonbeam-foot-{i}" for i in (1, 2, 3)], 5)], [], "Shine")


if __name__ == "__main__":
    main()
