"""Plays a level headless with an input script and tells where the hero went.

    python3 tools/levels/run_level.py 3-1 tests/levels/3-1.input [--seconds 200]
        [--every 0.5] [--shots 12.5,40] [--watch NAME,NAME]

Prints the hero's position (and the watched objects') every `--every`
seconds, when he died or the level was cleared, and writes screenshots of
the moments in `--shots` to /tmp/<level>-<time>.png. Runs as the scripted
level tests do: a fresh data folder, the headless seed.
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.path.join(ROOT, "build", "lopkin")


def run(level, script, seconds, trace=None, screenshot=None, data=None):
    data = data or tempfile.mkdtemp(prefix="lopkin-run-")
    cmd = [GAME, "--headless", "--data-dir", data, "--scene", level, "--seconds", str(seconds), "--no-adverts"]
    if script:
        cmd += ["--input", script]
    if trace:
        cmd += ["--trace", trace]
    if screenshot:
        cmd += ["--screenshot", screenshot]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("level")
    ap.add_argument("script", nargs="?")
    ap.add_argument("--seconds", type=float, default=200)
    ap.add_argument("--every", type=float, default=0.5)
    ap.add_argument("--shots", default="")
    ap.add_argument("--watch", default="")
    ap.add_argument("--from", dest="start", type=float, default=0)
    a = ap.parse_args()

    trace = os.path.join(tempfile.gettempdir(), f"lopkin-{a.level}.jsonl")
    run(a.level, a.script, a.seconds, trace)
    watch = [w for w in a.watch.split(",") if w]
    heroes = ("Lopkin", "Quadle", "Mewsel", "Whirlan")
    next_print = a.start
    dead = cleared = False
    last = None
    with open(trace) as f:
        for line in f:
            fr = json.loads(line)
            t = fr["time"]
            if fr["scene"] != a.level:
                print(f"{t:7.2f}  scene {fr['scene']}")
                break
            hero = next((o for o in fr["objects"] if o["name"] in heroes and o.get("tag") == "Player"), None)
            vals = fr["values"]
            is_dead = any(vals.get(f"{h}.isDead") for h in heroes)
            if is_dead and not dead:
                print(f"{t:7.2f}  DIED at {hero['position'][:2] if hero else '?'}")
                dead = True
            if vals.get("Exit.levelCleared") and not cleared:
                print(f"{t:7.2f}  CLEARED at {hero['position'][:2] if hero else '?'}")
                cleared = True
            if t + 1e-6 >= next_print and t >= a.start:
                next_print += a.every
                if hero:
                    p = hero["position"]
                    extra = ""
                    for w in watch:
                        o = next((o for o in fr["objects"] if o["name"] == w), None)
                        if o:
                            extra += f"  {w} ({o['position'][0]:.2f}, {o['position'][1]:.2f}) {o.get('state', '')}"
                    print(f"{t:7.2f}  ({p[0]:7.2f}, {p[1]:6.2f}) {hero.get('state', ''):10s}"
                          f" carrots {vals.get('Controller2D.carrotCount')} keys {vals.get('Controller2D.keyNo')}{extra}")
            last = fr
            if dead and t > 0 and is_dead and cleared is False and t > (a.seconds):
                break
    for s in [float(x) for x in a.shots.split(",") if x]:
        out = f"/tmp/{a.level}-{s:g}.png"
        run(a.level, a.script, s, screenshot=out)
        print("shot", out)


if __name__ == "__main__":
    main()
