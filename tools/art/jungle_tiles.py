"""The jungle's tiles (100 x 100 px a cell): grass and earth, slopes of 45
and 30 degrees with their feet, mossy stone (tagged Wall), tree trunks (not
Wall: the cat slides down them), boulders and bamboo crates, branch ledges,
water. Each entry of TILES is (name, svg, tileset entry), the tileset entry
giving the tag and the collision shapes in Tiled's pixels (y down).
"""
import math

from jungle_kit import (INK, GRASS, GRASS_DEEP, EARTH, EARTH_DOT, PEBBLE, ROOT, STONE, MORTAR, MOSS, BARK,
                        BARK_LINE, WOOD, BAMBOO, ROPE, WATER, RIPPLE, LEAF, f, svg, P, C, E, Rr, line, poly, leaves)

FULL = [(0, 0, 100, 100)]          # a box over the whole cell
TOP12 = [(0, 12, 100, 100)]        # the cell of a picture 12 px taller than it


def wave(points):
    """A line through points with a level tangent at every point (so a tile's
    edge meets its twin at the border without a kink)."""
    d = f"M{f(points[0][0])} {f(points[0][1])}"
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        h = (xb - xa) / 2
        d += f" C{f(xa + h)} {f(ya)} {f(xb - h)} {f(yb)} {f(xb)} {f(yb)}"
    return d


def wave_back(points):
    """The same line drawn from its last point to its first, as a continuation
    of a path (no M)."""
    pts = list(reversed(points))
    d = ""
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        h = (xb - xa) / 2
        d += f" C{f(xa + h)} {f(ya)} {f(xb - h)} {f(yb)} {f(xb)} {f(yb)}"
    return d


def tips(x_from, x_to, y, spans, back=True):
    """Leaf tips hanging from the grass band between x_from and x_to: spans is
    a list of (x_left, x_right, depth). Drawn from right to left when back."""
    d = ""
    seq = sorted(spans, reverse=back)
    for a, b, depth in seq:
        c = (a + b) / 2
        if back:
            d += f" L{f(b)} {f(y)} Q{f(c + (b - c) * 0.2)} {f(y + 2)} {f(c)} {f(y + depth)} Q{f(c - (c - a) * 0.2)} {f(y + 2)} {f(a)} {f(y)}"
        else:
            d += f" L{f(a)} {f(y)} Q{f(c - (c - a) * 0.2)} {f(y + 2)} {f(c)} {f(y + depth)} Q{f(c + (b - c) * 0.2)} {f(y + 2)} {f(b)} {f(y)}"
    return d


def spans_even(x0, x1, n, depths):
    w = (x1 - x0) / n
    return [(x0 + i * w, x0 + (i + 1) * w, depths[i % len(depths)]) for i in range(n)]


# --- earth details -----------------------------------------------------------

def pebble(cx, cy, rx, ry):
    return [E(cx, cy, rx, ry, PEBBLE[0], PEBBLE[1], 2),
            P(f"M{f(cx - rx * 0.8)} {f(cy + ry * 0.3)} Q{f(cx)} {f(cy + ry * 1.05)} {f(cx + rx * 0.8)} {f(cy + ry * 0.3)}", stroke=PEBBLE[1], sw=2, cap="round")]


def root(d):
    return [P(d, stroke=ROOT[0], sw=5, cap="round"), P(d, stroke=ROOT[1], sw=2, cap="round", tr="translate(-1 -1.2)")]


def dots(pts):
    return [C(x, y, r, EARTH_DOT) for x, y, r in pts]


EARTH_SETS = [
    pebble(26, 66, 8, 5) + root("M56 44 C62 50 58 58 66 62 C72 65 76 62 80 68") + dots([(84, 40, 1.8), (14, 88, 1.5), (48, 86, 1.6)]),
    pebble(68, 80, 7, 4.5) + root("M18 36 C24 42 22 50 30 54") + pebble(36, 88, 5, 3.5) + dots([(60, 42, 1.6), (86, 60, 1.8), (14, 66, 1.4)]),
]


def earth_body(top=0, variant=0, x0=0, x1=100):
    out = [Rr(x0, top, x1 - x0, 112 - top if top else 100, EARTH[0])]
    return out


# --- grass -------------------------------------------------------------------

TOPS = [
    [(0, 12), (14, 6), (30, 11), (47, 5), (64, 11), (80, 6), (100, 12)],
    [(0, 12), (18, 5), (36, 10), (52, 6), (70, 12), (86, 7), (100, 12)],
]
TIPS = [spans_even(0, 100, 5, [12, 8, 14, 9, 11]), spans_even(0, 100, 4, [10, 14, 8, 12])]


def grass_top(v):
    top = TOPS[v]
    band = tips(0, 100, 36, TIPS[v])
    body = [Rr(0, 24, 100, 88, EARTH[0])]
    body += shift(EARTH_SETS[v], 12)
    # the earth's shadow under the grass
    body.append(P("M0 30 L100 30 L100 40" + tips(0, 100, 40, TIPS[v]) + " Z", EARTH[1]))
    grass = wave(top) + " L100 36" + band + " Z"
    body.append(P(grass, GRASS[0]))
    body.append(P("M0 29 L100 29 L100 36" + band + " Z", GRASS[1]))
    body.append(P(wave([(x, y + 5) for x, y in top]), stroke=GRASS[2], sw=3, cap="round"))
    body += blades(v)
    body.append(P("M100 36" + band, stroke=INK, sw=3))
    body.append(P(wave(top), stroke=INK, sw=4))
    return svg(100, 112, body, "Jungle grass on dark earth. The picture rises 12 px above its cell; the grass line meets the cell top at both borders with a level tangent.")


def blades(v):
    """A few darker leaf strokes in the grass band, for texture."""
    sets = [[(22, 26, 28, 19), (58, 24, 63, 17), (84, 27, 88, 20)], [(12, 25, 17, 18), (44, 27, 48, 20), (76, 24, 80, 17)]]
    return [P(f"M{a} {b} L{c} {d}", stroke=GRASS[1], sw=2.5, cap="round") for a, b, c, d in sets[v]]


def shift(elems, dy):
    """Moves detail elements down by dy (they were laid out for a 100-px cell)."""
    return [f'<g transform="translate(0 {f(dy)})">' + "".join(elems) + "</g>"]


def grass_end(side):
    """The end of a raised piece: the grass wraps over the corner. side -1 is
    the left end, +1 the right end (drawn as the left one mirrored)."""
    top = [(24, 12), (42, 6), (62, 11), (80, 6), (100, 12)]
    band_spans = spans_even(14, 100, 4, [12, 9, 13, 10])
    body = [Rr(4, 24, 96, 88, EARTH[0]), Rr(6, 44, 8, 68, EARTH[2])]
    body += shift(pebble(68, 84, 6, 4) + dots([(86, 62, 1.8), (40, 74, 1.5)]), 12)
    body.append(P("M100 30 L14 30 L14 56" + " Q20 58 26 44" + tips(26, 100, 40, spans_even(26, 100, 3, [12, 8, 13]), back=False) + " L100 40 Z", EARTH[1]))
    grass = (wave_back(top).replace(" C", "M100 12 C", 1) + " C12 12 2 14 2 26 L2 52 Q6 62 12 52 Q14 44 14 36"
             + tips(14, 100, 36, band_spans, back=False) + " L100 36 Z")
    body.append(P(grass, GRASS[0]))
    body.append(P("M100 29 L24 29 C18 29 15 31 14 36" + tips(14, 100, 36, band_spans, back=False) + " L100 36 Z", GRASS[1]))
    body.append(P(wave_back([(x, y + 5) for x, y in top]).replace(" C", "M100 17 C", 1) + " C14 17 7 20 7 28 L7 42",
                  stroke=GRASS[2], sw=3, cap="round"))
    body.append(P("M2 52 Q6 62 12 52 Q14 44 14 36" + tips(14, 100, 36, band_spans, back=False), stroke=INK, sw=3))
    body.append(P("M4 56 L4 112", stroke=INK, sw=4))
    body.append(P(wave_back(top).replace(" C", "M100 12 C", 1) + " C12 12 2 14 2 26 L2 52", stroke=INK, sw=4))
    note = "The {} end of a grassy piece: the grass wraps over the corner.".format("left" if side < 0 else "right")
    if side > 0:
        body = ['<g transform="translate(100 0) scale(-1 1)">'] + body + ["</g>"]
    return svg(100, 112, body, note)


def earth(v):
    body = [Rr(0, 0, 100, 100, EARTH[0])] + EARTH_SETS[v]
    return svg(100, 100, body, "Jungle earth, the fill under the grass; details keep off the borders.")


def earth_side(side):
    body = [Rr(4, 0, 96, 100, EARTH[0]), Rr(6, 0, 8, 100, EARTH[2])] + pebble(60, 70, 7, 4.5) + dots([(80, 30, 1.8), (36, 40, 1.5)])
    body += root("M40 14 C46 20 44 28 52 32")
    body.append(P("M4 0 L4 100", stroke=INK, sw=4))
    if side > 0:
        body = ['<g transform="translate(100 0) scale(-1 1)">'] + body + ["</g>"]
    return svg(100, 100, body, "The {} side of a piece of jungle earth.".format("left" if side < 0 else "right"))


# --- slopes ------------------------------------------------------------------
# Same geometry as the coast's: the grass line runs along the collision edge,
# a 45-degree tile from the cell's bottom-left to its top-right corner, a
# 30-degree slope over two cells (50 px of rise each).

def slope_tile(kind, part):
    """kind '45' or '30'; part 'up', 'up1', 'up2' (down ones are mirrors)."""
    if kind == "45":
        y0, y1 = 112, 12
    else:
        y0, y1 = (112, 62) if part == 1 else (62, 12)
    dy = y1 - y0
    # a wavy grass line with a bump every 25 px along the edge
    pts = []
    n = 4
    for i in range(n + 1):
        t = i / n
        pts.append((100 * t, y0 + dy * t))
    d_top = f"M0 {f(y0)}"
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        mx, my = (xa + xb) / 2, (ya + yb) / 2
        nx, ny = (ya - yb), (xb - xa)
        k = 2.2 / math.hypot(nx, ny)
        d_top += f" Q{f(mx + nx * k * -1)} {f(my + ny * k * -1)} {f(xb)} {f(yb)}"
    body = [P(f"M0 {f(y0)} L100 {f(y1)} L100 112 L0 112 Z", EARTH[0])]
    body.append(P(f"M0 {f(y0 + 18)} L100 {f(y1 + 18)} L100 {f(y1 + 32)} L0 {f(y0 + 32)} Z", EARTH[1]))
    body.append(P(d_top + f" L100 {f(y1 + 24)} L0 {f(y0 + 24)} Z", GRASS[0]))
    body.append(P(f"M0 {f(y0 + 17)} L100 {f(y1 + 17)} L100 {f(y1 + 24)} L0 {f(y0 + 24)} Z", GRASS[1]))
    body.append(P(f"M2 {f(y0 + 4)} L98 {f(y1 + 5)}", stroke=GRASS[2], sw=3, cap="round"))
    if kind == "30" and part == 2 or kind == "45":
        body += pebble(72, y1 + 62 if kind == "30" else 92, 6, 4) if kind == "30" else pebble(80, 88, 6, 4)
    if kind == "30" and part == 2:
        body += root("M30 92 C36 96 40 90 48 96")
    body.append(P(f"M0 {f(y0 + 24)} L100 {f(y1 + 24)}", stroke=INK, sw=3))
    body.append(P(d_top, stroke=INK, sw=4))
    return body


def slope(kind, part, side):
    body = slope_tile(kind, part)
    if side > 0:
        body = ['<g transform="translate(100 0) scale(-1 1)">'] + body + ["</g>"]
    what = "rising" if side < 0 else "falling"
    return svg(100, 112, body, f"A jungle grass slope {what} to the right; the grass line follows the collision edge.")


def slope_foot(kind, side):
    """Under a slope's low end: the rest of its grass band."""
    run = 1.0 if kind == "45" else 2.0
    body = [Rr(0, 0, 100, 100, EARTH[0])] + pebble(34, 76, 8, 5) + dots([(60, 54, 1.6), (86, 86, 1.5)]) + root("M58 80 C64 86 72 84 78 90")
    body.append(P(f"M{f(18 * run)} 0 L0 18 L0 32 L{f(32 * run)} 0 Z", EARTH[1]))
    body.append(P(f"M0 0 L{f(24 * run)} 0 L0 24 Z", GRASS[0]))
    body.append(P(f"M{f(17 * run)} 0 L{f(24 * run)} 0 L0 24 L0 17 Z", GRASS[1]))
    body.append(P(f"M{f(24 * run)} 0 L0 24", stroke=INK, sw=3))
    if side > 0:
        body = ['<g transform="translate(100 0) scale(-1 1)">'] + body + ["</g>"]
    return svg(100, 100, body, "Under the low end of a jungle slope: the end of its grass band.")


# --- mossy stone (Wall) --------------------------------------------------------

def stone_block(x, y, w, h, moss=None):
    out = [Rr(x, y, w, h, STONE[1], rx=6), Rr(x, y, w - 4, h - 5, STONE[0], rx=5),
           P(f"M{f(x + 7)} {f(y + 7)} L{f(x + min(24, w * 0.4))} {f(y + 7)}", stroke=STONE[2], sw=3, cap="round")]
    if moss:
        out += moss
    out.append(Rr(x, y, w, h, "none", rx=6, stroke=INK, sw=3))
    return out


def moss_patch(cx, cy, w):
    d = f"M{f(cx - w / 2)} {f(cy)} Q{f(cx - w / 4)} {f(cy - 6)} {f(cx)} {f(cy - 5)} Q{f(cx + w / 4)} {f(cy - 7)} {f(cx + w / 2)} {f(cy)} Q{f(cx + w / 4)} {f(cy + 5)} {f(cx)} {f(cy + 3)} Q{f(cx - w / 4)} {f(cy + 6)} {f(cx - w / 2)} {f(cy)} Z"
    return [P(d, MOSS[0], MOSS[1], 2)]


def stone(v):
    body = [Rr(0, 0, 100, 100, MORTAR)]
    if v == 0:
        body += stone_block(2, 2, 56, 46) + stone_block(60, 2, 38, 46, moss_patch(80, 44, 22))
        body += stone_block(-6, 52, 38, 46) + stone_block(34, 52, 72, 46)
    elif v == 1:
        body += stone_block(2, 2, 38, 46) + stone_block(42, 2, 56, 46)
        body += stone_block(2, 52, 64, 46, moss_patch(24, 95, 26)) + stone_block(68, 52, 40, 46)
    else:
        # a carved face, a ruin's glyph stone
        body += stone_block(2, 2, 96, 96)
        body.append(P("M30 34 Q38 28 46 34 M54 34 Q62 28 70 34", stroke=MORTAR, sw=5, cap="round"))
        body.append(C(38, 44, 5, MORTAR))
        body.append(C(62, 44, 5, MORTAR))
        body.append(P("M36 70 Q50 80 64 70", stroke=MORTAR, sw=5, cap="round"))
        body.append(P("M50 50 L46 60 L54 60", stroke=MORTAR, sw=4, cap="round"))
        body += moss_patch(78, 94, 30)
    names = ["Mossy ruin stone (a Wall).", "Mossy ruin stone, second course (a Wall).", "A carved ruin stone (a Wall)."]
    return svg(100, 100, body, names[v])


def stone_top():
    """The top course of a stone wall, moss spilling over it; rises 12 px."""
    body = [Rr(0, 12, 100, 100, MORTAR)]
    body += shift(stone_block(2, 2, 56, 46) + stone_block(60, 2, 38, 46) + stone_block(-6, 52, 38, 46) + stone_block(34, 52, 72, 46), 12)
    top = [(0, 12), (20, 7), (40, 12), (62, 6), (82, 11), (100, 12)]
    drape = [(8, 22, 12), (22, 38, 18), (38, 50, 8), (56, 70, 20), (76, 90, 10)]
    d = wave(top) + " L100 26"
    for a, b, depth in sorted(drape, reverse=True):
        c = (a + b) / 2
        d += f" L{f(b)} 26 Q{f(b)} {f(26 + depth)} {f(c)} {f(26 + depth)} Q{f(a)} {f(26 + depth)} {f(a)} 26"
    d += " L0 26 Z"
    body.append(P(d, MOSS[0], INK, 3.5))
    body.append(P("M0 22 L100 22 L100 26 L0 26 Z", MOSS[1]))
    body.append(P(wave([(x, y + 5) for x, y in top]), stroke=MOSS[2], sw=3, cap="round"))
    body.append(P(wave(top), stroke=INK, sw=4))
    return svg(100, 112, body, "The top of a mossy stone wall (a Wall); the moss rises 12 px above the cell.")


# --- tree trunks (not Wall) ------------------------------------------------------

def bark_lines(x0, x1, seed):
    out = []
    xs = [x0 + (x1 - x0) * t for t in (0.22, 0.45, 0.7)]
    offs = [(8, 44), (30, 84), (2, 60)]
    for i, x in enumerate(xs):
        a, b = offs[(i + seed) % 3]
        out.append(P(f"M{f(x)} {f(a)} C{f(x + 4)} {f(a + 14)} {f(x - 4)} {f(b - 14)} {f(x + 1)} {f(b)}", stroke=BARK_LINE, sw=3, cap="round"))
    return out


def trunk(v):
    body = [Rr(8, 0, 84, 100, BARK[1]), Rr(8, 0, 70, 100, BARK[0]), Rr(16, 0, 10, 100, BARK[2])]
    body += bark_lines(30, 86, v)
    if v == 1:
        body.append(E(58, 56, 11, 14, BARK[1], INK, 3))
        body.append(E(58, 57, 5, 7, BARK_LINE))
    body.append(P("M8 0 L8 100 M92 0 L92 100", stroke=INK, sw=4))
    return svg(100, 100, body, "A tree trunk, one cell wide (not a Wall: the cat slides down it).")


def trunk_top():
    """A trunk's top: a mossy cut the heroes can stand on."""
    body = [Rr(8, 24, 84, 88, BARK[1]), Rr(8, 24, 70, 88, BARK[0]), Rr(16, 36, 10, 76, BARK[2])]
    body += shift(bark_lines(30, 86, 2), 24)
    body.append(E(50, 22, 44, 12, "#E8C28A", INK, 4))
    body.append(E(50, 22, 30, 7, "none", "#C49A62", 2.5))
    body.append(E(50, 22, 14, 3.5, "none", "#C49A62", 2.5))
    body.append(P("M8 24 L8 112 M92 24 L92 112", stroke=INK, sw=4))
    moss = "M6 22 Q14 10 30 12 Q40 8 48 14 L40 20 Q26 26 18 32 Q12 34 6 28 Z"
    body.append(P(moss, MOSS[0], INK, 3))
    body.append(P("M10 20 Q18 14 28 15", stroke=MOSS[2], sw=2.5, cap="round"))
    return svg(100, 112, body, "The cut top of a tree trunk, with moss; rises 12 px above its cell (not a Wall).")


def trunk_base():
    """Where a trunk meets the ground: roots flaring out to the borders."""
    body = [Rr(8, 0, 84, 100, BARK[1]), Rr(8, 0, 70, 100, BARK[0]), Rr(16, 0, 10, 60, BARK[2])]
    body += bark_lines(30, 86, 1)[:2]
    roots = "M8 40 C8 70 2 88 0 100 L100 100 C98 88 92 70 92 40 Z"
    body.append(P(roots, BARK[1]))
    body.append(P("M8 40 C8 70 2 88 0 100 L82 100 C80 88 78 70 78 40 Z", BARK[0]))
    body.append(P("M30 62 C28 80 22 90 20 100 M66 62 C68 80 74 90 78 100", stroke=BARK_LINE, sw=3, cap="round"))
    body.append(P("M8 0 L8 40 C8 70 2 88 0 100 M92 0 L92 40 C92 70 98 88 100 100", stroke=INK, sw=4))
    return svg(100, 100, body, "The foot of a tree trunk, its roots flaring out (not a Wall).")


# --- solid blocks --------------------------------------------------------------

def boulder(v):
    if v == 0:
        d = "M6 30 C6 12 20 4 44 4 C72 4 94 10 94 34 L96 96 L4 96 Z"
    else:
        d = "M4 40 C4 14 24 4 52 6 C78 8 96 18 96 44 L96 96 L4 96 Z"
    body = [Rr(0, 0, 100, 100, "none")]
    body += [P(d, STONE[1]), P(d, STONE[0], tr="translate(-4 -4) scale(1 1)")]
    body.append(E(30, 26, 10, 5, STONE[2], rot=-20))
    body.append(P("M60 60 L70 70 L64 82" if v == 0 else "M30 64 L40 72 L36 86", stroke=MORTAR, sw=3, cap="round"))
    moss = ("M8 28 C10 10 30 2 50 4 C62 4 70 8 74 14 C62 16 54 24 40 22 C30 30 16 34 8 28 Z" if v == 0 else
            "M6 38 C8 16 30 4 56 8 C70 10 80 16 84 24 C70 24 58 30 44 28 C30 36 16 42 6 38 Z")
    body.append(P(moss, MOSS[0]))
    body.append(P(moss, "none", INK, 2.5))
    body.append(P(d, "none", INK, 4))
    return svg(100, 100, body, "A mossy boulder block, solid ground.")


def crate(v):
    body = [Rr(3, 3, 94, 94, BAMBOO[1], rx=6)]
    for i in range(4):
        x = 5 + i * 23
        body.append(Rr(x, 5, 20, 90, BAMBOO[0], rx=8))
        body.append(P(f"M{f(x + 6)} 12 L{f(x + 6)} 40", stroke=BAMBOO[2], sw=3, cap="round"))
        ny = 34 if (i + v) % 2 else 62
        body.append(P(f"M{f(x + 1)} {ny} L{f(x + 19)} {ny}", stroke=BAMBOO[1], sw=3, cap="round"))
        body.append(Rr(x, 5, 20, 90, "none", rx=8, stroke=INK, sw=2.5))
    # lashings
    for y in (22, 76):
        body.append(Rr(2, y - 5, 96, 10, ROPE[0], rx=4, stroke=INK, sw=2.5))
        body.append(P(f"M10 {y} L90 {y}", stroke=ROPE[1], sw=2, cap="round"))
    if v == 1:
        # a diagonal brace
        body.append(P("M12 88 L88 12", stroke=INK, sw=14, cap="round"))
        body.append(P("M12 88 L88 12", stroke=BAMBOO[0], sw=8, cap="round"))
        body.append(P("M20 76 L40 56", stroke=BAMBOO[2], sw=2.5, cap="round"))
    body.append(Rr(3, 3, 94, 94, "none", rx=6, stroke=INK, sw=4))
    return svg(100, 100, body, "A bamboo crate, lashed with rope; solid ground.")


# --- branches (one-way Platform) -------------------------------------------------

def branch(kind):
    """A branch one-way ledge. kind: 'mid', 'mid2', 'left', 'right'. Its box is
    the top 20 px of the cell; the wood reaches 26 px down."""
    body = []
    if kind in ("mid", "mid2"):
        d = "M0 4 C30 3 70 5 100 4 L100 24 C70 25 30 23 0 24 Z"
    else:
        d = "M0 4 C30 3 60 4 80 6 C92 7 98 10 98 15 C98 20 92 23 80 24 C60 25 30 23 0 24 Z"
    body.append(P(d, BARK[1]))
    body.append(P(d, BARK[0], tr="translate(0 -3)"))
    body.append(P("M4 9 C30 8 60 9 90 9" if kind in ("mid", "mid2") else "M4 9 C30 8 50 9 74 10", stroke=BARK[2], sw=3, cap="round"))
    body.append(P("M18 17 C28 18 36 16 46 17 M62 19 L78 18", stroke=BARK_LINE, sw=2.5, cap="round"))
    if kind in ("left", "right"):
        body.append(E(90, 15, 5, 6, "#E8C28A", INK, 2.5))
    if kind == "mid2":
        body += leaves([(58, 24, 22, 7, 110), (62, 24, 20, 6, 70)], LEAF, 2.5)
    if kind in ("left", "right"):
        body += leaves([(70, 24, 22, 7, 100), (78, 24, 18, 6, 60)], LEAF, 2.5)
    if kind in ("mid", "mid2"):
        body.append(P("M0 1 C30 0 70 2 100 1 M0 24 C30 23 70 25 100 24", stroke=INK, sw=4))
    else:
        body.append(P(d.replace(" Z", ""), "none", INK, 4))
        body.append(Rr(0, 1, 3, 1, BARK[0]))
    if kind == "left":
        body = ['<g transform="translate(100 0) scale(-1 1)">'] + body + ["</g>"]
    note = {"mid": "A branch: a one-way ledge, jumped through from below.",
            "mid2": "A branch with a sprig of leaves: a one-way ledge.",
            "left": "The left end of a branch ledge.", "right": "The right end of a branch ledge."}[kind]
    return svg(100, 100, body, note)


def bridge(kind):
    """Rope-bridge planks, a one-way ledge; 'mid' or a post end."""
    body = []
    body.append(P("M0 6 Q50 12 100 6", stroke=ROPE[1], sw=5, cap="round"))
    for x in (2, 27, 52, 77):
        body.append(Rr(x, 4, 21, 18, WOOD[1], rx=3))
        body.append(Rr(x, 4, 21, 14, WOOD[0], rx=3))
        body.append(P(f"M{x + 4} 8 L{x + 14} 8", stroke=WOOD[2], sw=2.5, cap="round"))
        body.append(Rr(x, 4, 21, 18, "none", rx=3, stroke=INK, sw=3))
    body.append(P("M0 20 Q50 26 100 20", stroke=INK, sw=6, cap="round"))
    body.append(P("M0 20 Q50 26 100 20", stroke=ROPE[0], sw=3, cap="round"))
    return svg(100, 100, body, "Rope-bridge planks: a one-way ledge.")


# --- water ---------------------------------------------------------------------

def water_top():
    top = [(0, 14), (25, 10), (50, 14), (75, 10), (100, 14)]
    body = [P(wave(top) + " L100 100 L0 100 Z", WATER[0]),
            P("M0 24 L100 24 L100 31 L0 31 Z", "#5CC3CF"),
            P(wave(top), stroke=WATER[2], sw=6, cap="round"),
            P(wave([(x, y - 3.5) for x, y in top]), stroke=WATER[1], sw=2, cap="round"),
            P("M14 54 C22 50 30 50 38 54 M60 76 C66 73 74 73 80 76", stroke=RIPPLE, sw=3, cap="round")]
    return svg(100, 100, body, "The jungle river's surface; the water layer is drawn see-through in front of the heroes.")


def water():
    body = [Rr(0, 0, 100, 100, WATER[0]),
            P("M22 30 C30 26 38 26 46 30 M58 66 C64 63 72 63 78 66 M12 84 C16 82 20 82 24 84", stroke=RIPPLE, sw=3, cap="round")]
    return svg(100, 100, body, "Deep jungle water.")


# --- the table --------------------------------------------------------------------

def build():
    """(name, svg text, tile type or None, boxes or polygon, picture height)."""
    T = []
    T.append(("jungle-grass-top", grass_top(0), "Ground", TOP12, 112))
    T.append(("jungle-grass-top-2", grass_top(1), "Ground", TOP12, 112))
    T.append(("jungle-grass-left", grass_end(-1), "Ground", TOP12, 112))
    T.append(("jungle-grass-right", grass_end(1), "Ground", TOP12, 112))
    T.append(("jungle-earth", earth(0), "Ground", FULL, 100))
    T.append(("jungle-earth-2", earth(1), "Ground", FULL, 100))
    T.append(("jungle-earth-left", earth_side(-1), "Ground", FULL, 100))
    T.append(("jungle-earth-right", earth_side(1), "Ground", FULL, 100))
    T.append(("jungle-slope-45-up", slope("45", 1, -1), "Ground", {"polygon": [(0, 112), (100, 12), (100, 112)]}, 112))
    T.append(("jungle-slope-45-down", slope("45", 1, 1), "Ground", {"polygon": [(0, 12), (100, 112), (0, 112)]}, 112))
    T.append(("jungle-slope-30-up-1", slope("30", 1, -1), "Ground", {"polygon": [(0, 112), (100, 62), (100, 112)]}, 112))
    T.append(("jungle-slope-30-up-2", slope("30", 2, -1), "Ground", {"polygon": [(0, 62), (100, 12), (100, 112), (0, 112)]}, 112))
    # falling to the right: -1 is the high cell (mirror of up-2), -2 the low one
    T.append(("jungle-slope-30-down-1", slope("30", 2, 1), "Ground", {"polygon": [(0, 12), (100, 62), (100, 112), (0, 112)]}, 112))
    T.append(("jungle-slope-30-down-2", slope("30", 1, 1), "Ground", {"polygon": [(0, 62), (100, 112), (0, 112)]}, 112))
    T.append(("jungle-slope-45-up-foot", slope_foot("45", -1), "Ground", FULL, 100))
    T.append(("jungle-slope-45-down-foot", slope_foot("45", 1), "Ground", FULL, 100))
    T.append(("jungle-slope-30-up-foot", slope_foot("30", -1), "Ground", FULL, 100))
    T.append(("jungle-slope-30-down-foot", slope_foot("30", 1), "Ground", FULL, 100))
    T.append(("jungle-boulder", boulder(0), "Ground", FULL, 100))
    T.append(("jungle-boulder-2", boulder(1), "Ground", FULL, 100))
    T.append(("jungle-crate", crate(0), "Ground", FULL, 100))
    T.append(("jungle-crate-2", crate(1), "Ground", FULL, 100))
    T.append(("jungle-trunk", trunk(0), "Ground", FULL, 100))
    T.append(("jungle-trunk-2", trunk(1), "Ground", FULL, 100))
    T.append(("jungle-trunk-top", trunk_top(), "Ground", TOP12, 112))
    T.append(("jungle-trunk-base", trunk_base(), "Ground", FULL, 100))
    T.append(("jungle-stone", stone(0), "Wall", FULL, 100))
    T.append(("jungle-stone-2", stone(1), "Wall", FULL, 100))
    T.append(("jungle-stone-carved", stone(2), "Wall", FULL, 100))
    T.append(("jungle-stone-top", stone_top(), "Wall", TOP12, 112))
    T.append(("jungle-branch", branch("mid"), "Platform", [(0, 0, 100, 20)], 100))
    T.append(("jungle-branch-2", branch("mid2"), "Platform", [(0, 0, 100, 20)], 100))
    T.append(("jungle-branch-left", branch("left"), "Platform", [(0, 0, 100, 20)], 100))
    T.append(("jungle-branch-right", branch("right"), "Platform", [(0, 0, 100, 20)], 100))
    T.append(("jungle-bridge", bridge("mid"), "Platform", [(0, 0, 100, 20)], 100))
    T.append(("jungle-water-top", water_top(), "Water", FULL, 100))
    T.append(("jungle-water", water(), "Water", FULL, 100))
    return T


# Pictures used again with another tag: rope-bridge planks that are solid
# ground, for stretches that the walkers and hoppers (who stand only on
# "Ground") have to run along; they come last, after the pickups.
SOLID_COPIES = [("jungle-bridge", "Ground")]

# The arena's decorations, to place as tile objects in its map.
ARENA_PROPS = [("arena-gate", 420, 330), ("arena-drop-bough", 240, 150)]

# Pictures that the Back layer reuses without colliders.
BACK_COPIES = ["jungle-earth", "jungle-grass-top", "jungle-trunk", "jungle-trunk-2", "jungle-stone", "jungle-stone-2", "jungle-stone-carved"]
