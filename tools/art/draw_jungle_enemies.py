"""The jumpers and chasers met in the jungle, with their animators:

    python3 tools/art/draw_jungle_enemies.py      (from the repository root)

writes assets/art/enemies/<kind>/*.svg and assets/animators/<Name>.json.
These enemies face LEFT at scale +1 (their behaviours turn them with +1 for
left), so every frame is drawn looking left. Every frame of one enemy has
the same canvas and pivot; the pivot is the centre of the box its template
should give it (docs/art-stage2.md lists the boxes).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, write  # noqa: E402

TAU = 2 * math.pi
OUT = "assets/art/enemies"
PINK = Mat("#F4A0A8", "#DC7F8A", "#E88F99", "#FFD0D6")
WHITE = Mat("#FFFFFF", "#E3E0EA", "#F1EFF4")
BLUSH = "#F79A9A"


def eyes(m, pairs, kind="open", look=(-0.6, 0.0)):
    return "".join(bunny.eye(m, x, y, rx, ry, kind, look) for x, y, rx, ry in pairs)


def brow(m, x0, y0, x1, y1, w=2.4):
    a, b = apply(m, (x0, y0)), apply(m, (x1, y1))
    return ink_path(f"M {fmt(a[0])} {fmt(a[1])} L {fmt(b[0])} {fmt(b[1])}", width=w)


def pivot_for(h, feet_y, box_h):
    """Pivot height (0..1 from the bottom) at the centre of a box of box_h px
    standing on the feet line feet_y (px from the top)."""
    return (h - feet_y + box_h / 2) / h


def thick(points, width, mat, ink=3.5):
    """A tail or a limb along a path: an ink band, the colour, a light core."""
    d = "M " + " ".join(points)
    return (ink_path(d, width=width + 2 * ink, color=INK) + ink_path(d, width=width, color=mat.shade)
            + f'<g transform="translate(-0.8 -0.8)">{ink_path(d, width=width * 0.6, color=mat.base)}</g>')


# ---------------------------------------------------------------- the rats (Stage1Enemies)
RAT = Mat("#A08778", "#7F6A5E", "#8F796B", "#C4AEA0")
RAT_BACK = Mat("#8F776A", "#6F5B50", "#7F695D")
JRAT = Mat("#D99A4E", "#B5773A", "#C78844", "#F2C48A")
JRAT_BACK = Mat("#C4883F", "#9E6530", "#B17638")
BELLY = Mat("#EFDCCB", "#D7BEA8", "#E3CDB9")
RAT_W, RAT_H, RAT_FEET, RAT_BOX = 108, 84, 80, 40


def rat(kind, i, coat="walk"):
    """kind: walk (4), jump (1), sit (2), death (1). coat: walk (grey-brown
    walker) or jump (the sandy jumping rat)."""
    fur, back = (RAT, RAT_BACK) if coat == "walk" else (JRAT, JRAT_BACK)
    w, h = RAT_W, RAT_H
    pic = Picture(w, h, (0.5, pivot_for(h, RAT_FEET, RAT_BOX)), f"The {'walking' if coat == 'walk' else 'jumping'} rat, {kind} {i}; faces left.")
    ph = i / 4 * TAU
    tilt, bob, sq = 0.0, 0.0, (1.0, 1.0)
    feet = [(36, 0), (70, 0)]
    if kind == "walk":
        bob = -1.5 * abs(math.sin(ph))
        feet = [(36 + 7 * math.cos(ph), -4 * max(0, math.sin(ph))), (70 - 7 * math.cos(ph), -4 * max(0, -math.sin(ph)))]
    elif kind == "jump":
        tilt, bob, sq = -24.0, -10.0, (0.92, 1.1)
        feet = [(34, -16), (80, 2)]
    elif kind == "sit":
        tilt, sq = -10.0 - 4 * i, (0.95, 1.05)
        bob = -1.0 * i
        feet = [(38, 0), (66, 0)]
    elif kind == "death":
        sq = (1.18, 0.6)
    body = chain(T(56, RAT_FEET - 18 + bob), R(tilt), S(*sq))
    head = chain(T(*apply(body, (-30, -6))), R(tilt * 0.4 + (-8 if kind == "sit" and i == 1 else 0)))
    # tail curling up behind (right)
    tx, ty = apply(body, (24, 2))
    sway = 5 * math.sin(ph) if kind == "walk" else (14 if kind == "jump" else 0)
    if kind == "death":
        pic.raw(thick([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx + 8)} {fmt(ty + 3)} {fmt(tx + 12)} {fmt(ty - 6)} {fmt(tx + 8)} {fmt(ty - 12)}"], 4.0, PINK))
    else:
        pic.raw(thick([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx + 16)} {fmt(ty + 4)} {fmt(tx + 20)} {fmt(ty - 18 + sway)} {fmt(tx + 12)} {fmt(ty - 26 + sway)}",
                       f"S {fmt(tx + 2)} {fmt(ty - 30 + sway)} {fmt(tx + 6)} {fmt(ty - 36 + sway)}"], 4.0, PINK))
    # far ear and far feet behind
    far_feet = [Shape(T(feet[0][0] + 8, RAT_FEET - 4 + feet[0][1] * 0.5), back, ellipse=(0, 0, 7, 4.2)),
                Shape(T(feet[1][0] + 8, RAT_FEET - 4 + feet[1][1] * 0.5), back, ellipse=(0, 0, 7, 4.2))] if kind != "death" else []
    pic.group(far_feet + [Shape(chain(head, T(8, -13), R(20)), back, ellipse=(0, 0, 9, 10))])
    pic.group([Shape(body, fur, ellipse=(0, 0, 27, 17)),
               Shape(body, BELLY, ellipse=(-8, 8, 14, 7), outline=False, light=False)])
    pic.group([Shape(head, fur, ellipse=(0, 0, 15, 13)),
               Shape(chain(head, T(-12, 4)), fur, ellipse=(0, 0, 9, 7), light=False),
               Shape(chain(head, T(-4, -13), R(-10)), fur, ellipse=(0, 0, 10, 11))])
    pic.group([Shape(chain(head, T(-4, -13), R(-10)), PINK, ellipse=(0, 1, 5.5, 6.5), outline=False, shading=False)])
    face = [disc(apply(head, (-21, 3)), 3.6, "#E8707E", INK, 2.0), oval(head, -2, 6, 3.5, 2.2, BLUSH, opacity=0.6)]
    ek = "x" if kind == "death" else ("happy" if kind == "sit" and i == 1 else "open")
    face.append(eyes(head, [(-8, -2, 3.4, 4.6)], ek))
    if kind != "death":
        face.append(brow(head, -13, -5.5, -4, -8.5))
    face.append(ink_path(" ".join(f"M {fmt(apply(head, a)[0])} {fmt(apply(head, a)[1])} L {fmt(apply(head, b)[0])} {fmt(apply(head, b)[1])}"
                                  for a, b in (((-17, 6), (-26, 9)), ((-16, 8), (-24, 13)))), width=1.8))
    # buck teeth
    t0, t1 = apply(head, (-16, 10)), apply(head, (-12, 10))
    face.append(f'<rect x="{fmt(min(t0[0], t1[0]))}" y="{fmt(t0[1])}" width="4.5" height="5" rx="1" fill="#FFFFFF" stroke="{INK}" stroke-width="1.6"/>')
    pic.raw("".join(face))
    if kind != "death":
        pic.group([Shape(T(feet[0][0], RAT_FEET - 4 + feet[0][1]), fur, ellipse=(0, 0, 8, 4.6), light=False),
                   Shape(T(feet[1][0], RAT_FEET - 4 + feet[1][1]), fur, ellipse=(0, 0, 8, 4.6), light=False)])
    return pic


# ---------------------------------------------------------------- the wild duck (Stage1Enemies, bobbing)
DUCK_BODY = Mat("#B8ADA0", "#968A7E", "#A79B8F", "#D8D0C6")
DUCK_HEAD = Mat("#3E9E5A", "#2E7A46", "#368C50", "#7CCB8E")
DUCK_CHEST = Mat("#A8643C", "#844B2C", "#965734", "#C98A5E")
DUCK_BILL = Mat("#FFC23D", "#E0961E", "#F0AC2C", "#FFE39A")
DUCK_WING = Mat("#9D9286", "#7B7166", "#8C8176", "#BFB6AC")
SPECULUM = "#3F6FD0"
DUCK_W, DUCK_H, DUCK_BOX = 104, 104, 44


def duck(kind, i):
    w, h = DUCK_W, DUCK_H
    pic = Picture(w, h, (0.5, 0.38), f"The wild duck, {kind} {i}; faces left, bobs up and down in the air.")
    flap = {1: -1.0, 2: 0.0, 3: 1.0, 4: 0.0}[i] if kind == "fly" else 0.4
    body = chain(T(56, 64 + 2 * flap), S(1.0, 1.0) if kind != "death" else S(1.1, 0.7))
    head = chain(T(*apply(body, (-24, -18))), R(-4 * flap))
    # far wing: a rounded wing with a scalloped trailing edge, hinged at the shoulder
    wing = ("M 0 -4 C 10 -10 26 -12 40 -8 C 44 -6 44 -2 40 0 C 38 4 34 4 32 2 C 30 6 26 6 24 3 C 22 7 17 7 15 4 "
            "C 12 7 7 6 5 3 C 2 4 -1 2 0 -4 Z")
    ang = {-1.0: -70, 0.0: -15, 1.0: 45, 0.4: 0}[flap]
    if kind != "death":
        fw = chain(T(*apply(body, (8, -13))), R(ang - 12))
        pic.group([Shape(fw, DUCK_WING, path=wing, center=(20, -2), size=7, light=False)])
    # tail, body, chest
    pic.group([Shape(chain(T(*apply(body, (24, -2))), R(-20)), DUCK_BODY, path="M 0 -6 L 14 -10 L 10 0 L 14 6 L 0 6 Z", center=(6, 0), size=5, light=False),
               Shape(body, DUCK_BODY, ellipse=(0, 0, 26, 17)),
               Shape(body, DUCK_CHEST, ellipse=(-14, 2, 13, 14), outline=False, light=False)])
    pic.group([Shape(head, DUCK_HEAD, ellipse=(0, 0, 13.5, 12.5)),
               Shape(chain(head, T(-13, 3)), DUCK_BILL, path="M 2 -5 C -6 -7 -14 -4 -15 0 C -14 4 -6 5 2 4 Z", center=(-6, 0), size=4)])
    pic.raw(ink_path(f"M {fmt(apply(head, (-3, 1))[0])} {fmt(apply(head, (-3, 1))[1])} L {fmt(apply(head, (-16, 2))[0])} {fmt(apply(head, (-16, 2))[1])}", width=1.6))
    # white neck ring
    n0, n1 = apply(head, (-8, 11)), apply(head, (8, 9))
    pic.raw(ink_path(f"M {fmt(n0[0])} {fmt(n0[1])} Q {fmt((n0[0] + n1[0]) / 2)} {fmt(n0[1] + 3)} {fmt(n1[0])} {fmt(n1[1])}", width=3.2, color="#FFFFFF"))
    ek = "x" if kind == "death" else "open"
    pic.raw(eyes(head, [(-4, -2, 3.2, 4.2)], ek) + ("" if kind == "death" else brow(head, -9, -5, 0, -8.5, 2.6)))
    # near wing, flapping
    if kind != "death":
        nw = chain(T(*apply(body, (2, -8))), R(ang))
        pic.group([Shape(nw, DUCK_WING, path=wing, center=(20, -2), size=8)])
        pic.raw(oval(nw, 26, -3, 7, 2.6, SPECULUM) + oval(nw, 26, 0.5, 7, 1.4, "#FFFFFF"))
    else:
        pic.group([Shape(chain(T(*apply(body, (2, -2))), R(10)), DUCK_WING, path="M -18 -4 C -6 -8 14 -6 18 0 C 10 4 -10 6 -18 2 Z", center=(0, 0), size=5)])
    # feet tucked under
    if kind != "death":
        pic.group([Shape(T(*apply(body, (-2, 17))), DUCK_BILL, path="M -6 0 L 6 -1 L 4 6 L 0 4 L -4 6 Z", center=(0, 2), size=3, light=False)])
    return pic


# ---------------------------------------------------------------- Football
BALL = Mat("#FFFFFF", "#D9D4E0", "#ECE9F0")
PATCH = "#3B2416"
BALL_W, BALL_H, BALL_FEET, BALL_BOX = 72, 72, 66, 54


def football(kind, i):
    w, h = BALL_W, BALL_H
    pic = Picture(w, h, (0.5, pivot_for(h, BALL_FEET, BALL_BOX)), f"The football, {kind} {i}; faces left.")
    r = 27
    cy = BALL_FEET - r
    if kind == "sit":
        sq = (1.06, 0.92) if i == 1 else (1.1, 0.88)
        spin = 0
    elif kind == "hop":
        sq = (0.92, 1.08)
        spin = -20 * i
    else:
        sq = (1.3, 0.48)
        spin = 0
    m = chain(T(36, BALL_FEET - r * sq[1]), S(*sq))
    pic.group([Shape(m, BALL, ellipse=(0, 0, r, r))])
    # the patches, turning as it hops; the face keeps a clear white patch of
    # its own so it always reads
    rot = chain(m, R(spin))
    out = []
    for k, (a, dist, size) in enumerate(((0, 0, 7.5), (-90, 19, 6), (-18, 19, 6), (54, 19, 6), (126, 19, 6), (198, 19, 6))):
        cx, cy = dist * math.cos(math.radians(a)), dist * math.sin(math.radians(a))
        pts = [apply(rot, (cx + size * math.cos(math.radians(q + a)), cy + size * math.sin(math.radians(q + a)))) for q in range(-90, 270, 72)]
        out.append(f'<path d="M {" L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)} Z" fill="{PATCH}"/>')
        if dist:
            p0 = apply(rot, (cx * 0.42, cy * 0.42))
            p1 = apply(rot, (cx * 0.7, cy * 0.7))
            out.append(ink_path(f"M {fmt(p0[0])} {fmt(p0[1])} L {fmt(p1[0])} {fmt(p1[1])}", width=2.0))
    pic.raw("".join(out))
    plate = chain(T(24, BALL_FEET - r * sq[1] - 1), S(*sq))
    pic.raw(oval(plate, 0, 0, 15, 14, BALL.base) + oval(plate, 9, 9, 8, 6, BALL.base))
    # the face stays upright, looking left
    fm = chain(T(22, BALL_FEET - r * sq[1] - 2), S(sq[0], sq[1]))
    face = []
    if kind == "death":
        face.append(eyes(fm, [(-4, -2, 3.6, 4.4), (8, -2, 3.0, 4.0)], "x"))
        face.append(ink_path(f"M {fmt(apply(fm, (-4, 12))[0])} {fmt(apply(fm, (-4, 12))[1])} Q {fmt(apply(fm, (2, 6))[0])} {fmt(apply(fm, (2, 6))[1])} {fmt(apply(fm, (8, 12))[0])} {fmt(apply(fm, (8, 12))[1])}", width=2.4))
    else:
        face.append(eyes(fm, [(-5, -2, 4.2, 5.4), (7, -2.5, 3.6, 5.0)], "open", look=(-1.0, 0.4)))
        face.append(brow(fm, -11, -10, -1, -7.5, 3.0) + brow(fm, 3, -7.5, 12, -10, 3.0))
        if kind == "hop":
            mp = apply(fm, (1, 9))
            face.append(f'<ellipse cx="{fmt(mp[0])}" cy="{fmt(mp[1])}" rx="{fmt(3.6 * sq[0])}" ry="{fmt(3.6 * sq[1])}" fill="{INK}"/>')
        else:
            mo = "M {} Q {} {}".format(*[f"{fmt(apply(fm, pt)[0])} {fmt(apply(fm, pt)[1])}" for pt in ((-4, 9), (1, 6), (6, 9))])
            face.append(ink_path(mo, width=2.4))
    pic.raw("".join(face))
    if kind == "sit" and i == 2:
        pic.raw(ink_path("M 6 68 L 1 70 M 66 68 L 71 70", width=2.2))
    return pic


# ---------------------------------------------------------------- GirlDog
DOG = Mat("#F6D3A8", "#DDAE7C", "#EAC192", "#FFF0DC")
DOG_BACK = Mat("#E6BE90", "#C79766", "#D7AA7B")
DOG_EAR = Mat("#C98A5E", "#A56A44", "#B77A51", "#E2AC82")
BOW = Mat("#F25C9A", "#C93D78", "#DE4C89", "#FFB3D3")
DOG_W, DOG_H, DOG_FEET, DOG_BOX = 100, 86, 82, 48


def girldog(kind, i):
    w, h = DOG_W, DOG_H
    pic = Picture(w, h, (0.5, pivot_for(h, DOG_FEET, DOG_BOX)), f"The little dog with the bow, {kind} {i}; faces left.")
    ph = (i - 1) / 4 * TAU
    if kind == "run":
        tilt = 4 * math.sin(ph)
        bob = -3 * abs(math.sin(ph))
        fl = [(-16 + 10 * math.cos(ph), -4 * max(0, math.sin(ph))), (16 - 10 * math.cos(ph), -4 * max(0, -math.sin(ph)))]
        stretch = 0.6 * math.cos(ph)
    elif kind == "leap":
        tilt, bob, stretch = -18.0, -12.0, 1.0
        fl = [(-22, -6), (22, 0)]
    else:
        tilt, bob, stretch = 0.0, 6.0, 0.0
        fl = [(-14, 0), (14, 0)]
    body = chain(T(54, DOG_FEET - 27 + bob), R(tilt), S(1.0, 1.0) if kind != "death" else S(1.15, 0.65))
    head = chain(T(*apply(body, (-22, -14))), R(tilt * 0.5 - (6 if kind == "leap" else 0)))
    # tail: a pom-pom up behind
    tx, ty = apply(body, (18, -6))
    wag = 6 * math.sin(ph * 2) if kind == "run" else 0
    pic.raw(thick([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx + 8)} {fmt(ty - 4)} {fmt(tx + 10 + wag)} {fmt(ty - 12)} {fmt(tx + 8 + wag)} {fmt(ty - 18)}"], 4.5, DOG))
    pic.group([Shape(T(tx + 8 + wag, ty - 21), DOG, ellipse=(0, 0, 7, 7))])
    legs_far = ""
    legs_near = ""
    if kind != "death":
        for k, (lx, ly) in enumerate(fl):
            top = apply(body, (lx * 0.85, 6))
            if kind == "leap":
                ang = (70, 40) if k == 0 else (-60, -80)
            else:
                ang = (lx / 16 * 30, lx / 16 * 30 - (10 if k == 0 else -10))
            legs_far += leg_line((top[0] + 6, top[1] - 1), ang[0] * 0.7 + 8, ang[1] * 0.7 + 8, 9, 9, 6, DOG_BACK, paw=(5, 3.5))
            legs_near += leg_line(top, ang[0], ang[1], 9, 9, 6.5, DOG, paw=(5.5, 3.8))
    pic.raw(legs_far)
    pic.group([Shape(body, DOG, ellipse=(0, 0, 22, 14))])
    # fluffy head with a topknot and the bow
    pic.group([Shape(head, DOG, ellipse=(0, 0, 15, 14)),
               Shape(chain(head, T(-12, 5)), DOG, ellipse=(0, 0, 9, 7)),
               Shape(chain(head, T(2, -14)), DOG, ellipse=(0, 0, 9, 7))])
    face = [disc(apply(head, (-20, 3)), 3.4, INK), disc(apply(head, (-21, 2)), 1.1, "#FFFFFF"),
            oval(head, -2, 6, 4, 2.6, BLUSH, opacity=0.7)]
    ek = "x" if kind == "death" else ("happy" if kind == "leap" else "open")
    face.append(eyes(head, [(-7, -2, 3.6, 4.8)], ek))
    if kind != "death":
        face.append(ink_path(" ".join(f"M {fmt(apply(head, a)[0])} {fmt(apply(head, a)[1])} L {fmt(apply(head, b)[0])} {fmt(apply(head, b)[1])}"
                                      for a, b in (((-10, -7), (-11.5, -9.5)), ((-6.5, -7.5), (-6.8, -10.3)))), width=1.5))
    mo = "M {} Q {} {}".format(*[f"{fmt(apply(head, pt)[0])} {fmt(apply(head, pt)[1])}" for pt in ((-18, 8), (-14, 13), (-10, 9))])
    face.append(ink_path(mo, width=2.0))
    if kind == "run" or kind == "leap":
        tp = apply(head, (-14, 11))
        face.append(f'<ellipse cx="{fmt(tp[0])}" cy="{fmt(tp[1] + 2)}" rx="2.6" ry="3.2" fill="#F27A93" stroke="{INK}" stroke-width="1.4"/>')
    pic.raw("".join(face))
    # the floppy ear and the bow
    ear_rot = 20 + (25 * math.sin(ph) if kind == "run" else (-40 if kind == "leap" else 0))
    pic.group([Shape(chain(head, T(7, -3), R(ear_rot)), DOG_EAR, ellipse=(0, 9, 5.5, 10.5))])
    bw = chain(head, T(6, -18), R(-15))
    pic.group([Shape(bw, BOW, path="M 0 0 L -9 -7 L -9 7 Z", center=(-6, 0), size=3, light=False),
               Shape(bw, BOW, path="M 0 0 L 9 -7 L 9 7 Z", center=(6, 0), size=3, light=False),
               Shape(bw, BOW, ellipse=(0, 0, 3.2, 3.2), light=False)])
    pic.raw(legs_near)
    return pic


def girldog_bush(i):
    """The bush she hides in: a round leafy bush with big leaves, two eyes
    peeking from a gap and the tip of her bow; two frames of a rustle."""
    w, h = 180, 110
    pic = Picture(w, h, (0.5, 0.0), f"The bush the little dog hides in, rustle {i} of 2 (stands on its bottom edge).")
    lean = 2.5 if i == 2 else -2.5
    LEAFM = Mat("#5CB843", "#3F8F38", "#4EA63E", "#9BD86A")
    LEAFB = Mat("#4A9E3E", "#347A34", "#3F8C39", "#7CC25A")
    leaf = "M 0 0 C 8 -10 28 -14 44 -10 C 38 -2 26 6 0 0 Z"
    # big pointed leaves fanning out behind
    pic.group([Shape(chain(T(90, 100), R(a + lean * 2)), LEAFB, path=leaf, center=(22, -4), size=7, light=False)
               for a in (-172, -150, -30, -8)])
    # the bow's tip peeking over the top, behind the front leaves
    bw = chain(T(104 + lean, 26), R(-15 + lean * 2))
    pic.group([Shape(bw, BOW, path="M 0 0 L -9 -7 L -9 7 Z", center=(-6, 0), size=3, light=False),
               Shape(bw, BOW, path="M 0 0 L 9 -7 L 9 7 Z", center=(6, 0), size=3, light=False),
               Shape(bw, BOW, ellipse=(0, 0, 3.2, 3.2), light=False)])
    blobs = [(40, 78, 30), (70, 58, 34), (108, 56, 34), (140, 76, 30), (90, 82, 32), (22, 94, 16), (160, 94, 16)]
    shapes = [Shape(T(x + lean * (1 - y / 110) * 2, y), LEAFM, ellipse=(0, 0, r, r * 0.92)) for x, y, r in blobs]
    pic.group(shapes + [Shape(T(90, 102), LEAFM, ellipse=(0, 0, 76, 8), light=False)])
    # a dark gap among the leaves and two eyes in it
    gx = 90 + lean
    pic.raw(f'<ellipse cx="{fmt(gx)}" cy="66" rx="22" ry="12" fill="{INK}"/><ellipse cx="{fmt(gx)}" cy="67" rx="18" ry="8.5" fill="#24421F"/>'
            + disc((gx - 8, 66), 3.4, "#FFFFFF") + disc((gx + 8, 66), 3.4, "#FFFFFF")
            + disc((gx - 9, 66.5), 2.0, INK) + disc((gx + 7, 66.5), 2.0, INK))
    # a couple of leaf tips in front
    pic.group([Shape(chain(T(60, 104), R(-130 + lean * 3)), LEAFM, path=leaf, center=(22, -4), size=7, light=False),
               Shape(chain(T(124, 104), R(-50 + lean * 3)), LEAFM, path=leaf, center=(22, -4), size=7, light=False)])
    return pic


# ---------------------------------------------------------------- Hound
HOUND = Mat("#8C7A6B", "#6C5C50", "#7C6A5D", "#B3A291")
HOUND_BACK = Mat("#75665A", "#574A40", "#66584D")
HOUND_EAR = Mat("#5E4C40", "#45372E", "#524237", "#7F6A5B")
MUZZLE = Mat("#D8C8B6", "#B9A793", "#C9B8A4")
COLLAR = Mat("#C22D3A", "#92202B", "#AA2632")
STUD = Mat("#DAD6CF", "#A9A39A", "#C2BDB5", "#FFFFFF")
HOUND_W, HOUND_H, HOUND_FEET, HOUND_BOX = 156, 104, 100, 56


def leg_line(top, a_up, a_low, l_up, l_low, width, mat, paw=(6.5, 4.2)):
    """A two-part leg from its top joint: angles in degrees from straight
    down, positive towards the left (the way these enemies face)."""
    k = (top[0] - l_up * math.sin(math.radians(a_up)), top[1] + l_up * math.cos(math.radians(a_up)))
    p = (k[0] - l_low * math.sin(math.radians(a_low)), k[1] + l_low * math.cos(math.radians(a_low)))
    d = [f"{fmt(top[0])} {fmt(top[1])}", f"L {fmt(k[0])} {fmt(k[1])}", f"L {fmt(p[0])} {fmt(p[1])}"]
    out = thick(d, width, mat)
    out += (f'<ellipse cx="{fmt(p[0] - 2)}" cy="{fmt(p[1] + 1)}" rx="{fmt(paw[0] + 3.5)}" ry="{fmt(paw[1] + 3.5)}" fill="{INK}"/>'
            f'<ellipse cx="{fmt(p[0] - 2)}" cy="{fmt(p[1] + 1)}" rx="{fmt(paw[0])}" ry="{fmt(paw[1])}" fill="{mat.shade}"/>'
            f'<ellipse cx="{fmt(p[0] - 2.8)}" cy="{fmt(p[1] + 0.2)}" rx="{fmt(paw[0] * 0.78)}" ry="{fmt(paw[1] * 0.7)}" fill="{mat.base}"/>')
    return out


def hound(kind, i):
    w, h = HOUND_W, HOUND_H
    pic = Picture(w, h, (0.5, pivot_for(h, HOUND_FEET, HOUND_BOX)), f"The hound, {kind} {i}; faces left.")
    ph = (i - 1) / 4 * TAU
    if kind == "run":
        c = math.cos(ph)
        bob = -4 * max(0.0, c) + 2
        tilt = -4 * math.sin(ph)
        fa = [(45 * c + 5, 10 * c - 25), (45 * c - 10, 10 * c - 35)]      # front legs: near, far
        ha = [(-45 * c - 5, -10 * c + 35), (-45 * c + 10, -10 * c + 25)]  # hind legs
        jaw = 1.0
    elif kind == "lurk":
        bob, tilt = 14.0 + (1.0 if i == 2 else 0.0), 6.0
        fa = [(55, -10), (45, -20)]
        ha = [(-70, 60), (-60, 50)]
        jaw = 0.6 if i == 1 else 0.9
    else:
        bob, tilt = 26.0, 0.0
        fa = [(80, 70), (70, 60)]
        ha = [(-80, -70), (-70, -60)]
        jaw = 0.0
    body = chain(T(80, HOUND_FEET - 44 + bob), R(tilt), S(0.9, 1.0) if kind != "death" else S(0.94, 0.72))
    head = chain(T(*apply(body, (-44, -20))), R(tilt * 0.6 + (10 if kind == "lurk" else 0) + (16 if kind == "death" else 0)))
    # tail behind
    tx, ty = apply(body, (40, -10))
    tw = -6 * math.sin(ph) if kind == "run" else (8 if kind == "lurk" else 14)
    pic.raw(thick([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx + 8)} {fmt(ty - 8)} {fmt(tx + 14)} {fmt(ty - 14 + tw)} {fmt(tx + 22)} {fmt(ty - 14 + tw)}"], 5.0, HOUND))
    # far legs
    if kind != "death":
        pic.raw(leg_line(apply(body, (-28, 4)), fa[1][0], fa[1][1], 16, 15, 7.5, HOUND_BACK)
                + leg_line(apply(body, (32, 0)), ha[1][0], ha[1][1], 16, 16, 8.5, HOUND_BACK))
    pic.group([Shape(body, HOUND, path="M -40 -6 C -38 -22 -20 -22 0 -18 C 16 -16 30 -20 40 -14 C 48 -8 46 6 36 10 C 24 14 14 6 2 8 "
                                       "C -10 10 -22 18 -34 14 C -44 10 -44 0 -40 -6 Z", center=(0, -2), size=15),
               Shape(chain(body, T(-38, -14), R(-30)), HOUND, ellipse=(0, 0, 11, 13), light=False),
               Shape(body, MUZZLE, path="M -38 4 C -30 14 -20 14 -12 8 C -20 16 -32 16 -38 4 Z", center=(-25, 10), size=3, outline=False, light=False)])
    # spiked collar round the neck
    col = chain(T(*apply(body, (-33, -10))), R(-72 + tilt))
    pic.group([Shape(col, COLLAR, path="M -12 -3 L 12 -3 L 12 4 L -12 4 Z", center=(0, 0), size=3, light=False)])
    pic.group([Shape(chain(col, T(x, 6), R(180)), STUD, path="M -3 2 L 0 -5 L 3 2 Z", center=(0, 0), size=2, light=False) for x in (-7, 0, 7)])
    # the head: skull, long muzzle, an open jaw
    jd = 6 * jaw
    pic.group([Shape(chain(head, T(-20, 9 + jd * 0.4), R(-6 * jaw)), MUZZLE, path="M 14 -4 C 4 -4 -8 -2 -10 2 C -8 6 4 6 14 4 Z", center=(2, 1), size=3, light=False),
               Shape(head, HOUND, ellipse=(0, 0, 14, 12)),
               Shape(head, HOUND, path="M -4 -9 C -16 -10 -30 -7 -32 -1 C -33 4 -26 7 -6 7 Z", center=(-16, -1), size=7)])
    face = [disc(apply(head, (-31, -2)), 4.0, INK), disc(apply(head, (-32.5, -3.2)), 1.3, "#FFFFFF")]
    if kind == "death":
        face.append(eyes(head, [(-5, -4, 3.4, 4.4)], "x"))
    else:
        face.append(eyes(head, [(-5, -4, 3.2, 4.2)], "open", look=(-0.8, 0.4)))
        face.append(brow(head, -11, -7, 0, -11.5, 3.0))
    if jaw > 0:
        f0, f1, f2 = apply(head, (-24, 6)), apply(head, (-22.5, 11)), apply(head, (-21, 6.2))
        face.append(f'<path d="M {fmt(f0[0])} {fmt(f0[1])} L {fmt(f1[0])} {fmt(f1[1])} L {fmt(f2[0])} {fmt(f2[1])} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
        face.append(ink_path("M {} L {}".format(*[f"{fmt(apply(head, p)[0])} {fmt(apply(head, p)[1])}" for p in ((-30, 6.5), (-8, 7))]), width=2.0))
    else:
        face.append(ink_path("M {} Q {} {}".format(*[f"{fmt(apply(head, p)[0])} {fmt(apply(head, p)[1])}" for p in ((-28, 6), (-18, 3), (-8, 7))]), width=2.0))
    pic.raw("".join(face))
    swing = 25 * math.sin(ph + 1.2) if kind == "run" else (-10 if kind == "lurk" else 50)
    pic.group([Shape(chain(head, T(9, -7), R(-10 + swing)), HOUND_EAR, path="M -2 0 C 6 -2 10 10 8 20 C 6 26 -2 24 -4 16 C -5 8 -5 2 -2 0 Z",
                     center=(2, 10), size=6)])
    # near legs
    if kind != "death":
        pic.raw(leg_line(apply(body, (-32, 6)), fa[0][0], fa[0][1], 16, 15, 8, HOUND)
                + leg_line(apply(body, (28, 2)), ha[0][0], ha[0][1], 16, 16, 9, HOUND))
    else:
        pic.raw(leg_line(apply(body, (-32, 6)), 80, 80, 14, 12, 8, HOUND) + leg_line(apply(body, (28, 2)), -80, -80, 14, 12, 9, HOUND))
    return pic


# ---------------------------------------------------------------- Monkey
MONK = Mat("#A86B3C", "#84502B", "#965D33", "#CB9263")
MONK_BACK = Mat("#935C32", "#704324", "#82502B")
MONK_FACE = Mat("#F2D0A6", "#D9AE80", "#E6BF93")
MONK_W, MONK_H, MONK_FEET, MONK_BOX = 96, 96, 92, 52


def monkey(kind, i):
    w, h = MONK_W, MONK_H
    pic = Picture(w, h, (0.5, pivot_for(h, MONK_FEET, MONK_BOX)), f"The gorilla's monkey, {kind} {i}; faces left.")
    ph = (i - 1) / 4 * TAU
    if kind == "run":
        bob = -3 * abs(math.sin(ph))
        arm_f, arm_b = -50 * math.cos(ph) - 20, 50 * math.cos(ph) - 20
        leg_f, leg_b = 35 * math.cos(ph), -35 * math.cos(ph)
        tilt = -6
    elif kind == "fall":
        bob = -8
        arm_f, arm_b = 80 + 24 * (i - 1.5), -80 - 24 * (i - 1.5)
        leg_f, leg_b = -30 + 10 * i, 30 - 10 * i
        tilt = 0
    else:
        bob, arm_f, arm_b, leg_f, leg_b, tilt = 14, 80, -80, -70, 70, 0
    torso = chain(T(50, MONK_FEET - 28 + bob), R(tilt), S(1, 1) if kind != "death" else S(1.15, 0.7))
    head = chain(T(*apply(torso, (-4, -24))), R(tilt * 0.5))
    # curly tail behind (right)
    tx, ty = apply(torso, (10, 8))
    curl = 4 * math.sin(ph) if kind == "run" else 0
    pic.raw(thick([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx + 20)} {fmt(ty + 4)} {fmt(tx + 30)} {fmt(ty - 12 + curl)} {fmt(tx + 24)} {fmt(ty - 24 + curl)}",
                   f"S {fmt(tx + 10)} {fmt(ty - 26 + curl)} {fmt(tx + 14)} {fmt(ty - 18 + curl)}"], 4.0, MONK))
    def limb_shape(base, ang, mat, length=15, wdt=4.6):
        m = chain(T(*base), R(ang))
        return [Shape(m, mat, ellipse=(0, length / 2, wdt, length / 2 + 2), light=False),
                Shape(chain(m, T(0, length)), MONK_FACE if mat in (MONK, MONK_BACK) else mat, ellipse=(0, 0, 4.6, 4), light=False)]
    back_limbs = limb_shape(apply(torso, (6, -12)), arm_b, MONK_BACK) + limb_shape(apply(torso, (5, 10)), leg_b, MONK_BACK, 14, 5)
    pic.group(back_limbs)
    pic.group([Shape(torso, MONK, ellipse=(0, 0, 14, 16)), Shape(torso, MONK_FACE, ellipse=(-4, 3, 8, 10), outline=False, light=False)])
    pic.group([Shape(head, MONK, ellipse=(0, 0, 17, 15)),
               Shape(chain(head, T(15, -2)), MONK, ellipse=(0, 0, 6, 6.5)),
               Shape(chain(head, T(-15, -2)), MONK, ellipse=(0, 0, 6, 6.5))])
    pic.group([Shape(chain(head, T(-4, 3)), MONK_FACE, path="M -12 -8 C -12 -14 -2 -14 0 -9 C 2 -14 12 -14 12 -8 C 14 2 8 11 0 11 C -8 11 -14 2 -12 -8 Z",
                     center=(0, 0), size=8, outline=False, light=False),
               Shape(chain(head, T(15, -2)), MONK_FACE, ellipse=(0, 0, 3, 3.5), outline=False, shading=False)])
    face = [oval(head, -12, 6, 3, 2, BLUSH, opacity=0.6)]
    if kind == "death":
        face.append(eyes(head, [(-9, -4, 3.2, 4.2), (1, -4, 3.0, 4.0)], "x"))
        face.append(ink_path("M {} Q {} {}".format(*[f"{fmt(apply(head, p)[0])} {fmt(apply(head, p)[1])}" for p in ((-10, 8), (-5, 4), (0, 8))]), width=2.0))
    else:
        face.append(eyes(head, [(-9, -4, 3.2, 4.4), (1, -4, 3.0, 4.2)], "open"))
        face.append(brow(head, -13, -10, -6, -8.5, 2.2) + brow(head, -2, -8.5, 4, -10, 2.2))
        if kind == "fall":
            mp = apply(head, (-5, 7))
            face.append(f'<ellipse cx="{fmt(mp[0])}" cy="{fmt(mp[1])}" rx="3.6" ry="4.4" fill="{INK}"/><ellipse cx="{fmt(mp[0])}" cy="{fmt(mp[1] + 2)}" rx="2.2" ry="1.6" fill="#C22D3A"/>')
        else:
            face.append(ink_path("M {} Q {} {}".format(*[f"{fmt(apply(head, p)[0])} {fmt(apply(head, p)[1])}" for p in ((-11, 6), (-5, 11), (1, 6))]), width=2.2))
        face.append(disc(apply(head, (-7, 2)), 1.3, INK) + disc(apply(head, (-3, 2)), 1.3, INK))
    pic.raw("".join(face))
    front_limbs = limb_shape(apply(torso, (-6, -12)), arm_f, MONK) + limb_shape(apply(torso, (-4, 10)), leg_f, MONK, 14, 5)
    pic.group(front_limbs)
    return pic


# ---------------------------------------------------------------- tables
def frames():
    out = []
    for n in range(1, 5):
        out.append(("rat", f"rat-walk-{n}", rat("walk", n)))
    out.append(("rat", "rat-jump-1", rat("jump", 1)))
    out.append(("rat", "rat-death-1", rat("death", 1)))
    for n in (1, 2):
        out.append(("rat", f"jumprat-sit-{n}", rat("sit", n - 1, "jump")))
    out.append(("rat", "jumprat-jump-1", rat("jump", 1, "jump")))
    out.append(("rat", "jumprat-death-1", rat("death", 1, "jump")))
    for n in range(1, 5):
        out.append(("duck", f"wild-duck-fly-{n}", duck("fly", n)))
    out.append(("duck", "wild-duck-death-1", duck("death", 1)))
    for n in (1, 2):
        out.append(("football", f"football-sit-{n}", football("sit", n)))
    for n in (1, 2, 3):
        out.append(("football", f"football-hop-{n}", football("hop", n)))
    out.append(("football", "football-death-1", football("death", 1)))
    out.append(("girldog", "girldog-leap-1", girldog("leap", 1)))
    for n in range(1, 5):
        out.append(("girldog", f"girldog-run-{n}", girldog("run", n)))
    out.append(("girldog", "girldog-death-1", girldog("death", 1)))
    for n in (1, 2):
        out.append(("girldog", f"girldog-bush-{n}", girldog_bush(n)))
    for n in (1, 2):
        out.append(("hound", f"hound-lurk-{n}", hound("lurk", n)))
    for n in range(1, 5):
        out.append(("hound", f"hound-run-{n}", hound("run", n)))
    out.append(("hound", "hound-death-1", hound("death", 1)))
    for n in (1, 2):
        out.append(("monkey", f"monkey-fall-{n}", monkey("fall", n)))
    for n in range(1, 5):
        out.append(("monkey", f"monkey-run-{n}", monkey("run", n)))
    out.append(("monkey", "monkey-death-1", monkey("death", 1)))
    return out


POOF = ["fx-poof-1", "fx-poof-2", "fx-poof-3"]


def death_state(first):
    return {"name": "EnemyDeath", "frames": [first] + POOF, "frameRate": 12, "loop": False}


def to_death():
    return {"from": "*", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]}


def animators():
    A = {}
    # The walking rat: walks, and shows its jump while "jumping" (a walker
    # that also jumps sets it).
    A["Rat"] = {
        "parameters": [{"name": "jumping", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Walk", "frames": [f"rat-walk-{n}" for n in range(1, 5)], "frameRate": 10},
                   {"name": "Jump", "frames": ["rat-jump-1"]}, death_state("rat-death-1")],
        "defaultState": "Walk",
        "transitions": [to_death(),
                        {"from": "Walk", "to": "Jump", "conditions": [{"parameter": "jumping", "mode": "true"}]},
                        {"from": "Jump", "to": "Walk", "conditions": [{"parameter": "jumping", "mode": "false"}]}]}
    A["JumpRat"] = {
        "parameters": [{"name": "jumping", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Sit", "frames": ["jumprat-sit-1", "jumprat-sit-1", "jumprat-sit-2", "jumprat-sit-1"], "frameRate": 4},
                   {"name": "Jump", "frames": ["jumprat-jump-1"]}, death_state("jumprat-death-1")],
        "defaultState": "Sit",
        "transitions": [to_death(),
                        {"from": "Sit", "to": "Jump", "conditions": [{"parameter": "jumping", "mode": "true"}]},
                        {"from": "Jump", "to": "Sit", "conditions": [{"parameter": "jumping", "mode": "false"}]}]}
    A["WildDuck"] = {
        "parameters": [{"name": "jumping", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Fly", "frames": [f"wild-duck-fly-{n}" for n in range(1, 5)], "frameRate": 10},
                   death_state("wild-duck-death-1")],
        "defaultState": "Fly",
        "transitions": [to_death()]}
    A["Football"] = {
        "parameters": [{"name": "grounded", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Grounded", "frames": ["football-sit-1", "football-sit-2", "football-sit-1"], "frameRate": 6},
                   {"name": "Hop", "frames": ["football-hop-1", "football-hop-2", "football-hop-3"], "frameRate": 10},
                   death_state("football-death-1")],
        "defaultState": "Hop",
        "transitions": [to_death(),
                        {"from": "Hop", "to": "Grounded", "conditions": [{"parameter": "grounded", "mode": "true"}]},
                        {"from": "Grounded", "to": "Hop", "conditions": [{"parameter": "grounded", "mode": "false"}]}]}
    A["GirlDog"] = {
        "parameters": [{"name": "run", "type": "trigger"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Leap", "frames": ["girldog-leap-1"]},
                   {"name": "Run", "frames": [f"girldog-run-{n}" for n in range(1, 5)], "frameRate": 12},
                   death_state("girldog-death-1")],
        "defaultState": "Leap",
        "transitions": [to_death(), {"from": "Leap", "to": "Run", "conditions": [{"parameter": "run"}]}]}
    A["GirlDogBush"] = {
        "parameters": [],
        "states": [{"name": "Rustle", "frames": ["girldog-bush-1", "girldog-bush-2"], "frameRate": 3}],
        "defaultState": "Rustle",
        "transitions": []}
    A["Hound"] = {
        "parameters": [{"name": "grounded", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Lurk", "frames": ["hound-lurk-1", "hound-lurk-2"], "frameRate": 5},
                   {"name": "Run", "frames": [f"hound-run-{n}" for n in range(1, 5)], "frameRate": 14},
                   death_state("hound-death-1")],
        "defaultState": "Lurk",
        "transitions": [to_death(),
                        {"from": "Lurk", "to": "Run", "conditions": [{"parameter": "grounded", "mode": "true"}]},
                        {"from": "Run", "to": "Lurk", "conditions": [{"parameter": "grounded", "mode": "false"}]}]}
    A["Monkey"] = {
        "parameters": [{"name": "grounded", "type": "bool"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Fall", "frames": ["monkey-fall-1", "monkey-fall-2"], "frameRate": 8},
                   {"name": "Run", "frames": [f"monkey-run-{n}" for n in range(1, 5)], "frameRate": 12},
                   death_state("monkey-death-1")],
        "defaultState": "Fall",
        "transitions": [to_death(),
                        {"from": "Fall", "to": "Run", "conditions": [{"parameter": "grounded", "mode": "true"}]},
                        {"from": "Run", "to": "Fall", "conditions": [{"parameter": "grounded", "mode": "false"}]}]}
    return A


def main():
    for folder, name, pic in frames():
        write(os.path.join(OUT, folder, name + ".svg"), pic.svg())
    for name, data in animators().items():
        write(os.path.join("assets/animators", name + ".json"), json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    main()
