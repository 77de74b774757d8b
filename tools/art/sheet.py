"""Look sheets: a scene file of sprites laid out in rows, drawn by the game
itself so a picture shows exactly what the atlas made of the SVGs.

    python3 tools/art/sheet.py OUT.json SPRITE... [--cols N] [--size H] [--bg #RRGGBB]

writes a scene showing the sprites in a grid (each standing on its pivot),
to be shot with
    ./build/lopkin --headless --scene-file OUT.json --frames 2 --screenshot OUT.png
Sprites may be given as NAME or NAME@CONTROLLER (animated by that controller).
Other scripts import `scene` and `sprite_obj` to build their own sheets.
"""
import json
import sys


def sprite_obj(name, x, y, sprite, order=10, layer="Default", scale=1.0, controller=None, **fields):
    comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order}
    comp.update(fields)
    comps = [comp]
    if controller:
        comps.append({"type": "Animator", "controller": controller})
    sx, sy = (scale, scale) if not isinstance(scale, (list, tuple)) else scale
    return {"name": name, "position": [round(x, 3), round(y, 3)], "scale": [sx, sy], "components": comps}


def camera(size, bg, x=0.0, y=0.0):
    return {"name": "Main Camera", "position": [x, y],
            "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": bg}]}


def scene(name, objects, size=3.6, bg="#8ED6F5", cam=(0.0, 0.0)):
    return {"name": name, "objects": [camera(size, bg, *cam)] + objects}


def grid(sprites, cols=8, size=3.6, aspect=16 / 9, bg="#8ED6F5", shelf=None):
    """Sprites in rows across the view; each cell stands its sprite on its
    pivot at the cell's lower part."""
    w, h = size * 2 * aspect, size * 2
    rows = (len(sprites) + cols - 1) // cols
    cw, ch = w / cols, h / max(rows, 1)
    objs = []
    for i, s in enumerate(sprites):
        name, _, ctrl = s.partition("@")
        r, c = divmod(i, cols)
        x = -w / 2 + cw * (c + 0.5)
        y = h / 2 - ch * (r + 1) + ch * 0.25
        objs.append(sprite_obj(f"{name} {i}", x, y, name, controller=ctrl or None))
        if shelf:
            objs.append(sprite_obj(f"shelf {i}", x, y - 0.02, "fx-square", order=0, color=shelf, drawSize=[cw * 0.9, 0.04]))
    return objs


def main(argv):
    out = argv[1]
    args = argv[2:]
    cols, size, bg = 8, 3.6, "#8ED6F5"
    sprites = []
    i = 0
    while i < len(args):
        a = args[i]
        if a == "--cols":
            cols = int(args[i + 1]); i += 2; continue
        if a == "--size":
            size = float(args[i + 1]); i += 2; continue
        if a == "--bg":
            bg = args[i + 1]; i += 2; continue
        sprites.append(a)
        i += 1
    with open(out, "w") as f:
        json.dump(scene(__import__("os").path.splitext(__import__("os").path.basename(out))[0], grid(sprites, cols, size, bg=bg, shelf="#3B241640"), size, bg), f, indent=1)


if __name__ == "__main__":
    main(sys.argv)
