"""Plays a level headless with an input script and tells how the hero fared:
where it was every half second, and when it died, was switched or reached
the exit. For writing the scripted runs in tests/levels/:

    python3 tools/levels/runcheck.py 2-1 tests/levels/2-1.input [--seconds 200] [--every 0.5] [--from 0] [--to 1e9]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
HEROES = ("Lopkin", "Quadle", "Whirlan", "Mewsel")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level")
    ap.add_argument("script")
    ap.add_argument("--seconds", type=float, default=200)
    ap.add_argument("--every", type=float, default=0.5)
    ap.add_argument("--from", dest="start", type=float, default=0)
    ap.add_argument("--to", type=float, default=1e9)
    ap.add_argument("--watch", nargs="*", default=[], help="objects by name, shown when within 8 units")
    ap.add_argument("--seed", default="1")
    a = ap.parse_args()
    data = tempfile.mkdtemp(prefix="lopkin-run-")
    trace = os.path.join(data, "trace.jsonl")
    cmd = [os.path.join(ROOT, "build", "lopkin"), "--headless", "--data-dir", data, "--scene", a.level, "--seed", a.seed,
           "--input", a.script, "--seconds", str(a.seconds), "--trace", trace]
    subprocess.run(cmd, check=True)
    last_print = -1e9
    dead = cleared = False
    with open(trace) as f:
        for line in f:
            fr = json.loads(line)
            t = fr["time"]
            v = fr["values"]
            if fr["scene"] != a.level:
                print(f"{t:7.2f} left the level for {fr['scene']}")
                break
            hero = next((o for o in fr["objects"] if o["name"] in HEROES and o.get("tag") == "Player"), None)
            now_dead = any(v.get(h + ".isDead") for h in HEROES)
            if now_dead and not dead:
                p = hero["position"] if hero else None
                print(f"{t:7.2f} DIED at {p}")
            dead = now_dead
            if v.get("Exit.levelCleared") and not cleared:
                print(f"{t:7.2f} CLEARED  carrots {v.get('Controller2D.carrotCount')} keys {v.get('Controller2D.keyNo')}"
                      f" score {v.get('Controller2D.score')}")
                cleared = True
            if a.start <= t <= a.to and t - last_print >= a.every - 1e-6:
                last_print = t
                if hero:
                    x, y = hero["position"][:2]
                    extra = ""
                    for w in a.watch:
                        for o in fr["objects"]:
                            if o["name"] == w and abs(o["position"][0] - x) < 8:
                                extra += f"  {w} {o['position'][0]:.2f},{o['position'][1]:.2f}"
                    print(f"{t:7.2f} {hero['name']} {x:7.2f} {y:6.2f} {hero.get('state', '')}{extra}")
                else:
                    print(f"{t:7.2f} no hero")
    os.remove(trace)
    return 0


if __name__ == "__main__":
    sys.exit(main())
