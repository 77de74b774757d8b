"""What the three companions' rigs (duck.py, cat.py, devil.py) share: the
frame canvas (the rabbit's, so the water swirl, dust and bubbles of bunny.py
fit), the whole-body turn, limbs between two points and the effects drawn
over a pose."""
import math

import bunny
from rig import INK, Shape, T, R, S, chain, apply, fmt, ink_path, disc

W, H = 150, 130
GROUND = (75.0, 120.0)


def pivot(feet_to_origin):
    """The pivot that puts the object's position feet_to_origin pixels above
    the feet (the collider's bottom)."""
    return (0.5, (H - GROUND[1] + feet_to_origin) / H)


def world(p):
    """The matrix that turns (and mirrors) the whole body: p["world"] is
    (degrees, x, y) about a point, p["flip"] a horizontal squeeze about the
    middle (1 as drawn, -1 mirrored: the back half of a spin)."""
    m = T(0, 0)
    if p.get("world"):
        deg, x, y = p["world"]
        m = chain(T(x, y), R(deg), T(-x, -y))
    k = p.get("flip", 1.0)
    if k != 1.0:
        m = chain(T(GROUND[0], 0), S(k, 1), T(-GROUND[0], 0), m)
    return m


def turn(p):
    return p["world"][0] if p.get("world") else 0.0


def segment(a, b, mat, width, pad=2.5, outline=True):
    """A limb as an ellipse from point a to point b (picture space)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    dist = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dx, -dy))
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    return Shape(chain(T(*mid), R(ang + 180)), mat, ellipse=(0, 0, width, dist / 2 + pad), outline=outline)


def eyes(m, pairs, kind, look=(0.0, 0.0)):
    """Both eyes in head space; kind is one expression or (near, far)."""
    kinds = (kind, kind) if isinstance(kind, str) else kind
    out = ""
    for (x, y, rx, ry), k in zip(pairs, kinds):
        if k == "squint" and out:
            k = "squint2"
        out += bunny.eye(m, x, y, rx, ry, k, look)
    return out


def extra(x, p):
    """Effects: those of bunny.py, and the companions' own."""
    kind = x[0]
    if kind == "airlines":   # short white strokes where wings beat the air
        _, pts_ = x
        return "".join(ink_path(f"M {fmt(a)} {fmt(b)} L {fmt(a + dx)} {fmt(b + dy)}", width=2.6, color="#FFFFFF", opacity=0.9)
                       for a, b, dx, dy in pts_)
    if kind == "scrape":     # claws dragging down a wall: streaks above each paw, a fleck below
        _, x0, ys = x
        out = ""
        for y0 in ys:
            out += ink_path(f"M {fmt(x0)} {fmt(y0 - 5)} L {fmt(x0)} {fmt(y0 - 19)}", width=2.4, color="#FFFFFF", opacity=0.9)
            out += ink_path(f"M {fmt(x0 + 4)} {fmt(y0 - 8)} L {fmt(x0 + 4)} {fmt(y0 - 16)}", width=2.0, color="#FFFFFF", opacity=0.8)
        y1 = max(ys)
        out += disc((x0 - 4, y1 + 6), 2.4, "#F4E9D8", stroke="#C9B79A", width=1.4)
        out += disc((x0 + 1, y1 + 11), 1.8, "#F4E9D8", stroke="#C9B79A", width=1.2)
        return out
    if kind == "swoosh":     # a motion arc round a spinning body
        _, cx, cy, rx, ry, a0, span, col, w = x
        d = []
        for i in range(11):
            a = math.radians(a0 + span * i / 10)
            d.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        path = "M " + " L ".join(f"{fmt(u)} {fmt(v)}" for u, v in d)
        return ink_path(path, width=w + 3.0, color=INK, opacity=0.9) + ink_path(path, width=w, color=col)
    if kind == "puff":       # a dust puff where feet push off
        _, x0, y0, s = x
        return "".join(disc((x0 + dx * s, y0 - dy * s), r * s, "#F4E9D8", stroke="#C9B79A", width=1.6)
                       for dx, dy, r in ((0, 0, 4.5), (5, 5, 3.4), (-2, 9, 2.6)))
    if kind == "sweatdrop":
        _, sx_, sy_ = x
        return bunny.extra(("sweat", sx_, sy_), p)
    return bunny.extra(x, p)


def at(m, x, y):
    return apply(m, (x, y))


def place(pic, m, start=0):
    """Moves every layer of pic from start on by the matrix m (the whole-body
    turn): shapes take it into their own matrices, so the shading still
    falls on their lower right; drawn lines go into a group."""
    if m == T(0, 0):
        return
    from rig import mul, mstr
    for i in range(start, len(pic.layers)):
        kind, item = pic.layers[i]
        if kind == "group":
            for s in item:
                s.m = mul(m, s.m)
        else:
            pic.layers[i] = ("raw", f'<g transform="{mstr(m)}">{item}</g>')
