#!/usr/bin/env python3
"""Picture sheets of stage 3's art, drawn by the game itself: this writes
small scene files of engine components only (sprites, animators, a
camera) and takes a headless screenshot of each.

    python3 tools/art/preview_stage3.py [--out DIR] [--only NAME]

Needs a build (./build/lopkin). The sheets go to docs/ (art-stage3.png,
art-stage3-town.png, art-stage3-tiles.png, art-stage3-skatepark.png);
the scene files to build/art-preview/.
"""
import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "assets", "art")


def size_of(sprite):
    """The sprite's size in units and its pivot, read from its SVG."""
    for root, _, files in os.walk(ART):
        if sprite + ".svg" in files:
            text = open(os.path.join(root, sprite + ".svg")).read(600)
            w, h = (float(v) for v in re.search(r'width="([0-9.]+)" height="([0-9.]+)"', text).groups())
            m = re.search(r'data-pivot="([0-9.]+) ([0-9.]+)"', text)
            piv = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
            return w / 100, h / 100, piv
    raise SystemExit(f"no sprite {sprite}")


def has_sprite(sprite):
    return any(sprite + ".svg" in files for _, _, files in os.walk(ART))


def obj(name, pos, sprite, order=0, layer="Default", scale=None, parallax=None, color=None, draw=None, anim=None):
    comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order}
    if parallax is not None:
        comp["parallax"] = parallax
    if color:
        comp["color"] = color
    if draw:
        comp["drawSize"] = draw
    o = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)]}
    if scale:
        o["scale"] = scale
    o["components"] = [comp]
    if anim:
        o["components"].append({"type": "Animator", "controller": anim})
    return o


def on_cell(name, cx, cy, sprite, order=0, flip=1):
    """A tile or prop standing on the bottom edge of cell (cx, cy)."""
    w, h, piv = size_of(sprite)
    return obj(name, (cx + 0.5 + (piv[0] - 0.5) * w * 0, cy + h * piv[1]), sprite, order, scale=[flip, 1] if flip != 1 else None)


def standing(name, x, y, sprite, order=5, flip=1, anim=None):
    """A sprite whose bottom edge stands on y."""
    w, h, piv = size_of(sprite)
    return obj(name, (x, y + h * piv[1]), sprite, order, scale=[flip, 1] if flip != 1 else None, anim=anim)


def camera(x, y, size, colour="#8ED6F5"):
    return {"name": "Main Camera", "position": [x, y],
            "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": colour}]}


def scene(name, objects):
    return {"name": name, "objects": objects}


# --------------------------------------------------------------- town street

def grid_from(rows, legend):
    """Cells from a picture in text: rows top to bottom, one char a cell."""
    out = []
    height = len(rows)
    for r, line in enumerate(rows):
        y = height - 1 - r
        for x, ch in enumerate(line):
            if ch in legend:
                out.append((x, y, legend[ch]))
    return out


# The mock street: house fronts in Back, then what the heroes stand on
# (rows from the top, y 9 to 0).
STREET_BACK = [
    "..................",
    ".rRRRRq...........",
    ".{WPWP}..rRq......",
    ".|PWPW|..{W}......",
    ".|WPPW|..|P|......",
    ".|PPWP|..|W|......",
    ".|WPPW|...........",
    "..................",
    "..................",
    "..................",
]
STREET_FRONT = [
    "..................",
    "..................",
    "..................",
    "..................",
    "...xBX............",
    ".<aa>.............",
    "......../LlTQ(k)QT",
    "tTtTtTtT%cCcQ~~~Qc",
    "ccCcccCcccCcQwwwQC",
    "cCccCcccCcccQwwwQc",
]


def street_scene(out):
    back = {
        "r": "town-back-roof-slope-45-up", "q": "town-back-roof-slope-45-down", "R": "town-back-roof-top",
        "{": "town-back-roof-slope-45-up-foot", "}": "town-back-roof-slope-45-down-foot",
        "P": "town-back-plaster", "W": "town-back-window", "|": "town-back-timber",
    }
    front = {
        "t": "town-pave-top", "T": "town-pave-top-2", "c": "town-cobble", "C": "town-cobble-2",
        "/": "town-pave-slope-45-up", "%": "town-pave-slope-45-up-foot", "L": "town-pave-top", "l": "town-pave-top-2",
        "x": "town-balcony-left", "B": "town-balcony", "X": "town-balcony-right",
        "a": "town-awning", "<": "town-awning-left", ">": "town-awning-right",
        "(": "town-bridge-left", "k": "town-bridge", ")": "town-bridge-right", "Q": "town-quay", "R": "town-quay-top",
        "~": "town-canal-top", "w": "town-canal",
    }
    objs = [camera(9, 5, 5), {"prefab": "TownBackground", "name": "TownBackground", "position": [0, 0]}]
    for x, y, name in grid_from(STREET_BACK, back):
        objs.append(on_cell(f"{name} {x},{y}", x, y, name, -5))
    for x, y, name in grid_from(STREET_FRONT, front):
        if name == "town-quay" and y == 3:
            name = "town-quay-top"
        o = on_cell(f"{name} {x},{y}", x, y, name, 0)
        if name.startswith("town-canal"):
            o["components"][0]["sortingLayer"] = "Foreground"
            o["components"][0]["color"] = [1, 1, 1, 0.78]
        objs.append(o)
    for x, y, name in ((0.5, 3, "town-bin"), (7.4, 3, "town-lamp"), (5.6, 3, "town-bench"), (3.5, 3, "town-hydrant"),
                       (10.6, 4, "town-postbox"), (9.5, 4, "town-tree"), (17.5, 4, "town-sign-right"),
                       (3.0, 8, "town-chimney"), (11.8, 4, "town-lamp")):
        objs.append(standing(f"{name} {x}", x, y, name, -3))
    objs.append(standing("boat", 14.6, 2.6, "town-boat", -1))
    for x in (13, 14, 15):
        for y in (0, 1, 2):
            objs.append(on_cell(f"canal wall {x},{y}", x, y, "town-canal-wall", -5))
    objs.append(standing("pigeon", 5.2, 8.0, "town-pigeon", 2))
    objs.append(standing("flowers", 2.5, 6.05, "town-flowerbox", -4))
    objs.append(standing("cafe", 11.0, 6.2, "town-shop-sign", -4))
    objs.append(standing("tuft", 1.6, 3, "town-tuft", 3))
    objs.append(standing("hero", 6.6, 3, "lopkin-idle-1", 8))
    return scene("TownStreet", objs)


def tiles_scene(out, props=False):
    """Every tileset entry in reading order, on a plain ground."""
    ts = json.load(open(os.path.join(REPO, "assets", "levels", "stage3", "town.tsj")))
    objs = []
    x, y, row_h = 0.0, 0.0, 0.0
    seen = set()
    for t in ts["tiles"]:
        stem = os.path.splitext(os.path.basename(t["image"]))[0]
        is_prop = "objectgroup" not in t and "/props/" in t["image"]
        if is_prop != props or (stem in seen and not props):
            continue
        seen.add(stem)
        w, h = t["imagewidth"] / 100, t["imageheight"] / 100
        if x + w > 18.2:
            x, y, row_h = 0.0, y - row_h - 0.3, 0.0
        row_h = max(row_h, h if props else 1.4)
        objs.append(obj(f"{stem} {t['id']}", (x + w / 2, y - (row_h if props else 1.4) + h / 2 + (0 if props else 0.0)), stem))
        x += w + 0.3
    # Centre the camera on what was placed.
    objs.insert(0, camera(9.1, (y - row_h) / 2 + 0.1, max(5.2, (row_h - y) / 2 + 0.4), "#D8ECF4"))
    return scene("TownTiles", objs)


def props_scene(out):
    """The town's props, then the skate park's tiles and props."""
    objs = []
    x, y, row_h = 0.0, 0.0, 0.0
    names = []
    for f in ("town.tsj", "skatepark.tsj"):
        ts = json.load(open(os.path.join(REPO, "assets", "levels", "stage3", f)))
        for t in ts["tiles"]:
            stem = os.path.splitext(os.path.basename(t["image"]))[0]
            if f == "town.tsj" and "/props/" not in t["image"]:
                continue
            names.append((stem, t["imagewidth"] / 100, t["imageheight"] / 100))
        names.append(None)
    for item in names:
        if item is None:
            x, y, row_h = 0.0, y - row_h - 0.4, 0.0
            continue
        stem, w, h = item
        if x + w > 18.6:
            x, y, row_h = 0.0, y - row_h - 0.3, 0.0
        row_h = max(row_h, min(h, 1.3) if stem.startswith("skate-") and h <= 1.0 else h)
        objs.append(obj(stem, (x + w / 2, y - 1.0 + h / 2 if h <= 1.0 else y - h + h / 2), stem))
        x += w + 0.3
    objs.insert(0, camera(9.3, y / 2 + 0.2, max(5.3, -y / 2 + 0.3), "#D8ECF4"))
    return scene("TownProps", objs)


def character_sheet(out):
    return frames_scene(out, THROWER_ROWS + SKATER_ROWS, zoom=1.0, ground=True)


THROWER_ROWS = [
    ["anvil-rat-walk-1", "anvil-rat-walk-2", "anvil-rat-walk-3", "anvil-rat-walk-4", "anvil-rat-throw-1",
     "anvil-rat-throw-2", "anvil-rat-empty-1", "anvil-rat-empty-2", "anvil-rat-empty-3", "anvil-rat-empty-4",
     "anvil-rat-death-1"],
    ["bucket-dog-idle-1", "bucket-dog-idle-2", "bucket-dog-throw-1", "bucket-dog-throw-2", "bucket-dog-rest-1",
     "bucket-dog-rest-2", "bucket-dog-death-1", "bucket-spin-1", "bucket-spin-2", "bucket-spin-3", "bucket-spin-4"],
    ["CanDog_0", "CanDog_1", "CanDog_2", "can-dog-death-1", "town-bin", "bucket-man-walk-1", "bucket-man-walk-2",
     "bucket-man-walk-3", "bucket-man-walk-4", "bucket-man-death-1"],
]


def frames_scene(out, rows=None, zoom=1.6, ground=True):
    """Frames side by side on shelves, standing on their feet, at `zoom`."""
    rows = rows or THROWER_ROWS
    objs = []
    y = 0.0
    width = 0.0
    for row in rows:
        x = 0.0
        sizes = [size_of(n) for n in row]
        tallest = max(h for w, h, p in sizes) * zoom
        y -= tallest + 0.25
        for n, (w, h, piv) in zip(row, sizes):
            x += w * zoom / 2
            o = obj(n, (x, y + h * zoom * piv[1]), n, 5, scale=[zoom, zoom])
            objs.append(o)
            x += w * zoom / 2 + 0.15
        if ground:
            objs.append(obj(f"shelf {y}", (x / 2, y - 0.06), "fx-square", 0, color="#C2B6A2", draw=[x + 0.4, 0.12]))
        width = max(width, x)
    objs.insert(0, camera(width / 2, y / 2, max(-y / 2 + 0.3, width * 9 / 32 + 0.2), "#DCEFF7"))
    return scene("Frames", objs)


SKATER_ROWS = [
    ["skater-ride-1", "skater-ride-2", "skater-rise-1", "skater-rise-2", "skater-climb-1", "skater-climb-2", "skater-throw-1"],
    ["skater-throw-2", "skater-descend-1", "skater-descend-2", "skater-stunned", "skater-hit", "skater-death-1", "skater-death-2"],
]


def skater_frames(out):
    return frames_scene(out, SKATER_ROWS, zoom=1.0, ground=False)


# The arena: cells of the half-pipe, x from the left deck, y from the floor row.
ARENA_ROWS = [
    "LDl.........rDR",
    "PPv.........VPP",
    "PPPb......./PPP",
    "PPPPb...../PPPP",
    "PPPPf_-_-_nPPPP",
]
# The skater's ten track points, in units from the arena's bottom-left.
TRACK = [(9.61, 1.7), (11.3, 3.29), (11.3, 5.7), (11.25, 3.24), (9.71, 1.7),
         (5.39, 1.7), (3.7, 3.29), (3.7, 5.7), (3.75, 3.24), (5.29, 1.7)]


def arena_scene(out):
    legend = {
        "L": "skate-deck-left", "D": "skate-deck", "R": "skate-deck-right", "l": "skate-coping-left", "r": "skate-coping-right",
        "v": "skate-vert-left", "V": "skate-vert-right", "P": "skate-panel", "F": "skate-fill",
        "b": "skate-bank-down", "/": "skate-bank-up", "f": "skate-bank-down-foot", "n": "skate-bank-up-foot",
        "_": "skate-floor", "-": "skate-floor-2",
    }
    objs = [camera(7.5, 4.2, 4.3), {"prefab": "TownBackground", "name": "TownBackground", "position": [0, 0]}]
    for x, y, name in grid_from(ARENA_ROWS, legend):
        objs.append(on_cell(f"{name} {x},{y}", x, y, name, 0))
    for x, y, name in ((0.4, 5, "skate-floodlight"), (14.6, 5, "skate-floodlight"), (1.0, 5, "skate-rail"),
                       (14.0, 5, "skate-rail"), (7.5, 1, "skate-cone")):
        objs.append(standing(f"{name} {x}", x, y, name, -2))
    objs.append(standing("graffiti", 13.7, 3.0, "skate-graffiti", 1))
    for i, (x, y) in enumerate(TRACK):
        objs.append(obj(f"point {i}", (x, y), "fx-circle", 9, scale=[0.06, 0.06], color="#FF4FA0"))
    ghosts = [
        ((7.0, 1.7), "skater-ride-2", [1, 1]), ((10.9, 2.89), "skater-rise-1", [1, 1]),
        ((11.3, 4.5), "skater-climb-1", [1, 1]), ((11.3, 5.7), "skater-throw-2", [1, 1]),
        ((10.05, 2.04), "skater-descend-1", [1, 1]), ((8.4, 1.7), "skater-ride-1", [-1, 1]),
        ((4.5, 2.5), "skater-rise-2", [-1, 1]), ((3.72, 4.4), "skater-climb-2", [-1, -1]),
        ((3.7, 5.7), "skater-throw-1", [-1, 1]),
    ]
    for i, (pos, sprite, sc) in enumerate(ghosts):
        objs.append(obj(f"ghost {i}", pos, sprite, 6 + i % 2, scale=sc, color=[1, 1, 1, 0.9 if i in (0, 3) else 0.55]))
    if has_sprite("anvil"):  # stage 1's anvil, in flight from the top of the wall
        objs.append(standing("anvil", 9.8, 6.2, "anvil", 8))
    objs.append(standing("hero", 6.2, 1.0, "lopkin-idle-1", 8))
    return scene("Arena", objs)


SHEETS = {
    "art-stage3": character_sheet,
    "art-stage3-skatepark": arena_scene,
    "art-stage3-town": street_scene,
    "art-stage3-tiles": tiles_scene,
    "art-stage3-props": props_scene,
}
# Closer looks, made only when asked for with --only.
EXTRA = {
    "art-stage3-skater": skater_frames,
    "art-stage3-throwers": frames_scene,
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(REPO, "docs"))
    ap.add_argument("--only")
    ap.add_argument("--frames", type=int, default=2)
    ap.add_argument("--camera", help="x,y,size: look closer at part of a sheet")
    a = ap.parse_args()
    work = os.path.join(REPO, "build", "art-preview")
    os.makedirs(work, exist_ok=True)
    for name, fn in dict(SHEETS, **EXTRA).items():
        if (a.only and a.only != name) or (not a.only and name in EXTRA):
            continue
        sc = fn(work)
        path = os.path.join(work, name + ".json")
        sc["name"] = name
        if a.camera:
            cx, cy, cs = (float(v) for v in a.camera.split(","))
            sc["objects"][0] = dict(sc["objects"][0], position=[cx, cy])
            sc["objects"][0]["components"][0]["orthographicSize"] = cs
        json.dump(sc, open(path, "w"), indent=1)
        png = os.path.join(a.out, name + ".png")
        cmd = [os.path.join(REPO, "build", "lopkin"), "--headless", "--data-dir", os.path.join(work, "data"),
               "--scene-file", path, "--frames", str(a.frames), "--screenshot", png]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode:
            sys.exit(f"{name}: {r.stderr.strip()}")
        print(png)


if __name__ == "__main__":
    main()
