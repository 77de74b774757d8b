"""Turns a plan of "when this, press that" rules into an input script for a
level's scripted run, by playing the level headless and reading its trace.

    python3 tools/levels/plan_run.py 3-1 tests/levels/3-1.plan tests/levels/3-1.input

A plan has one rule a line, taken in order; each waits for its condition
and then acts in the next frame:

    x>= 15.5            : jump              # press Space, let go 0.55 s later
    after 0.3           : release Right
    near BucketDog 2    : jump 0.3          # a shorter jump
    state CanDog CandogIdle & x>= 60 : press Right
    t>= 12              :                   # only waits

Conditions (joined by "&"): x>= N, x<= N, y>= N, y<= N (the hero), t>= N,
after S (since the rule before), near NAME D / far NAME D (the nearest
object of that name within / beyond D units sideways of the hero), above
NAME Y / below NAME Y (its height), state NAME STATE (its animator),
gone NAME, coming NAME D (one of them within D units and nearer than a
frame before), landed (the hero stands: not in the air). Actions (joined by
","): press K, release K, tap K, jump [S].

Each rule costs a run of the level from its start (runs are deterministic),
so the script it writes replays exactly. It stops at the first death.
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.path.join(ROOT, "build", "lopkin")
FPS = 60
HEROES = ("Lopkin", "Quadle", "Mewsel", "Whirlan")
AIR_STATES = {"Jump", "Fall", "JumpFall", "Death"}


def read_plan(path):
    rules = []
    for n, raw in enumerate(open(path), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        cond, _, acts = line.partition(":")
        conds = [c.split() for c in cond.split("&") if c.strip()]
        actions = [a.split() for a in acts.split(",") if a.strip()]
        rules.append((n, conds, actions))
    return rules


def frames(level, events, seconds):
    data = tempfile.mkdtemp(prefix="lopkin-plan-")
    script = os.path.join(data, "run.input")
    trace = os.path.join(data, "run.jsonl")
    with open(script, "w") as f:
        for t, verb, key in sorted(events, key=lambda e: e[0]):
            f.write(f"{t:.2f} {verb} {key}\n")
    subprocess.run([GAME, "--headless", "--data-dir", data, "--scene", level, "--seconds", f"{seconds:.3f}",
                    "--no-adverts", "--input", script, "--trace", trace], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = []
    with open(trace) as f:
        for line in f:
            out.append(json.loads(line))
    shutil.rmtree(data, ignore_errors=True)
    return out


def hero_of(fr):
    return next((o for o in fr["objects"] if o.get("tag") == "Player" and o["name"] in HEROES), None)


def holds(cond, fr, fired_at, level, prev=None):
    kind, args = cond[0], cond[1:]
    t = fr["time"]
    if kind == "t>=":
        return t >= float(args[0]) - 1e-9
    if kind == "after":
        return t - fired_at >= float(args[0]) - 1e-9
    hero = hero_of(fr)
    if fr["scene"] != level or not hero:
        return False
    hx, hy = hero["position"][0], hero["position"][1]
    if kind == "x>=":
        return hx >= float(args[0])
    if kind == "x<=":
        return hx <= float(args[0])
    if kind == "y>=":
        return hy >= float(args[0])
    if kind == "y<=":
        return hy <= float(args[0])
    if kind == "landed":
        return hero.get("state") not in AIR_STATES
    named = [o for o in fr["objects"] if o["name"] == args[0]]
    if kind == "coming":
        # One of them within D (in both directions) and closer than a frame ago.
        before = [o for o in (prev or {}).get("objects", []) if o["name"] == args[0]]
        ph = hero_of(prev) if prev else None
        for o in named:
            d = dist(o, hero)
            if d > float(args[1]) or not before or not ph:
                continue
            was = min(before, key=lambda b: dist(b, o))
            if dist(was, o) < 0.5 and dist(was, ph) > d + 1e-4:
                return True
        return False
    if kind == "gone":
        return not named
    if not named:
        return False
    o = min(named, key=lambda o: abs(o["position"][0] - hx))
    if kind == "near":
        return abs(o["position"][0] - hx) <= float(args[1])
    if kind == "far":
        return abs(o["position"][0] - hx) > float(args[1])
    if kind == "above":
        return o["position"][1] >= float(args[1])
    if kind == "below":
        return o["position"][1] <= float(args[1])
    if kind == "state":
        return o.get("state") == args[1]
    raise SystemExit(f"unknown condition {kind}")


def dist(a, b):
    return math.hypot(a["position"][0] - b["position"][0], a["position"][1] - b["position"][1])


def dead(fr):
    return any(fr["values"].get(f"{h}.isDead") for h in HEROES)


def write(out, level, plan, events):
    with open(out, "w") as f:
        f.write(f"# {level}, played from {os.path.basename(plan)} by tools/levels/plan_run.py\n")
        for t, verb, key in sorted(events, key=lambda e: e[0]):
            f.write(f"{t:.2f} {verb} {key}\n")


def main():
    level, plan, out = sys.argv[1], sys.argv[2], sys.argv[3]
    events = []
    try:
        play(level, plan, out, events)
    finally:
        write(out, level, plan, events)


def play(level, plan, out, events):
    rules = read_plan(plan)
    fired_at, from_frame = 0.0, 0
    trace = None
    i = 0
    while i < len(rules):
        n, conds, actions = rules[i]
        horizon = fired_at + 12
        found = None
        while found is None:
            trace = frames(level, events, horizon)
            for k in range(from_frame, len(trace)):
                fr = trace[k]
                if dead(fr):
                    h = hero_of(fr)
                    raise SystemExit(f"line {n}: the hero died at {fr['time']:.2f} s at "
                                     f"{h['position'][:2] if h else '?'}")
                if fr["scene"] != level:
                    raise SystemExit(f"line {n}: left the level at {fr['time']:.2f} s")
                prev = trace[k - 1] if k > 0 else None
                if all(holds(c, fr, fired_at, level, prev) for c in conds):
                    found = k
                    break
            if found is None:
                if horizon > fired_at + 120:
                    h = hero_of(trace[-1])
                    raise SystemExit(f"line {n}: never happened; the hero is at {h['position'][:2] if h else '?'}")
                horizon += 12
        # The frame after the one that saw it, written down to the hundredth
        # (still inside that frame at 60 a second).
        at = math.floor((found + 2) / FPS * 100 + 1e-6) / 100
        for a in actions:
            verb = a[0]
            if verb == "jump":
                events.append((at, "press", "Space"))
                events.append((round(at + (float(a[1]) if len(a) > 1 else 0.55), 2), "release", "Space"))
            else:
                events.append((at, verb, a[1]))
        h = hero_of(trace[found])
        print(f"{at:7.2f}  line {n:3d}  hero {h['position'][0]:7.2f}, {h['position'][1]:6.2f}  "
              f"{' '.join(' '.join(a) for a in actions)}")
        fired_at, from_frame = trace[found]["time"], found + 1
        i += 1
    # Play on to see how it ends.
    trace = frames(level, events, fired_at + 12)
    for fr in trace[from_frame:]:
        h = hero_of(fr)
        if dead(fr):
            raise SystemExit(f"after the plan: the hero died at {fr['time']:.2f} s at {h['position'][:2] if h else '?'}")
        if fr["values"].get("Exit.levelCleared"):
            print(f"{fr['time']:7.2f}  cleared")
            return
    h = hero_of(trace[-1])
    print(f"after the plan the hero is at {h['position'][:2] if h else '?'}")


if __name__ == "__main__":
    main()
