#!/usr/bin/env python3
"""The skate park of the skater's arena: a half-pipe built from tiles (a
concrete floor, plywood banks of 45 degrees, vertical walls, steel coping,
decks), curved quarter pipes, props, and its tileset.

    python3 tools/art/draw_skatepark.py     # from the repository root

Writes assets/art/stage3/skatepark/skate-*.svg and
assets/levels/stage3/skatepark.tsj.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, fmt, svg, write  # noqa: E402
from townkit import GOLD, IRON, RED, ball, block, circ, ell, ink, pline, poly, rr, spots  # noqa: E402
import draw_town  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "assets", "art", "stage3")
LEVELS = os.path.join(REPO, "assets", "levels", "stage3")

PLY = ("#EBCB93", "#CFA766", "#FFF0C8")       # the riding surface
PANEL = ("#5B8FD1", "#3F6FB0", "#8DB6EA")     # the ramps' painted sides
CONCRETE = ("#D3CFC8", "#ADA79E", "#EEEBE6")
STEEL = ("#B9C6CF", "#7F8F9B", "#F2F6F8")
PLANK = ("#C48A4F", "#96603A", "#DDA868")
BAND = 18          # plywood thickness under the riding line
SQUARE = [(0, 0), (100, 0), (100, 100), (0, 100)]
ENTRIES = []


def add(name, text, tag=None, shapes=()):
    ENTRIES.append((name, "skatepark", text, tag, list(shapes)))
    write(os.path.join(ART, "skatepark", name + ".svg"), text)


def box():
    return [("rect", 0, 0, 100, 100)]


def panel(region, variant=0):
    """The painted side of the ramp: blue boards with a few bolts, kept
    inside `region`."""
    out = poly(region, PANEL[0])
    for x in (33, 66) if variant == 0 else (50,):
        out += _clip_line((x, 0), (x, 100), region, PANEL[1], 3)
    for x, y in ((16, 20), (84, 58), (50, 82), (20, 70)):
        out += spots(region, [(x, y, 2.2, 2.2)], PANEL[1])
    out += spots(region, [(30, 40, 10, 3), (72, 24, 8, 2.5)], PANEL[2])
    return out


def _clip_line(a, b, region, colour, width):
    from townkit import clip
    n = 40
    keep = []
    for i in range(n + 1):
        t = i / n
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        if len(clip([p, (p[0] + 0.01, p[1]), (p[0], p[1] + 0.01)], region)) >= 3:
            keep.append(p)
    if len(keep) < 2:
        return ""
    return pline([keep[0], keep[-1]], colour, width, cap="butt")


def ride_band(S, thick=BAND):
    """Plywood along a riding line S (a straight line, y down), its
    thickness measured straight down; the ink sits on the line."""
    out = poly(list(S) + [(x, y + thick) for x, y in reversed(S)], PLY[0])
    out += poly([(x, y + thick - 6) for x, y in S] + [(x, y + thick) for x, y in reversed(S)], PLY[1])
    (x0, y0), (x1, y1) = S
    out += pline([(x0 + (x1 - x0) * 0.08, y0 + (y1 - y0) * 0.08 + 6), (x0 + (x1 - x0) * 0.45, y0 + (y1 - y0) * 0.45 + 6)], PLY[2], 3)
    out += pline([(x, y + thick) for x, y in S], INK, 3)
    out += pline([(x, y + 2) for x, y in S], INK, 4)
    return out


def floor_tile(variant):
    body = rr(0, 0, 100, 100, 0, CONCRETE[0])
    body += rr(0, 70, 100, 30, 0, CONCRETE[1])
    body += spots(SQUARE, [(24, 46, 6, 3), (70, 84, 5, 2.5)] if variant == 0 else [(60, 40, 7, 3), (20, 86, 5, 2.5)], CONCRETE[1])
    body += pline([(0, 28), (100, 28)], "#BDB7AE", 2.5)
    if variant:
        # A painted stripe: the pit's middle line.
        body += rr(44, 2, 12, 26, 0, RED[0]) + rr(44, 20, 12, 8, 0, RED[1])
    body += pline([(6, 8), (40, 8)], CONCRETE[2], 3)
    body += pline([(0, 2), (100, 2)], INK, 4, cap="butt")
    return svg(100, 100, body, note="The skate park's concrete floor; its joint lines meet at both borders.")


def fill_tile():
    return svg(100, 100, rr(0, 0, 100, 100, 0, CONCRETE[1]) + spots(SQUARE, [(30, 40, 8, 3), (74, 72, 6, 2.5)], "#9C958B"),
               note="Concrete under the floor and the ramps.")


SLOPES = {
    "up": ([(0, 100), (100, 0)], [(0, 100), (100, 0), (100, 100)]),
    "down": ([(0, 0), (100, 100)], [(0, 0), (100, 100), (0, 100)]),
}


def bank_tile(kind):
    S, solid = SLOPES[kind]
    body = panel(solid) + ride_band(S)
    return svg(100, 100, body, note=f"A plywood bank of 45 degrees rising to the {'right' if kind == 'up' else 'left'}.")


def bank_foot(kind):
    """The floor cell under a bank's low end: the floor, and the end of
    the bank's plywood curling onto it."""
    body = floor_tile(0)
    body = body[body.index("-->") + 3:body.rindex("</svg>")]
    if kind == "up":
        lip = [(0, 0), (22, 0), (0, 18)]
        body += poly(lip, PLY[0]) + pline([(20, 0), (0, 18)], INK, 3)
    else:
        lip = [(100, 0), (78, 0), (100, 18)]
        body += poly(lip, PLY[0]) + pline([(80, 0), (100, 18)], INK, 3)
    return svg(100, 100, body, note="The floor under the low end of a bank, where the plywood meets the concrete.")


def vert_tile(side, coping=False):
    """A vertical wall of the half-pipe. side 'right' is the pit's right
    wall: its riding face is the cell's left edge."""
    fx = 0  # drawn as the right wall, mirrored for the left
    body = panel([(BAND, 0), (100, 0), (100, 100), (BAND, 100)], 1)
    body += rr(0, 0, BAND, 100, 0, PLY[0]) + rr(BAND - 6, 0, 6, 100, 0, PLY[1])
    body += pline([(7, 14), (7, 40)], PLY[2], 3)
    body += pline([(BAND, 0), (BAND, 100)], INK, 3, cap="butt")
    body += pline([(2, 0), (2, 100)], INK, 4, cap="butt")
    if coping:
        # The deck's top and the steel coping pipe along the lip.
        body += rr(0, 2, 100, 16, 0, PLANK[0]) + rr(0, 12, 100, 6, 0, PLANK[1])
        body += pline([(30, 8), (90, 8)], PLANK[2], 3)
        body += pline([(0, 18), (100, 18)], INK, 3) + pline([(60, 2), (60, 18)], INK, 2.5)
        body += pline([(0, 2), (100, 2)], INK, 4, cap="butt")
        body += circ(10, 10, 10, STEEL[1], INK, 4) + circ(8.5, 8.5, 7, STEEL[0]) + ell(6, 6, 3, 2, STEEL[2], rot=-35)
    note = f"The {'top of the' if coping else ''} {side} vertical wall of the half-pipe" + \
        (": the deck's edge with the steel coping." if coping else "; its riding face is the side towards the pit.")
    if side == "left":
        body = f'<g transform="matrix(-1 0 0 1 100 0)">{body}</g>'
    return svg(100, 100, body, note=note.replace("  ", " "))


def deck_tile(variant, end=None):
    body = panel([(0, 18), (100, 18), (100, 100), (0, 100)], 0)
    body += rr(0, 2, 100, 16, 0, PLANK[0]) + rr(0, 12, 100, 6, 0, PLANK[1])
    body += pline([(8, 8), (44, 8)], PLANK[2], 3)
    body += pline([(0, 18), (100, 18)], INK, 3)
    for x in ((50,) if variant == 0 else (30, 80)):
        body += pline([(x, 2), (x, 18)], INK, 2.5)
    body += pline([(0, 2), (100, 2)], INK, 4, cap="butt")
    if end:
        body += pline([(4, 2), (4, 100)], INK, 4, cap="butt")
        if end == "right":
            body = f'<g transform="matrix(-1 0 0 1 100 0)">{body}</g>'
    return svg(100, 100, body, note="The deck at the top of a ramp" + (f", its {end} end." if end else "."))


def quarter_pipe(part, side):
    """A quarter pipe of radius 2 over two by two cells, drawn rising to the
    right and mirrored for the left. The surface is a quarter circle about
    the block's top-left corner: flat at the bottom left, upright at the top
    right. part 1 is the low cell (bottom left), 2 the bottom right, 3 the
    top right. Returns the picture and its collision shapes: the solid side
    of a circle is not convex, so it is cut into strips under straight
    pieces of the curve, each convex."""
    R = 200.0
    ox, oy, a0 = {1: (0, 100, 0), 2: (100, 100, 30), 3: (100, 0, 60)}[part]

    def at(r, deg):
        a = math.radians(deg)
        return (r * math.sin(a) - ox, r * math.cos(a) - oy)

    arc = [at(R, a0 + i) for i in range(31)]
    if part == 1:
        solid = arc + [(100, 100)]
    elif part == 2:
        solid = arc + [(100, 0), (100, 100), (0, 100)]
    else:
        solid = arc + [(100, 0), (100, 100)]
    body = poly(solid, PANEL[0])
    body += poly([at(R, a0 + i) for i in range(31)] + [at(R + BAND, a0 + 30 - i) for i in range(31)], PLY[0])
    body += poly([at(R + BAND - 6, a0 + i) for i in range(31)] + [at(R + BAND, a0 + 30 - i) for i in range(31)], PLY[1])
    body += pline([at(R + 8, a0 + 4 + i) for i in range(12)], PLY[2], 3)
    body += pline([at(R + BAND, a0 + i) for i in range(31)], INK, 3)
    body += pline([at(R + 2, a0 + i) for i in range(31)], INK, 4)
    facets = [at(R, a0 + k) for k in ((0, 15, 30) if part == 1 else (0, 10, 20, 30))]
    shapes = []
    for p, q in zip(facets, facets[1:]):
        if part == 3:
            shapes.append([p, q, (100, q[1]), (100, p[1])])
        else:
            shapes.append([p, q, (q[0], 100), (p[0], 100)])
    if part == 2:
        q = facets[-1]
        shapes[-1] = [shapes[-1][0], q, (100, 0), (100, 100), (shapes[-1][0][0], 100)]
    def tidy(sh):
        out = []
        for x, y in sh:
            p = (round(x, 1) + 0.0, round(y, 1) + 0.0)
            if not out or p != out[-1]:
                out.append(p)
        return out[:-1] if out[0] == out[-1] else out
    shapes = [tidy(sh) for sh in shapes]
    if side == "left":
        body = f'<g transform="matrix(-1 0 0 1 100 0)">{body}</g>'
        shapes = [[(round(100 - x, 1), y) for x, y in reversed(sh)] for sh in shapes]
    return svg(100, 100, body, note=f"Part {part} of a quarter pipe rising to the {side} (radius 2)."), shapes


# ------------------------------------------------------------------ props

def floodlight():
    b = rr(44, 60, 12, 196, 3, IRON[0], INK, 4) + rr(51, 62, 5, 192, 0, IRON[1])
    for y in (100, 160, 220):
        b += pline([(40, y), (60, y)], INK, 4)
    b += rr(36, 250, 28, 8, 2, IRON[0], INK, 3.5)
    b += circ(50, 34, 40, "#FFF1A8", opacity=0.3)
    b += rr(14, 18, 72, 40, 6, IRON[0], INK, 4)
    for x in (20, 44, 68):
        b += rr(x, 24, 14, 28, 4, "#FFF6C8", INK, 2.5)
    b += pline([(22, 28), (26, 28)], "#FFFFFF", 2.5)
    return svg(100, 260, b, note="A floodlight over the skate park.")


def rail():
    b = ""
    for x in (14, 86):
        b += pline([(x, 12), (x, 46)], INK, 8) + pline([(x, 12), (x, 46)], "#E8A317", 3.5)
    b += pline([(4, 10), (96, 10)], INK, 10) + pline([(4, 10), (96, 10)], "#FFD23F", 5) + pline([(10, 8), (50, 8)], "#FFF1A8", 2)
    return svg(100, 48, b, note="A safety rail along the deck.")


def cone():
    b = poly([(22, 4), (30, 4), (42, 46), (10, 46)], "#FF8F2B", INK, 3.5)
    b += poly([(16, 24), (36, 24), (38, 32), (14, 32)], "#FFFFFF")
    b += poly([(28, 6), (30, 6), (41, 44), (33, 44)], "#E0641C", opacity=0.8)
    b += rr(4, 44, 44, 8, 3, "#E0641C", INK, 3.5)
    return svg(52, 54, b, note="A traffic cone.")


def fence():
    b = ""
    for x in (4, 196):
        b += pline([(x, 4), (x, 116)], INK, 8) + pline([(x, 4), (x, 116)], "#9AA7B0", 3.5)
    b += pline([(4, 8), (196, 8)], INK, 7) + pline([(4, 8), (196, 8)], "#9AA7B0", 3)
    for i in range(-6, 14):
        x0 = i * 16
        b += pline([(max(4, x0), 10 + max(0, 4 - x0)), (min(196, x0 + 106), min(116, 10 + (min(196, x0 + 106) - x0)))], "#7F8F9B", 2, cap="butt")
        b += pline([(min(196, x0 + 106), 10 + max(0, (x0 + 106) - 196)), (max(4, x0), min(116, 10 + (x0 + 106 - max(4, x0))))], "#7F8F9B", 2, cap="butt")
    return svg(200, 120, b, note="A wire fence behind the skate park.")


def graffiti():
    """A spray-painted arrow loop for the deck sides: it points the way the
    skater rides, round and round."""
    b = '<path d="M20 60 C20 20 120 6 170 40" fill="none" stroke="#3B2416" stroke-width="20" stroke-linecap="round"/>'
    b += '<path d="M20 60 C20 20 120 6 170 40" fill="none" stroke="#FF7AB6" stroke-width="11" stroke-linecap="round"/>'
    b += poly([(150, 22), (190, 50), (144, 62)], "#FF7AB6", INK, 4)
    b += '<path d="M40 52 C48 34 100 22 140 36" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    return svg(200, 80, b, note="A painted arrow on the park's walls.")


def main():
    add("skate-floor", floor_tile(0), "Ground", box())
    add("skate-floor-2", floor_tile(1), "Ground", box())
    add("skate-fill", fill_tile(), "Ground", box())
    for kind in ("up", "down"):
        S, solid = SLOPES[kind]
        add(f"skate-bank-{kind}", bank_tile(kind), "Ground", [("poly", solid)])
        add(f"skate-bank-{kind}-foot", bank_foot(kind), "Ground", box())
    for side in ("left", "right"):
        add(f"skate-vert-{side}", vert_tile(side), "Ground", box())
        add(f"skate-coping-{side}", vert_tile(side, coping=True), "Ground", box())
    add("skate-deck", deck_tile(0), "Ground", box())
    add("skate-deck-2", deck_tile(1), "Ground", box())
    add("skate-deck-left", deck_tile(0, "left"), "Ground", box())
    add("skate-deck-right", deck_tile(0, "right"), "Ground", box())
    add("skate-panel", svg(100, 100, panel(SQUARE, 0), note="The painted side of a ramp, under a deck."), "Ground", box())
    for side in ("right", "left"):
        for part in (1, 2, 3):
            text, shapes = quarter_pipe(part, side)
            add(f"skate-qp-{side}-{part}", text, "Ground", [("poly", sh) for sh in shapes])
    solid = list(ENTRIES)
    del ENTRIES[:]
    add("skate-floodlight", floodlight())
    add("skate-rail", rail())
    add("skate-cone", cone())
    add("skate-fence", fence())
    add("skate-graffiti", graffiti())
    draw_town.tileset("skatepark", solid + ENTRIES, os.path.join(LEVELS, "skatepark.tsj"))
    print(f"{len(solid)} tiles, {len(ENTRIES)} props")


if __name__ == "__main__":
    main()
