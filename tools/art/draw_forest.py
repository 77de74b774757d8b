#!/usr/bin/env python3
"""The night forest of stage 4: its tiles and props (assets/art/stage4/tiles,
props), their Tiled tileset (assets/levels/stage4/forest.tsj) and the
fireflies' controller.

    python3 tools/art/draw_forest.py         # from the repository root

Night, but the ground must always read: moss tops carry a pale moonlit rim
and glowing spots, and the soil stays a warm mid brown that stands out
against the blue backdrop (tools/art/draw_forest_sky.py).
"""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, fmt, svg, write  # noqa: E402
from kit import animator, state  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art", "stage4")
TILES = os.path.join(ART, "tiles")
PROPS = os.path.join(ART, "props")
TILESET = os.path.join(ROOT, "assets", "levels", "stage4", "forest.tsj")

# Materials: base, shade (lower right), light (upper left).
SOIL = "#8A5D47"
SOIL_BAND = "#6F4738"        # the shadow under the moss
PEBBLE = "#7A4F3D"
PEBBLE_SHADE = "#603C2E"
SOIL_LINE = "#54342A"
ROOT_COL = "#6A4334"
MOSS = "#86C84E"
MOSS_SHADE = "#5C9C3D"
MOSS_RIM = "#E4FFB0"         # moonlight on the top edge
GLOW = "#C4FFE6"             # glowing moss spots
GLOW_HALO = "#9CFFD9"
STONE = ("#A9A7BE", "#807D9A", "#D2D1E2")   # moonlit stone, a little lilac
MORTAR = "#57526C"
BARK = ("#936A52", "#6E4B3B", "#B88B6C")
BARK_GROOVE = "#5A3B2E"
WOOD = ("#A87654", "#7C5139", "#D3A27A")    # branches
LEAF = ("#5FB04A", "#3F8A3C", "#9BDB6C")
POND = ("#2E739C", "#235D84", "#A9EAF7")    # dark pond, its moonlit surface
MOON = "#FFF6D8"

# ---------------------------------------------------------------- helpers


def p(d, fill="none", stroke=None, sw=None, cap=None, op=None, extra=""):
    a = f'<path d="{d}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"'
        if cap:
            a += f' stroke-linecap="{cap}"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    return a + extra + "/>"


def c(x, y, r, fill, op=None, stroke=None, sw=None):
    a = f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    return a + "/>"


def e(x, y, rx, ry, fill, op=None, rot=0, stroke=None, sw=None):
    a = f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    if rot:
        a += f' transform="rotate({fmt(rot)} {fmt(x)} {fmt(y)})"'
    return a + "/>"


def r_(x, y, w, h, fill, rx=0, stroke=None, sw=None, op=None):
    a = f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="{fill}"'
    if rx:
        a += f' rx="{fmt(rx)}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    return a + "/>"


def inner(text):
    """The drawing of an SVG written by svg(), without its root and note."""
    return text.split("\n", 2)[2].rsplit("</svg>", 1)[0]


def mirror(body, width=100):
    return f'<g transform="matrix(-1 0 0 1 {fmt(width)} 0)">{body}</g>'


def pts(points):
    return " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def poly(points, fill, **kw):
    return p("M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z", fill, **kw)


def pebble(x, y, rx, ry, rot=0):
    """A stone in the soil: outlined in the soil's dark line, a shade below."""
    return (e(x, y, rx, ry, PEBBLE, rot=rot, stroke=SOIL_LINE, sw=2)
            + p(f"M{fmt(x - rx * 0.85)} {fmt(y + ry * 0.3)} C{fmt(x - rx * 0.6)} {fmt(y + ry * 1.05)} {fmt(x + rx * 0.6)} {fmt(y + ry * 1.05)} {fmt(x + rx * 0.85)} {fmt(y + ry * 0.3)} C{fmt(x + rx * 0.4)} {fmt(y + ry * 0.7)} {fmt(x - rx * 0.4)} {fmt(y + ry * 0.7)} {fmt(x - rx * 0.85)} {fmt(y + ry * 0.3)} Z", PEBBLE_SHADE))


def root(d):
    return p(d, stroke=ROOT_COL, sw=3.5, cap="round") + p(d, stroke=SOIL_LINE, sw=1.2, cap="round", op=0.5)


def dots(points):
    return "".join(c(x, y, r, SOIL_LINE) for x, y, r in points)


def soil_details(dy=0, kind=1):
    """Pebbles, a root and grit in the fill; all of it off the borders."""
    if kind == 1:
        return (pebble(26, 62 + dy, 8, 5) + pebble(72, 84 + dy, 6, 4)
                + root(f"M56 {fmt(30 + dy)} C62 {fmt(40 + dy)} 58 {fmt(48 + dy)} 64 {fmt(56 + dy)} M60 {fmt(44 + dy)} C66 {fmt(44 + dy)} 70 {fmt(48 + dy)} 72 {fmt(52 + dy)}")
                + dots([(50, 80 + dy, 1.6), (86, 60 + dy, 1.8), (12, 86 + dy, 1.4), (38, 40 + dy, 1.4)]))
    return (pebble(68, 58 + dy, 7.5, 4.5, -8) + pebble(24, 86 + dy, 5.5, 3.6)
            + root(f"M20 {fmt(32 + dy)} C26 {fmt(42 + dy)} 20 {fmt(50 + dy)} 28 {fmt(60 + dy)}")
            + dots([(44, 72 + dy, 1.7), (84, 88 + dy, 1.4), (10, 56 + dy, 1.5), (56, 36 + dy, 1.3)]))


# ---------------------------------------------------------------- ground tops
# The top edge meets both borders at y 12 with a level tangent, so tops tile.
TOP_1 = "C10 12 15 5 25 5 C35 5 40 12 50 12 C60 12 64 6 74 6 C85 6 90 12 100 12"
TOP_2 = "C8 12 12 6.5 21 6.5 C31 6.5 33 11 42 11 C50 11 54 4.5 66 4.5 C80 4.5 88 12 100 12"
# The moss band's lower edge: uneven scallops with a glowing drip.
SCALLOP_1 = [(100, 34), (87.5, 47, 75, 34), (62.5, 51, 50, 35), (37.5, 46, 25, 34), (12.5, 48, 0, 34)]
SCALLOP_2 = [(100, 34), (88, 49, 76, 35), (64, 45, 52, 34), (39, 52, 27, 35), (13.5, 47, 0, 34)]


def shift_top(top, dy):
    nums = top.replace("C", " C ").split()
    out, i = [], 0
    for tok in nums:
        if tok == "C":
            out.append("C")
            i = 0
            continue
        v = float(tok)
        out.append(fmt(v + dy if i % 2 else v))
        i += 1
    return " ".join(out)


def scallop_path(sc, dy=0):
    d = f"L{fmt(sc[0][0])} {fmt(sc[0][1] + dy)}"
    for qx, qy, x, y in sc[1:]:
        d += f" Q{fmt(qx)} {fmt(qy + dy)} {fmt(x)} {fmt(y + dy)}"
    return d


def scallop_line(sc, dy=0):
    return "M" + scallop_path(sc, dy)[1:]


def drip_glow(x, y):
    return c(x, y, 6, GLOW_HALO, op=0.28) + c(x, y, 2.8, GLOW)


def moss_glow(points):
    return "".join(c(x, y, 4.2, GLOW_HALO, op=0.3) + c(x, y, 1.9, GLOW) for x, y in points)


def moss_top(top, sc, variant):
    """Moss over night soil; the picture rises 12 px above its cell."""
    body = r_(0, 24, 100, 88, SOIL)
    body += soil_details(12, variant)
    body += p("M0 30 L100 30 " + scallop_path(sc, 8) + " Z", SOIL_BAND)
    body += p("M0 12 " + top + " " + scallop_path(sc) + " Z", MOSS)
    body += p("M0 27 " + shift_top(top, 15) + " " + scallop_path(sc) + " Z", MOSS_SHADE)
    body += p("M0 17.5 " + shift_top(top, 5.5), stroke=MOSS_RIM, sw=3.5, cap="round")
    body += p(scallop_line(sc), stroke=INK, sw=3)
    body += p("M0 12 " + top, stroke=INK, sw=4)
    deep = max(sc[1:], key=lambda q: q[1])
    body += drip_glow(deep[0], deep[1] - 6)
    body += moss_glow([(34 if variant == 1 else 60, 24), (82 if variant == 1 else 18, 26)])
    return svg(100, 112, body, note="Moss on night soil. The picture rises 12 px above its cell; the moss meets the cell top at both borders with a level tangent.")


def moss_left():
    """The end of a mossy plateau: the moss wraps over the corner."""
    body = r_(4, 24, 96, 88, SOIL)
    body += r_(6, 40, 9, 72, "#A0705A")
    body += pebble(72, 96, 6, 4) + dots([(86, 74, 1.8), (40, 88, 1.4)])
    body += root("M58 44 C64 54 60 62 66 70")
    body += p("M100 30 L14 30 L14 58 Q20 64 26 52 Q38 57 50.5 43 Q62.5 59 75 42 Q87.5 56 100 42 Z", SOIL_BAND)
    body += p("M100 12 C90 12 86 6 76 6 C66 6 62 12 52 12 C44 12 40 7 32 7 C18 7 2 12 2 28 L2 52 "
              "Q7 62 13 52 Q19 42 25 34 Q37.5 46 50 35 Q62.5 51 75 34 Q87.5 47 100 34 Z", MOSS)
    body += p("M100 27 L32 27 C20 27 15 31 14 42 Q19 42 25 34 Q37.5 46 50 35 Q62.5 51 75 34 Q87.5 47 100 34 Z", MOSS_SHADE)
    body += p("M100 17.5 C90 17.5 86 11.5 76 11.5 C66 11.5 62 17.5 52 17.5 C44 17.5 40 12.5 32 12.5 C20 12.5 8 16 7.5 28 L7.5 40",
              stroke=MOSS_RIM, sw=3.5, cap="round")
    body += p("M2 52 Q7 62 13 52 Q19 42 25 34 Q37.5 46 50 35 Q62.5 51 75 34 Q87.5 47 100 34", stroke=INK, sw=3)
    body += p("M4 56 L4 112", stroke=INK, sw=4)
    body += p("M100 12 C90 12 86 6 76 6 C66 6 62 12 52 12 C44 12 40 7 32 7 C18 7 2 12 2 28 L2 52", stroke=INK, sw=4)
    body += drip_glow(62.5, 44) + moss_glow([(40, 24), (8, 58)])
    return body


def soil(variant):
    body = r_(0, 0, 100, 100, SOIL) + soil_details(0, variant)
    return svg(100, 100, body, note="Night soil, the fill under the moss; details keep off the borders.")


def soil_left():
    body = r_(4, 0, 96, 100, SOIL) + r_(6, 0, 9, 100, "#A0705A")
    body += pebble(70, 84, 6, 4) + root("M54 20 C60 30 56 40 62 48") + dots([(40, 60, 1.6), (86, 62, 1.8)])
    body += p("M4 0 L4 100", stroke=INK, sw=4)
    return body


# ---------------------------------------------------------------- slopes
BAND = 22   # the moss band's depth, measured straight down


def slope(x0, y0, x1, y1, detail, note):
    """A slope whose surface runs from (x0, y0) to (x1, y1), rising to the right
    (y down). The moss band hangs 22 px below it and may overhang the cell
    bottom: the foot tile below finishes it."""
    k = (y1 - y0) / (x1 - x0)

    def along(dy):
        return f"M{fmt(x0)} {fmt(y0 + dy)} L{fmt(x1)} {fmt(y1 + dy)}"

    # Bumps perpendicular to the slope, zero at both borders.
    n = 2 if abs(x1 - x0) >= 100 else 1
    bumps = []
    seg = (x1 - x0) / (2 * n)
    for i in range(2 * n):
        ax = x0 + seg * i
        bx = ax + seg
        amp = (-6.5 if i % 2 == 0 else -2.5)
        m1 = (ax + seg * 0.35, y0 + k * (ax + seg * 0.35 - x0) + amp)
        m2 = (ax + seg * 0.75, y0 + k * (ax + seg * 0.75 - x0) + amp * 0.9)
        bumps.append((m1, m2, (bx, y0 + k * (bx - x0))))
    top = f"M{fmt(x0)} {fmt(y0)}" + "".join(f" C{fmt(a[0])} {fmt(a[1])} {fmt(b[0])} {fmt(b[1])} {fmt(q[0])} {fmt(q[1])}" for a, b, q in bumps)

    def top_shift(dy):
        return f"M{fmt(x0)} {fmt(y0 + dy)}" + "".join(
            f" C{fmt(a[0])} {fmt(a[1] + dy)} {fmt(b[0])} {fmt(b[1] + dy)} {fmt(q[0])} {fmt(q[1] + dy)}" for a, b, q in bumps)

    body = poly([(x0, y0), (x1, y1), (100, 112), (0, 112)], SOIL)
    body += detail
    body += poly([(x0, y0 + 18), (x1, y1 + 18), (x1, y1 + 32), (x0, y0 + 32)], SOIL_BAND)
    body += p(top + f" L{fmt(x1)} {fmt(y1 + BAND)} L{fmt(x0)} {fmt(y0 + BAND)} Z", MOSS)
    body += poly([(x0, y0 + 15), (x1, y1 + 15), (x1, y1 + BAND), (x0, y0 + BAND)], MOSS_SHADE)
    body += p(top_shift(5.5), stroke=MOSS_RIM, sw=3.5, cap="round")
    body += p(along(BAND), stroke=INK, sw=3)
    body += p(top, stroke=INK, sw=4)
    mx = (x0 + x1) / 2
    body += moss_glow([(mx - 14, y0 + k * (mx - 14 - x0) + 12), (mx + 22, y0 + k * (mx + 22 - x0) + 14)])
    return svg(100, 112, body, note=note)


def slope_foot(reach, note):
    """Under the low end of a rising slope: the end of its moss band.
    reach is where the band's lower edge crosses the cell top."""
    body = r_(0, 0, 100, 100, SOIL)
    body += pebble(30, 82, 8.5, 5) + dots([(54, 64, 1.6), (88, 88, 1.4)]) + root("M70 40 C76 50 72 58 78 66")
    k = 22 / reach   # the slope's rise per unit of run
    body += poly([(18 / k, 0), (0, 18), (0, 32), (32 / k, 0)], SOIL_BAND)
    body += poly([(0, 0), (reach, 0), (0, 22)], MOSS)
    body += poly([(15 / k, 0), (reach, 0), (0, 22), (0, 15)], MOSS_SHADE)
    body += p(f"M{fmt(reach)} 0 L0 22", stroke=INK, sw=3)
    return svg(100, 100, body, note=note)


# ---------------------------------------------------------------- blocks and walls


def rock(variant):
    """A mossy boulder block for steps and rocky ledges."""
    base, shade, light = STONE
    if variant == 1:
        out = "M10 8 C26 2 74 3 90 8 C98 24 98 70 94 92 C72 98 28 98 6 93 C2 70 2 26 10 8 Z"
        cap = "M6 20 C8 6 30 2 50 4 C70 3 92 4 94 20 C88 26 80 18 72 24 C64 30 56 20 46 26 C36 32 28 22 20 28 C14 32 8 28 6 20 Z"
    else:
        out = "M8 10 C30 4 66 2 92 10 C97 30 97 66 92 93 C70 98 30 98 8 92 C3 66 3 34 8 10 Z"
        cap = "M8 18 C14 6 36 4 54 5 C74 4 90 6 93 18 C88 22 84 30 76 26 C66 22 60 30 52 27 C42 24 36 32 26 26 C18 22 12 28 8 18 Z"
    body = p(out, base, stroke=INK, sw=4)
    body += p("M93 34 C94 52 92 70 86 82 C70 88 44 90 20 90 C46 86 70 82 80 76 C88 64 91 50 93 34 Z", "#97949F" if variant == 1 else "#95929E")
    body += p("M94 24 C97 46 96 72 93 91 C72 97 30 97 8 92 C30 90 62 90 78 84 C88 70 92 46 94 24 Z", shade)
    body += e(30, 44, 10, 5, light, rot=-14) + c(48, 38, 2.8, light)
    body += p("M60 50 L66 62 L60 72 M66 62 L74 66", stroke=INK, sw=2.5, cap="round")
    body += p(cap, MOSS, stroke=INK, sw=3)
    body += p("M14 12 C30 6 44 8 52 7 C64 6 78 8 86 11", stroke=MOSS_RIM, sw=2.5, cap="round")
    body += moss_glow([(30, 14), (70, 13)])
    body += p(out, stroke=INK, sw=4)
    return svg(100, 100, body, note="A mossy boulder block: stepping stones and rocky ledges.")


def bark(variant):
    """Trunk wood as a wall the cat may slide on; ridges meet the borders so
    trunks tile both ways."""
    base, shade, light = BARK
    body = r_(0, 0, 100, 100, BARK_GROOVE)
    xs = [(0, 30), (32, 64), (66, 100)] if variant == 1 else [(0, 22), (24, 58), (60, 100)]
    for i, (a, b) in enumerate(xs):
        w = b - a
        wob = 3 if (i + variant) % 2 else -3
        ridge = (f"M{fmt(a + 2)} 0 C{fmt(a + 2 + wob)} 30 {fmt(a + 2 - wob)} 70 {fmt(a + 2)} 100 L{fmt(b - 2)} 100 "
                 f"C{fmt(b - 2 - wob)} 70 {fmt(b - 2 + wob)} 30 {fmt(b - 2)} 0 Z")
        body += p(ridge, base)
        body += p(f"M{fmt(b - 2 - w * 0.28)} 0 C{fmt(b - 2 - w * 0.28 + wob)} 30 {fmt(b - 2 - w * 0.28 - wob)} 70 {fmt(b - 2 - w * 0.28)} 100 "
                  f"L{fmt(b - 2)} 100 C{fmt(b - 2 - wob)} 70 {fmt(b - 2 + wob)} 30 {fmt(b - 2)} 0 Z", shade)
        body += p(f"M{fmt(a + 6)} 12 C{fmt(a + 6 + wob * 0.6)} 28 {fmt(a + 6 - wob * 0.4)} 40 {fmt(a + 6)} 48", stroke=light, sw=2.5, cap="round")
        # Only the ridge's sides are inked, so stacked tiles show no seam.
        body += p(f"M{fmt(a + 2)} 0 C{fmt(a + 2 + wob)} 30 {fmt(a + 2 - wob)} 70 {fmt(a + 2)} 100 "
                  f"M{fmt(b - 2)} 100 C{fmt(b - 2 - wob)} 70 {fmt(b - 2 + wob)} 30 {fmt(b - 2)} 0", stroke=INK, sw=2.5)
    # A knot on one ridge.
    kx, ky = (48, 62) if variant == 1 else (40, 34)
    body += e(kx, ky, 7, 9, shade, stroke=INK, sw=2.5) + e(kx, ky + 1, 3, 4.5, BARK_GROOVE)
    return svg(100, 100, body, note="Tree bark: a trunk wall the cat slides on. Ridges meet the borders, so it tiles both ways.")


def bark_top():
    """The sawn top of a trunk wall, with moss on its rim."""
    base, shade, light = BARK
    body = inner(bark(1))
    body += p("M0 6 L100 6 L100 30 C80 36 20 36 0 30 Z", "#D9B48A", stroke=INK, sw=3)
    body += p("M8 18 C30 14 70 14 92 18 C70 24 30 24 8 18 Z", "none", stroke="#B08660", sw=2.5)
    body += p("M30 18 C42 16 58 16 70 18", stroke="#B08660", sw=2.5, cap="round")
    body += p("M0 4 C20 0 30 8 46 5 C62 2 74 9 100 4 L100 12 C86 18 78 10 64 14 C50 18 40 10 26 15 C16 18 8 12 0 14 Z", MOSS, stroke=INK, sw=3)
    body += p("M4 6 C20 3 30 10 46 7 C62 4 74 11 96 6", stroke=MOSS_RIM, sw=2.5, cap="round")
    body += moss_glow([(30, 9), (78, 8)])
    return svg(100, 100, body, note="The sawn top of a bark wall, moss on its rim; stand on it.")


def ruin_blocks(rows, top=0):
    """Old stone blocks, each outlined, meeting the borders."""
    base, shade, light = STONE
    body = ""
    for y, h, cuts in rows:
        xs = [0] + cuts + [100]
        for a, b in zip(xs, xs[1:]):
            x, w = a + 1.5, b - a - 3
            body += r_(x, y + 1.5, w, h - 3, base, rx=5)
            body += p(f"M{fmt(x)} {fmt(y + h - 11)} L{fmt(x + w)} {fmt(y + h - 11)} L{fmt(x + w)} {fmt(y + h - 6.5)} "
                      f"Q{fmt(x + w)} {fmt(y + h - 1.5)} {fmt(x + w - 4.5)} {fmt(y + h - 1.5)} L{fmt(x + 4.5)} {fmt(y + h - 1.5)} "
                      f"Q{fmt(x)} {fmt(y + h - 1.5)} {fmt(x)} {fmt(y + h - 6.5)} Z", shade)
            if w > 20:
                body += p(f"M{fmt(x + 6)} {fmt(y + 8)} L{fmt(x + min(18, w - 8))} {fmt(y + 8)}", stroke=light, sw=3, cap="round")
            body += r_(x, y + 1.5, w, h - 3, "none", rx=5, stroke=INK, sw=3)
    return body


def ruin(variant):
    rows = [(0, 50, [58]), (50, 50, [32])] if variant == 1 else [(0, 50, [36]), (50, 50, [64])]
    body = r_(0, 0, 100, 100, MORTAR) + ruin_blocks(rows)
    # Ivy and a moss patch on the stones.
    if variant == 1:
        body += p("M70 52 C64 60 72 66 66 76 C62 84 68 90 64 98", stroke=LEAF[1], sw=3, cap="round")
        body += "".join(e(x, y, 5, 3.2, LEAF[0], rot=r, stroke=INK, sw=2) for x, y, r in ((66, 60, -30), (71, 72, 30), (64, 88, -30)))
    else:
        body += p("M8 52 C14 50 22 54 28 52 C26 58 18 60 10 58 Z", MOSS, stroke=INK, sw=2.5)
    return svg(100, 100, body, note="Old moonlit stone: a wall the cat does not slide on.")


def ruin_top():
    body = r_(0, 0, 100, 100, MORTAR) + ruin_blocks([(26, 37, [46]), (63, 37, [24, 74])])
    base, shade, light = STONE
    body += r_(0, 2, 100, 22, "#BDBBD0") + r_(0, 16, 100, 8, shade)
    body += p("M6 8 L44 8", stroke=light, sw=3, cap="round")
    body += p("M0 2 L100 2", stroke=INK, sw=4) + p("M0 24 L100 24", stroke=INK, sw=3)
    body += p("M0 1 C14 -1 20 4 34 3 C46 2 52 6 64 3 C72 2 76 8 74 18 C70 12 64 12 58 14 C48 16 42 10 32 12 C20 14 10 10 0 12 Z",
              MOSS, stroke=INK, sw=3)
    body += p("M4 4 C16 2 22 6 34 6 C46 5 52 8 62 6", stroke=MOSS_RIM, sw=2.5, cap="round")
    body += moss_glow([(22, 8), (56, 9)])
    return svg(100, 100, body, note="The capstones of an old wall, moss on top; a wall the cat does not slide on.")


# ---------------------------------------------------------------- branches (one-way ledges)


def branch(kind):
    """A branch as a one-way ledge: its top 20 px are the ledge."""
    base, shade, light = WOOD
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    body = ""
    if kind == "leaves":
        body += leaf_clump(50, 30, 1)
    body += r_(x0, 2, x1 - x0, 14, base) + r_(x0, 14, x1 - x0, 9, shade)
    body += p(f"M{fmt(x0 + 6)} 7 L{fmt(x1 - 6)} 7", stroke=light, sw=3, cap="round")
    body += p(f"M{fmt(x0 + 18)} 12 C30 11 40 14 52 12" if x0 < 40 else "", stroke=BARK_GROOVE, sw=2, cap="round") if kind != "left" else ""
    body += p("M58 18 C66 17 72 19 80 17", stroke=BARK_GROOVE, sw=2, cap="round")
    if kind == "plain2":
        body += e(30, 13, 5, 4, shade, stroke=INK, sw=2.2) + e(30, 13.5, 2, 1.6, BARK_GROOVE)
    body += p(f"M{fmt(x0)} 2 L{fmt(x1)} 2 M{fmt(x0)} 23 L{fmt(x1)} 23", stroke=INK, sw=4)
    if kind == "left":
        body += e(x0 + 1, 12.5, 7, 11, "#D9B48A", stroke=INK, sw=3) + e(x0 + 1, 12.5, 3, 5, "none", stroke="#B08660", sw=2)
    if kind == "right":
        body += e(x1 - 1, 12.5, 7, 11, "#D9B48A", stroke=INK, sw=3) + e(x1 - 1, 12.5, 3, 5, "none", stroke="#B08660", sw=2)
    note = {"plain": "A branch: a one-way ledge, jumped through from below.",
            "plain2": "A branch: a one-way ledge, jumped through from below.",
            "left": "The sawn left end of a branch ledge.",
            "right": "The sawn right end of a branch ledge.",
            "leaves": "A branch ledge with leaves hanging under it."}[kind]
    return svg(100, 100, body, note=note)


def leaf(x, y, s, rot, col=LEAF):
    d = f"M{fmt(x)} {fmt(y)} C{fmt(x + 6 * s)} {fmt(y - 7 * s)} {fmt(x + 16 * s)} {fmt(y - 6 * s)} {fmt(x + 20 * s)} {fmt(y)} C{fmt(x + 14 * s)} {fmt(y + 6 * s)} {fmt(x + 6 * s)} {fmt(y + 6 * s)} {fmt(x)} {fmt(y)} Z"
    return f'<g transform="rotate({fmt(rot)} {fmt(x)} {fmt(y)})">{p(d, col[0], stroke=INK, sw=2.5)}{p(f"M{fmt(x + 3 * s)} {fmt(y)} L{fmt(x + 15 * s)} {fmt(y - 1 * s)}", stroke=col[1], sw=2, cap="round")}</g>'


def leaf_clump(x, y, s, under=True):
    if under:
        return (leaf(x - 30 * s, y - 8 * s, 1.3 * s, 30) + leaf(x - 14 * s, y - 6 * s, 1.5 * s, 70) + leaf(x + 4 * s, y - 6 * s, 1.5 * s, 100)
                + leaf(x + 22 * s, y - 8 * s, 1.3 * s, 140) + leaf(x - 6 * s, y + 10 * s, 1.3 * s, 85)
                + leaf(x + 30 * s, y - 12 * s, 1.1 * s, 10))
    return leaf(x - 10 * s, y, s, -30) + leaf(x, y, s * 1.1, -80) + leaf(x + 6 * s, y, s, -140)


# ---------------------------------------------------------------- pond


def pond_top():
    base, shade, light = POND
    wave = "C10 14 15 11 25 11 C35 11 40 14 50 14 C60 14 65 11 75 11 C85 11 90 14 100 14"
    body = p("M0 14 " + wave + " L100 100 L0 100 Z", base)
    body += p("M0 24 " + shift_top(wave, 10) + " L100 30 L0 30 Z", "#3E88B0")
    body += p("M0 14 " + wave, stroke=light, sw=6, cap="round")
    body += p("M0 10.5 " + shift_top(wave, -3.5), stroke=shade, sw=2, cap="round")
    body += e(30, 40, 10, 2.4, MOON, op=0.7) + e(64, 52, 6, 1.8, MOON, op=0.55) + e(46, 70, 4, 1.4, MOON, op=0.4)
    return svg(100, 100, body, note="The pond's surface in moonlight; the water layer is drawn see-through in front of the heroes.")


def pond():
    base, shade, light = POND
    body = r_(0, 0, 100, 100, base)
    body += p("M22 30 C30 26 38 26 46 30 M60 66 C66 63 74 63 80 66 M14 82 C18 80 22 80 26 82", stroke="#4B93B8", sw=3, cap="round")
    body += e(70, 26, 3.5, 1.3, MOON, op=0.35)
    return svg(100, 100, body, note="Deep pond water.")


# ---------------------------------------------------------------- props

CAP_GLOW = ("#55DCCB", "#2AA3A6", "#D2FFF6")
CAP_WARM = ("#FF9E4A", "#D9652A", "#FFD6A0")
STEM = ("#F3EBDD", "#D2C3AE", "#FFFFFF")


def mushroom(x, y, h, w, cap, lean=0, spots=True, glow=True):
    """One mushroom standing at (x, y): stem, cap, glow halo behind."""
    out = ""
    top = y - h
    if glow:
        out += c(x + lean, top, w * 1.05, GLOW_HALO if cap is CAP_GLOW else "#FFD08A", op=0.16)
        out += c(x + lean, top, w * 0.75, GLOW_HALO if cap is CAP_GLOW else "#FFD08A", op=0.16)
    sw = w * 0.32
    stem = f"M{fmt(x - sw)} {fmt(y)} C{fmt(x - sw * 0.8)} {fmt(y - h * 0.5)} {fmt(x - sw * 0.6 + lean)} {fmt(top + 4)} {fmt(x - sw * 0.5 + lean)} {fmt(top + 2)} L{fmt(x + sw * 0.5 + lean)} {fmt(top + 2)} C{fmt(x + sw * 0.6 + lean)} {fmt(top + 4)} {fmt(x + sw * 0.8)} {fmt(y - h * 0.5)} {fmt(x + sw)} {fmt(y)} Z"
    capd = f"M{fmt(x - w + lean)} {fmt(top + 4)} C{fmt(x - w + lean)} {fmt(top - w * 0.9)} {fmt(x + w + lean)} {fmt(top - w * 0.9)} {fmt(x + w + lean)} {fmt(top + 4)} C{fmt(x + w * 0.5 + lean)} {fmt(top + 8)} {fmt(x - w * 0.5 + lean)} {fmt(top + 8)} {fmt(x - w + lean)} {fmt(top + 4)} Z"
    out += p(stem, STEM[0], stroke=INK, sw=3)
    out += p(f"M{fmt(x + sw * 0.15)} {fmt(y - 2)} C{fmt(x + sw * 0.3)} {fmt(y - h * 0.4)} {fmt(x + sw * 0.3 + lean)} {fmt(top + 6)} {fmt(x + sw * 0.45 + lean)} {fmt(top + 4)} L{fmt(x + sw * 0.75)} {fmt(y - h * 0.5)} L{fmt(x + sw * 0.85)} {fmt(y - 2)} Z", STEM[1])
    out += p(capd, cap[0], stroke=INK, sw=3)
    out += p(f"M{fmt(x + w * 0.1 + lean)} {fmt(top - w * 0.6)} C{fmt(x + w * 0.8 + lean)} {fmt(top - w * 0.5)} {fmt(x + w + lean)} {fmt(top - 2)} {fmt(x + w + lean)} {fmt(top + 4)} C{fmt(x + w * 0.5 + lean)} {fmt(top + 8)} {fmt(x - w * 0.1 + lean)} {fmt(top + 7)} {fmt(x - w * 0.3 + lean)} {fmt(top + 6)} C{fmt(x + w * 0.4 + lean)} {fmt(top + 3)} {fmt(x + w * 0.5 + lean)} {fmt(top - w * 0.3)} {fmt(x + w * 0.1 + lean)} {fmt(top - w * 0.6)} Z", cap[1])
    out += e(x - w * 0.45 + lean, top - w * 0.32, w * 0.28, w * 0.13, cap[2], rot=-25)
    if spots:
        out += c(x + w * 0.3 + lean, top - w * 0.25, w * 0.12, "#FFFFFF", op=0.85) + c(x - w * 0.1 + lean, top - w * 0.05, w * 0.09, "#FFFFFF", op=0.85)
    return out


def mushrooms():
    body = mushroom(22, 66, 24, 16, CAP_GLOW, lean=-3) + mushroom(54, 68, 38, 21, CAP_GLOW, lean=2) + mushroom(80, 68, 18, 11, CAP_GLOW, lean=3)
    body += p("M4 68 C20 63 70 63 96 68", stroke=INK, sw=3.5, cap="round") + p("M6 67 C22 64 70 64 94 67", stroke=MOSS, sw=2, cap="round")
    return svg(100, 72, body, pivot=(0.5, 0.04), note="Glowing mushrooms in a clump, standing on the ground.")


def mushroom_big():
    body = mushroom(40, 96, 62, 30, CAP_GLOW, lean=3) + mushroom(66, 96, 22, 12, CAP_GLOW, lean=-2)
    return svg(84, 100, body, pivot=(0.5, 0.04), note="A tall glowing mushroom with a small one beside it.")


def mushrooms_warm():
    body = mushroom(24, 52, 22, 15, CAP_WARM, lean=-2) + mushroom(50, 54, 30, 17, CAP_WARM, lean=2)
    return svg(72, 58, body, pivot=(0.5, 0.07), note="Amber glowing mushrooms.")


def fireflies(frame, frames=4):
    body = ""
    base = [(20, 60, 0.0), (46, 30, 1.7), (78, 54, 3.1), (100, 22, 4.4), (58, 82, 2.4)]
    t = frame / frames * 2 * math.pi
    for i, (x, y, ph) in enumerate(base):
        fx = x + 7 * math.cos(t + ph)
        fy = y + 5 * math.sin(2 * t + ph)
        lit = 0.65 + 0.35 * math.cos(t * (1 + i % 2) + ph * 2)
        body += c(fx, fy, 11, "#FFE45C", op=0.16 * lit + 0.06)
        body += c(fx, fy, 6.5, "#FFE45C", op=0.3 * lit + 0.1)
        body += c(fx, fy, 3.4, "#FFF9C8")
    return svg(120, 104, body, note=f"Fireflies, frame {frame + 1} of {frames}: dots of warm light with soft halos.")


def lantern_body(x, y, lit=True):
    """A little iron lantern whose top ring is at (x, y)."""
    iron, iron_shade = "#55486A", "#3E3452"
    out = ""
    if lit:
        out += c(x, y + 26, 36, "#FFD86A", op=0.12) + c(x, y + 26, 24, "#FFD86A", op=0.16)
    out += c(x, y, 4.5, "none", stroke=INK, sw=3)
    out += p(f"M{fmt(x - 12)} {fmt(y + 12)} L{fmt(x - 6)} {fmt(y + 4)} L{fmt(x + 6)} {fmt(y + 4)} L{fmt(x + 12)} {fmt(y + 12)} Z", iron, stroke=INK, sw=3)
    out += r_(x - 11, y + 12, 22, 26, "#FFE27A" if lit else "#8D86A6", rx=3, stroke=INK, sw=3)
    if lit:
        out += e(x, y + 27, 5, 8, "#FFFBE0") + e(x, y + 29, 2.5, 4, "#FFB43A")
    out += p(f"M{fmt(x)} {fmt(y + 12)} L{fmt(x)} {fmt(y + 38)}", stroke=INK, sw=2.5)
    out += p(f"M{fmt(x - 14)} {fmt(y + 38)} L{fmt(x + 14)} {fmt(y + 38)} L{fmt(x + 10)} {fmt(y + 45)} L{fmt(x - 10)} {fmt(y + 45)} Z", iron, stroke=INK, sw=3)
    out += p(f"M{fmt(x - 7)} {fmt(y + 5.5)} L{fmt(x - 3)} {fmt(y + 5.5)}", stroke="#8E82A8", sw=2, cap="round")
    out += p(f"M{fmt(x + 3)} {fmt(y + 40)} L{fmt(x + 10)} {fmt(y + 40)}", stroke=iron_shade, sw=2, cap="round")
    return out


def lantern_post():
    base, shade, light = WOOD
    body = lantern_body(62, 24)
    body += r_(14, 30, 14, 144, base, rx=3, stroke=INK, sw=3.5) + r_(22, 30, 6, 144, shade)
    body += p("M18 40 L18 120", stroke=light, sw=2.5, cap="round")
    body += p("M14 20 L70 20", stroke=INK, sw=9, cap="round") + p("M14 20 L70 20", stroke=base, sw=4, cap="round")
    body += p("M26 36 L40 21", stroke=INK, sw=7, cap="round") + p("M26 36 L40 21", stroke=base, sw=3, cap="round")
    body += p("M62 20 L62 24", stroke=INK, sw=2.5)
    body += p("M8 174 C14 168 28 168 34 174", MOSS, stroke=INK, sw=3)
    return svg(104, 176, body, pivot=(0.2, 0.01), note="A lantern hung from a wooden post, lit warm.")


def lantern_hang():
    body = p("M40 0 L40 22", stroke=INK, sw=3) + lantern_body(40, 24)
    return svg(80, 90, body, pivot=(0.5, 1), note="A lantern hanging on its chain; the pivot is the top of the chain.")


def grave(kind):
    base, shade, light = STONE
    if kind == 1:
        out = "M10 86 L10 34 C10 10 60 10 60 34 L60 86 Z"
        body = p(out, base, stroke=INK, sw=4)
        body += p("M48 20 C56 26 58 32 58 40 L58 84 L46 84 L46 40 C46 32 48 26 48 20 Z", shade)
        body += e(24, 28, 7, 4, light, rot=-30)
        body += p("M35 30 L35 56 M26 40 L44 40", stroke=INK, sw=3, cap="round")
        body += p("M22 66 L48 66", stroke="#8A879E", sw=3, cap="round") + p("M26 74 L44 74", stroke="#8A879E", sw=3, cap="round")
        body += p("M6 86 C10 80 18 82 22 78 C28 84 38 80 44 84 C50 80 60 80 64 86 Z", MOSS, stroke=INK, sw=3)
        body += moss_glow([(30, 82)])
        return svg(70, 90, body, pivot=(0.5, 0.04), note="A rounded gravestone with a carved cross.")
    if kind == 2:
        cross = "M26 86 L26 46 L10 46 L10 34 L26 34 L26 14 L40 14 L40 34 L56 34 L56 46 L40 46 L40 86 Z"
        body = f'<g transform="rotate(-6 33 86)">{p(cross, base, stroke=INK, sw=4)}{p("M34 16 L40 16 L40 84 L34 84 Z", shade)}{p("M42 40 L54 40 L54 44 L42 44 Z", shade)}{p("M30 20 L30 30", stroke=light, sw=3, cap="round")}</g>'
        body += p("M8 88 C12 82 22 84 26 80 C32 86 42 82 48 86 C52 82 58 84 60 88 Z", MOSS, stroke=INK, sw=3)
        return svg(68, 92, body, pivot=(0.5, 0.04), note="A stone cross, leaning.")
    slab = "M8 70 L14 24 C16 14 50 12 54 22 L62 70 Z"
    body = f'<g transform="rotate(8 35 70)">{p(slab, base, stroke=INK, sw=4)}{p("M46 22 C50 24 52 26 53 30 L58 68 L48 68 Z", shade)}{p("M22 30 L40 28", stroke=light, sw=3, cap="round")}{p("M26 44 L44 44 M28 52 L42 52", stroke="#8A879E", sw=3, cap="round")}{p("M40 20 L36 32 L42 40", stroke=INK, sw=2.5, cap="round")}</g>'
    body += p("M2 74 C8 68 16 70 22 66 C30 72 40 68 48 72 C54 68 62 68 68 74 Z", MOSS, stroke=INK, sw=3)
    return svg(72, 76, body, pivot=(0.5, 0.05), note="An old slab of a gravestone, cracked and leaning.")


def fence():
    iron, shade = "#5E5178", "#43395A"
    body = ""
    for i, x in enumerate(range(14, 200, 30)):
        h = 62 + (8 if i % 2 else 0)
        body += p(f"M{x} 86 L{x} {86 - h}", stroke=INK, sw=8, cap="round") + p(f"M{x} 86 L{x} {86 - h}", stroke=iron, sw=3.5, cap="round")
        tip = f"M{x} {86 - h - 12} L{x + 6} {86 - h} L{x} {86 - h + 3} L{x - 6} {86 - h} Z"
        body += p(tip, iron, stroke=INK, sw=2.5)
    for y in (36, 74):
        body += p(f"M6 {y} L194 {y - 2}", stroke=INK, sw=8, cap="round") + p(f"M6 {y} L194 {y - 2}", stroke=iron, sw=3.5, cap="round")
        body += p(f"M8 {y + 1.2} L192 {y - 0.8}", stroke=shade, sw=1.5, cap="round")
    return svg(200, 90, body, pivot=(0.5, 0.04), note="A section of a graveyard's iron fence.")


def fern():
    body = ""
    fronds = [(-60, 1.0), (-30, 1.15), (0, 1.2), (30, 1.1), (58, 0.95)]
    for ang, s in fronds:
        tx, ty = 40 + 44 * s * math.sin(math.radians(ang)), 62 - 44 * s * math.cos(math.radians(ang))
        mx, my = 40 + 26 * s * math.sin(math.radians(ang * 0.7)), 62 - 30 * s * math.cos(math.radians(ang * 0.7))
        body += p(f"M40 62 Q{fmt(mx)} {fmt(my)} {fmt(tx)} {fmt(ty)}", stroke=INK, sw=10, cap="round")
    for ang, s in fronds:
        tx, ty = 40 + 44 * s * math.sin(math.radians(ang)), 62 - 44 * s * math.cos(math.radians(ang))
        mx, my = 40 + 26 * s * math.sin(math.radians(ang * 0.7)), 62 - 30 * s * math.cos(math.radians(ang * 0.7))
        body += p(f"M40 62 Q{fmt(mx)} {fmt(my)} {fmt(tx)} {fmt(ty)}", stroke=LEAF[0], sw=5, cap="round")
        body += p(f"M40 62 Q{fmt(mx - 1)} {fmt(my - 1)} {fmt(tx)} {fmt(ty)}", stroke=LEAF[2], sw=1.8, cap="round", op=0.8)
    return svg(84, 66, body, pivot=(0.5, 0.06), note="A fern in front of the action.")


def tuft(v):
    if v == 1:
        d = "M6 36 C8 24 4 14 0 6 C10 10 16 20 18 30 C18 18 20 8 26 0 C30 10 30 22 28 32 C32 22 40 14 50 10 C44 20 40 28 40 36 Z"
        body = p(d, MOSS, stroke=INK, sw=3, extra=' transform="translate(2 2)"')
        body += p("M24 32 C24 22 26 14 30 6", stroke=MOSS_RIM, sw=2, cap="round")
        body += c(10, 12, 2, GLOW) + c(47, 14, 2, GLOW)
        return svg(56, 40, body, pivot=(0.5, 0.05), note="A tuft of moss grass in front of the action.")
    d = "M4 34 C6 24 2 16 0 8 C8 12 12 20 14 28 C16 18 20 10 28 4 C28 14 26 24 26 34 Z"
    body = p(d, MOSS, stroke=INK, sw=3, extra=' transform="translate(3 2)"')
    body += p("M20 30 C20 22 22 16 26 10", stroke=MOSS_RIM, sw=2, cap="round")
    return svg(36, 40, body, pivot=(0.5, 0.05), note="A small tuft of moss grass.")


TREE_LEAF = ("#3F8C5C", "#2D6A49", "#78BE8A")   # night leaves, a step darker than the ground moss


def canopy_blob(cx, cy, r, col):
    return c(cx, cy, r, col)


def big_tree():
    """A broad friendly oak behind the action, its canopy rimmed by the moon."""
    base, shade, light = BARK
    blobs = [(96, 120, 62), (168, 92, 70), (232, 130, 58), (70, 180, 50), (140, 170, 66), (214, 190, 56), (260, 170, 34)]
    body = ""
    trunk = "M128 420 C136 360 138 300 134 240 C124 226 98 214 84 200 L96 194 C110 204 128 212 140 216 C142 196 146 176 150 160 L166 162 C164 184 164 204 166 222 C184 210 200 196 212 184 L222 192 C208 210 190 228 176 244 C172 300 176 360 188 420 Z"
    body += p(trunk, base, stroke=INK, sw=5)
    body += p("M168 250 C166 300 168 360 178 418 L188 420 C176 360 172 300 176 244 Z", shade)
    body += p("M142 260 C140 300 140 340 144 380", stroke=light, sw=3, cap="round")
    body += e(156, 320, 8, 12, shade, stroke=INK, sw=3) + e(156, 322, 3.5, 6, BARK_GROOVE)
    for cx, cy, r in blobs:
        body += c(cx, cy, r + 2.5, INK)
    for cx, cy, r in blobs:
        body += c(cx, cy, r, TREE_LEAF[1])
    for cx, cy, r in blobs:
        body += c(cx - r * 0.14, cy - r * 0.16, r * 0.84, TREE_LEAF[0])
    for cx, cy, r in blobs[:4]:
        body += p(f"M{fmt(cx - r * 0.62)} {fmt(cy - r * 0.3)} A{fmt(r * 0.7)} {fmt(r * 0.7)} 0 0 1 {fmt(cx - r * 0.05)} {fmt(cy - r * 0.72)}",
                  stroke=TREE_LEAF[2], sw=5, cap="round")
    return svg(300, 424, body, pivot=(0.53, 0.01), note="A broad oak behind the action, its canopy lit by the moon.")


def bush():
    blobs = [(40, 78, 32), (84, 60, 40), (128, 74, 34), (156, 88, 20)]
    body = ""
    for cx, cy, r in blobs:
        body += c(cx, cy, r + 2, INK)
    for cx, cy, r in blobs:
        body += c(cx, cy, r, TREE_LEAF[1])
    for cx, cy, r in blobs:
        body += c(cx - r * 0.14, cy - r * 0.16, r * 0.84, TREE_LEAF[0])
    body += r_(10, 96, 152, 8, TREE_LEAF[1])
    for cx, cy, r in blobs[:3]:
        body += p(f"M{fmt(cx - r * 0.6)} {fmt(cy - r * 0.32)} A{fmt(r * 0.7)} {fmt(r * 0.7)} 0 0 1 {fmt(cx - r * 0.05)} {fmt(cy - r * 0.72)}",
                  stroke=TREE_LEAF[2], sw=4, cap="round")
    body += p("M8 104 L166 104", stroke=INK, sw=4, cap="round")
    body += c(70, 86, 2.2, GLOW) + c(120, 66, 2.2, GLOW) + c(56, 60, 2, GLOW)
    return svg(172, 106, body, pivot=(0.5, 0.02), note="A round bush at night, moonlit on top.")


def stump():
    base, shade, light = BARK
    body = p("M10 70 C16 60 16 40 14 24 L76 24 C74 40 74 60 82 70 Z", base, stroke=INK, sw=4)
    body += p("M62 26 C62 44 64 60 70 70 L82 70 C74 60 74 40 76 24 Z", shade)
    body += p("M22 34 L22 58", stroke=light, sw=3, cap="round")
    body += e(45, 24, 31, 9, "#D9B48A", stroke=INK, sw=3.5) + e(45, 24, 18, 5, "none", stroke="#B08660", sw=2.2) + e(45, 24, 7, 2, "none", stroke="#B08660", sw=2)
    body += p("M6 72 C12 66 22 68 28 64 C36 70 48 66 56 70 C64 66 76 66 86 72 Z", MOSS, stroke=INK, sw=3)
    body += mushroom(70, 66, 14, 8, CAP_GLOW, glow=True, spots=False)
    return svg(92, 74, body, pivot=(0.5, 0.04), note="A tree stump with a glowing mushroom.")


def log():
    base, shade, light = BARK
    body = p("M20 14 L176 14 L176 66 L20 66 Z", base, stroke=INK, sw=4)
    body += r_(22, 48, 154, 16, shade)
    body += p("M30 24 L150 24", stroke=light, sw=3, cap="round")
    body += p("M60 38 C80 36 100 40 120 38", stroke=BARK_GROOVE, sw=2.5, cap="round")
    body += e(20, 40, 14, 26, "#D9B48A", stroke=INK, sw=4) + e(20, 40, 8, 15, "none", stroke="#B08660", sw=2.2) + e(20, 40, 3, 6, "none", stroke="#B08660", sw=2)
    body += p("M40 14 C52 6 70 10 80 6 C92 10 104 6 116 12 C104 18 88 16 76 18 C62 20 50 16 40 14 Z", MOSS, stroke=INK, sw=3)
    body += moss_glow([(70, 11)])
    return svg(196, 70, body, pivot=(0.5, 0.03), note="A fallen log lying behind the action.")


# ---------------------------------------------------------------- tileset

def tile(tid, name, folder, w, h, tag=None, shape=None):
    t = {"id": tid, "image": f"../../art/stage4/{folder}/{name}.svg", "imageheight": h, "imagewidth": w}
    if shape is not None:
        obj = {"id": 1, "name": "", "rotation": 0, "type": "", "visible": True}
        if shape[0] == "box":
            _, x, y, bw, bh = shape
            obj.update({"x": x, "y": y, "width": bw, "height": bh})
        else:
            obj.update({"x": 0, "y": 0, "width": 0, "height": 0, "polygon": [{"x": x, "y": y} for x, y in shape[1]]})
        t["objectgroup"] = {"draworder": "index", "name": "", "objects": [obj], "opacity": 1, "type": "objectgroup",
                            "visible": True, "x": 0, "y": 0}
    if tag:
        t["type"] = tag
    return t


def main():
    out = {}

    def put(folder, name, text):
        path = os.path.join(ART, folder, name + ".svg")
        write(path, text)
        w = float(text.split('width="', 1)[1].split('"', 1)[0])
        h = float(text.split('height="', 1)[1].split('"', 1)[0])
        out[name] = (folder, int(w), int(h))

    put("tiles", "forest-moss-top", moss_top(TOP_1, SCALLOP_1, 1))
    put("tiles", "forest-moss-top-2", moss_top(TOP_2, SCALLOP_2, 2))
    left = moss_left()
    put("tiles", "forest-moss-left", svg(100, 112, left, note="The left end of a mossy plateau: the moss wraps over the corner."))
    put("tiles", "forest-moss-right", svg(100, 112, mirror(left), note="The right end of a mossy plateau: the moss wraps over the corner."))
    put("tiles", "forest-soil", soil(1))
    put("tiles", "forest-soil-2", soil(2))
    sl = soil_left()
    put("tiles", "forest-soil-left", svg(100, 100, sl, note="The left side of a raised piece of ground."))
    put("tiles", "forest-soil-right", svg(100, 100, mirror(sl), note="The right side of a raised piece of ground."))

    up_note = "A mossy slope rising to the right; the moss line follows the collision edge exactly."
    down_note = "A mossy slope falling to the right; the moss line follows the collision edge exactly."
    s45 = slope(0, 112, 100, 12, pebble(70, 92, 7, 4.5), up_note)
    put("tiles", "forest-slope-45-up", s45)
    put("tiles", "forest-slope-45-down", svg(100, 112, mirror(inner(s45)), note=down_note))
    s30a = slope(0, 112, 100, 62, "", up_note)
    s30b = slope(0, 62, 100, 12, pebble(70, 92, 7, 4.5) + pebble(34, 100, 5.5, 3.6), up_note)
    put("tiles", "forest-slope-30-up-1", s30a)
    put("tiles", "forest-slope-30-up-2", s30b)
    put("tiles", "forest-slope-30-down-1", svg(100, 112, mirror(inner(s30b)), note=down_note))
    put("tiles", "forest-slope-30-down-2", svg(100, 112, mirror(inner(s30a)), note=down_note))
    f45 = slope_foot(22, "Under the low end of a rising slope: the end of its moss band.")
    f30 = slope_foot(44, "Under the low end of a rising slope: the end of its moss band.")
    put("tiles", "forest-slope-45-up-foot", f45)
    put("tiles", "forest-slope-30-up-foot", f30)
    put("tiles", "forest-slope-45-down-foot", svg(100, 100, mirror(inner(f45)), note="Under the low end of a falling slope: the end of its moss band."))
    put("tiles", "forest-slope-30-down-foot", svg(100, 100, mirror(inner(f30)), note="Under the low end of a falling slope: the end of its moss band."))

    put("tiles", "forest-rock", rock(1))
    put("tiles", "forest-rock-2", rock(2))
    put("tiles", "forest-bark", bark(1))
    put("tiles", "forest-bark-2", bark(2))
    put("tiles", "forest-bark-top", bark_top())
    put("tiles", "forest-ruin", ruin(1))
    put("tiles", "forest-ruin-2", ruin(2))
    put("tiles", "forest-ruin-top", ruin_top())
    put("tiles", "forest-branch", branch("plain"))
    put("tiles", "forest-branch-2", branch("plain2"))
    put("tiles", "forest-branch-left", branch("left"))
    put("tiles", "forest-branch-right", branch("right"))
    put("tiles", "forest-branch-leaves", branch("leaves"))
    put("tiles", "forest-pond-top", pond_top())
    put("tiles", "forest-pond", pond())

    put("props", "forest-mushrooms", mushrooms())
    put("props", "forest-mushroom-big", mushroom_big())
    put("props", "forest-mushrooms-amber", mushrooms_warm())
    for i in range(4):
        put("props", f"forest-fireflies-{i + 1}", fireflies(i))
    put("props", "forest-lantern", lantern_post())
    put("props", "forest-lantern-hang", lantern_hang())
    put("props", "forest-grave", grave(1))
    put("props", "forest-grave-cross", grave(2))
    put("props", "forest-grave-slab", grave(3))
    put("props", "forest-fence", fence())
    put("props", "forest-fern", fern())
    put("props", "forest-tuft", tuft(1))
    put("props", "forest-tuft-2", tuft(2))
    put("props", "forest-oak", big_tree())
    put("props", "forest-bush", bush())
    put("props", "forest-stump", stump())
    put("props", "forest-log", log())

    # The tileset: solid tiles first, then collider-less copies and props.
    full = ("box", 0, 0, 100, 100)
    top = ("box", 0, 12, 100, 100)
    ledge = ("box", 0, 0, 100, 20)
    rows = [
        ("forest-moss-top", "Ground", top), ("forest-moss-top-2", "Ground", top),
        ("forest-moss-left", "Ground", top), ("forest-moss-right", "Ground", top),
        ("forest-soil", "Ground", full), ("forest-soil-2", "Ground", full),
        ("forest-soil-left", "Ground", full), ("forest-soil-right", "Ground", full),
        ("forest-slope-45-up", "Ground", ("poly", [(0, 112), (100, 12), (100, 112)])),
        ("forest-slope-45-down", "Ground", ("poly", [(0, 12), (100, 112), (0, 112)])),
        ("forest-slope-45-up-foot", "Ground", full), ("forest-slope-45-down-foot", "Ground", full),
        ("forest-slope-30-up-1", "Ground", ("poly", [(0, 112), (100, 62), (100, 112)])),
        ("forest-slope-30-up-2", "Ground", ("poly", [(0, 62), (100, 12), (100, 112), (0, 112)])),
        ("forest-slope-30-down-1", "Ground", ("poly", [(0, 12), (100, 62), (100, 112), (0, 112)])),
        ("forest-slope-30-down-2", "Ground", ("poly", [(0, 62), (100, 112), (0, 112)])),
        ("forest-slope-30-up-foot", "Ground", full), ("forest-slope-30-down-foot", "Ground", full),
        ("forest-rock", "Ground", full), ("forest-rock-2", "Ground", full),
        ("forest-bark", "Ground", full), ("forest-bark-2", "Ground", full), ("forest-bark-top", "Ground", full),
        ("forest-ruin", "Wall", full), ("forest-ruin-2", "Wall", full), ("forest-ruin-top", "Wall", full),
        ("forest-branch", "Platform", ledge), ("forest-branch-2", "Platform", ledge),
        ("forest-branch-left", "Platform", ledge), ("forest-branch-right", "Platform", ledge),
        ("forest-branch-leaves", "Platform", ledge),
        ("forest-pond-top", "Water", full), ("forest-pond", "Water", full),
        # Collider-less copies for the Back layer (ground drawn over a hollow, trunks behind).
        ("forest-soil", None, None), ("forest-moss-top", None, None), ("forest-bark", None, None),
        ("forest-ruin", None, None),
    ]
    props = ["forest-mushrooms", "forest-mushroom-big", "forest-mushrooms-amber", "forest-fireflies-1",
             "forest-lantern", "forest-lantern-hang", "forest-grave", "forest-grave-cross", "forest-grave-slab",
             "forest-fence", "forest-fern", "forest-tuft", "forest-tuft-2", "forest-oak", "forest-bush",
             "forest-stump", "forest-log"]
    tiles = []
    for name, tag, shape in rows:
        folder, w, h = out[name]
        tiles.append(tile(len(tiles), name, folder, w, h, tag, shape))
    for name in props:
        folder, w, h = out[name]
        tiles.append(tile(len(tiles), name, folder, w, h))
    tiles.append({"id": len(tiles), "image": "../../art/items/carrot.svg", "imageheight": 48, "imagewidth": 34, "type": "Carrot"})
    tiles.append({"id": len(tiles), "image": "../../art/items/heart.svg", "imageheight": 40, "imagewidth": 44, "type": "Heart"})
    # The wolf's hiding places (drawn by draw_wolf.py), for the Front layer of his clearing.
    for name in ["wolf-hide-bush", "wolf-hide-bush-2", "wolf-hide-log", "wolf-hide-log-2"]:
        head = open(os.path.join(ROOT, "assets", "art", "stage4", "wolf", name + ".svg")).read(400)
        w = int(re.search(r'width="(\d+)"', head).group(1))
        h = int(re.search(r'height="(\d+)"', head).group(1))
        tiles.append({"id": len(tiles), "image": f"../../art/stage4/wolf/{name}.svg", "imageheight": h, "imagewidth": w})
    ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0, "name": "forest",
          "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2",
          "tileheight": max(t["imageheight"] for t in tiles), "tilewidth": max(t["imagewidth"] for t in tiles),
          "tiles": tiles, "type": "tileset", "version": "1.8"}
    os.makedirs(os.path.dirname(TILESET), exist_ok=True)
    with open(TILESET, "w") as f:
        json.dump(ts, f, indent=1)
        f.write("\n")
    animator("Fireflies", [], [state("Glow", [f"forest-fireflies-{i}" for i in range(1, 5)], 4)], [], "Glow")
    print(f"{len(out)} pictures, {len(tiles)} tiles")


if __name__ == "__main__":
    main()
