"""Stage 5, Vantor's manor: tiles, props, the throne hall, the backdrop, the
tileset and the backdrop template. From the repository root:

    python3 tools/art/draw_manor.py

writes assets/art/stage5/{tiles,props,throne,background}/*.svg,
assets/levels/stage5/manor.tsj and assets/prefabs/ManorBackground.json.

The manor is the purple stone castle of the story pictures, at night, lit by
candles: plum stone, gold trim, red carpet. Tiles are 100 x 100 px (one
cell); every floor's walking surface is the top of its cell.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import INK, circle, ellipse, fmt, path, rect, svg, write  # noqa: E402
from rig import star  # noqa: E402
import draw_vantor as dv  # noqa: E402
from rig import Picture, T, S, chain  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "stage5")

# Materials: base, shade (lower right), light (upper left), line.
STONE = ("#7A6896", "#5F4F7C", "#9886B5", "#4E3F66")      # the manor's masonry (ground)
BRICK = ("#9A86B8", "#7A679A", "#BBA9D6", "#5B4A78")      # the castle's brick walls ("Wall")
CREAM = ("#FFF1D6", "#EED3A6", "#FFFFFF")
PLUM = ("#5B3F7A", "#432C5C", "#7D5FA0")
WOOD = ("#C48A4F", "#96603A", "#DDA86E", "#7E4526")
DARKWOOD = ("#8A5A32", "#6B4226", "#A8743F", "#4E2F1A")
CARPET = ("#D93A43", "#B82A2E", "#F2646A")
GOLD = ("#FFD23F", "#E8A317", "#FFF1A8")
WATER = ("#4FA89C", "#2F7F78", "#D8F2E6")
STEEL = ("#C9C6D6", "#9591A8", "#ECEAF4")
CANDLE = ("#FFF6E6", "#F0D9B5")
FLAME = ("#FFD23F", "#FF8F2B", "#FFF6C9")
GREEN = ("#6DBE45", "#3F8F38", "#9BD86A")

W4 = 4     # tile and prop outline, px
LN = 2.5   # inner lines


def tile(body, note, h=100, w=100, pivot=None):
    return svg(w, h, body, pivot=pivot, note=note)


# ---------------------------------------------------------------- textures
def _clip(points, clip):
    """Cut a convex polygon to the part below the line y = ya + (yb - ya) x / 100
    (a slope's surface moved down by its runner); clip None keeps it whole."""
    if clip is None:
        return points
    ya, yb = clip

    def side(p):
        return p[1] - (ya + (yb - ya) * p[0] / 100.0)

    out = []
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        sa, sb = side(a), side(b)
        if sa >= 0:
            out.append(a)
        if (sa >= 0) != (sb >= 0):
            t = sa / (sa - sb)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def cpoly(x, y, w, h, fill, clip):
    pts = _clip([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], clip)
    if len(pts) < 3:
        return ""
    return path("M" + " L".join(f"{fmt(px)} {fmt(py)}" for px, py in pts) + " Z", fill=fill)


def cline(x0, y0, x1, y1, colour, width, clip, cap=None):
    pts = _clip([(x0, y0), (x1, y1)], clip) if clip else [(x0, y0), (x1, y1)]
    if len(pts) < 2:
        return ""
    (ax, ay), (bx, by) = pts[0], pts[-1]
    if abs(ax - bx) + abs(ay - by) < 1:
        return ""
    return path(f"M{fmt(ax)} {fmt(ay)} L{fmt(bx)} {fmt(by)}", stroke=colour, sw=width, cap=cap)


def masonry(y0, y1, mat=STONE, row_h=34, offset=0, lines=True, spots=True, clip=None):
    """Big stone blocks filling y0..y1 across 0..100, repeating every 100 px
    sideways (joints at 0/50/100 on even rows, 25/75 on odd rows) so that
    neighbours meet without a seam. clip keeps only what lies under a
    slope's line."""
    base, shade, light, line = mat
    b = cpoly(0, y0, 100, y1 - y0, base, clip)
    y = y0
    row = offset
    while y < y1 - 0.1:
        h = min(row_h, y1 - y)
        xs = (0, 50, 100) if row % 2 == 0 else (-25, 25, 75, 125)
        for i in range(len(xs) - 1):
            x0, x1 = xs[i] + 2, xs[i + 1] - 2
            cx0, cx1 = max(x0, 0), min(x1, 100)
            if cx1 - cx0 < 2:
                continue
            # Shade along the block's lower right, light along its top.
            b += cpoly(cx0, y + h - 6, cx1 - cx0, 4, shade, clip)
            if x1 <= 100:
                b += cpoly(x1 - 5, y + 2, 3, h - 4, shade, clip)
            if spots and x0 >= 0 and x1 - x0 > 30:
                b += cline(x0 + 5, y + 6, x0 + 17, y + 6, light, 3, clip, cap="round")
        if lines:
            b += cline(0, y + h, 100, y + h, line, LN, clip)
            for x in xs[1:-1]:
                if 0 < x < 100:
                    b += cline(x, y, x, y + h, line, LN, clip)
        y += h
        row += 1
    return b


def bricks(y0, y1, variant=0):
    """The Wall-tagged castle brick: smaller, lighter, ink-outlined bricks."""
    base, shade, light, line = BRICK
    b = rect(0, y0, 100, y1 - y0, line)
    rows = int(round((y1 - y0) / 25))
    for r in range(rows):
        y = y0 + r * 25
        xs = (-50, 0, 50, 100, 150) if (r + variant) % 2 == 0 else (-25, 25, 75, 125)
        for i in range(len(xs) - 1):
            x0, x1 = xs[i] + 2, xs[i + 1] - 2
            cx0, cx1 = max(x0, 0), min(x1, 100)
            if cx1 - cx0 < 1:
                continue
            rx = 4 if x0 >= 0 and x1 <= 100 else 0
            b += rect(cx0, y + 2, cx1 - cx0, 21, shade, rx=rx)
            b += rect(cx0, y + 2, cx1 - cx0 - (3 if x1 <= 100 else 0), 17, base, rx=rx)
            if x0 >= 0 and x1 - x0 > 30 and (i + r + variant) % 3 != 1:
                b += path(f"M{fmt(x0 + 6)} {fmt(y + 7)} L{fmt(x0 + 16)} {fmt(y + 7)}", stroke=light, sw=3, cap="round")
    return b


def panels(y0, y1):
    """Dark wood panelling: the walls the cat slides down."""
    base, shade, light, line = DARKWOOD
    b = rect(0, y0, 100, y1 - y0, base)
    for x in (0, 50):
        b += rect(x + 8, y0 + 10, 34, y1 - y0 - 20, shade, rx=4)
        b += rect(x + 8, y0 + 10, 31, y1 - y0 - 24, "#7A4E2C", rx=4)
        b += path(f"M{x + 12} {y0 + 16} L{x + 12} {fmt(y1 - 22)}", stroke=light, sw=2.5, cap="round")
    b += path(f"M50 {y0} L50 {y1}", stroke=line, sw=LN)
    return b


# ---------------------------------------------------------------- floor tops
BAND = 24   # the top band of every floor: the walking surface is y = 0


def top_check(variant):
    """Checkered marble floor seen from a little above: two rows of cream and
    plum squares, the far row shallower."""
    b = ""
    for r, (yt, yb) in enumerate(((2, 11), (11, 22))):
        for i in range(4):
            x = i * 25
            col = (CREAM if (i + r + variant) % 2 == 0 else PLUM)[0]
            b += rect(x, yt, 25, yb - yt, col)
    b += rect(0, 22, 100, 4, PLUM[1])
    b += path("M0 11 L100 11", stroke=PLUM[1], sw=1.5, opacity=0.6)
    b += path("M0 4.5 L100 4.5", stroke="#FFFFFF", sw=2, opacity=0.45)
    return b


def top_wood(variant):
    base, shade, light, line = WOOD
    b = rect(0, 0, 100, BAND, base) + rect(0, 16, 100, 8, shade)
    for x in ((22, 66) if variant == 0 else (40, 88)):
        b += path(f"M{x} 0 L{x} 16", stroke=line, sw=2)
    b += path("M0 5 L100 5", stroke=light, sw=3)
    b += circle(12 if variant == 0 else 60, 10, 1.6, line)
    return b


def top_carpet(variant):
    base, shade, light = CARPET
    b = rect(0, 0, 100, BAND, base) + rect(0, 17, 100, 7, shade)
    b += rect(0, 3, 100, 3, GOLD[0]) + rect(0, 14, 100, 3, GOLD[1])
    for x in ((25, 75) if variant == 0 else (0, 50, 100)):
        b += path(f"M{x - 4} 10 L{x} 7 L{x + 4} 10 L{x} 13 Z", fill=GOLD[0])
    return b


TOPS = {"check": top_check, "wood": top_wood, "carpet": top_carpet}


def floor_top(kind, variant=0, end=None):
    """A floor tile: its top band over the manor's stone. end: 'left' or
    'right' rounds off that side with an ink edge (a raised piece's end)."""
    b = masonry(BAND, 100, offset=1)
    b += TOPS[kind](variant)
    b += path(f"M0 {BAND + 1} L100 {BAND + 1}", stroke=INK, sw=3)
    if end:
        x = 2 if end == "left" else 98
        inner = 8 if end == "left" else 92
        b += path(f"M{inner} {BAND + 2} L{inner} 100", stroke=STONE[1] if end == "right" else STONE[2], sw=5)
        b += path(f"M{x} 100 L{x} 4 Q{x} 2 {x + (3 if end == 'left' else -3)} 2", stroke=INK, sw=W4)
    b += path("M0 2 L100 2", stroke=INK, sw=W4)
    names = {"check": "checkered marble", "wood": "parquet", "carpet": "red carpet"}
    return tile(b, f"Floor: {names[kind]} over the manor's stone{'; the ' + end + ' end of a raised piece' if end else ''}. Walk on the cell's top.")


def stone_fill(variant=0, end=None):
    b = masonry(0, 100, offset=variant, row_h=34 if variant == 0 else 25)
    if end:
        x = 2 if end == "left" else 98
        b += path(f"M{x} 0 L{x} 100", stroke=INK, sw=W4)
    return tile(b, f"The manor's stone under a floor{' (' + end + ' side)' if end else ''}.")


# ---------------------------------------------------------------- slopes
def slope_band(x0, y0, x1, y1):
    """The carpet runner along a slope's surface from (x0, y0) to (x1, y1),
    BAND px deep measured straight down, with gold stair rods."""
    base, shade, light = CARPET
    b = path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)} L{fmt(x1)} {fmt(y1 + BAND)} L{fmt(x0)} {fmt(y0 + BAND)} Z", fill=base)
    b += path(f"M{fmt(x0)} {fmt(y0 + 17)} L{fmt(x1)} {fmt(y1 + 17)} L{fmt(x1)} {fmt(y1 + BAND)} L{fmt(x0)} {fmt(y0 + BAND)} Z", fill=shade)
    b += path(f"M{fmt(x0)} {fmt(y0 + 4.5)} L{fmt(x1)} {fmt(y1 + 4.5)}", stroke=GOLD[0], sw=3)
    b += path(f"M{fmt(x0)} {fmt(y0 + 15.5)} L{fmt(x1)} {fmt(y1 + 15.5)}", stroke=GOLD[1], sw=3)
    b += path(f"M{fmt(x0)} {fmt(y0 + BAND + 1)} L{fmt(x1)} {fmt(y1 + BAND + 1)}", stroke=INK, sw=3)
    return b


def slope(rise, part, direction):
    """rise 45: one cell; rise 30: two cells (part 1 low, part 2 high).
    direction 'up' rises to the right. The ground below the surface is stone;
    above it the picture is empty."""
    if rise == 45:
        ya, yb = 100, 0
    else:
        ya, yb = (100, 50) if part == 1 else (50, 0)
    if direction == "down":
        ya, yb = yb, ya
    out = masonry(0, 100, offset=1 if part != 2 else 0, clip=(ya, yb))
    out += slope_band(0, ya, 100, yb)
    out += path(f"M0 {fmt(ya)} L100 {fmt(yb)}", stroke=INK, sw=W4, cap="round")
    name = f"{rise}° slope {'rising' if direction == 'up' else 'falling'} to the right" + (f", part {part} of 2" if rise == 30 else "")
    return tile(out, f"A {name}: a red stair runner over stone. Its polygon follows the runner's top.")


def slope_foot(rise, direction):
    """The cell under a slope's low end: stone with the end of its runner
    (the runner's lines y = d - k x at depths d, cut at the cell's top)."""
    k = 1.0 if rise == 45 else 0.5

    def X(x):
        return x if direction == "up" else 100 - x

    def tri(d0, d1, fill):
        return path(f"M{fmt(X(0))} {fmt(d0)} L{fmt(X(0))} {fmt(d1)} L{fmt(X(d1 / k))} 0 L{fmt(X(d0 / k))} 0 Z", fill=fill)

    def edge(d, colour, width):
        return path(f"M{fmt(X(0))} {fmt(d)} L{fmt(X(d / k))} 0", stroke=colour, sw=width)

    b = masonry(0, 100, offset=0)
    b += tri(0, BAND, CARPET[0]) + tri(17, BAND, CARPET[1])
    b += edge(4.5, GOLD[0], 3) + edge(15.5, GOLD[1], 3) + edge(BAND + 1, INK, 3)
    return tile(b, f"Under the low end of a {rise}° slope {'rising' if direction == 'up' else 'falling'} to the right: the end of its runner.")


# ---------------------------------------------------------------- walls, blocks, ledges
def brick_wall(variant=0, top=False):
    b = bricks(0, 100, variant)
    note = "Castle brick, tagged Wall: the cat does not slide on it."
    if top:
        base, shade, light, line = STONE
        b += rect(0, 0, 100, 20, INK) + rect(0, 3, 100, 14, base) + rect(0, 12, 100, 5, shade)
        b += path("M6 7 L40 7", stroke=light, sw=3, cap="round")
        b += path("M0 2 L100 2", stroke=INK, sw=W4)
        note = "Castle brick's coping, tagged Wall: the top course of a brick wall."
    return tile(b, note)


def brick_arch():
    b = bricks(0, 40, 0)
    b += path("M0 40 L100 40 L100 100 L94 100 L94 70 Q94 44 50 44 Q6 44 6 70 L6 100 L0 100 Z", fill=BRICK[3])
    b += path("M0 40 L100 40", stroke=INK, sw=3)
    b += path("M6 100 L6 70 Q6 44 50 44 Q94 44 94 70 L94 100", stroke=INK, sw=W4)
    return tile(b, "The brick course over a doorway, tagged Wall, solid only in its top 40 px; put manor-archway behind it.")


def archway():
    b = rect(0, 0, 100, 100, "#3A2E52")
    for x in (20, 60):
        b += rect(x, 18, 20, 82, "#46385F", rx=3)
    return tile(b, "The dark inside of a doorway or passage (Back layer, no collider).")


def panel_wall(variant=0, top=False):
    b = panels(0, 100)
    if variant:
        b += circle(25, 50, 5, GOLD[0], INK, 2.2) + circle(75, 50, 5, GOLD[0], INK, 2.2)
    note = "Wood panelling, tagged Ground: the cat slides down it and jumps off."
    if top:
        base, shade, light, line = DARKWOOD
        b += rect(0, 0, 100, 18, INK) + rect(0, 3, 100, 12, GOLD[1]) + rect(0, 3, 100, 7, GOLD[0])
        b += path("M0 2 L100 2", stroke=INK, sw=W4)
        note = "The gilded top rail of a panelled wall, tagged Ground."
    return tile(b, note)


def block():
    b = rect(2, 2, 96, 96, INK, rx=6) + rect(6, 6, 88, 88, STONE[1], rx=4) + rect(6, 6, 82, 82, STONE[0], rx=4)
    b += rect(16, 16, 68, 68, STONE[1], rx=4) + rect(16, 16, 64, 64, STONE[2], rx=4) + rect(20, 20, 60, 60, STONE[0], rx=3)
    b += path("M12 12 L40 12", stroke=STONE[2], sw=3, cap="round")
    return tile(b, "A carved stone block, tagged Ground.")


def cabinet():
    base, shade, light, line = DARKWOOD
    b = rect(2, 2, 96, 96, INK, rx=5) + rect(6, 6, 88, 88, shade, rx=3) + rect(6, 6, 84, 84, base, rx=3)
    for y in (12, 54):
        b += rect(12, y, 76, 34, INK, rx=4) + rect(15, y + 3, 70, 28, shade, rx=3) + rect(15, y + 3, 66, 24, "#A06A3C", rx=3)
        b += circle(50, y + 17, 4.5, GOLD[0], INK, 2.2)
    b += path("M10 8 L50 8", stroke=light, sw=3, cap="round")
    return tile(b, "A chest of drawers, tagged Ground: a block to stand on.")


def shelf(end=None):
    base, shade, light, line = WOOD
    x0 = 8 if end == "left" else 0
    x1 = 92 if end == "right" else 100
    b = rect(x0, 2, x1 - x0, 18, base) + rect(x0, 13, x1 - x0, 7, shade)
    b += path(f"M{x0 + 4} 7 L{x1 - 4} 7", stroke=light, sw=3, cap="round")
    # Brackets under the shelf.
    for bx in ((30, 70) if end is None else ((70,) if end == "left" else (30,))):
        b += path(f"M{bx - 12} 20 L{bx + 12} 20 L{bx + 12} 24 Q{bx + 2} 28 {bx - 4} 42 L{bx - 12} 42 Z", fill=GOLD[1], stroke=INK, sw=3)
        b += path(f"M{bx - 9} 23 L{bx + 6} 23", stroke=GOLD[0], sw=2.5, cap="round")
    if end == "left":
        b += path(f"M{x1 + 5} 2 L{x0 + 4} 2 Q{x0} 2 {x0} 6 L{x0} 16 Q{x0} 20 {x0 + 4} 20 L{x1 + 5} 20", stroke=INK, sw=W4)
    elif end == "right":
        b += path(f"M{x0 - 5} 2 L{x1 - 4} 2 Q{x1} 2 {x1} 6 L{x1} 16 Q{x1} 20 {x1 - 4} 20 L{x0 - 5} 20", stroke=INK, sw=W4)
    else:
        b += path("M0 2 L100 2 M0 20 L100 20", stroke=INK, sw=W4)
    return tile(b, f"A wooden wall shelf{', ' + end + ' end' if end else ''}: a one-way ledge (Platform), solid in its top 20 px.")


def balcony(end=None):
    base, shade, light, line = STONE
    x0 = 6 if end == "left" else 0
    x1 = 94 if end == "right" else 100
    b = rect(x0, 2, x1 - x0, 18, BRICK[0]) + rect(x0, 12, x1 - x0, 8, BRICK[1])
    b += path(f"M{x0 + 4} 7 L{x1 - 4} 7", stroke=BRICK[2], sw=3, cap="round")
    # Corbels carrying the slab.
    for cx in ((25, 75) if end is None else ((60,) if end == "left" else (40,))):
        b += path(f"M{cx - 12} 20 L{cx + 12} 20 L{cx + 8} 30 Q{cx} 44 {cx - 8} 30 Z", fill=BRICK[1], stroke=INK, sw=3)
    # A gold rail along the slab's face.
    b += rect(x0, 12, x1 - x0, 3, GOLD[1])
    if end == "left":
        b += path(f"M{x1 + 5} 2 L{x0 + 4} 2 Q{x0} 2 {x0} 6 L{x0} 16 Q{x0} 20 {x0 + 4} 20 L{x1 + 5} 20", stroke=INK, sw=W4)
    elif end == "right":
        b += path(f"M{x0 - 5} 2 L{x1 - 4} 2 Q{x1} 2 {x1} 6 L{x1} 16 Q{x1} 20 {x1 - 4} 20 L{x0 - 5} 20", stroke=INK, sw=W4)
    else:
        b += path("M0 2 L100 2 M0 20 L100 20", stroke=INK, sw=W4)
    return tile(b, f"A stone balcony{', ' + end + ' end' if end else ''} on corbels: a one-way ledge (Platform), solid in its top 20 px.")


def water(top):
    base, shade, foam = WATER
    b = rect(0, 0, 100, 100, base)
    if top:
        b = rect(0, 14, 100, 86, base)
        b += path("M0 12 C12 6 25 6 37.5 12 C50 18 62.5 18 75 12 C87.5 6 100 6 100 12 L100 20 L0 20 Z", fill=foam)
        b += path("M0 12 C12 6 25 6 37.5 12 C50 18 62.5 18 75 12 C87.5 6 100 6 100 12", stroke=shade, sw=3)
        b += rect(0, 28, 100, 6, "#5DB8AB", opacity=0.7)
    for x, y, w in ((18, 56, 22), (60, 80, 18)) if top else ((22, 30, 22), (62, 64, 18), (12, 86, 12)):
        b += path(f"M{x} {y} Q{x + w / 2} {y - 6} {x + w} {y}", stroke="#8FD0C4", sw=3, cap="round")
    return tile(b, "The moat and the flooded cellars: murky water" + (", its surface." if top else "."))


def pillar(part):
    """A stone column for the Back layer, stacked: base, shaft(s), capital."""
    base, shade, light, line = BRICK
    b = ""
    if part == "shaft":
        b += rect(24, -4, 52, 108, INK) + rect(28, -4, 44, 108, shade) + rect(28, -4, 34, 108, base)
        b += rect(36, -4, 6, 108, light) + path("M54 -4 L54 104", stroke=line, sw=2)
    elif part == "top":
        b += rect(24, 40, 52, 64, INK) + rect(28, 40, 44, 64, shade) + rect(28, 40, 34, 64, base) + rect(36, 40, 6, 64, light)
        b += path("M10 4 L90 4 L90 20 Q80 30 70 34 L30 34 Q20 30 10 20 Z", fill=base, stroke=INK, sw=W4)
        b += rect(18, 34, 64, 10, shade, stroke=INK, sw=3) + rect(10, 4, 80, 6, GOLD[0], stroke=INK, sw=2.5)
    else:
        b += rect(24, -4, 52, 60, INK) + rect(28, -4, 44, 60, shade) + rect(28, -4, 34, 60, base) + rect(36, -4, 6, 60, light)
        b += rect(16, 56, 68, 14, shade, stroke=INK, sw=3) + path("M8 70 L92 70 L96 98 L4 98 Z", fill=base, stroke=INK, sw=W4)
        b += rect(8, 76, 84, 5, GOLD[0])
    return tile(b, f"A stone column ({part}); Back layer, no collider.")


# ---------------------------------------------------------------- props
def prop(w, h, body, note):
    """A decoration for the tileset: centred, as Tiled places tile objects."""
    return svg(w, h, body, note=note)


def frame(x, y, w, h, inner):
    """A gilt picture frame round an inner picture (drawn by `inner`)."""
    b = rect(x, y, w, h, INK, rx=6) + rect(x + 4, y + 4, w - 8, h - 8, GOLD[1], rx=4) + rect(x + 4, y + 4, w - 12, h - 12, GOLD[0], rx=4)
    b += rect(x + 14, y + 14, w - 28, h - 28, INK, rx=2)
    b += inner(x + 17, y + 17, w - 34, h - 34)
    for cx, cy in ((x + 9, y + 9), (x + w - 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9)):
        b += circle(cx, cy, 3.5, GOLD[2])
    return b


def portrait_vantor():
    def inner(x, y, w, h):
        pic = Picture(w, h)
        dv.figure(pic, chain(T(w / 2 - 4, h - 3), S(0.8)), dv.pose(eyes="half", mouth="grin"))
        inner_svg = pic.svg().split("\n", 1)[1].rsplit("</svg>", 1)[0]
        return (rect(x, y, w, h, "#6B3FA0") + rect(x, y, w, h * 0.55, "#7A4DB3")
                + f'<g transform="translate({fmt(x)} {fmt(y)})">{inner_svg}</g>')
    return prop(150, 190, frame(2, 2, 146, 186, inner), "A gilt-framed portrait of Vantor, very pleased with himself; hang it on a wall.")


def portrait_landscape():
    def inner(x, y, w, h):
        b = rect(x, y, w, h, "#8ED6F5") + rect(x, y + h * 0.6, w, h * 0.4, "#A6D66E")
        b += ellipse(x + w * 0.3, y + h * 0.66, w * 0.45, h * 0.18, "#98CC65")
        cx = x + w * 0.68
        b += path(f"M{fmt(cx - 18)} {fmt(y + h * 0.62)} L{fmt(cx - 18)} {fmt(y + h * 0.38)} L{fmt(cx - 6)} {fmt(y + h * 0.38)} L{fmt(cx)} {fmt(y + h * 0.22)} "
                  f"L{fmt(cx + 6)} {fmt(y + h * 0.38)} L{fmt(cx + 18)} {fmt(y + h * 0.38)} L{fmt(cx + 18)} {fmt(y + h * 0.62)} Z", fill="#7D6A9A", stroke="#5B3F7A", sw=2)
        b += circle(x + w * 0.2, y + h * 0.25, 7, "#FFF1A8")
        return b
    return prop(170, 130, frame(2, 2, 166, 126, inner), "A gilt-framed painting of the manor on its hill; hang it on a wall.")


def flame(cx, base_y, s=1.0, frame_i=0):
    sway = (0, 2, -1.5)[frame_i % 3] * s
    return (path(f"M{fmt(cx)} {fmt(base_y)} C{fmt(cx - 7 * s)} {fmt(base_y - 6 * s)} {fmt(cx - 4 * s + sway)} {fmt(base_y - 16 * s)} {fmt(cx + sway)} {fmt(base_y - 22 * s)} "
                 f"C{fmt(cx + 5 * s + sway)} {fmt(base_y - 14 * s)} {fmt(cx + 7 * s)} {fmt(base_y - 6 * s)} {fmt(cx)} {fmt(base_y)} Z",
                 fill=FLAME[1], stroke=INK, sw=2.2)
            + path(f"M{fmt(cx)} {fmt(base_y - 2 * s)} C{fmt(cx - 3 * s)} {fmt(base_y - 6 * s)} {fmt(cx - 1 * s + sway)} {fmt(base_y - 12 * s)} {fmt(cx + sway * 0.6)} {fmt(base_y - 15 * s)} "
                   f"C{fmt(cx + 3 * s)} {fmt(base_y - 9 * s)} {fmt(cx + 3 * s)} {fmt(base_y - 5 * s)} {fmt(cx)} {fmt(base_y - 2 * s)} Z", fill=FLAME[0]))


def glow(cx, cy, r):
    return circle(cx, cy, r, "#FFE7A0", opacity=0.22) + circle(cx, cy, r * 0.6, "#FFE7A0", opacity=0.28)


def candle(cx, top, bottom, w=12):
    return (rect(cx - w / 2, top, w, bottom - top, INK, rx=3) + rect(cx - w / 2 + 2.5, top + 2.5, w - 5, bottom - top - 5, CANDLE[1], rx=2)
            + rect(cx - w / 2 + 2.5, top + 2.5, w - 8, bottom - top - 5, CANDLE[0], rx=2)
            + path(f"M{fmt(cx - w / 2 + 3)} {fmt(top + 4)} Q{fmt(cx - w / 2 + 2)} {fmt(top + 12)} {fmt(cx - w / 2 + 4)} {fmt(top + 14)}", stroke="#FFFFFF", sw=2, cap="round")
            + path(f"M{fmt(cx)} {fmt(top)} L{fmt(cx)} {fmt(top - 4)}", stroke=INK, sw=2))


def candelabra(frame_i):
    w, h = 110, 170
    b = glow(55, 40, 50)
    b += path("M55 160 L55 70", stroke=INK, sw=12, cap="round") + path("M55 160 L55 70", stroke=GOLD[1], sw=6, cap="round")
    b += path("M20 64 Q20 90 55 90 Q90 90 90 64", stroke=INK, sw=11, cap="round") + path("M20 64 Q20 90 55 90 Q90 90 90 64", stroke=GOLD[0], sw=5, cap="round")
    b += path("M30 168 L80 168 L70 150 L40 150 Z", fill=GOLD[0], stroke=INK, sw=3)
    for x, t in ((20, 38), (55, 26), (90, 38)):
        b += ellipse(x, t + 28, 12, 4, GOLD[1], INK, 2.5)
        b += candle(x, t, t + 27)
        b += flame(x, t - 4, 0.9, frame_i + x)
    return prop(w, h, b, f"A gold candelabra with three candles, flame {frame_i + 1} of 3; stands on a floor or a shelf.")


def sconce(frame_i):
    w, h = 70, 110
    b = glow(35, 40, 34)
    b += path("M35 100 Q50 96 50 82 L20 82 Q20 96 35 100 Z", fill=GOLD[1], stroke=INK, sw=3)
    b += path("M35 82 L35 62", stroke=INK, sw=9) + path("M35 82 L35 62", stroke=GOLD[0], sw=4)
    b += ellipse(35, 62, 13, 4, GOLD[0], INK, 2.5)
    b += candle(35, 34, 60, 12)
    b += flame(35, 30, 0.9, frame_i)
    return prop(w, h, b, f"A wall candle, flame {frame_i + 1} of 3; hang it on a wall.")


def armour():
    w, h = 100, 190
    s = STEEL
    b = ""
    # Pedestal, legs, body, arms, helmet with its plume, and a halberd.
    b += path("M80 186 L80 18", stroke=INK, sw=9, cap="round") + path("M80 186 L80 18", stroke=WOOD[1], sw=4, cap="round")
    b += path("M80 8 L92 26 L80 40 Z M80 16 L66 30 L80 36 Z", fill=s[0], stroke=INK, sw=3)
    b += rect(14, 170, 72, 16, DARKWOOD[0], rx=4, stroke=INK, sw=3)
    for x in (34, 54):
        b += rect(x - 8, 120, 16, 50, s[1], rx=6, stroke=INK, sw=3) + rect(x - 6, 122, 8, 46, s[0], rx=4)
        b += path(f"M{x - 10} 170 L{x + 12} 170 L{x + 10} 160 L{x - 8} 160 Z", fill=s[1], stroke=INK, sw=3)
    b += path("M22 72 L66 72 L62 126 L26 126 Z", fill=s[1], stroke=INK, sw=W4)
    b += path("M26 76 L56 76 L54 120 L30 120 Z", fill=s[0])
    b += path("M30 82 L40 82", stroke=s[2], sw=3, cap="round")
    b += ellipse(16, 82, 10, 12, s[1], INK, 3) + ellipse(72, 82, 10, 12, s[1], INK, 3)
    b += rect(8, 88, 14, 36, s[1], rx=6, stroke=INK, sw=3) + rect(68, 88, 14, 32, s[1], rx=6, stroke=INK, sw=3)
    b += circle(76, 122, 7, s[1], INK, 3)
    b += path("M26 40 Q26 18 44 18 Q62 18 62 40 L62 66 L26 66 Z", fill=s[1], stroke=INK, sw=W4)
    b += path("M30 40 Q30 22 44 22 Q56 22 56 40 L56 62 L30 62 Z", fill=s[0])
    b += rect(32, 40, 26, 6, INK, rx=3) + rect(32, 50, 26, 4, INK, rx=2)
    b += path("M44 18 Q40 4 56 2 Q50 10 52 18 Z", fill=CARPET[0], stroke=INK, sw=3)
    return prop(w, h, b, "A suit of armour with a halberd, standing guard.")


def curtain_drape(side):
    """Red velvet drapes tied back, for the side of a window; 'left' hangs on
    the window's left."""
    w, h = 110, 300
    c = CARPET
    sx = 1 if side == "left" else -1
    def X(x):
        return fmt(x if sx == 1 else w - x)
    b = path(f"M{X(4)} 10 L{X(86)} 10 Q{X(70)} 120 {X(46)} 150 Q{X(64)} 220 {X(80)} 296 L{X(4)} 296 Z", fill=c[0], stroke=INK, sw=W4)
    b += path(f"M{X(20)} 14 Q{X(26)} 140 {X(24)} 150 Q{X(24)} 230 {X(28)} 292 M{X(44)} 14 Q{X(46)} 120 {X(38)} 150 Q{X(46)} 230 {X(54)} 292", stroke=c[1], sw=6)
    b += path(f"M{X(10)} 20 L{X(10)} 130", stroke=c[2], sw=4, cap="round")
    b += path(f"M{X(26)} 140 Q{X(44)} 156 {X(62)} 144", stroke=GOLD[1], sw=9, cap="round") + path(f"M{X(26)} 140 Q{X(44)} 156 {X(62)} 144", stroke=GOLD[0], sw=4, cap="round")
    b += circle(float(X(66)), 150, 7, GOLD[0], INK, 2.5)
    b += rect(0, 2, w, 12, INK, rx=6) + rect(3, 5, w - 6, 6, GOLD[1], rx=3)
    return prop(w, h, b, f"A red velvet drape tied back ({side} of a window); hangs from its top edge.")


def window():
    """A tall arched window with the night outside and the moon."""
    w, h = 160, 280
    b = path("M10 276 L10 90 Q10 10 80 10 Q150 10 150 90 L150 276 Z", fill=BRICK[1], stroke=INK, sw=W4)
    b += path("M24 262 L24 94 Q24 26 80 26 Q136 26 136 94 L136 262 Z", fill="#2E3560", stroke=INK, sw=3)
    b += path("M24 200 L136 200 L136 262 L24 262 Z", fill="#3A4272")
    b += circle(104, 78, 20, "#FFF1A8") + circle(96, 72, 5, "#F4DE86") + circle(110, 88, 3.5, "#F4DE86")
    for x, y in ((46, 70), (60, 130), (116, 150), (40, 170)):
        b += path(star(x, y, 4, points=4, inner=0.35, rot=0), fill="#FFF6C9")
    b += path("M80 26 L80 262 M24 150 L136 150", stroke=INK, sw=6)
    b += path("M80 26 L80 262 M24 150 L136 150", stroke=DARKWOOD[0], sw=2.5)
    b += rect(2, 262, 156, 16, BRICK[0], rx=4, stroke=INK, sw=3)
    b += path("M30 40 Q40 32 52 30", stroke="#FFFFFF", sw=4, cap="round", opacity=0.5)
    return prop(w, h, b, "A tall arched window on the night and the moon; hang it on a wall, drapes either side.")


def bookcase():
    w, h = 160, 230
    b = rect(4, 4, 152, 222, INK, rx=6) + rect(9, 9, 142, 212, DARKWOOD[1], rx=4) + rect(9, 9, 136, 206, DARKWOOD[0], rx=4)
    cols = ["#D93A43", "#4DB8E8", "#7DC242", "#FFD23F", "#8E6BB5", "#FF8F2B", "#F9C9D9", "#B7B1A8"]
    for r, y in enumerate((20, 86, 152)):
        b += rect(16, y, 128, 58, "#3A2414", rx=3)
        x = 20
        k = r * 3
        while x < 132:
            bw = 10 + (k * 7) % 9
            bh = 40 + (k * 13) % 15
            tilt = (k % 5 == 4)
            col = cols[k % len(cols)]
            if tilt:
                b += rect(x, y + 58 - bh, bw, bh, col, stroke=INK, sw=2.2, rot=12)
            else:
                b += rect(x, y + 58 - bh, bw, bh, col, stroke=INK, sw=2.2)
                b += rect(x + 2, y + 64 - bh, bw - 4, 3, "#FFFFFF", opacity=0.5)
            x += bw + 2
            k += 1
        b += rect(12, y + 58, 136, 8, WOOD[1], stroke=INK, sw=2.5)
    b += path("M14 14 L80 14", stroke=DARKWOOD[2], sw=3, cap="round")
    return prop(w, h, b, "A bookcase full of books.")


def chandelier(frame_i):
    w, h = 220, 170
    b = glow(110, 110, 90)
    b += path("M110 0 L110 60", stroke=INK, sw=8) + path("M110 0 L110 60", stroke=GOLD[1], sw=3)
    b += path("M30 100 Q30 140 110 140 Q190 140 190 100", stroke=INK, sw=12, cap="round") + path("M30 100 Q30 140 110 140 Q190 140 190 100", stroke=GOLD[0], sw=6, cap="round")
    b += path("M66 104 Q66 126 110 126 Q154 126 154 104", stroke=INK, sw=10, cap="round") + path("M66 104 Q66 126 110 126 Q154 126 154 104", stroke=GOLD[1], sw=4, cap="round")
    b += ellipse(110, 70, 20, 14, GOLD[0], INK, 3) + path("M110 84 L110 150", stroke=INK, sw=9) + path("M110 84 L110 150", stroke=GOLD[0], sw=4)
    b += circle(110, 156, 9, "#BFE8FA", INK, 2.5)
    for x, t in ((30, 72), (66, 78), (154, 78), (190, 72)):
        b += ellipse(x, t + 28, 12, 4, GOLD[1], INK, 2.5) + candle(x, t, t + 27, 11) + flame(x, t - 4, 0.85, frame_i + x)
    for x in (48, 88, 132, 172):
        b += path(f"M{x} 134 L{x} 148", stroke=INK, sw=2) + path(f"M{x - 4} 150 L{x} 144 L{x + 4} 150 L{x} 160 Z", fill="#D8F2FF", stroke=INK, sw=2)
    return prop(w, h, b, f"A gold chandelier, flame {frame_i + 1} of 3; hangs from its top.")


def clock():
    w, h = 90, 230
    b = path("M14 226 L14 70 L6 62 L6 40 Q6 6 45 6 Q84 6 84 40 L84 62 L76 70 L76 226 Z", fill=DARKWOOD[0], stroke=INK, sw=W4)
    b += path("M62 72 L70 72 L70 222 L62 222 Z", fill=DARKWOOD[1])
    b += circle(45, 38, 24, CREAM[0], INK, 3) + path("M45 38 L45 22 M45 38 L56 44", stroke=INK, sw=3, cap="round")
    b += rect(26, 90, 38, 110, "#3A2414", rx=6, stroke=INK, sw=3)
    b += path("M45 94 L45 160", stroke=GOLD[1], sw=3) + circle(45, 166, 12, GOLD[0], INK, 3)
    b += rect(10, 212, 70, 14, DARKWOOD[1], rx=3, stroke=INK, sw=3)
    return prop(w, h, b, "A grandfather clock.")


def vase():
    w, h = 60, 90
    b = path("M20 86 L40 86 L44 76 Q56 56 48 36 L42 24 L46 14 L14 14 L18 24 L12 36 Q4 56 16 76 Z", fill="#4DB8E8", stroke=INK, sw=W4)
    b += path("M16 48 Q30 56 44 48", stroke="#FFFFFF", sw=4, cap="round")
    b += path("M14 30 Q20 26 24 30", stroke="#E6F8FF", sw=3, cap="round")
    for dx, a in ((-8, -20), (0, 0), (8, 20)):
        b += path(f"M{30 + dx * 0.3} 14 L{30 + dx} 2", stroke=GREEN[1], sw=3, cap="round")
        b += circle(30 + dx, 4, 6, CARPET[0], INK, 2.2)
    return prop(w, h, b, "A blue vase of roses.")


def sign(kind):
    """A small brass wall plaque with an arrow: the manor's way signs."""
    w, h = 80, 96
    b = rect(36, 50, 8, 44, INK, rx=3) + rect(38, 52, 4, 40, GOLD[1])
    b += rect(4, 6, 72, 52, INK, rx=10) + rect(8, 10, 64, 44, GOLD[1], rx=7) + rect(8, 10, 60, 40, GOLD[0], rx=7)
    b += path("M14 16 L38 16", stroke=GOLD[2], sw=3, cap="round")
    arrows = {
        "right": "M22 32 L56 32 M44 21 L57 32 L44 43",
        "up": "M40 46 L40 18 M29 29 L40 17 L51 29",
        "down": "M40 18 L40 46 M29 35 L40 47 L51 35",
        "jump": "M18 44 Q30 10 46 22 Q54 28 58 42 M50 38 L58 43 L61 34",
    }
    b += path(arrows[kind], stroke=PLUM[1], sw=6, cap="round")
    return prop(w, h, b, f"A brass way sign: {kind}.")


# ---------------------------------------------------------------- the throne hall
def throne():
    w, h = 240, 320
    b = ""
    # The high back with his hat on top, the seat, the arms and the legs.
    b += path("M40 300 L40 80 Q40 20 120 14 Q200 20 200 80 L200 300 Z", fill=PLUM[0], stroke=INK, sw=5)
    b += path("M58 240 L58 88 Q58 40 120 34 Q182 40 182 88 L182 240 Z", fill=CARPET[0], stroke=INK, sw=3)
    b += path("M70 240 L70 94 Q70 54 120 48 Q170 54 170 94 L170 240 Z", fill=CARPET[1])
    b += path("M66 90 Q70 60 100 50", stroke=CARPET[2], sw=5, cap="round")
    for x, y in ((90, 110), (150, 110), (120, 170), (90, 220), (150, 220)):
        b += path(f"M{x - 7} {y} L{x} {y - 9} L{x + 7} {y} L{x} {y + 9} Z", fill=GOLD[0])
    # Gold trim and the crest.
    b += path("M40 80 Q40 20 120 14 Q200 20 200 80", stroke=GOLD[0], sw=7, cap="round")
    hat = chain(T(120, 46), S(1.3))
    pic = Picture(w, h)
    dv.hat_shapes(pic, hat)
    b += pic.svg().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    b += rect(20, 232, 200, 30, PLUM[0], rx=8, stroke=INK, sw=4) + rect(26, 236, 188, 10, PLUM[2], rx=5)
    b += rect(30, 262, 180, 16, CARPET[1], stroke=INK, sw=3)
    for x in (18, 196):
        b += rect(x, 170, 26, 70, PLUM[0], rx=8, stroke=INK, sw=4) + circle(x + 13, 170, 14, GOLD[0], INK, 3)
    for x in (36, 188):
        b += path(f"M{x} 278 L{x + 16} 278 L{x + 12} 316 L{x + 4} 316 Z", fill=GOLD[1], stroke=INK, sw=3)
    return prop(w, h, b, "Vantor's throne: purple and gold, red velvet, his top hat for a crest.")


def banner():
    w, h = 110, 260
    b = rect(2, 2, 106, 12, INK, rx=6) + rect(5, 5, 100, 6, GOLD[1], rx=3)
    b += path("M14 14 L96 14 L96 236 L55 206 L14 236 Z", fill=PLUM[0], stroke=INK, sw=W4)
    b += path("M80 18 L80 220", stroke=PLUM[1], sw=10) + path("M24 18 L24 220", stroke=PLUM[2], sw=4)
    b += path("M14 40 L96 40", stroke=GOLD[0], sw=5)
    hat = chain(T(55, 132), S(1.25))
    pic = Picture(w, h)
    dv.hat_shapes(pic, hat)
    b += circle(55, 118, 34, CARPET[0], INK, 3.5)
    b += pic.svg().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    for x in (20, 55, 90):
        b += path(f"M{x} {236 if x != 55 else 206} L{x} {250 if x != 55 else 220}", stroke=GOLD[1], sw=3) + circle(x, 252 if x != 55 else 222, 5, GOLD[0], INK, 2)
    return prop(w, h, b, "Vantor's banner: his top hat on a red roundel; hangs from its top edge.")


def spot(lit):
    """The floor emblem where he pops up: a gold ring with a star."""
    w, h = 180, 40
    b = ellipse(90, 22, 84, 16, INK) + ellipse(90, 21, 80, 13, GOLD[1]) + ellipse(90, 20, 74, 11, GOLD[0] if lit else "#E8C45A")
    b += ellipse(90, 20, 56, 7, PLUM[0] if not lit else "#8E6BB5")
    b += path("M72 20 L90 13 L108 20 L90 27 Z", fill=GOLD[2] if lit else GOLD[1])
    if lit:
        b += ellipse(90, 20, 74, 11, "#FFF1A8", opacity=0.35)
    return prop(w, h, b, f"The gold ring on the floor where Vantor appears{', glowing' if lit else ''}; lay it on the floor.")


def curtain_folds():
    """The stage curtain's cloth, 200 x 200 px, repeating both ways."""
    c = CARPET
    b = rect(0, 0, 200, 200, c[0])
    for x in (0, 50, 100, 150):
        b += rect(x + 30, 0, 20, 200, c[1])
        b += rect(x + 8, 0, 7, 200, c[2], opacity=0.7)
        b += path(f"M{x + 50} 0 L{x + 50} 200", stroke="#8E2430", sw=3)
    return svg(200, 200, b, note="The victory curtain's cloth: red velvet folds, repeating (SpriteRenderer tiled).")


def curtain_hem():
    """The curtain's gold-fringed hem, 200 x 60 px, repeating sideways."""
    c = CARPET
    b = rect(0, 0, 200, 30, c[0])
    for x in (0, 50, 100, 150):
        b += rect(x + 30, 0, 20, 30, c[1]) + rect(x + 8, 0, 7, 30, c[2], opacity=0.7)
        b += path(f"M{x + 50} 0 L{x + 50} 30", stroke="#8E2430", sw=3)
    b += rect(0, 26, 200, 12, INK) + rect(0, 29, 200, 7, GOLD[0])
    for x in range(5, 200, 10):
        b += path(f"M{x} 38 L{x} 54", stroke=INK, sw=6, cap="round") + path(f"M{x} 38 L{x} 53", stroke=GOLD[1], sw=3, cap="round")
    return svg(200, 60, b, pivot=(0, 0), note="The victory curtain's gold-fringed hem, repeating sideways under the cloth; pivot at its bottom-left.")


def curtain_pelmet():
    """The gold-edged valance along the top of the stage, 200 x 90 px, repeating sideways."""
    c = CARPET
    b = rect(0, 0, 200, 50, c[1])
    b += path("M0 50 Q25 86 50 50 Q75 86 100 50 Q125 86 150 50 Q175 86 200 50 L200 40 L0 40 Z", fill=c[0], stroke=INK, sw=W4)
    b += path("M0 46 Q25 80 50 46 Q75 80 100 46 Q125 80 150 46 Q175 80 200 46", stroke=GOLD[0], sw=4)
    b += rect(0, 0, 200, 14, INK) + rect(0, 3, 200, 8, GOLD[0])
    for x in (25, 75, 125, 175):
        b += circle(x, 70, 6, GOLD[0], INK, 2.5)
    return svg(200, 90, b, note="The stage's valance over the throne hall; place copies side by side, 2 units apart.")


# ---------------------------------------------------------------- the backdrop
def night():
    return svg(32, 256, '<defs><linearGradient id="n" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">'
               '<stop offset="0" stop-color="#2A2448"/><stop offset="0.6" stop-color="#43376A"/><stop offset="1" stop-color="#5E4C82"/>'
               '</linearGradient></defs><rect width="32" height="256" fill="url(#n)"/>',
               note="The manor's inside by night: the hall's far wall in shadow, stretched over the view (drawSize, parallax 0).")


FAR = ("#5A4A7E", "#4D3F6E", "#6A5A8E", "#463A66")   # far: bluer, paler outline, no ink


def far_windows():
    """Far wall: a bay with a tall arched window on the night sky, 6 x 5 units
    drawn at half resolution, repeating sideways."""
    base, shade, light, line = FAR
    b = rect(0, 0, 300, 250, base)
    b += rect(0, 0, 300, 16, shade) + rect(0, 218, 300, 32, shade)
    # The window: sky, moon glow, stars, bars.
    b += path("M100 210 L100 90 Q100 40 150 40 Q200 40 200 90 L200 210 Z", fill="#2E3560", stroke=line, sw=4)
    b += path("M104 206 L104 92 Q104 46 150 46 Q196 46 196 92 L196 206 Z", fill="#343C6C")
    for x, y in ((124, 80), (176, 120), (134, 160), (168, 70), (116, 190)):
        b += path(star(x, y, 3.2, points=4, inner=0.35, rot=0), fill="#CFD3F5")
    b += path("M150 46 L150 206 M104 130 L196 130", stroke=line, sw=5)
    b += rect(92, 206, 116, 10, light)
    # Pilasters between bays.
    for x in (0, 300):
        b += rect(x - 18, 0, 36, 250, light) + rect(x - 6, 0, 8, 250, base)
    return svg(300, 250, b, pivot=(0, 0), ppu=50, note="The hall's far wall: arched windows on the night, repeating sideways; far, so blue, soft, no ink. Drawn at half resolution (ppu 50).")


MID = ("#7B6A9E", "#68588A", "#8E7EB0", "#5E4E80")


def mid_colonnade():
    """Middle depth: columns with drapes and a gallery rail, 4 x 4.6 units,
    repeating sideways."""
    base, shade, light, line = MID
    b = rect(0, 380, 400, 80, shade) + rect(0, 372, 400, 12, light)
    # Gallery rail along the top.
    b += rect(0, 30, 400, 18, base, stroke=line, sw=4) + rect(0, 48, 400, 8, shade)
    for x in range(10, 400, 28):
        b += rect(x, 56, 10, 30, base, rx=4, stroke=line, sw=3)
    b += rect(0, 84, 400, 12, base, stroke=line, sw=4)
    # Two columns per piece, drapes between.
    for x in (100, 300):
        b += rect(x - 26, 96, 52, 280, base, stroke=line, sw=5) + rect(x + 8, 100, 14, 272, shade) + rect(x - 18, 100, 8, 272, light)
        b += path(f"M{x - 40} 96 L{x + 40} 96 L{x + 32} 116 L{x - 32} 116 Z", fill=light, stroke=line, sw=4)
        b += rect(x - 36, 360, 72, 18, light, stroke=line, sw=4)
    for x0 in (126, -74, 326):
        b += path(f"M{x0} 100 Q{x0 + 74} 180 {x0 + 148} 100", fill="#B2505E", stroke="#8E3A4C", sw=4)
        b += path(f"M{x0 + 10} 104 Q{x0 + 74} 164 {x0 + 138} 104", stroke="#C86A72", sw=4, cap="round")
    return svg(400, 460, b, pivot=(0, 0), note="The hall's middle depth: a colonnade under a gallery, red swags between the columns; repeating sideways, soft tinted outlines.")


NEAR = ("#574670", "#463A5E", "#6A5A86", "#3A2E52")


def near_furniture():
    """Near depth: the dark shapes of furniture along the floor, 6 x 1.6 units."""
    base, shade, light, line = NEAR
    b = rect(0, 130, 600, 30, shade)
    # A settee, a side table with a candle, an armchair, a tall vase.
    b += path("M40 150 L40 90 Q40 70 70 70 L170 70 Q200 70 200 90 L200 150 Z", fill=base, stroke=line, sw=5)
    b += rect(30, 100, 190, 34, light, rx=12, stroke=line, sw=5)
    b += path("M270 150 L270 96 L330 96 L330 150 M260 96 L340 96", stroke=line, sw=7)
    b += rect(292, 56, 14, 40, "#8A7A9E", stroke=line, sw=3) + circle(299, 48, 7, "#C9A85C")
    b += path("M400 150 L400 60 Q400 40 430 40 L470 40 Q500 40 500 60 L500 150 Z", fill=base, stroke=line, sw=5)
    b += rect(392, 96, 116, 30, light, rx=10, stroke=line, sw=5)
    b += path("M550 150 L570 150 L576 130 Q590 96 576 70 L572 56 L548 56 L544 70 Q530 96 544 130 Z", fill=base, stroke=line, sw=4)
    return svg(600, 160, b, pivot=(0, 0), note="The hall's near depth: the dark shapes of furniture along the floor, repeating sideways.")


def moon():
    b = circle(60, 60, 56, "#FFF1A8", opacity=0.18) + circle(60, 60, 40, "#FFF1A8") + circle(48, 50, 9, "#F4DE86") + circle(72, 74, 6, "#F4DE86")
    return svg(120, 120, b, note="The moon, low over the manor (backdrop, far).")


def background_prefab():
    def sr(sprite, order, parallax, **kw):
        c = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Background", "sortingOrder": order, "parallax": parallax}
        c.update(kw)
        return [c]
    children = [
        {"name": "Night", "position": [0, 0], "components": sr("manor-night", 0, 0, drawSize=[30, 11])},
        {"name": "Far Wall", "position": [-24, -0.4], "components": sr("manor-far-windows", 1, 0.12, drawSize=[120, 5], tiled=True)},
        {"name": "Far Floor", "position": [20, -3.4], "components": sr("fx-square", 1, 0.12, color="#463A66", drawSize=[120, 3])},
        {"name": "Colonnade", "position": [-20, -1.2], "components": sr("manor-colonnade", 2, 0.3, drawSize=[160, 4.6], tiled=True)},
        {"name": "Colonnade Floor", "position": [60, -3.6], "components": sr("fx-square", 2, 0.3, color="#68588A", drawSize=[200, 2.6])},
    ]
    for i, x in enumerate((-4, 10, 24, 38, 52, 66)):
        children.append({"name": f"Chandelier {i + 1}", "position": [x, 4.6], "scale": [0.8, 0.8],
                         "components": sr("manor-chandelier-far", 3, 0.3)})
    children += [
        {"name": "Furniture", "position": [-16, -1.3], "components": sr("manor-furniture", 4, 0.55, drawSize=[180, 1.6], tiled=True)},
        {"name": "Furniture Floor", "position": [70, -2.6], "components": sr("fx-square", 4, 0.55, color="#463A5E", drawSize=[260, 2.6])},
    ]
    return {"name": "ManorBackground", "children": children}


def chandelier_far():
    """A chandelier for the middle depth: soft, tinted, no ink."""
    base, shade, light, line = MID
    b = circle(110, 110, 80, "#FFE7A0", opacity=0.14)
    b += path("M110 0 L110 60", stroke=line, sw=4)
    b += path("M30 100 Q30 140 110 140 Q190 140 190 100", stroke="#A8905A", sw=8, cap="round")
    b += ellipse(110, 70, 18, 12, "#B59A5E") + path("M110 80 L110 146", stroke="#A8905A", sw=6)
    for x in (30, 70, 150, 190):
        b += rect(x - 5, 78, 10, 22, "#D8CFE0") + circle(x, 72, 6, "#FFD98A") + circle(x, 72, 12, "#FFE7A0", opacity=0.3)
    return svg(220, 160, b, pivot=(0.5, 1), note="A chandelier far off in the hall (backdrop, middle depth).")


# ---------------------------------------------------------------- the tileset
def tsj(entries):
    """entries: (image path under assets/art/stage5, width, height, type, shapes);
    shapes: list of ('rect', x, y, w, h) or ('poly', [(x, y), ...])."""
    tiles = []
    for i, (img, w, h, kind, shapes) in enumerate(entries):
        t = {"id": i, "image": f"../../art/stage5/{img}", "imageheight": h, "imagewidth": w}
        if shapes:
            objs = []
            for k, s in enumerate(shapes, start=1):
                if s[0] == "rect":
                    _, x, y, sw, sh = s
                    objs.append({"height": sh, "id": k, "name": "", "rotation": 0, "type": "", "visible": True, "width": sw, "x": x, "y": y})
                else:
                    objs.append({"height": 0, "id": k, "name": "", "polygon": [{"x": x, "y": y} for x, y in s[1]], "rotation": 0,
                                 "type": "", "visible": True, "width": 0, "x": 0, "y": 0})
            t["objectgroup"] = {"draworder": "index", "name": "", "objects": objs, "opacity": 1, "type": "objectgroup",
                                "visible": True, "x": 0, "y": 0}
        if kind:
            t["type"] = kind
        tiles.append(t)
    return {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0, "name": "manor", "spacing": 0,
            "tilecount": len(tiles), "tiledversion": "1.8.2", "tileheight": max(e[2] for e in entries),
            "tilewidth": max(e[1] for e in entries), "type": "tileset", "version": "1.8", "tiles": tiles}


FULL = [("rect", 0, 0, 100, 100)]
LEDGE = [("rect", 0, 0, 100, 20)]


def main():
    out = []   # (folder/name, svg text, tileset entry or None)

    def add(folder, name, text, kind="skip", shapes=None):
        out.append((f"{folder}/{name}.svg", text, kind, shapes))

    t = "tiles"
    for kind in ("check", "wood", "carpet"):
        add(t, f"manor-{kind}", floor_top(kind, 0), "Ground", FULL)
        add(t, f"manor-{kind}-2", floor_top(kind, 1), "Ground", FULL)
        add(t, f"manor-{kind}-left", floor_top(kind, 0, "left"), "Ground", FULL)
        add(t, f"manor-{kind}-right", floor_top(kind, 1, "right"), "Ground", FULL)
    add(t, "manor-stone", stone_fill(0), "Ground", FULL)
    add(t, "manor-stone-2", stone_fill(1), "Ground", FULL)
    add(t, "manor-stone-left", stone_fill(0, "left"), "Ground", FULL)
    add(t, "manor-stone-right", stone_fill(0, "right"), "Ground", FULL)
    add(t, "manor-slope-45-up", slope(45, 1, "up"), "Ground", [("poly", [(0, 100), (100, 0), (100, 100)])])
    add(t, "manor-slope-45-down", slope(45, 1, "down"), "Ground", [("poly", [(0, 0), (100, 100), (0, 100)])])
    add(t, "manor-slope-30-up-1", slope(30, 1, "up"), "Ground", [("poly", [(0, 100), (100, 50), (100, 100)])])
    add(t, "manor-slope-30-up-2", slope(30, 2, "up"), "Ground", [("poly", [(0, 50), (100, 0), (100, 100), (0, 100)])])
    add(t, "manor-slope-30-down-1", slope(30, 2, "down"), "Ground", [("poly", [(0, 0), (100, 50), (100, 100), (0, 100)])])
    add(t, "manor-slope-30-down-2", slope(30, 1, "down"), "Ground", [("poly", [(0, 50), (100, 100), (0, 100)])])
    add(t, "manor-slope-45-up-foot", slope_foot(45, "up"), "Ground", FULL)
    add(t, "manor-slope-45-down-foot", slope_foot(45, "down"), "Ground", FULL)
    add(t, "manor-slope-30-up-foot", slope_foot(30, "up"), "Ground", FULL)
    add(t, "manor-slope-30-down-foot", slope_foot(30, "down"), "Ground", FULL)
    add(t, "manor-block", block(), "Ground", FULL)
    add(t, "manor-cabinet", cabinet(), "Ground", FULL)
    add(t, "manor-brick", brick_wall(0), "Wall", FULL)
    add(t, "manor-brick-2", brick_wall(1), "Wall", FULL)
    add(t, "manor-brick-top", brick_wall(0, top=True), "Wall", FULL)
    add(t, "manor-brick-arch", brick_arch(), "Wall", [("rect", 0, 0, 100, 40)])
    add(t, "manor-panel", panel_wall(0), "Ground", FULL)
    add(t, "manor-panel-2", panel_wall(1), "Ground", FULL)
    add(t, "manor-panel-top", panel_wall(0, top=True), "Ground", FULL)
    add(t, "manor-shelf", shelf(), "Platform", LEDGE)
    add(t, "manor-shelf-left", shelf("left"), "Platform", LEDGE)
    add(t, "manor-shelf-right", shelf("right"), "Platform", LEDGE)
    add(t, "manor-balcony", balcony(), "Platform", LEDGE)
    add(t, "manor-balcony-left", balcony("left"), "Platform", LEDGE)
    add(t, "manor-balcony-right", balcony("right"), "Platform", LEDGE)
    add(t, "manor-water-top", water(True), "Water", FULL)
    add(t, "manor-water", water(False), "Water", FULL)
    add(t, "manor-archway", archway(), None)
    # Collider-less copies for the Back layer (ground drawn over a hollow).
    for name in ("manor-carpet", "manor-check", "manor-wood", "manor-stone"):
        out.append((f"tiles/{name}.svg", None, None, None))
    add(t, "manor-pillar-base", pillar("base"), None)
    add(t, "manor-pillar", pillar("shaft"), None)
    add(t, "manor-pillar-top", pillar("top"), None)

    p = "props"
    add(p, "manor-portrait-vantor", portrait_vantor(), None)
    add(p, "manor-portrait-hill", portrait_landscape(), None)
    for i in range(3):
        add(p, f"manor-candelabra-{i + 1}", candelabra(i), None if i == 0 else "skip")
        add(p, f"manor-sconce-{i + 1}", sconce(i), None if i == 0 else "skip")
        add(p, f"manor-chandelier-{i + 1}", chandelier(i), None if i == 0 else "skip")
    add(p, "manor-armour", armour(), None)
    add(p, "manor-drape-left", curtain_drape("left"), None)
    add(p, "manor-drape-right", curtain_drape("right"), None)
    add(p, "manor-window", window(), None)
    add(p, "manor-bookcase", bookcase(), None)
    add(p, "manor-clock", clock(), None)
    add(p, "manor-vase", vase(), None)
    for k in ("right", "jump", "down", "up"):
        add(p, f"manor-sign-{k}", sign(k), None)

    h = "throne"
    add(h, "throne-chair", throne(), None)
    add(h, "throne-banner", banner(), None)
    add(h, "throne-spot", spot(False), None)
    add(h, "throne-spot-lit", spot(True), "skip")
    add(h, "throne-curtain", curtain_folds(), "skip")
    add(h, "throne-curtain-hem", curtain_hem(), "skip")
    add(h, "throne-pelmet", curtain_pelmet(), None)

    g = "background"
    add(g, "manor-night", night(), "skip")
    add(g, "manor-moon", moon(), "skip")
    add(g, "manor-far-windows", far_windows(), "skip")
    add(g, "manor-colonnade", mid_colonnade(), "skip")
    add(g, "manor-chandelier-far", chandelier_far(), "skip")
    add(g, "manor-furniture", near_furniture(), "skip")

    entries = []
    for rel, text, kind, shapes in out:
        if text is None:   # a second, collider-less entry for a picture written above
            first = next(e for e in entries if e[0] == rel)
            entries.append((rel, first[1], first[2], None, None))
            continue
        write(os.path.join(ART, rel), text)
        if kind == "skip":
            continue
        w = float(text.split('width="', 1)[1].split('"', 1)[0])
        hgt = float(text.split('height="', 1)[1].split('"', 1)[0])
        entries.append((rel, int(w), int(hgt), kind, shapes))
    # Carrots and hearts, as in the coast's tileset.
    entries.append(("../items/carrot.svg", 34, 48, "Carrot", None))
    entries.append(("../items/heart.svg", 44, 40, "Heart", None))
    ts = tsj(entries)
    for t_ in ts["tiles"]:
        t_["image"] = t_["image"].replace("../../art/stage5/../items/", "../../art/items/")
    lv = os.path.join(ROOT, "assets", "levels", "stage5")
    os.makedirs(lv, exist_ok=True)
    with open(os.path.join(lv, "manor.tsj"), "w") as f:
        json.dump(ts, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "prefabs", "ManorBackground.json"), "w") as f:
        json.dump(background_prefab(), f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
