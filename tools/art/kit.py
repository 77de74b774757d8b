"""Shared pieces for the prop, enemy and boss scripts: materials in the
house palette, path builders, and the writer for animator controllers.

The pictures themselves are rig.Picture groups: every shape of a group is
outlined together in ink, then painted with its shade, a mid band, its base
pulled towards the top left, and a light spot.
"""
import json
import math
import os

from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, star, write  # noqa: F401

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Outline widths as drawn under the fills (half of it shows): small
# characters and pickups 3.5 px, props 4 px, bosses 5 px.
SMALL, PROP, BOSS = 7.0, 8.0, 10.0

WOOD = Mat("#C48A4F", "#96603A", "#AD7545", "#DDA868")
WOOD_DARK = Mat("#9C6A3E", "#74492A", "#885934", "#B9875A")
IRON = Mat("#6F6B7A", "#4D4958", "#5E5A69", "#A29EAE")
IRON_LIGHT = Mat("#8E8A99", "#6A6676", "#7C7888", "#BDB9C8")
GOLD = Mat("#FFD23F", "#E8A317", "#F4BB2B", "#FFF1A8")
BRASS = Mat("#E6B547", "#B9842A", "#CF9C38", "#FBE29A")
STONE = Mat("#B7B1A8", "#8E8579", "#A39B90", "#DAD6CF")
ROCK = Mat("#8C8478", "#6B6358", "#7B7368", "#ABA396")
CREAM = Mat("#FFF1D6", "#EED3A6", "#F6E2BE", "#FFFFFF")
RED = Mat("#F2474A", "#C22D3A", "#D93A43", "#FF9A9C")
SCARF = Mat("#E8413C", "#B82A2E", "#D03535", "#FF7A72")
SACK = Mat("#D9B77E", "#B08A55", "#C4A069", "#F1DCAE")
FLAME = Mat("#FFB23F", "#F07822", "#F79530", "#FFF1A8")
WHITE = Mat("#FFFFFF", "#DCE6EE", "#EEF3F7")
CHEEK = "#F79A9A"


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path (for shapes that rig paints)."""
    r = min(r, w / 2, h / 2)
    return (f"M {fmt(x + r)} {fmt(y)} L {fmt(x + w - r)} {fmt(y)} Q {fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)} "
            f"L {fmt(x + w)} {fmt(y + h - r)} Q {fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)} "
            f"L {fmt(x + r)} {fmt(y + h)} Q {fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)} "
            f"L {fmt(x)} {fmt(y + r)} Q {fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)} Z")


def poly(points):
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"


def spikes(cx, cy, r_in, r_out, n, rot=0.0, sharp=0.35):
    """A ring of n cone spikes around a centre, as one closed path."""
    ps = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        da = math.pi / n * sharp * 2
        ps += [(cx + r_in * math.cos(a - da), cy + r_in * math.sin(a - da)),
               (cx + r_out * math.cos(a), cy + r_out * math.sin(a)),
               (cx + r_in * math.cos(a + da), cy + r_in * math.sin(a + da))]
    return poly(ps)


def shape(m, material, **kw):
    return Shape(m, material, **kw)


def ell(m, cx, cy, rx, ry, material, **kw):
    return Shape(m, material, ellipse=(cx, cy, rx, ry), **kw)


def pth(m, d, material, center, size, **kw):
    return Shape(m, material, path=d, center=center, size=size, **kw)


def eye(x, y, r, look=(0.0, 0.0), white=True, lid=None):
    """A round cartoon eye: a white, an ink pupil and two catch lights;
    lid gives an angry (positive) or worried (negative) brow slant."""
    out = ""
    if white:
        out += disc((x, y), r, "#FFFFFF", INK, 2.3)
    pr = r * (0.55 if white else 1.0)
    px, py = x + look[0] * r * 0.35, y + look[1] * r * 0.35
    out += disc((px, py), pr, INK)
    out += disc((px - pr * 0.35, py - pr * 0.4), pr * 0.38, "#FFFFFF")
    if lid:
        out += ink_path(f"M {fmt(x - r * 1.2)} {fmt(y - r * 1.1 - lid)} L {fmt(x + r * 1.2)} {fmt(y - r * 1.1 + lid)}", width=3)
    return out


def x_eye(x, y, r, width=2.6):
    return ink_path(f"M {fmt(x - r)} {fmt(y - r)} L {fmt(x + r)} {fmt(y + r)} M {fmt(x + r)} {fmt(y - r)} L {fmt(x - r)} {fmt(y + r)}", width=width)


def spiral_eye(x, y, r, turn=0.0):
    d = f"M {fmt(x)} {fmt(y)}"
    for i in range(1, 16):
        a = i * 0.8 + turn
        rr = r * i / 15
        d += f" L {fmt(x + rr * math.cos(a))} {fmt(y + rr * math.sin(a))}"
    return disc((x, y), r * 1.1, "#FFFFFF", INK, 2.2) + ink_path(d, width=2)


def glow(x, y, r, colour, opacity):
    return disc((x, y), r, colour, opacity=opacity)


def sparkle(x, y, r, colour="#FFFFFF", ink=True):
    """A four-pointed twinkle."""
    k = r * 0.28
    d = (f"M {fmt(x)} {fmt(y - r)} Q {fmt(x + k)} {fmt(y - k)} {fmt(x + r)} {fmt(y)} Q {fmt(x + k)} {fmt(y + k)} {fmt(x)} {fmt(y + r)} "
         f"Q {fmt(x - k)} {fmt(y + k)} {fmt(x - r)} {fmt(y)} Q {fmt(x - k)} {fmt(y - k)} {fmt(x)} {fmt(y - r)} Z")
    out = f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>' if ink else ""
    return out + f'<path d="{d}" fill="{colour}"/>'


def stars_ring(cx, cy, rx, ry, n, phase, r=6):
    """Little stars circling a dazed head."""
    out = ""
    for i in range(n):
        a = phase + i * 2 * math.pi / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        d = star(x, y, r, 5, 0.45, -90 + math.degrees(a))
        out += f'<path d="{d}" fill="#FFD23F" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
    return out


def save(folder, name, pic_or_text):
    text = pic_or_text.svg() if hasattr(pic_or_text, "svg") else pic_or_text
    write(os.path.join(ROOT, "assets", "art", folder, name + ".svg"), text)


def frames(prefix, n):
    return [f"{prefix}-{i}" for i in range(1, n + 1)]


def animator(name, parameters, states, transitions, default=None):
    """Writes assets/animators/NAME.json in the compact layout of the others:
    one parameter, state or transition a line."""
    def one(o):
        return json.dumps(o, separators=(", ", ": "))
    lines = ["{", '  "parameters": [']
    lines.append(",\n".join("    " + one(p) for p in parameters))
    lines.append("  ],")
    lines.append('  "states": [')
    lines.append(",\n".join("    " + one(s) for s in states))
    lines.append("  ],")
    if default:
        lines.append(f'  "defaultState": "{default}",')
    lines.append('  "transitions": [')
    lines.append(",\n".join("    " + one(t) for t in transitions))
    lines.append("  ]")
    lines.append("}")
    text = "\n".join(l for l in lines if l != "") + "\n"
    write(os.path.join(ROOT, "assets", "animators", name + ".json"), text)


def trig(name):
    return {"name": name, "type": "trigger"}


def boolean(name, default=None):
    p = {"name": name, "type": "bool"}
    if default is not None:
        p["default"] = default
    return p


def state(name, sprites, rate=None, loop=None):
    s = {"name": name, "frames": sprites}
    if rate is not None:
        s["frameRate"] = rate
    if loop is not None:
        s["loop"] = loop
    return s


def go(src, dst, conditions=None, exit_time=None):
    t = {"from": src, "to": dst}
    if conditions:
        t["conditions"] = conditions
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def when(parameter, mode=None, value=None):
    c = {"parameter": parameter}
    if mode:
        c["mode"] = mode
    if value is not None:
        c["value"] = value
    return c


# ---------------------------------------------------------------- tiles
def wave(y, amp, x0=0, x1=100):
    """A gentle edge across a tile, level at both borders (period 50 px) so
    neighbours meet at the same height."""
    w = (x1 - x0) / 4
    d = f"C{fmt(x0 + w * 0.4)} {fmt(y)} {fmt(x0 + w * 0.6)} {fmt(y - amp)} {fmt(x0 + w)} {fmt(y - amp)} "
    d += f"C{fmt(x0 + w * 1.4)} {fmt(y - amp)} {fmt(x0 + w * 1.6)} {fmt(y)} {fmt(x0 + w * 2)} {fmt(y)} "
    d += f"C{fmt(x0 + w * 2.4)} {fmt(y)} {fmt(x0 + w * 2.6)} {fmt(y - amp)} {fmt(x0 + w * 3)} {fmt(y - amp)} "
    d += f"C{fmt(x0 + w * 3.4)} {fmt(y - amp)} {fmt(x0 + w * 3.6)} {fmt(y)} {fmt(x1)} {fmt(y)}"
    return d


def svg_doc(w, h, note, body, pivot=None):
    piv = f' data-pivot="{fmt(pivot[0])} {fmt(pivot[1])}"' if pivot else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" viewBox="0 0 {fmt(w)} {fmt(h)}"{piv}>\n'
            f"  <!-- {note} -->\n" + "\n".join("  " + b for b in body if b) + "\n</svg>\n")


def tileset(name, folder, tiles):
    """Writes assets/levels/stage1/NAME.tsj, an image-collection tileset.
    tiles: (sprite, width, height, tag or None, shapes); a shape is a box
    (x, y, w, h) in the picture's pixels, or a list of polygon points."""
    entries = []
    for i, (sprite_name, w, h, tag, shapes) in enumerate(tiles):
        t = {"id": i, "image": f"../../art/{folder}/{sprite_name}.svg", "imageheight": h, "imagewidth": w}
        if shapes:
            objs = []
            for k, s in enumerate(shapes, 1):
                if isinstance(s, list):
                    objs.append({"height": 0, "id": k, "name": "", "polygon": [{"x": x, "y": y} for x, y in s],
                                 "rotation": 0, "type": "", "visible": True, "width": 0, "x": 0, "y": 0})
                else:
                    x, y, bw, bh = s
                    objs.append({"height": bh, "id": k, "name": "", "rotation": 0, "type": "", "visible": True,
                                 "width": bw, "x": x, "y": y})
            t["objectgroup"] = {"draworder": "index", "name": "", "objects": objs, "opacity": 1, "type": "objectgroup",
                                "visible": True, "x": 0, "y": 0}
        if tag:
            t["type"] = tag
        entries.append(t)
    data = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0, "name": name,
            "spacing": 0, "tilecount": len(entries), "tiledversion": "1.8.2",
            "tileheight": max(t["imageheight"] for t in entries), "tilewidth": max(t["imagewidth"] for t in entries),
            "tiles": entries, "type": "tileset", "version": "1.8"}
    with open(os.path.join(ROOT, "assets", "levels", "stage1", name + ".tsj"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
