#!/usr/bin/env python3
"""The town of stage 3: tiles, props and the parallax backdrop, the tileset
that gives the tiles their tags and collision shapes, and the backdrop's
template.

    python3 tools/art/draw_town.py        # from the repository root

Writes assets/art/stage3/{tiles,props,background}/town-*.svg,
assets/levels/stage3/town.tsj and assets/prefabs/TownBackground.json.
The files are committed; run this only to change them.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, fmt, svg, write  # noqa: E402
from townkit import (BARGE, BLUE, BRICK, CANAL_BACK, COBBLE_BED, CREAM, GLASS, GOLD, GREEN, IRON, MORTAR,  # noqa: E402
                     MOSS, PAVE, PLASTER, PLASTER_SPOT, QUAY, QUAY_JOINT, RED, ROOF, ROOF_MID, TIN, WATER, WOOD,
                     ball, band_along, block, circ, clip, cobbles, ell, ink, pline, poly, rr, shaded_stone, spots)

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "assets", "art", "stage3")
LEVELS = os.path.join(REPO, "assets", "levels", "stage3")
PREFABS = os.path.join(REPO, "assets", "prefabs")

SQUARE = [(0, 0), (100, 0), (100, 100), (0, 100)]
PAVE_T = 24      # the kerb band's height under the surface
ROOF_T = 22      # the ridge tiles' band
BARGE_T = 9      # the wooden board under the roof tiles

# Every tileset entry: (file stem, folder, svg text, tag or None, shapes).
ENTRIES = []


def add(name, folder, text, tag=None, shapes=()):
    ENTRIES.append((name, folder, text, tag, list(shapes)))
    write(os.path.join(ART, folder, name + ".svg"), text)


def full_box():
    return [("rect", 0, 0, 100, 100)]


def strip_box(y=0, h=20):
    return [("rect", 0, y, 100, h)]


# ------------------------------------------------------------------ surfaces

def surface_y(S, x):
    (x0, y0), (x1, y1) = S[0], S[-1]
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def pave_band(S):
    """The kerb stones along a surface line: slabs, their joints, a light
    edge and a shade under them."""
    band = band_along(S, PAVE_T)
    out = poly(band_along([(x, y + PAVE_T) for x, y in S], 6), COBBLE_BED)
    out += poly(band, PAVE[0])
    out += poly(band_along([(x, y + PAVE_T - 8) for x, y in S], 8), PAVE[1])
    for jx in (0, 50, 100):
        ty = surface_y(S, jx)
        out += pline([(jx, ty + 2), (jx, ty + PAVE_T)], INK, 3 if jx in (0, 100) else 2.5)
    for x0 in (6, 56):
        out += pline([(x0, surface_y(S, x0) + 7), (x0 + 24, surface_y(S, x0 + 24) + 7)], PAVE[2], 3)
    out += pline([(x, y + PAVE_T) for x, y in S], INK, 3)
    out += pline([(x, y + 2) for x, y in S], INK, 4)
    return out


def roof_band(S):
    """Ridge tiles along a roof's edge over its wooden board."""
    t = ROOF_T
    out = poly(band_along([(x, y + t) for x, y in S], BARGE_T), BARGE[0])
    out += poly(band_along([(x, y + t + BARGE_T - 3) for x, y in S], 3), BARGE[1])
    out += poly(band_along(S, t), ROOF[0])
    out += poly(band_along([(x, y + t - 7) for x, y in S], 7), ROOF[1])
    for jx in (0, 25, 50, 75, 100):
        ty = surface_y(S, jx)
        # Each ridge tile ends in a rounded lip: a darker crescent before the joint.
        if jx > 0:
            out += poly([(jx - 7, surface_y(S, jx - 7) + 3), (jx, ty + 2), (jx, ty + t), (jx - 5, surface_y(S, jx - 5) + t)], ROOF_MID)
        out += pline([(jx, ty + 2), (jx, ty + t)], INK, 3 if jx in (0, 100) else 2.2)
    for x0 in (5, 30, 55, 80):
        out += pline([(x0, surface_y(S, x0) + 7), (x0 + 11, surface_y(S, x0 + 11) + 7)], ROOF[2], 3)
    out += pline([(x, y + t) for x, y in S], INK, 3)
    out += pline([(x, y + t + BARGE_T) for x, y in S], INK, 3)
    out += pline([(x, y + 2) for x, y in S], INK, 4)
    return out


def plaster_fill(region, variant=0):
    out = poly(region, PLASTER[0])
    marks = [(28, 62, 9, 4), (72, 36, 7, 3), (60, 84, 5, 2.5)] if variant == 0 else \
        [(36, 40, 10, 4), (74, 72, 8, 3.5), (20, 86, 5, 2.5)]
    out += spots(region, marks, PLASTER_SPOT)
    out += spots(region, [(x + 2, y - 2, rx * 0.5, ry * 0.4) for x, y, rx, ry in marks], PLASTER[2])
    return out


def cobble_fill(region, variant=0, dy=0):
    return poly(region, COBBLE_BED) + cobbles(region, variant, dy)


FAMILIES = {
    "pave": dict(band=pave_band, fill=cobble_fill, thick=PAVE_T + 6),
    "roof": dict(band=roof_band, fill=plaster_fill, thick=ROOF_T + BARGE_T),
}

SLOPES = {
    # name: (surface line, solid region)
    "45-up": ([(0, 100), (100, 0)], [(0, 100), (100, 0), (100, 100)]),
    "45-down": ([(0, 0), (100, 100)], [(0, 0), (100, 100), (0, 100)]),
    "30-up-1": ([(0, 100), (100, 50)], [(0, 100), (100, 50), (100, 100)]),
    "30-up-2": ([(0, 50), (100, 0)], [(0, 50), (100, 0), (100, 100), (0, 100)]),
    "30-down-1": ([(0, 0), (100, 50)], [(0, 0), (100, 50), (100, 100), (0, 100)]),
    "30-down-2": ([(0, 50), (100, 100)], [(0, 50), (100, 100), (0, 100)]),
}
# The cell under a slope's low end finishes its band: the line of the slope
# tile above, moved one cell up.
FEET = {
    "45-up": [(0, 0), (100, -100)],
    "45-down": [(0, -100), (100, 0)],
    "30-up": [(0, 0), (100, -50)],
    "30-down": [(0, -50), (100, 0)],
}


def surface_tiles(fam, label, prefix):
    f = FAMILIES[fam]
    what = {"pave": "Pavement kerb over cobbles", "roof": "Ridge tiles over a plastered wall"}[fam]
    for v in (0, 1):
        name = f"town-{prefix}-top" + ("-2" if v else "")
        body = f["fill"](SQUARE, v) + f["band"]([(0, 0), (100, 0)])
        add(name, "tiles", svg(100, 100, body, note=f"{what}: a walkable top; the kerb meets its twin at both borders."),
            "Ground", full_box())
    for side in ("left", "right"):
        add(f"town-{prefix}-{side}", "tiles", end_tile(fam, side), "Ground", full_box())
    for name, (S, solid) in SLOPES.items():
        body = f["fill"](solid, 0) + f["band"](S)
        add(f"town-{prefix}-slope-{name}", "tiles",
            svg(100, 100, body, note=f"{label} slope; the surface follows the collision edge exactly."),
            "Ground", [("poly", solid)])
    for name, S in FEET.items():
        body = f["fill"](SQUARE, 1) + f["band"](S)
        add(f"town-{prefix}-slope-{name}-foot", "tiles",
            svg(100, 100, body, note="Under the low end of a slope: the end of its band."), "Ground", full_box())


def end_tile(fam, side):
    """The end of a raised piece: the band wraps round the corner and the
    side gets an ink edge. Drawn as the left end and mirrored."""
    if fam == "pave":
        region = [(4, 14), (8, 6), (16, 2), (100, 2), (100, 100), (4, 100)]
        body = cobble_fill(region, 0)
        band = [(4, 14), (8, 6), (16, 2), (100, 2), (100, 26), (24, 26), (18, 30), (16, 38), (4, 38)]
        body += poly([(16, 26), (100, 26), (100, 32), (16, 32)], COBBLE_BED)
        body += poly(band, PAVE[0])
        body += poly([(14, 18), (100, 18), (100, 26), (24, 26), (18, 30), (16, 38), (4, 38), (4, 30)], PAVE[1])
        body += pline([(50, 2), (50, 26)], INK, 2.5) + pline([(100, 2), (100, 26)], INK, 3)
        body += pline([(10, 12), (12, 9)], PAVE[2], 3) + pline([(22, 9), (40, 9)], PAVE[2], 3) + pline([(56, 9), (80, 9)], PAVE[2], 3)
        body += pline([(100, 26), (24, 26), (18, 30), (16, 38), (4, 38)], INK, 3)
        body += pline([(6, 40), (6, 100)], PAVE[2], 3, cap="butt")
        body += ink("M100 2 L16 2 Q4 2 4 14 L4 100")
        note = "The end of a raised piece of pavement: the kerb wraps over the corner."
    else:
        # The eaves: the ridge tiles reach out past the wall, which is set back.
        region = [(12, 31), (100, 31), (100, 100), (12, 100)]
        body = plaster_fill(region, 1)
        body += poly([(12, 31), (100, 31), (100, 46), (12, 42)], PLASTER[1])
        body += poly([(0, 2), (100, 2), (100, 22), (0, 22)], ROOF[0])
        body += poly([(0, 15), (100, 15), (100, 22), (0, 22)], ROOF[1])
        for jx in (25, 50, 75):
            body += poly([(jx - 7, 3), (jx, 2), (jx, 22), (jx - 5, 22)], ROOF_MID)
            body += pline([(jx, 3), (jx, 22)], INK, 2.2)
        body += pline([(100, 2), (100, 22)], INK, 3)
        for x0 in (9, 30, 55, 80):
            body += pline([(x0, 8), (x0 + 11, 8)], ROOF[2], 3)
        body += poly([(6, 22), (100, 22), (100, 31), (6, 31)], BARGE[0])
        body += poly([(6, 28), (100, 28), (100, 31), (6, 31)], BARGE[1])
        # A carved bracket under the eaves.
        body += poly([(12, 31), (30, 31), (30, 36), (18, 46), (12, 46)], BARGE[0], INK, 3)
        body += pline([(100, 22), (6, 22)], INK, 3) + pline([(100, 31), (6, 31)], INK, 3)
        body += ink("M100 2 L6 2 Q0 2 0 8 L0 16 Q0 22 6 22 L6 31")
        body += ink("M12 46 L12 100")
        note = "The eaves at the end of a roof: the tiles reach past the wall."
    if side == "right":
        body = f'<g transform="matrix(-1 0 0 1 100 0)">{body}</g>'
        note = note.replace("end", "right end", 1)
    return svg(100, 100, body, note=note)


def fill_tiles():
    for v in (0, 1):
        add("town-cobble" + ("-2" if v else ""), "tiles",
            svg(100, 100, cobble_fill(SQUARE, v, dy=0), note="Cobbled street fill; each row has a joint at both borders."),
            "Ground", full_box())
    for side in ("left", "right"):
        region = [(4, 0), (100, 0), (100, 100), (4, 100)]
        body = cobble_fill(region, 1) + pline([(6, 0), (6, 100)], "#B5A38B", 5, cap="butt") + ink("M4 0 L4 100", cap="butt")
        if side == "right":
            body = f'<g transform="matrix(-1 0 0 1 100 0)">{body}</g>'
        add(f"town-cobble-{side}", "tiles", svg(100, 100, body, note=f"The {side} side of a raised piece of street."),
            "Ground", full_box())
    for v in (0, 1):
        add("town-plaster" + ("-2" if v else ""), "tiles",
            svg(100, 100, plaster_fill(SQUARE, v), note="A house's plastered wall (the cat can slide down it)."),
            "Ground", full_box())
    add("town-window", "tiles", svg(100, 100, window_tile(), note="A plastered wall with a shuttered window."),
        "Ground", full_box())
    add("town-timber", "tiles", svg(100, 100, timber_tile(), note="Half-timbered wall: beams join their twins at the borders."),
        "Ground", full_box())


def window_tile():
    body = plaster_fill(SQUARE, 1)
    # Shutters either side, the window between, a sill below.
    for x in (14, 68):
        body += block(x, 22, 18, 56, 3, GREEN, sw=3, shade_frac=0.0)
        body += pline([(x + 4, 36), (x + 14, 36)], GREEN[1], 2.5) + pline([(x + 4, 50), (x + 14, 50)], GREEN[1], 2.5) \
            + pline([(x + 4, 64), (x + 14, 64)], GREEN[1], 2.5)
    body += rr(32, 22, 36, 56, 3, "#FFFFFF")
    body += rr(36, 26, 28, 48, 2, GLASS[0])
    body += poly([(36, 54), (64, 40), (64, 74), (36, 74)], GLASS[1])
    body += pline([(40, 32), (46, 29)], GLASS[2], 3)
    body += pline([(50, 26), (50, 74)], "#FFFFFF", 3.5, cap="butt") + pline([(36, 50), (64, 50)], "#FFFFFF", 3.5, cap="butt")
    body += rr(32, 22, 36, 56, 3, "none", INK, 3)
    body += rr(36, 26, 28, 48, 2, "none", INK, 2)
    body += block(10, 78, 80, 8, 2, WOOD, sw=3, shade_frac=0.4, light=False)
    return body


def timber_tile():
    """Half-timbering: posts and beams on the borders (each half a beam, so
    twins make whole ones) and a cross brace in every panel."""
    body = plaster_fill([(8, 8), (92, 8), (92, 92), (8, 92)], 0)
    beam = BARGE
    for a, b in (((10, 90), (90, 10)), ((10, 10), (90, 90))):
        ang = math.atan2(b[1] - a[1], b[0] - a[0])
        nx, ny = -math.sin(ang) * 4.5, math.cos(ang) * 4.5
        body += poly([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)],
                     beam[0], INK, 2.5)
    body += circ(50, 50, 5, beam[1], INK, 2.5)
    for x0, y0, w, h in ((0, 0, 100, 7), (0, 93, 100, 7), (0, 0, 7, 100), (93, 0, 7, 100)):
        body += rr(x0, y0, w, h, 0, beam[0])
    body += rr(0, 95, 100, 5, 0, beam[1]) + rr(95, 0, 5, 100, 0, beam[1])
    body += pline([(7, 7), (93, 7), (93, 93), (7, 93), (7, 7)], INK, 2.5)
    body += pline([(12, 3.5), (40, 3.5)], beam[2], 2.5)
    for x, y in ((3.5, 3.5), (96.5, 96.5)):
        body += circ(x, y, 1.8, INK)
    return body


def brick_tile(variant=0, top=False):
    """Town brick, tagged Wall; rows of 25 px with joints at both borders."""
    body = rr(0, 0, 100, 100, 0, MORTAR)
    rows = [[(0, 50), (50, 100)], [(0, 25), (25, 75), (75, 100)]] * 2
    y0 = 24 if top else 0
    for i, row in enumerate(rows):
        y = y0 + i * 25
        if y >= 100:
            break
        for x0, x1 in row:
            if variant and i == 2 and x0 == 0:
                continue  # a brick gone, its hole dark
            body += shaded_stone(x0 + 1.5, y + 1.5, x1 - x0 - 3, 22, 3, BRICK, SQUARE, line=INK, lw=2.5, shade_h=0.28)
    if variant:
        body += rr(1.5, 51.5, 47, 22, 3, "#7E3F2A", INK, 2.5)
        body += rr(6, 62, 36, 10, 3, "#5E2C1E")
    if top:
        body += rr(0, 2, 100, 20, 0, QUAY[0])
        body += rr(0, 14, 100, 8, 0, QUAY[1])
        body += pline([(5, 7), (40, 7)], QUAY[2], 3)
        body += pline([(0, 22), (100, 22)], INK, 3) + pline([(0, 2), (100, 2)], INK, 4, cap="butt")
        body += pline([(50, 2), (50, 22)], INK, 2.5) + pline([(0, 2), (0, 22)], INK, 3) + pline([(100, 2), (100, 22)], INK, 3)
    return body


def wall_tiles():
    add("town-brick", "tiles", svg(100, 100, brick_tile(0), note="Town brick, tagged Wall: the cat cannot grip it."),
        "Wall", full_box())
    add("town-brick-2", "tiles", svg(100, 100, brick_tile(1), note="Town brick with a brick gone, tagged Wall."),
        "Wall", full_box())
    add("town-brick-top", "tiles", svg(100, 100, brick_tile(0, top=True), note="The top course of a brick wall under a stone cap."),
        "Wall", full_box())
    # Quay of the canal: big blocks of cool stone, tagged Wall like the harbour quay.
    q = rr(0, 0, 100, 100, 0, QUAY_JOINT)
    for (x0, x1), y in (((0, 60), 0), ((60, 100), 0), ((0, 30), 50), ((30, 100), 50)):
        q += shaded_stone(x0 + 2, y + 2, x1 - x0 - 4, 46, 5, QUAY, SQUARE, line=INK, lw=2.5, shade_h=0.22)
    add("town-quay", "tiles", svg(100, 100, q, note="Canal quay stone, tagged Wall; blocks meet at both borders."), "Wall", full_box())
    qt = rr(0, 0, 100, 100, 0, QUAY_JOINT)
    for (x0, x1) in ((0, 45), (45, 100)):
        qt += shaded_stone(x0 + 2, 30, x1 - x0 - 4, 68, 5, QUAY, SQUARE, line=INK, lw=2.5, shade_h=0.2)
    qt += rr(0, 2, 100, 24, 0, "#CFCBC4") + rr(0, 18, 100, 8, 0, QUAY[1])
    qt += pline([(6, 8), (44, 8)], "#EEEAE4", 3)
    qt += pline([(0, 26), (100, 26)], INK, 3) + pline([(0, 2), (100, 2)], INK, 4, cap="butt")
    # A mooring ring on the quay face.
    qt += circ(72, 50, 9, "none", INK, 7) + circ(72, 50, 9, "none", IRON[2], 3)
    qt += rr(68, 36, 8, 8, 2, IRON[0], INK, 2.5)
    add("town-quay-top", "tiles", svg(100, 100, qt, note="The quay's coping, with a mooring ring; tagged Wall."), "Wall", full_box())


def canal_tiles():
    wave = "M0 14 C10 14 15 11 25 11 C35 11 40 14 50 14 C60 14 65 11 75 11 C85 11 90 14 100 14"
    top = f'<path d="{wave} L100 100 L0 100 Z" fill="#46AED8"/>'
    top += '<path d="M0 24 C10 24 15 21 25 21 C35 21 40 24 50 24 C60 24 65 21 75 21 C85 21 90 24 100 24 L100 30 L0 30 Z" fill="#65BFE4"/>'
    top += f'<path d="{wave}" fill="none" stroke="{WATER[2]}" stroke-width="6" stroke-linecap="round"/>'
    top += f'<path d="{wave}" fill="none" stroke="{WATER[1]}" stroke-width="2" stroke-linecap="round" transform="translate(0 -3.5)"/>'
    top += pline([(14, 48), (24, 45), (34, 48)], "#8ED6F5", 3) + pline([(60, 70), (70, 67), (80, 70)], "#8ED6F5", 3)
    add("town-canal-top", "tiles", svg(100, 100, top, note="The canal's surface; its layer is drawn see-through in front of the heroes."),
        "Water", full_box())
    deep = rr(0, 0, 100, 100, 0, "#46AED8")
    deep += pline([(20, 30), (32, 26), (44, 30)], "#75C8EC", 3) + pline([(60, 66), (70, 63), (80, 66)], "#75C8EC", 3)
    deep += pline([(12, 84), (18, 82), (24, 84)], "#75C8EC", 3)
    add("town-canal", "tiles", svg(100, 100, deep, note="Deep canal water."), "Water", full_box())
    # The far wall of the canal, seen through the water: no collider, in Back.
    back = rr(0, 0, 100, 100, 0, "#5B6662")
    for (x0, x1), y in (((0, 55), 0), ((55, 100), 0), ((0, 25), 50), ((25, 80), 50), ((80, 100), 50)):
        back += shaded_stone(x0 + 2, y + 2, x1 - x0 - 4, 46, 5, CANAL_BACK, SQUARE, line="#46504C", lw=2.5, shade_h=0.2)
    back += f'<path d="M0 6 C12 10 20 4 30 9 C40 14 52 6 62 10 C74 14 86 7 100 6 L100 0 L0 0 Z" fill="{MOSS}" opacity="0.7"/>'
    add("town-canal-wall", "tiles", svg(100, 100, back, note="The far wall of the canal behind the water; a picture only, for the Back layer."))


def awning(kind, colours, variant):
    """A shop awning: a one-way ledge along its top, the valance below."""
    a, b = colours
    body = ""
    x0 = 14 if kind == "left" else 0
    x1 = 86 if kind == "right" else 100
    # Stripes of 25 px, the canvas sloping down to the valance.
    for i in range(4):
        sx0, sx1 = max(x0, i * 25), min(x1, i * 25 + 25)
        if sx1 <= sx0:
            continue
        col = a if i % 2 == 0 else b
        body += poly([(sx0, 2), (sx1, 2), (sx1, 30), (sx0, 30)], col[0])
        body += poly([(sx0, 22), (sx1, 22), (sx1, 30), (sx0, 30)], col[1])
        # Scalloped valance.
        cx = (sx0 + sx1) / 2
        rr_ = (sx1 - sx0) / 2
        body += f'<path d="M{fmt(float(sx0))} 30 L{fmt(float(sx1))} 30 L{fmt(float(sx1))} 36 A{fmt(float(rr_))} 10 0 0 1 {fmt(float(sx0))} 36 Z" fill="{col[0]}"/>'
        body += f'<path d="M{fmt(float(sx1))} 36 A{fmt(float(rr_))} 10 0 0 1 {fmt(float(cx))} {fmt(float(36 + 10))} L{fmt(float(cx))} 30 L{fmt(float(sx1))} 30 Z" fill="{col[1]}" opacity="0.6"/>'
        body += f'<path d="M{fmt(float(sx1))} 36 A{fmt(float(rr_))} 10 0 0 1 {fmt(float(sx0))} 36" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        body += pline([(sx0, 2), (sx0, 36)], INK, 2, cap="butt") if sx0 > x0 else ""
    body += pline([(x0 + 4, 9), (min(x1, x0 + 40) - 4, 9)], "#FFFFFF", 3, opacity=0.8)
    body += pline([(x0, 30), (x1, 30)], INK, 2.5)
    out = ""
    if kind == "left":
        out += f'<path d="M14 2 L14 36 L2 36 L2 14 Q2 2 14 2 Z" fill="{a[1]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        # The iron arm that holds it to the wall.
        out += pline([(8, 36), (8, 70)], INK, 7) + pline([(8, 36), (8, 70)], IRON[0], 3)
    if kind == "right":
        out += f'<path d="M86 2 L86 36 L98 36 L98 14 Q98 2 86 2 Z" fill="{a[1]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
        out += pline([(92, 36), (92, 70)], INK, 7) + pline([(92, 36), (92, 70)], IRON[0], 3)
    body = out + body
    body += pline([(x0 if kind != "left" else 2, 2), (x1 if kind != "right" else 98, 2)], INK, 4, cap="butt")
    note = f"A striped shop awning ({kind}): a one-way ledge along its top."
    return svg(100, 100, body, note=note)


def balcony(kind):
    """A stone balcony with an iron railing that rises into the cell above;
    the image is 140 px tall, its cell the bottom 100."""
    body = ""
    x0 = 10 if kind == "left" else 0
    x1 = 90 if kind == "right" else 100
    # Railing first, behind the slab's front edge.
    rail_top = 8
    for x in range(int(x0) + 10, int(x1), 18):
        body += pline([(x, rail_top + 4), (x, 40)], INK, 6) + pline([(x, rail_top + 4), (x, 40)], IRON[0], 2.5)
    body += pline([(x0 + 3, rail_top + 2), (x1 - (3 if kind == "right" else 0), rail_top + 2)], INK, 8, cap="butt" if kind == "mid" else "round")
    body += pline([(x0 + 3, rail_top + 2), (x1 - (3 if kind == "right" else 0), rail_top + 2)], IRON[0], 4, cap="butt" if kind == "mid" else "round")
    body += pline([(x0 + 5, rail_top + 1), (min(x1, x0 + 40), rail_top + 1)], IRON[2], 1.8)
    if kind in ("left", "right"):
        px = x0 + 3 if kind == "left" else x1 - 3
        body += pline([(px, rail_top + 2), (px, 40)], INK, 8) + pline([(px, rail_top + 2), (px, 40)], IRON[0], 4)
    # The slab: the cell's top 22 px.
    body += rr(x0, 40, x1 - x0, 20, 3 if kind != "mid" else 0, QUAY[0])
    body += rr(x0, 52, x1 - x0, 8, 0, QUAY[1])
    body += pline([(x0 + 6, 45), (min(x1, x0 + 40), 45)], QUAY[2], 3)
    body += rr(x0, 40, x1 - x0, 20, 3 if kind != "mid" else 0, "none", INK, 3.5) if kind != "mid" else \
        pline([(0, 40), (100, 40)], INK, 4, cap="butt") + pline([(0, 60), (100, 60)], INK, 3, cap="butt")
    # Stone corbels under it.
    for cx in ((30, 70) if kind == "mid" else ((50,) if kind != "mid" else ())):
        body += poly([(cx - 10, 60), (cx + 10, 60), (cx + 6, 74), (cx - 2, 84), (cx - 6, 84), (cx - 10, 74)], QUAY[0], INK, 3)
        body += poly([(cx + 2, 61.5), (cx + 8.5, 61.5), (cx + 5, 73), (cx - 1, 81)], QUAY[1])
    return svg(100, 140, body, note=f"A balcony ({kind}): a one-way ledge on the cell's top; the railing rises above the cell.")


def bridge(kind):
    """A painted footbridge over the canal: planks as a one-way ledge and a
    wooden railing rising into the cell above (140 px tall)."""
    body = ""
    x0 = 8 if kind == "left" else 0
    x1 = 92 if kind == "right" else 100
    for x in ([x0 + 6] if kind == "left" else []) + ([50] if kind == "mid" else []) + ([x1 - 6] if kind == "right" else []):
        body += block(x - 5, 6, 10, 36, 2, WOOD, sw=3, shade_frac=0.0, light=False)
    body += block(x0 - (2 if kind == "mid" else 0), 10, x1 - x0 + (4 if kind == "mid" else 0), 8, 3, WOOD, sw=3, shade_frac=0.4, light=False)
    body += pline([(max(x0, 2) + 6, 26), (min(x1, 98) - 6, 26)], INK, 6) + pline([(max(x0, 2) + 6, 26), (min(x1, 98) - 6, 26)], WOOD[0], 2.5)
    body += rr(x0, 40, x1 - x0, 14, 0, "#5F8FC4")
    body += rr(x0, 54, x1 - x0, 10, 0, "#3F6A9A")
    body += pline([(x0 + 5, 45), (min(x1, x0 + 40), 45)], "#9BC3EC", 3)
    body += pline([(x0, 54), (x1, 54)], INK, 2.5)
    body += pline([(x0, 40), (x1, 40)], INK, 4, cap="butt") + pline([(x0, 64), (x1, 64)], INK, 3.5, cap="butt")
    if kind == "left":
        body += pline([(x0, 40), (x0, 64)], INK, 4)
    if kind == "right":
        body += pline([(x1, 40), (x1, 64)], INK, 4)
    for bx in (25, 75):
        body += circ(bx, 59, 2, INK)
    return svg(100, 140, body, note=f"A canal footbridge ({kind}): planks as a one-way ledge on the cell's top, a rail above.")


def platform_tiles():
    for kind in ("left", "mid", "right"):
        suffix = "" if kind == "mid" else "-" + kind
        add(f"town-awning{suffix}", "tiles", awning(kind, (RED, CREAM), 0), "Platform", strip_box())
    for kind in ("left", "mid", "right"):
        suffix = "" if kind == "mid" else "-" + kind
        add(f"town-awning-green{suffix}", "tiles", awning(kind, (GREEN, CREAM), 1), "Platform", strip_box())
    for kind in ("left", "mid", "right"):
        suffix = "" if kind == "mid" else "-" + kind
        add(f"town-balcony{suffix}", "tiles", balcony(kind), "Platform", strip_box(40, 20))
    for kind in ("left", "mid", "right"):
        suffix = "" if kind == "mid" else "-" + kind
        add(f"town-bridge{suffix}", "tiles", bridge(kind), "Platform", strip_box(40, 20))


def facades(solid):
    """House fronts for the Back layer: the roof and wall pictures under a
    cool veil, so what stands behind the action never reads as ground."""
    shapes = {n: sh for n, f, t, tag, sh in solid}
    texts = {n: t for n, f, t, tag, sh in solid}
    for n in ("town-plaster", "town-plaster-2", "town-window", "town-timber", "town-brick", "town-brick-2",
              "town-roof-top", "town-roof-left", "town-roof-right", "town-roof-slope-45-up", "town-roof-slope-45-down",
              "town-roof-slope-45-up-foot", "town-roof-slope-45-down-foot"):
        text = texts[n]
        sh = shapes[n][0]
        veil = sh[1] if sh[0] == "poly" else SQUARE
        if n == "town-roof-left":
            veil = [(0, 2), (100, 2), (100, 100), (12, 100), (12, 31), (6, 31), (0, 22)]
        elif n == "town-roof-right":
            veil = [(0, 2), (100, 2), (100, 22), (94, 31), (88, 31), (88, 100), (0, 100)]
        inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        inner = inner.split("-->", 1)[1] if "<!--" in inner else inner
        body = inner + poly(veil, "#5C6F99", opacity=0.3)
        add(n.replace("town-", "town-back-", 1), "tiles",
            svg(100, 100, body, note="A house front behind the action: no collider, for the Back layer."))


# ------------------------------------------------------------------ props

def lamp():
    w, h = 70, 260
    b = ""
    # Post with a fluted base, the lantern on top.
    b += poly([(22, 256), (48, 256), (44, 226), (26, 226)], IRON[0], INK, 4)
    b += poly([(36, 254), (46, 254), (43, 228), (36, 228)], IRON[1])
    b += rr(29, 70, 12, 158, 3, IRON[0], INK, 4)
    b += rr(36, 72, 4, 154, 0, IRON[1])
    b += pline([(32, 80), (32, 140)], IRON[2], 2.5)
    b += poly([(20, 74), (50, 74), (46, 66), (24, 66)], IRON[0], INK, 3.5)
    # Lantern: glass with a warm light, roof and finial.
    b += circ(35, 46, 30, GOLD[2], opacity=0.35)
    b += poly([(18, 26), (52, 26), (46, 66), (24, 66)], GOLD[0], INK, 4)
    b += poly([(35, 26), (52, 26), (46, 66), (35, 66)], GOLD[1])
    b += ell(30, 40, 4, 9, "#FFFFFF", opacity=0.8)
    b += pline([(35, 28), (35, 64)], INK, 2.5)
    b += poly([(12, 28), (58, 28), (46, 12), (24, 12)], IRON[0], INK, 4)
    b += poly([(35, 14), (46, 14), (56, 27), (35, 27)], IRON[1])
    b += circ(35, 8, 5, IRON[0], INK, 3)
    return svg(w, h, b, note="A street lamp, lit.")


def bench():
    w, h = 170, 86
    b = ""
    for x in (26, 144):
        b += poly([(x - 8, 84), (x - 2, 46), (x + 6, 46), (x + 2, 84)], IRON[0], INK, 3.5)
    for y, hh in ((14, 12), (30, 12)):
        b += block(8, y, 154, hh, 4, WOOD, sw=3.5, shade_frac=0.35, light=False)
    b += pline([(14, 18), (80, 18)], WOOD[2], 2.5)
    b += block(4, 48, 162, 12, 4, WOOD, sw=3.5, shade_frac=0.35, light=False)
    b += pline([(10, 52), (70, 52)], WOOD[2], 2.5)
    for x in (26, 144):
        b += pline([(x, 12), (x, 48)], INK, 8) + pline([(x, 12), (x, 48)], IRON[0], 4)
        b += circ(x, 54, 2.2, INK)
    return svg(w, h, b, note="A park bench.")


def bin_prop():
    """The dustbin; the can dog's sprites draw the same bin."""
    return svg(70, 86, dustbin(35, 84, closed=True), note="A dustbin with its lid on (where a can dog hides).")


def dustbin(cx, bottom, closed=True):
    """A galvanised bin 56 px wide and 62 px high standing on (cx, bottom)."""
    x0, x1 = cx - 26, cx + 26
    top = bottom - 60
    b = poly([(x0, top), (x1, top), (x1 - 4, bottom), (x0 + 4, bottom)], TIN[0], INK, 4)
    b += poly([(cx + 8, top + 2), (x1 - 2, top + 2), (x1 - 5, bottom - 2), (cx + 8, bottom - 2)], TIN[1])
    for dx in (-14, 0, 14):
        b += pline([(cx + dx, top + 8), (cx + dx * 0.93, bottom - 6)], "#97A6B1", 3)
    b += pline([(x0 + 2, top + 22), (x1 - 2, top + 22)], INK, 2.5) + pline([(x0 + 3, top + 44), (x1 - 3, top + 44)], INK, 2.5)
    b += pline([(x0 + 8, top + 8), (x0 + 8, top + 18)], TIN[2], 3)
    # Rim.
    b += rr(x0 - 3, top - 4, 58, 8, 4, TIN[0], INK, 3.5)
    if closed:
        b += lid(cx, top - 4)
    return b


def lid(cx, y, rot=0.0):
    """The bin's lid, its rim at (cx, y)."""
    d = (f"M{fmt(cx - 30.0)} {fmt(float(y))} Q{fmt(cx - 28.0)} {fmt(y - 14.0)} {fmt(float(cx))} {fmt(y - 16.0)} "
         f"Q{fmt(cx + 28.0)} {fmt(y - 14.0)} {fmt(cx + 30.0)} {fmt(float(y))} Z")
    b = f'<path d="{d}" fill="{TIN[0]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += f'<path d="M{fmt(float(cx))} {fmt(y - 15.0)} Q{fmt(cx + 26.0)} {fmt(y - 13.0)} {fmt(cx + 28.0)} {fmt(y - 1.0)} L{fmt(float(cx))} {fmt(y - 1.0)} Z" fill="{TIN[1]}"/>'
    b += pline([(cx - 18, y - 8), (cx - 8, y - 11)], TIN[2], 3)
    b += rr(cx - 7, y - 22, 14, 7, 3, TIN[0], INK, 3)
    if rot:
        b = f'<g transform="rotate({fmt(float(rot))} {fmt(float(cx))} {fmt(float(y))})">{b}</g>'
    return b


def sign(kind):
    """A blue street sign on a post with a white arrow."""
    w, h = 80, 120
    b = rr(35, 40, 10, 78, 2, IRON[0], INK, 3.5) + rr(40, 42, 4, 74, 0, IRON[1])
    b += rr(6, 6, 68, 44, 8, "#FFFFFF", INK, 4)
    b += rr(10, 10, 60, 36, 5, BLUE[0])
    b += rr(10, 34, 60, 12, 5, BLUE[1])
    b += pline([(16, 15), (36, 15)], BLUE[2], 3)
    arrows = {
        "right": "M22 28 L54 28 M42 17 L56 28 L42 39",
        "up": "M40 40 L40 16 M29 27 L40 15 L51 27",
        "down": "M40 15 L40 39 M29 28 L40 40 L51 28",
        "jump": "M18 40 Q34 8 60 32 M50 32 L61 33 L59 22",
    }[kind]
    b += f'<path d="{arrows}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
    return svg(w, h, b, note=f"A street sign pointing {kind}.")


def hydrant():
    b = rr(8, 58, 36, 8, 3, RED[1], INK, 3)
    b += poly([(12, 58), (40, 58), (38, 22), (14, 22)], RED[0], INK, 3.5)
    b += poly([(28, 24), (38, 24), (39.5, 56), (28, 56)], RED[1])
    b += rr(2, 32, 12, 10, 3, RED[0], INK, 3) + rr(38, 32, 12, 10, 3, RED[0], INK, 3)
    b += f'<path d="M10 22 Q10 6 26 6 Q42 6 42 22 Z" fill="{RED[0]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    b += rr(21, 1, 10, 7, 2, RED[1], INK, 3)
    b += pline([(17, 28), (17, 46)], RED[2], 3) + pline([(16, 13), (21, 10)], RED[2], 3)
    return svg(52, 68, b, note="A fire hydrant.")


def flowerbox():
    b = ""
    for x, col in ((14, RED), (30, GOLD), (46, ("#F29BC0", "#D76E9A", "#FFD0E4")), (62, RED), (78, GOLD)):
        b += pline([(x, 22), (x + 2, 34)], "#3F8F38", 3)
        b += ell(x - 6, 28, 6, 3.5, GREEN[0], INK, 2, rot=-20)
        b += ball(x, 16, 7, col, sw=3)
        b += circ(x, 16, 2.5, GOLD[0] if col is not GOLD else "#FFFFFF")
    b += block(6, 32, 80, 20, 3, WOOD, sw=3.5, shade_frac=0.35)
    return svg(92, 54, b, note="A window box of flowers.")


def tree():
    w, h = 170, 270
    b = ""
    # Trunk in an iron guard, a round crown of leaves.
    b += poly([(78, 250), (92, 250), (90, 140), (80, 140)], WOOD[0], INK, 4)
    b += poly([(86, 248), (91.5, 248), (89.5, 142), (86, 142)], WOOD[1])
    b += pline([(84, 170), (62, 140)], INK, 11) + pline([(84, 170), (62, 140)], WOOD[0], 5)
    crowns = [(52, 112, 42), (118, 108, 44), (86, 74, 56), (62, 64, 34), (116, 58, 34), (86, 128, 40)]
    b += "".join(circ(x, y, r + 2, INK) for x, y, r in crowns)
    b += "".join(circ(x, y, r - 1.5, "#4FA63C") for x, y, r in crowns)
    b += "".join(circ(x - r * 0.12, y - r * 0.14, r * 0.8, "#6DBE45") for x, y, r in crowns)
    b += "".join(ell(x - r * 0.38, y - r * 0.42, r * 0.28, r * 0.16, "#9BD86A", rot=-35) for x, y, r in crowns[:5])
    b += rr(62, 236, 46, 8, 2, IRON[0], INK, 3)
    for x in (66, 78, 92, 104):
        b += pline([(x, 238), (x, 264)], INK, 6) + pline([(x, 238), (x, 264)], IRON[0], 2.5)
    b += rr(60, 256, 50, 8, 2, IRON[0], INK, 3)
    return svg(w, h, b, note="A street tree in its iron guard.")


def chimney():
    b = block(14, 30, 42, 60, 2, BRICK, sw=4, shade_frac=0.0)
    for y in (44, 58, 72):
        b += pline([(16, y), (54, y)], "#9E4A30", 2.5)
    b += pline([(34, 30), (34, 44)], "#9E4A30", 2.5) + pline([(26, 44), (26, 58)], "#9E4A30", 2.5) + pline([(42, 58), (42, 72)], "#9E4A30", 2.5)
    b += rr(42, 32, 12, 56, 0, BRICK[1], opacity=0.7)
    b += rr(8, 22, 54, 10, 3, QUAY[0], INK, 3.5)
    b += rr(22, 6, 12, 18, 3, "#D98A5A", INK, 3) + rr(38, 10, 10, 14, 3, "#D98A5A", INK, 3)
    return svg(70, 92, b, note="A chimney with its pots, for the rooftops.")


def pigeon():
    b = ell(24, 24, 16, 11, "#A9A3B8", INK, 3.5)
    b += ell(28, 28, 11, 6, "#857E96")
    b += poly([(6, 22), (-2 + 4, 16), (10, 18)], "#857E96", INK, 3)
    b += ball(36, 12, 8, ("#9C96B0", "#7F7894", "#CFCADB"), sw=3)
    b += ell(38, 15, 5, 3, "#7EB5A0", opacity=0.8)
    b += poly([(43, 11), (50, 13), (43, 15)], "#E8A317", INK, 2)
    b += circ(38, 10, 2, INK)
    b += pline([(20, 34), (18, 40)], "#E0641C", 3) + pline([(28, 34), (28, 40)], "#E0641C", 3)
    return svg(52, 42, b, note="A pigeon.")


def boat():
    w, h = 300, 100
    b = ""
    # A narrow canal boat: a long hull and a cabin with round windows.
    b += poly([(70, 46), (250, 46), (250, 70), (70, 70)], "#3F7A5E", INK, 4)
    b += rr(70, 62, 180, 8, 0, "#2E5C46")
    for x in (100, 140, 180, 220):
        b += circ(x, 56, 7, GLASS[0], INK, 3) + circ(x - 2, 54, 2.4, "#FFFFFF")
    b += rr(66, 38, 188, 10, 4, RED[0], INK, 3.5)
    b += f'<path d="M8 66 L292 66 Q286 96 262 96 L34 96 Q14 96 8 66 Z" fill="{RED[0]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += '<path d="M12 80 L288 80 Q282 94 262 94 L34 94 Q18 94 12 80 Z" fill="#B82A2E"/>'
    b += pline([(16, 72), (284, 72)], GOLD[0], 4)
    b += pline([(30, 70), (100, 70)], "#FF7A72", 3)
    b += ball(40, 58, 6, GOLD) + ball(268, 58, 6, GOLD)
    return svg(w, h, b, note="A canal boat (its bottom third sits under the water line).")


def shop_sign():
    b = pline([(6, 8), (74, 8)], INK, 9) + pline([(6, 8), (74, 8)], IRON[0], 4)
    b += pline([(12, 8), (30, 30)], INK, 6) + pline([(12, 8), (30, 30)], IRON[0], 2.5)
    b += pline([(30, 8), (30, 28)], INK, 3.5) + pline([(66, 8), (66, 28)], INK, 3.5)
    b += rr(20, 26, 56, 56, 10, GOLD[0], INK, 4)
    b += rr(24, 30, 48, 48, 7, GOLD[1])
    b += rr(24, 30, 44, 44, 7, GOLD[0])
    # A teacup painted on it.
    b += f'<path d="M34 46 L62 46 Q62 66 48 66 Q34 66 34 46 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    b += f'<path d="M62 50 Q70 52 62 60" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    b += pline([(32, 70), (64, 70)], INK, 3)
    b += pline([(44, 38), (46, 34), (44, 30)], "#FFFFFF", 2.5) + pline([(52, 40), (54, 36), (52, 32)], "#FFFFFF", 2.5)
    return svg(80, 86, b, note="A hanging cafe sign with a teacup.")


def postbox():
    b = rr(10, 84, 40, 8, 3, "#2B2320")
    b += rr(12, 22, 36, 64, 4, RED[0], INK, 4)
    b += rr(34, 24, 12, 60, 0, RED[1])
    b += f'<path d="M8 24 Q8 4 30 4 Q52 4 52 24 Z" fill="{RED[0]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += rr(18, 32, 24, 6, 3, INK)
    b += rr(20, 46, 20, 14, 2, GOLD[0], INK, 2.5)
    b += pline([(18, 28), (18, 72)], RED[2], 3) + pline([(18, 12), (24, 9)], RED[2], 3)
    return svg(60, 94, b, note="A red postbox.")


def cafe_table():
    b = ""
    for x0, flip in ((10, 1), (150, -1)):
        # Two little chairs either side.
        b += pline([(x0, 40), (x0 + 4 * flip, 92)], INK, 7) + pline([(x0, 40), (x0 + 4 * flip, 92)], IRON[0], 3)
        b += pline([(x0 + 22 * flip, 66), (x0 + 24 * flip, 92)], INK, 7) + pline([(x0 + 22 * flip, 66), (x0 + 24 * flip, 92)], IRON[0], 3)
        b += rr(min(x0, x0 + 26 * flip), 62, 26, 7, 3, IRON[0], INK, 3)
        b += rr(min(x0 - 4 * flip, x0 + 4 * flip) - 2, 36, 8, 30, 3, IRON[0], INK, 3)
    b += pline([(80, 42), (80, 90)], INK, 8) + pline([(80, 42), (80, 90)], IRON[0], 3.5)
    b += rr(62, 88, 36, 6, 3, IRON[0], INK, 3)
    b += rr(44, 34, 72, 10, 4, CREAM[0], INK, 3.5) + rr(48, 40, 66, 3, 0, CREAM[1])
    b += f'<path d="M66 34 L70 24 L80 24 L82 34 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    b += pline([(90, 34), (92, 20)], INK, 3) + ball(92, 18, 4, RED, sw=2.5)
    return svg(166, 96, b, note="A cafe table with two chairs.")


def tuft():
    b = ""
    for x, h, lean in ((8, 14, -4), (16, 22, -1), (24, 18, 3), (32, 12, 6)):
        d = f"M{x - 4} 24 Q{x + lean * 0.3} {24 - h * 0.6} {x + lean} {24 - h} Q{x + 1 + lean * 0.2} {24 - h * 0.5} {x + 4} 24 Z"
        b += f'<path d="{d}" fill="{GREEN[0]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    b += pline([(2, 24), (38, 24)], INK, 3)
    return svg(40, 26, b, note="Weeds between the cobbles.")


def door():
    b = rr(6, 12, 78, 148, 0, PLASTER[1])
    b += f'<path d="M12 160 L12 44 Q12 12 45 12 Q78 12 78 44 L78 160 Z" fill="#7A4E9C" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    b += '<path d="M46 16 Q74 18 74 44 L74 158 L46 158 Z" fill="#5E3A7C"/>'
    b += pline([(45, 40), (45, 158)], INK, 2.5)
    for y in (60, 110):
        b += rr(20, y, 18, 34, 3, "none", "#5E3A7C", 3) + rr(52, y, 18, 34, 3, "none", "#4A2C62", 3)
    b += f'<path d="M20 40 Q20 20 45 20 Q70 20 70 40 Z" fill="{GLASS[0]}" stroke="{INK}" stroke-width="3"/>'
    b += circ(56, 100, 4, GOLD[0], INK, 2.5)
    b += rr(2, 156, 86, 8, 2, QUAY[0], INK, 3)
    return svg(90, 166, b, note="A house door in an arch, for the Back layer.")


def props():
    add("town-lamp", "props", lamp())
    add("town-bench", "props", bench())
    add("town-bin", "props", bin_prop())
    for k in ("right", "jump", "down", "up"):
        add(f"town-sign-{k}", "props", sign(k))
    add("town-hydrant", "props", hydrant())
    add("town-flowerbox", "props", flowerbox())
    add("town-tree", "props", tree())
    add("town-chimney", "props", chimney())
    add("town-pigeon", "props", pigeon())
    add("town-boat", "props", boat())
    add("town-shop-sign", "props", shop_sign())
    add("town-postbox", "props", postbox())
    add("town-cafe-table", "props", cafe_table())
    add("town-tuft", "props", tuft())
    add("town-door", "props", door())


# ------------------------------------------------------------------ backdrop
# Further is paler and bluer, outlined in a darker tint of its fill.

def house_row(w, h, seed, palette, outline, windows, base_y, tall=(90, 170), width=(70, 120), roof=True, towers=()):
    """A row of houses that repeats every w pixels, so a tiled drawing
    shows no seam: each house is also drawn one period left and right."""
    import random
    rnd = random.Random(seed)
    widths = []
    while sum(widths) < w:
        widths.append(rnd.randint(*width))
    k = w / sum(widths)
    shapes = []
    x = 0.0
    for hw in widths:
        hw = hw * k
        shapes.append((x, hw + 4, rnd.randint(*tall), palette[rnd.randrange(len(palette))], rnd.random()))
        x += hw
    b = ""
    for tx, tw, th, col in towers:
        for off in (-w, 0, w):
            x0 = tx + off
            top = base_y - th
            b += rr(x0, top, tw, th + 40, 0, col[0], outline, 4)
            b += rr(x0 + tw * 0.62, top, tw * 0.38, th + 40, 0, col[1])
            b += poly([(x0 - 6, top), (x0 + tw + 6, top), (x0 + tw / 2, top - tw * 1.3)], roof_col(outline), outline, 4)
            b += circ(x0 + tw / 2, top + tw * 0.6, tw * 0.26, "#FFFFFF", outline, 3)
    for off in (-w, 0, w):
        for x, hw, hh, col, r in shapes:
            x += off
            if x > w + 10 or x + hw < -10:
                continue
            top = base_y - hh
            b += rr(x, top, hw, hh + 60, 0, col[0], outline, 4)
            b += rr(x + hw * 0.7, top, hw * 0.3, hh + 60, 0, col[1])
            if roof:
                if r < 0.55:
                    b += poly([(x - 6, top + 2), (x + hw + 6, top + 2), (x + hw / 2, top - hw * 0.55)], roof_col(outline), outline, 4)
                else:
                    b += poly([(x - 4, top + 2), (x + hw + 4, top + 2), (x + hw - 10, top - 22), (x + 10, top - 22)],
                              roof_col(outline), outline, 4)
            if windows:
                cols = max(1, int(hw // 34))
                rows = max(1, int(hh // 44))
                for i in range(cols):
                    for j in range(rows):
                        wx = x + hw * (i + 0.5) / cols - 8
                        wy = top + 18 + j * 44
                        if wy + 22 < base_y:
                            b += rr(wx, wy, 16, 22, 3, windows, outline, 2.5)
    return b


_ROOFS = {}


def roof_col(outline):
    return _ROOFS.get(outline, "#E59A80")


def backdrop():
    # Far: pale blue-green hills under a long ridge of the old town with a cathedral.
    w, h = 1000, 240
    b = f'<path d="M0 150 C120 110 220 120 330 140 C450 160 560 100 690 110 C820 120 900 150 1000 150 L1000 240 L0 240 Z" fill="#B4DCCB" stroke="#97C7B3" stroke-width="4"/>'
    far = [("#D6E6EC", "#C6D9E2", None), ("#DCE3EE", "#C9D3E4", None), ("#E3E6EA", "#CDD4DC", None)]
    _ROOFS["#A9C0CF"] = "#C3CFE0"
    b += house_row(w, h, 7, far, "#A9C0CF", None, 210, tall=(40, 80), width=(40, 70),
                   towers=((300, 44, 120, far[0]), (720, 36, 90, far[1])))
    b += rr(-10, 200, 1020, 50, 0, "#C4E0D6")
    add("town-far", "background", svg(w, h, b, note="The far town on its hills: pale and blue, tiled across the sky."))
    # Middle: rows of gabled houses, soft pastels, tinted outlines.
    w, h = 1000, 300
    mid = [("#F3D9C4", "#E6C7AE", None), ("#EED8E0", "#DFC2CE", None), ("#F4E7C2", "#E6D5A8", None), ("#D5E4DA", "#C1D5C8", None)]
    _ROOFS["#C8A99A"] = "#E3A48C"
    b = house_row(w, h, 11, mid, "#C8A99A", "#C9E0EA", 290, tall=(110, 190), width=(80, 130),
                  towers=((540, 60, 210, ("#EADBC8", "#DCC8B0", None)),))
    add("town-houses-far", "background", svg(w, h, b, note="Rows of tall gabled houses, middle distance."))
    # Near: the canal-side fronts in full colour, with trees, outlined in a darker tint.
    w, h = 800, 320
    near = [("#F6C98A", "#E8B06C", None), ("#F4B0A0", "#E39282", None), ("#A9D3E8", "#8DBEDA", None),
            ("#BFE3B4", "#A4D199", None), ("#F7E08E", "#E9CB6C", None)]
    _ROOFS["#9C7A68"] = "#D9694A"
    b = house_row(w, h, 23, near, "#9C7A68", "#BDE4F5", 320, tall=(150, 240), width=(100, 150))
    for x, r in ((120, 46), (420, 54), (690, 42)):
        b += circ(x, 300 - r * 0.6, r, "#7CBF5A", "#5E9E48", 4) + circ(x - r * 0.15, 300 - r * 0.75, r * 0.7, "#93CF6C")
    add("town-houses", "background", svg(w, h, b, note="Colourful house fronts near the street, tiled."))


def background_prefab():
    def sprite(name, pos, sprite_name, order, parallax, draw=None, tiled=False, scale=None):
        comp = {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": "Background", "sortingOrder": order,
                "parallax": parallax}
        if draw:
            comp["drawSize"] = draw
        if tiled:
            comp["tiled"] = True
        obj = {"name": name, "position": pos}
        if scale:
            obj["scale"] = scale
        obj["components"] = [comp]
        return obj
    children = [
        sprite("Sky", [0, 1.4], "sky", 0, 0, draw=[30, 8.6]),
        sprite("Sun", [-5.5, 3.4], "coast-sun", 1, 0.02),
    ]
    for i, (x, y, s) in enumerate(((-8, 4.0, 0.9), (0, 4.5, 0.7), (8, 3.7, 1.0), (16, 4.4, 0.8), (25, 3.9, 0.9), (34, 4.5, 0.75), (43, 3.8, 1.0))):
        children.append(sprite(f"Cloud {i + 1}", [x, y], "cloud", 2, 0.06, scale=[s, s]))
    children += [
        sprite("Far Town", [-16, 1.9], "town-far", 3, 0.12, draw=[80, 2.4], tiled=True),
        sprite("Houses Far", [-16, 1.5], "town-houses-far", 4, 0.3, draw=[110, 3.0], tiled=True),
        sprite("Houses", [-16, 0.7], "town-houses", 5, 0.5, draw=[176, 3.2], tiled=True),
    ]
    pre = {"name": "TownBackground", "children": children}
    with open(os.path.join(PREFABS, "TownBackground.json"), "w") as f:
        json.dump(pre, f, indent=2)
        f.write("\n")


# ------------------------------------------------------------------ tileset

def image_size(text):
    import re
    m = re.search(r'width="([0-9.]+)" height="([0-9.]+)"', text)
    return int(float(m.group(1))), int(float(m.group(2)))


def tileset(name, entries, path, extra=()):
    tiles = []
    maxw = maxh = 1
    for i, (stem, folder, text, tag, shapes) in enumerate(list(entries) + list(extra)):
        w, h = image_size(text)
        maxw, maxh = max(maxw, w), max(maxh, h)
        t = {"id": i, "image": f"../../art/stage3/{folder}/{stem}.svg" if folder else stem,
             "imageheight": h, "imagewidth": w}
        if shapes:
            objs = []
            for k, s in enumerate(shapes):
                o = {"height": 0, "id": k + 1, "name": "", "rotation": 0, "type": "", "visible": True, "width": 0, "x": 0, "y": 0}
                if s[0] == "rect":
                    o.update(x=s[1], y=s[2], width=s[3], height=s[4])
                else:
                    o["polygon"] = [{"x": x, "y": y} for x, y in s[1]]
                objs.append(o)
            t["objectgroup"] = {"draworder": "index", "name": "", "objects": objs, "opacity": 1, "type": "objectgroup",
                                "visible": True, "x": 0, "y": 0}
        if tag:
            t["type"] = tag
        tiles.append(t)
    ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0, "name": name,
          "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2", "tileheight": maxh, "tilewidth": maxw,
          "type": "tileset", "version": "1.8", "tiles": tiles}
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(ts, f, indent=1)
        f.write("\n")


def main():
    surface_tiles("pave", "A pavement", "pave")
    surface_tiles("roof", "A roof", "roof")
    fill_tiles()
    wall_tiles()
    canal_tiles()
    platform_tiles()
    solid = list(ENTRIES)
    # Collider-less copies for the Back layer: ground drawn over a hollow.
    backs = [(n, f, t, None, []) for n, f, t, tag, s in solid if n in ("town-pave-top", "town-cobble")]
    del ENTRIES[:]
    facades(solid)
    backs += ENTRIES
    del ENTRIES[:]
    props()
    tileset("town", solid + backs + ENTRIES, os.path.join(LEVELS, "town.tsj"))
    backdrop()
    background_prefab()
    print(f"{len(solid)} tiles, {len(backs)} back copies, {len(ENTRIES)} props and pieces")


if __name__ == "__main__":
    main()
