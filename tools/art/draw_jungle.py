"""The jungle theme: tiles, props, platforms, the arena pieces and the
parallax backdrop, with the tileset and the engine-only templates that use
them:

    python3 tools/art/draw_jungle.py        (from the repository root)

writes assets/art/stage2/{tiles,props,platforms,arena,background}/*.svg,
assets/levels/stage2/jungle.tsj, assets/prefabs/JungleBackground.json,
assets/prefabs/JungleAmbience.json, the platform animators and the sample
scene assets/levels/stage2/jungle-sample.tmj.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import jungle_tiles  # noqa: E402
import jungle_props  # noqa: E402
import jungle_platforms  # noqa: E402
import jungle_backdrop  # noqa: E402
import jungle_sample  # noqa: E402
from jungle_kit import write  # noqa: E402

ART = "assets/art/stage2"
LEVELS = "assets/levels/stage2"


def tile_entry(i, image, w, h, kind=None, shapes=None):
    t = {"id": i, "image": image, "imageheight": h, "imagewidth": w}
    if shapes is not None:
        objs = []
        if isinstance(shapes, dict):
            objs.append({"height": 0, "id": 1, "name": "", "polygon": [{"x": x, "y": y} for x, y in shapes["polygon"]],
                         "rotation": 0, "type": "", "visible": True, "width": 0, "x": 0, "y": 0})
        else:
            for n, (x, y, bw, bh) in enumerate(shapes):
                objs.append({"height": bh, "id": n + 1, "name": "", "rotation": 0, "type": "", "visible": True,
                             "width": bw, "x": x, "y": y})
        t["objectgroup"] = {"draworder": "index", "name": "", "objects": objs, "opacity": 1, "type": "objectgroup",
                            "visible": True, "x": 0, "y": 0}
    if kind:
        t["type"] = kind
    return t


def main():
    tiles = jungle_tiles.build()
    entries = []
    ids = {}
    for name, text, kind, shapes, h in tiles:
        write(f"{ART}/tiles/{name}.svg", text)
        ids[name] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/stage2/tiles/{name}.svg", 100, h, kind, shapes))
    for name in jungle_tiles.BACK_COPIES:
        h = next(t[4] for t in tiles if t[0] == name)
        ids[name + " (back)"] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/stage2/tiles/{name}.svg", 100, h))
    for name, text, w, h in jungle_props.build():
        write(f"{ART}/props/{name}.svg", text)
        ids[name] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/stage2/props/{name}.svg", w, h))
    for name, w, h in (("carrot", 34, 48), ("heart", 44, 40)):
        ids[name] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/items/{name}.svg", w, h))
    for name, kind in jungle_tiles.SOLID_COPIES:
        tile = next(t for t in tiles if t[0] == name)
        ids[f"{name} ({kind.lower()})"] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/stage2/tiles/{name}.svg", 100, tile[4], kind, tile[3]))
    for name, w, h in jungle_tiles.ARENA_PROPS:
        ids[name] = len(entries)
        entries.append(tile_entry(len(entries), f"../../art/stage2/arena/{name}.svg", w, h))
    tileset = {
        "columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
        "name": "jungle", "spacing": 0, "tilecount": len(entries),
        "tiledversion": "1.8.2",
        "tileheight": max(e["imageheight"] for e in entries), "tilewidth": max(e["imagewidth"] for e in entries),
        "tiles": entries, "type": "tileset", "version": "1.8",
    }
    write(f"{LEVELS}/jungle.tsj", json.dumps(tileset, indent=1) + "\n")

    for folder, name, text in jungle_platforms.build():
        write(f"{ART}/{folder}/{name}.svg", text)
    for name, data in jungle_platforms.animators():
        write(f"assets/animators/{name}.json", json.dumps(data, indent=2) + "\n")

    for name, text in jungle_backdrop.build():
        write(f"{ART}/background/{name}.svg", text)
    write("assets/prefabs/JungleBackground.json", json.dumps(jungle_backdrop.prefab(), indent=2) + "\n")
    write("assets/prefabs/JungleAmbience.json", json.dumps(jungle_backdrop.ambience(), indent=2) + "\n")

    write(f"{LEVELS}/jungle-sample.tmj", json.dumps(jungle_sample.build(ids), indent=1) + "\n")
    print(f"{len(entries)} tiles in {LEVELS}/jungle.tsj")


if __name__ == "__main__":
    main()
