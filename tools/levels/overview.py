"""Pictures of a level without its hero, to look it over while building it:

    python3 tools/levels/overview.py 2-1 [--size 8] [--step 26] [--y 8] [--x X ...] [--out /tmp/overview]

The level's kit gives way to a still camera; one picture every `step`
units from left to right (seen `size` units up and down from `y`), after
two seconds, so the platforms and enemies have started.
"""
import argparse
import glob
import json
import os
import subprocess
import sys

HERE = os.path.dirname(__file__)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def kit_background(m):
    """The camera colour the level's kit is given, if any."""
    for layer in m["layers"]:
        for o in layer.get("objects", []):
            if o.get("type") == "LevelKit":
                for p in o.get("properties", []):
                    if p["name"] == "Main Camera/Camera.backgroundColor":
                        return p["value"]
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level")
    ap.add_argument("--size", type=float, default=8)
    ap.add_argument("--step", type=float, default=26)
    ap.add_argument("--y", type=float, default=None)
    ap.add_argument("--x", type=float, nargs="*")
    ap.add_argument("--seconds", type=float, default=2)
    ap.add_argument("--out", default="/tmp/overview")
    ap.add_argument("--background", default=None, help="the camera's colour; default the level's own")
    a = ap.parse_args()
    found = glob.glob(os.path.join(ROOT, "assets", "levels", "*", a.level + ".tmj"))
    if not found:
        sys.exit(f"no level {a.level}.tmj under assets/levels")
    folder = os.path.dirname(found[0])
    m = json.load(open(os.path.join(folder, a.level + ".tmj")))
    W, H = m["width"], m["height"]
    background = a.background or kit_background(m) or "#9FD6C8"
    y = a.y if a.y is not None else min(H - a.size, max(a.size, 8))
    os.makedirs(a.out, exist_ok=True)
    xs = a.x or [a.size * 16 / 9 + i * a.step for i in range(int(W / a.step) + 1)]
    for x in xs:
        for layer in m["layers"]:
            if layer.get("name") != "Objects":
                continue
            layer["objects"] = [o for o in layer["objects"] if o.get("type") not in ("LevelKit", "TestCamera")]
            layer["objects"].append({"point": True, "x": x * 100, "y": (H - y) * 100, "width": 0, "height": 0,
                                     "type": "TestCamera", "name": "", "id": 99999, "rotation": 0, "visible": True,
                                     "properties": [{"name": "Camera.orthographicSize", "type": "float", "value": a.size},
                                                    {"name": "Camera.backgroundColor", "type": "string", "value": background}]})
        tmp = os.path.join(folder, "overview-" + a.level + ".tmj")
        json.dump(m, open(tmp, "w"))
        out = os.path.join(a.out, f"{a.level}-{int(x):03d}.png")
        try:
            subprocess.run([os.path.join(ROOT, "build", "lopkin"), "--headless", "--data-dir", "/tmp/overview-data",
                            "--scene-file", tmp, "--seconds", str(a.seconds), "--screenshot", out], check=True)
        finally:
            os.remove(tmp)
        print(out)


if __name__ == "__main__":
    sys.exit(main())
