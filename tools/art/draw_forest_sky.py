#!/usr/bin/env python3
"""The night forest's backdrop (assets/art/stage4/background/) and the
template that lays it out in depth (assets/prefabs/ForestBackground.json).

    python3 tools/art/draw_forest_sky.py     # from the repository root

Far is paler and bluer, near is darker, so the lit ground of the level always
stands out in front. Strips repeat sideways: their edges meet at the same
height with the same slope, and shapes that cross a border are drawn again
on the other side.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import fmt, svg, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BG = os.path.join(ROOT, "assets", "art", "stage4", "background")
PREFAB = os.path.join(ROOT, "assets", "prefabs", "ForestBackground.json")

MOON = ("#FFF6D8", "#F1E0AE", "#FFFFFF")
SKY = ("#17204A", "#26366C", "#3F5890")
CLOUD = ("#3E5189", "#34467A", "#8FA5DA")       # base, outline and shade, moonlit rim
HILLS = ("#42578F", "#394D84", "#6F88C2")       # fill, outline, rim
TREES_FAR = ("#30437A", "#2A3B6E", "#5572B0")
TREES_NEAR = ("#222F5C", "#1C2850", "#41599A")
MIST = "#A7BDEB"


def P(d, fill="none", stroke=None, sw=None, op=None, cap="round"):
    a = f'<path d="{d}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="{cap}"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    return a + "/>"


def C(x, y, r, fill, op=None, stroke=None, sw=None):
    a = f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(sw)}"'
    if op is not None:
        a += f' opacity="{fmt(op)}"'
    return a + "/>"


def periodic(width, base, waves, step=25):
    """A smooth line y(x) over [0, width] that repeats: a sum of sines with a
    whole number of periods, written as cubic curves (Catmull-Rom)."""
    def y(x):
        return base + sum(a * math.sin(2 * math.pi * k * x / width + ph) for a, k, ph in waves)
    xs = [i * step for i in range(int(width / step) + 1)]
    ps = [(x, y(x)) for x in xs]
    d = f"M{fmt(ps[0][0])} {fmt(ps[0][1])}"
    for i in range(len(ps) - 1):
        p0 = ps[i - 1] if i > 0 else (ps[0][0] - step, y(ps[0][0] - step))
        p1, p2 = ps[i], ps[i + 1]
        p3 = ps[i + 2] if i + 2 < len(ps) else (p2[0] + step, y(p2[0] + step))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d, y


def sky():
    body = ('<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{SKY[0]}"/><stop offset="0.55" stop-color="{SKY[1]}"/>'
            f'<stop offset="1" stop-color="{SKY[2]}"/></linearGradient></defs>'
            '<rect width="32" height="256" fill="url(#night)"/>')
    return svg(32, 256, body, note="The night sky's gradient, stretched over the view (drawSize, parallax 0).")


def moon():
    cx = cy = 110
    body = C(cx, cy, 104, MOON[0], op=0.05) + C(cx, cy, 88, MOON[0], op=0.07) + C(cx, cy, 74, MOON[0], op=0.1)
    body += C(cx, cy, 58, MOON[1])
    body += C(cx - 5, cy - 5, 52, MOON[0])
    for x, y, r in ((-20, -14, 11), (16, 8, 14), (-8, 26, 7), (26, -22, 6), (-30, 14, 5)):
        body += C(cx + x, cy + y, r, "#EFDDA6") + C(cx + x - r * 0.2, cy + y - r * 0.2, r * 0.7, "#F6E9BE")
    body += P(f"M{cx - 40} {cy - 22} A44 44 0 0 1 {cx - 14} {cy - 46}", stroke="#FFFFFF", sw=6)
    return svg(220, 220, body, note="The full moon with its soft halo rings.")


def sparkle(x, y, r):
    d = (f"M{fmt(x)} {fmt(y - r)} Q{fmt(x + r * 0.18)} {fmt(y - r * 0.18)} {fmt(x + r)} {fmt(y)} "
         f"Q{fmt(x + r * 0.18)} {fmt(y + r * 0.18)} {fmt(x)} {fmt(y + r)} Q{fmt(x - r * 0.18)} {fmt(y + r * 0.18)} {fmt(x - r)} {fmt(y)} "
         f"Q{fmt(x - r * 0.18)} {fmt(y - r * 0.18)} {fmt(x)} {fmt(y - r)} Z")
    return P(d, MOON[0])


def stars():
    rnd = random.Random(4)
    body = ""
    for i in range(13):
        x, y = rnd.uniform(12, 388), rnd.uniform(10, 230)
        if i % 5 == 0:
            body += C(x, y, 9, MOON[0], op=0.12) + sparkle(x, y, 7.5)
        else:
            body += C(x, y, rnd.choice((1.8, 2.2, 2.8)), MOON[0], op=rnd.choice((0.6, 0.8, 1)))
    return svg(400, 240, body, pivot=(0, 0), note="Stars, repeated over the sky; nothing touches the borders.")


def cloud(kind):
    base, edge, rim = CLOUD
    if kind == 1:
        puffs = [(70, 50, 26), (110, 40, 30), (150, 50, 24), (40, 62, 16), (185, 62, 15)]
        bar = (28, 56, 176, 22)
        w, h = 220, 90
    else:
        puffs = [(60, 34, 18), (92, 28, 22), (124, 36, 16)]
        bar = (36, 34, 112, 16)
        w, h = 170, 60
    shapes = "".join(C(x, y, r, edge) for x, y, r in puffs) + f'<rect x="{bar[0]}" y="{bar[1]}" width="{bar[2]}" height="{bar[3]}" rx="{bar[3] / 2}" fill="{edge}"/>'
    body = f'<g stroke="{edge}" stroke-width="8">{shapes}</g>'
    body += "".join(C(x, y, r, base) for x, y, r in puffs)
    body += f'<rect x="{bar[0]}" y="{bar[1]}" width="{bar[2]}" height="{bar[3]}" rx="{bar[3] / 2}" fill="{base}"/>'
    for x, y, r in puffs:
        body += P(f"M{fmt(x - r * 0.75)} {fmt(y - r * 0.25)} A{fmt(r * 0.82)} {fmt(r * 0.82)} 0 0 1 {fmt(x + r * 0.2)} {fmt(y - r * 0.78)}",
                  stroke=rim, sw=4)
    return svg(w, h, body, note="A night cloud, rimmed by the moon; far background, so no ink.")


def hills():
    w, h = 800, 220
    d, y = periodic(w, 96, [(26, 1, 0.6), (14, 2, 2.1), (7, 5, 0.3)])
    fill, edge, rim = HILLS
    body = P(d + f" L{w} {h} L0 {h} Z", fill)
    # A lighter slope where the moon catches each rise.
    for x0 in (60, 420, 640):
        pts = [(x0 + i * 10, y(x0 + i * 10) + 4) for i in range(9)]
        body += P("M" + " L".join(f"{fmt(a)} {fmt(b)}" for a, b in pts), stroke=rim, sw=5, op=0.8)
    body += P(d, stroke=edge, sw=5)
    return svg(w, h, body, pivot=(0, 0), note="Far hills under the moon, repeated sideways; pale and soft-edged.")


def treeline(w, h, ground, trees, cols, seed, note, trunk_col=None):
    """Tree silhouettes on a strip: round crowns and pines, outlined in a tint
    of their own colour (stroked first, then filled), rimmed on the top left."""
    fill, edge, rim = cols
    shapes = []   # (kind, data)
    for t in trees:
        for dx in (-w, 0, w):
            shapes.append((t[0], (t[1] + dx,) + tuple(t[2:])))
    # Keep only what can show on the strip.
    shapes = [s for s in shapes if -120 < s[1][0] < w + 120]

    def shape_svg(kind, data, colour):
        if kind == "round":
            x, top, r, lobes = data
            out = f'<rect x="{fmt(x - r * 0.16)}" y="{fmt(top + r)}" width="{fmt(r * 0.32)}" height="{fmt(ground - top - r + 6)}" fill="{colour if trunk_col is None or colour == edge else trunk_col}"/>'
            out += C(x, top + r, r, colour)
            for dx, dy, k in lobes:
                out += C(x + dx * r, top + r + dy * r, k * r, colour)
            return out
        if kind == "pine":
            x, top, r = data
            hgt = ground - top
            out = ""
            for i in range(3):
                ty = top + hgt * 0.22 * i
                wdt = r * (0.55 + 0.25 * i)
                by = ty + hgt * 0.42
                out += P(f"M{fmt(x)} {fmt(ty)} L{fmt(x + wdt)} {fmt(by)} Q{fmt(x)} {fmt(by + 10)} {fmt(x - wdt)} {fmt(by)} Z", colour)
            out += f'<rect x="{fmt(x - 6)}" y="{fmt(top + hgt * 0.8)}" width="12" height="{fmt(hgt * 0.2 + 4)}" fill="{colour if trunk_col is None or colour == edge else trunk_col}"/>'
            return out
        return ""

    body = f'<g stroke="{edge}" stroke-width="9" stroke-linejoin="round">'
    body += "".join(shape_svg(k, d, edge) for k, d in shapes)
    body += "</g>"
    body += "".join(shape_svg(k, d, fill) for k, d in shapes)
    # The ground strip that joins the trees, and the moonlit rims.
    gd, gy = periodic(w, ground, [(6, 3, 0.4), (3, 7, 1.2)])
    body += P(gd + f" L{w} {h} L0 {h} Z", fill)
    for k, d in shapes:
        if k == "round":
            x, top, r, _ = d
            body += P(f"M{fmt(x - r * 0.72)} {fmt(top + r * 0.7)} A{fmt(r * 0.8)} {fmt(r * 0.8)} 0 0 1 {fmt(x - r * 0.05)} {fmt(top + r * 0.2)}",
                      stroke=rim, sw=5)
        else:
            x, top, r = d
            hgt = ground - top
            body += P(f"M{fmt(x - 3)} {fmt(top + 8)} L{fmt(x - r * 0.45)} {fmt(top + hgt * 0.36)}", stroke=rim, sw=4.5)
    return svg(w, h, body, pivot=(0, 0), note=note)


def lobes(rnd):
    """Side puffs of a round crown: (dx, dy, radius) in crown radii."""
    out = [(-0.7, 0.45, rnd.uniform(0.55, 0.7)), (0.72, 0.4, rnd.uniform(0.6, 0.75))]
    if rnd.random() < 0.5:
        out.append((rnd.uniform(-0.3, 0.3), -0.55, rnd.uniform(0.5, 0.65)))
    if rnd.random() < 0.4:
        out.append((rnd.choice((-1.1, 1.1)), 0.9, 0.45))
    return out


def trees_far():
    rnd = random.Random(7)
    trees = []
    x = 20
    while x < 800:
        if rnd.random() < 0.45:
            trees.append(("pine", x, rnd.uniform(40, 90), rnd.uniform(34, 44)))
        else:
            trees.append(("round", x, rnd.uniform(44, 86), rnd.uniform(28, 38), lobes(rnd)))
        x += rnd.uniform(52, 78)
    return treeline(800, 240, 200, trees, TREES_FAR, 7, "The far forest, repeated sideways: pines and round trees, rimmed by the moon.")


def trees_near():
    rnd = random.Random(11)
    trees = []
    x = 40
    while x < 1000:
        if rnd.random() < 0.35:
            trees.append(("pine", x, rnd.uniform(30, 90), rnd.uniform(50, 64)))
        else:
            trees.append(("round", x, rnd.uniform(30, 100), rnd.uniform(44, 60), lobes(rnd)))
        x += rnd.uniform(90, 130)
    return treeline(1000, 360, 316, trees, TREES_NEAR, 11, "The near forest, repeated sideways: darker than the far one, so the lit ground stands out.",
                    trunk_col="#1E2850")


def mist():
    w, h = 400, 80
    d, _ = periodic(w, 30, [(8, 2, 0.2), (5, 3, 1.7)])
    body = P(d + f" L{w} {h} L0 {h} Z", MIST, op=0.16)
    d2, _ = periodic(w, 48, [(6, 1, 2.0), (4, 4, 0.9)])
    body += P(d2 + f" L{w} {h} L0 {h} Z", MIST, op=0.14)
    return svg(w, h, body, pivot=(0, 0), note="A band of mist between the depths, repeated sideways; see-through.")


# ---------------------------------------------------------------- the template

def sprite_obj(name, sprite, pos, order, parallax, draw=None, tiled=False, scale=None, color=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Background", "sortingOrder": order,
            "parallax": parallax}
    if color:
        comp["color"] = color
    if draw:
        comp["drawSize"] = draw
    if tiled:
        comp["tiled"] = True
    o = {"name": name, "position": list(pos)}
    if scale:
        o["scale"] = list(scale)
    o["components"] = [comp]
    return o


def background():
    ch = [sprite_obj("Sky", "forest-sky", (0, 0), 0, 0, draw=[40, 10.6]),
          sprite_obj("Stars", "forest-stars", (-20, -0.4), 1, 0.01, draw=[48, 5.8], tiled=True),
          sprite_obj("Moon", "forest-moon", (5.2, 3.0), 2, 0.02)]
    for i, (x, y, s, kind) in enumerate(((-8, 3.9, 1.0, 1), (1.5, 4.3, 0.9, 2), (9, 3.4, 1.1, 2), (17, 4.2, 0.9, 1),
                                          (26, 3.7, 1.0, 2), (35, 4.4, 0.8, 1), (44, 3.6, 1.0, 2))):
        ch.append(sprite_obj(f"Cloud {i + 1}", "forest-cloud" if kind == 1 else "forest-cloud-2", (x, y), 3, 0.05, scale=(s, s)))
    ch += [sprite_obj("Hills", "forest-hills", (-16, 0.2), 4, 0.12, draw=[72, 2.2], tiled=True),
           sprite_obj("Hills below", "fx-square", (20, -4.8), 4, 0.12, draw=[72, 10], color=HILLS[0]),
           sprite_obj("Mist far", "forest-mist", (-16, 0.3), 5, 0.18, draw=[80, 0.8], tiled=True),
           sprite_obj("Far trees", "forest-trees-far", (-16, 0.3), 6, 0.25, draw=[108, 2.4], tiled=True),
           sprite_obj("Far trees below", "fx-square", (38, -4.68), 6, 0.25, draw=[108, 10], color=TREES_FAR[0]),
           sprite_obj("Mist near", "forest-mist", (-16, 0.1), 7, 0.35, draw=[120, 0.8], tiled=True),
           sprite_obj("Near trees", "forest-trees-near", (-16, -0.6), 8, 0.5, draw=[176, 3.6], tiled=True),
           sprite_obj("Near trees below", "fx-square", (72, -5.58), 8, 0.5, draw=[176, 10], color=TREES_NEAR[0])]
    return {"name": "ForestBackground", "children": ch}


def main():
    write(os.path.join(BG, "forest-sky.svg"), sky())
    write(os.path.join(BG, "forest-moon.svg"), moon())
    write(os.path.join(BG, "forest-stars.svg"), stars())
    write(os.path.join(BG, "forest-cloud.svg"), cloud(1))
    write(os.path.join(BG, "forest-cloud-2.svg"), cloud(2))
    write(os.path.join(BG, "forest-hills.svg"), hills())
    write(os.path.join(BG, "forest-trees-far.svg"), trees_far())
    write(os.path.join(BG, "forest-trees-near.svg"), trees_near())
    write(os.path.join(BG, "forest-mist.svg"), mist())
    with open(PREFAB, "w") as f:
        json.dump(background(), f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
