"""Shared pieces of the jungle's art: its palette and a few drawing helpers
used by the tile, prop, platform and backdrop scripts (docs/art-stage2.md).

The materials follow docs/art.md: a base, a shade darker by about a fifth
and nudged warm, a light lighter by about a third; ink is the house brown.
"""
import math
import os

INK = "#3B2416"

# (base, shade, light)
GRASS = ("#5DB043", "#3E8E3A", "#A6DC62")
GRASS_DEEP = "#2F7434"
EARTH = ("#A8693F", "#8A5232", "#C98A55")
EARTH_DOT = "#6B3F22"
PEBBLE = ("#94582F", "#6B3F22")
ROOT = ("#7A4728", "#C08550")
STONE = ("#ABA994", "#858170", "#D4D2C0")
MORTAR = "#6A6658"
MOSS = ("#6DBE45", "#4FA63C", "#9BD86A")
BARK = ("#9A6338", "#74482A", "#C08A55")
BARK_LINE = "#5E3A22"
WOOD = ("#C48A4F", "#96603A", "#DDA86E")
BAMBOO = ("#D9C35E", "#B39A3D", "#F2E39A")
ROPE = ("#D8B878", "#A88850")
WATER = ("#3DB2C4", "#278CA3", "#E3FAF4")
RIPPLE = "#79D2DA"
LEAF = ("#5CB843", "#3F8F38", "#9BD86A")
LEAF_DARK = ("#4A9E3E", "#347A34", "#7CC25A")
FLOWER = ("#F2474A", "#C22D3A", "#FF9A8C")
PETAL_GOLD = ("#FFD23F", "#E8A317", "#FFF1A8")


def f(v):
    """A number for SVG: two decimals at most, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(w, h, body, note, pivot=None):
    piv = f' data-pivot="{f(pivot[0])} {f(pivot[1])}"' if pivot else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(w)} {f(h)}"{piv}>\n'
            f"  <!-- {note} -->\n" + "\n".join("  " + b for b in body if b) + "\n</svg>\n")


def P(d, fill="none", stroke=None, sw=None, cap=None, op=None, tr=None):
    a = f'<path d="{d}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"'
    if cap:
        a += f' stroke-linecap="{cap}"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    if tr:
        a += f' transform="{tr}"'
    return a + "/>"


def C(cx, cy, r, fill, stroke=None, sw=None, op=None):
    a = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    return a + "/>"


def E(cx, cy, rx, ry, fill, stroke=None, sw=None, rot=0, op=None):
    a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    if rot:
        a += f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"'
    return a + "/>"


def Rr(x, y, w, h, fill, rx=0, stroke=None, sw=None, op=None):
    a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"'
    if rx:
        a += f' rx="{f(rx)}"'
    a += f' fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    return a + "/>"


def line(pts, stroke, sw, cap="round", op=None):
    return P("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=stroke, sw=sw, cap=cap, op=op)


def poly(pts, close=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def smooth(pts, close=True):
    """A closed (or open) Catmull-Rom curve through the points, as cubic
    Beziers: round organic outlines from a handful of points."""
    n = len(pts)
    if n < 3:
        return poly(pts, close)
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if close or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if close or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + (" Z" if close else "")


def shaded(d, mat, ink_w, dx=-3.0, dy=-3.0, light=None, outline=True):
    """A shape in the house style: ink outline, the shade, the base pulled
    up and left so a crescent of shade shows on the lower right, and an
    optional light stroke or shape (svg string)."""
    out = []
    if outline:
        out.append(P(d, INK, INK, ink_w * 2))
    out.append(P(d, mat[1]))
    out.append(P(d, mat[0], tr=f"translate({f(dx)} {f(dy)})") if (dx or dy) else P(d, mat[0]))
    if light:
        out.append(light)
    return out


def leaf_path(x, y, length, width, angle):
    """A pointed leaf from its stem at (x, y) along angle (degrees, 0 is
    right, y down)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    m1 = (x + ux * length * 0.35 + nx * width, y + uy * length * 0.35 + ny * width)
    m2 = (x + ux * length * 0.35 - nx * width, y + uy * length * 0.35 - ny * width)
    c1 = (x + ux * length * 0.8 + nx * width * 0.6, y + uy * length * 0.8 + ny * width * 0.6)
    c2 = (x + ux * length * 0.8 - nx * width * 0.6, y + uy * length * 0.8 - ny * width * 0.6)
    return (f"M{f(x)} {f(y)} Q{f(m1[0])} {f(m1[1])} {f(c1[0])} {f(c1[1])} Q{f(c1[0] + ux * length * 0.1)} {f(c1[1] + uy * length * 0.1)} {f(tip[0])} {f(tip[1])}"
            f" Q{f(c2[0] + ux * length * 0.1)} {f(c2[1] + uy * length * 0.1)} {f(c2[0])} {f(c2[1])} Q{f(m2[0])} {f(m2[1])} {f(x)} {f(y)} Z")


def leaf_vein(x, y, length, angle, frac=0.75):
    a = math.radians(angle)
    return f"M{f(x)} {f(y)} L{f(x + math.cos(a) * length * frac)} {f(y + math.sin(a) * length * frac)}"


def leaves(parts, mat, ink_w=3.5, vein=True):
    """Several leaves as one silhouette: all outlines first, then fills, then
    veins. parts: (x, y, length, width, angle)."""
    ds = [leaf_path(*s) for s in parts]
    out = [P(d, INK, INK, ink_w * 2) for d in ds]
    for d, s in zip(ds, parts):
        out.append(P(d, mat[1]))
        x, y, L, w, a = s
        r = math.radians(a)
        # the base, pulled slightly towards the top-left light
        out.append(P(leaf_path(x - 0.8, y - 0.8, L * 0.94, w * 0.82, a), mat[0]))
    if vein:
        for s in parts:
            x, y, L, w, a = s
            out.append(P(leaf_vein(x, y, L, a), stroke=mat[1], sw=2, cap="round"))
    return out


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
