#!/usr/bin/env python3
"""Composes one input script for a run through many scenes from a route:
the scenes in the order a player meets them, each with the script played
from the frame it comes in (times in each script count from there, as when
a run starts at that scene).

    python3 tools/route/compose.py tests/wholegame/whole-game.route [--game build/lopkin]

writes tests/wholegame/whole-game.input beside the route. A route line is

    SCENE   SCRIPT        # SCRIPT relative to the route file, or - for none

Scenes the route does not name between two of its lines (the level card,
"SceneLoader") are passed by; any other scene there, a level starting again
after a death say, stops the composing with a message.

The composed run is played with --scene-seed 1, so that every level draws
the same random numbers as its own scripted run (which starts with the
headless seed 1) and its script holds. Held keys are let go at the end of
each scene, as a run that starts at the next one has none held.

It plays the route again from the start for each line, headless, with a
fresh data folder, and reads where each scene came in from --scene-log.
"""
import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

FPS = 60
SEED = 1
TRANSIT = {"SceneLoader"}
MARGIN = 1e-9  # as the runner's: an event belongs to the first frame whose time has reached it


def read_route(path):
    steps = []
    for number, line in enumerate(open(path), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if len(words) != 2:
            sys.exit(f"{path}:{number}: a route line is SCENE SCRIPT (or -), not {line!r}")
        scene, script = words
        steps.append((scene, None if script == "-" else os.path.join(os.path.dirname(path), script), number))
    if not steps:
        sys.exit(f"{path}: no steps")
    return steps


def read_events(path):
    """(frame within the scene, verb and arguments) of each line of a script."""
    out = []
    for number, line in enumerate(open(path), 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        time, rest = text.split(None, 1)
        t = float(time)
        frame = max(1, math.ceil((t - MARGIN) * FPS))
        out.append((frame, rest, f"{os.path.basename(path)}:{number}"))
    return out


def play(game, script_lines, seconds):
    """The scenes a run of the script met: (frame it came in at, name)."""
    work = tempfile.mkdtemp(prefix="lopkin-route-")
    try:
        script = os.path.join(work, "route.input")
        with open(script, "w") as f:
            f.write("\n".join(script_lines) + "\n")
        log = os.path.join(work, "scenes.txt")
        subprocess.run([game, "--headless", "--data-dir", os.path.join(work, "data"), "--scene-seed", str(SEED),
                        "--input", script, "--scene-log", log, "--seconds", f"{seconds:.2f}"],
                       check=True, stdout=subprocess.DEVNULL)
        arrivals = []
        for line in open(log):
            frame, _, name = line.rstrip("\n").split(" ", 2)
            arrivals.append((int(frame), name))
        return arrivals
    finally:
        shutil.rmtree(work, ignore_errors=True)


def stamp(frame):
    """A time within that frame for the script player."""
    return f"{(frame - 0.5) / FPS:.4f}"


def compose(route_path, game, level_time=600):
    steps = read_route(route_path)
    lines, held = [], set()
    last_frame = 0
    matched = []  # the frame each step's scene came in after
    cursor = -1   # its place among the arrivals (each run repeats the ones before exactly)
    for index, (scene, script, number) in enumerate(steps):
        seconds = (matched[-1] if matched else 0) / FPS + level_time
        arrivals = play(game, lines, seconds)
        upcoming = [(i, f, n) for i, (f, n) in enumerate(arrivals) if i > cursor and (n not in TRANSIT or n == scene)]
        if not upcoming:
            sys.exit(f"{route_path}:{number}: {scene} never came in within {seconds:.0f} s "
                     f"(last: {arrivals[-1][1] if arrivals else 'nothing'})")
        cursor, frame, name = upcoming[0]
        if name != scene:
            after = steps[index - 1][0] if index else "the start"
            sys.exit(f"{route_path}:{number}: after {after} came {name}, not {scene}")
        matched.append(frame)
        # What the last scene still held, let go in its last frame.
        for key in sorted(held):
            lines.append(f"{stamp(max(frame, last_frame))} release {key}   # end of {steps[index - 1][0]}")
        held.clear()
        lines.append(f"# {scene} comes in after frame {frame}" + (f": {os.path.relpath(script)}" if script else ""))
        for local, rest, where in read_events(script) if script else []:
            at = frame + local
            last_frame = max(last_frame, at)
            lines.append(f"{stamp(at)} {rest}   # {where}")
            words = rest.split()
            if words[0] == "press":
                held.add(words[1])
            elif words[0] == "release":
                held.discard(words[1])
        print(f"{scene}: in after frame {frame} ({frame / FPS:.2f} s)", file=sys.stderr)
    return lines, matched


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("route")
    parser.add_argument("--game", default=os.path.join(os.path.dirname(__file__), "..", "..", "build", "lopkin"))
    parser.add_argument("--out", help="the input script to write (default: the route's name with .input)")
    args = parser.parse_args()
    lines, matched = compose(args.route, args.game)
    out = args.out or os.path.splitext(args.route)[0] + ".input"
    end = matched[-1] / FPS
    with open(out, "w") as f:
        f.write(f"# Composed by tools/route/compose.py from {os.path.basename(args.route)}; do not edit by hand.\n")
        f.write(f"# Play it from an empty data folder, every scene seeded as the headless runs are:\n")
        f.write(f"#   lopkin --headless --data-dir EMPTY --scene-seed {SEED} --input {os.path.basename(out)} "
                f"--seconds {math.ceil(end + 5)}\n")
        f.write(f"# The last scene of the route comes in at {end:.2f} s.\n")
        f.write("\n".join(lines) + "\n")
    print(f"wrote {out}: {len(matched)} scenes, {end:.1f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
