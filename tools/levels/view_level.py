"""Pictures of a level without playing it: the hero is started at each
given place and a headless screenshot taken 2 s later.

    python3 tools/levels/view_level.py 3-1 4 30 60 90      # x positions
    python3 tools/levels/view_level.py 3-1 95,8            # x,y

Writes /tmp/view-<level>-<x>.png.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.path.join(ROOT, "build", "lopkin")


def find_map(level):
    for d, _, files in os.walk(os.path.join(ROOT, "assets", "levels")):
        if level + ".tmj" in files:
            return os.path.join(d, level + ".tmj")
    raise SystemExit(f"no level {level}")


def main():
    level, spots = sys.argv[1], sys.argv[2:]
    path = find_map(level)
    m = json.load(open(path))
    H = m["height"]
    for spot in spots:
        x, _, y = spot.partition(",")
        for layer in m["layers"]:
            for o in layer.get("objects", []):
                if o.get("type") in ("LevelKit", "BossLevelKit", "TestLevelKit"):
                    o["x"] = float(x) * 100
                    o["y"] = (H - float(y or 12)) * 100
        tmp = os.path.join(os.path.dirname(path), f".view-{level}.tmj")
        with open(tmp, "w") as f:
            json.dump(m, f)
        out = f"/tmp/view-{level}-{x}.png"
        data = tempfile.mkdtemp(prefix="lopkin-view-")
        try:
            subprocess.run([GAME, "--headless", "--data-dir", data, "--scene-file", tmp, "--seconds", "2.5",
                            "--screenshot", out], check=True, stdout=subprocess.DEVNULL)
        finally:
            os.remove(tmp)
        print(out)


if __name__ == "__main__":
    main()
