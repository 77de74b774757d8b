#!/usr/bin/env bash
# The game in a window under Xvfb at 1280x720, run by hand (never in CI):
# the figures a player's device pays, as medians of several runs.
#
#   bench/window.sh [level|title|tour|all] [--runs N] [--software] [--seconds S]
#
#   level  1-1 replaying tests/levels/1-1.input (frames of exactly 1/60 s, so
#          every run shows the same play): CPU per presented frame, frames a
#          second, overdraw, peak resident memory
#   title  launch to the title's first presented frame, and its memory
#   tour   tests/flow/playthrough.input from a fresh data folder (title, story,
#          companion, level card, 1-1, deaths, game over, 1-1 again): memory at
#          the end of each scene, so growth across scene changes shows
#   --software  SDL's software renderer instead of OpenGL
#
# CPU time (user + system of every thread of the game, the GL rasteriser's
# included) is counted from the 61st frame; the machine's other work barely
# changes it, wall time would. Needs xvfb-run and python3.
set -euo pipefail
cd "$(dirname "$0")/.."

what=all runs=5 seconds=30 renderer=""
while [ $# -gt 0 ]; do
  case "$1" in
    level|title|tour|all) what=$1 ;;
    --runs) runs=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --software) renderer=software ;;
    *) echo "usage: bench/window.sh [level|title|tour|all] [--runs N] [--software] [--seconds S]" >&2; exit 2 ;;
  esac
  shift
done

game=./build/lopkin
[ -x "$game" ] || { echo "build first: cmake --build --preset default" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: one run in a fresh data folder, its figures in $work/NAME.json
run() {
  local name=$1; shift
  local data="$work/data-$name"
  rm -rf "$data"
  SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=$renderer \
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --stats "$work/$name.json" "$@" \
    >"$work/$name.log" 2>&1 || { echo "run $name failed:" >&2; cat "$work/$name.log" >&2; exit 1; }
}

# report KIND: medians (and the spread) of the runs' figures
report() {
  python3 - "$work" "$1" "$runs" <<'EOF'
import json, statistics, sys
work, kind, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
stats = [json.load(open(f"{work}/{kind}-{i}.json")) for i in range(runs)]
def line(label, key, unit, digits=1):
    vals = sorted(s[key] for s in stats if key in s)
    if not vals: return
    print(f"  {label:<34} {statistics.median(vals):.{digits}f} {unit}   (runs: {', '.join(f'{v:.{digits}f}' for v in vals)})")
print(f"{kind} ({stats[0]['renderer']}, {runs} runs, medians):")
if kind == "level":
    line("CPU per presented frame", "cpuMsPerFrame", "ms", 2)
    line("frames a second", "framesPerSecond", "", 1)
    line("overdraw (pixels painted / screen)", "overdraw", "", 2)
    line("peak resident memory", "peakResidentMB", "MB", 0)
    print(f"  atlas on the renderer at the end     {stats[0]['scenes'][-1].get('atlasMB', 0):.0f} MB in {stats[0]['scenes'][-1].get('atlasPages', 0)} pages")
elif kind == "title":
    line("launch to the first frame", "firstFrameSeconds", "s", 2)
    line("peak resident memory", "peakResidentMB", "MB", 0)
else:
    line("peak resident memory", "peakResidentMB", "MB", 0)
    print("  each scene: resident at its end / its peak from the change into it (MB), per run:")
    for s in stats:
        print("   ", "  ".join(f"{v['scene']} {v['residentMB']:.0f}/{v.get('peakResidentMB', 0):.0f}" for v in s["scenes"]))
    print("  atlas pages on the renderer at the end of each scene (MB), first run:")
    print("   ", "  ".join(f"{v['scene']} {v.get('atlasMB', 0):.0f}" for v in stats[0]["scenes"]))
EOF
}

if [ "$what" = level ] || [ "$what" = all ]; then
  for i in $(seq 0 $((runs - 1))); do
    run "level-$i" --scene 1-1 --seed 1 --input tests/levels/1-1.input --seconds "$seconds"
  done
  report level
fi
if [ "$what" = title ] || [ "$what" = all ]; then
  for i in $(seq 0 $((runs - 1))); do run "title-$i" --frames 90; done
  report title
fi
if [ "$what" = tour ] || [ "$what" = all ]; then
  for i in $(seq 0 $((runs - 1))); do
    run "tour-$i" --seed 1 --input tests/flow/playthrough.input --seconds 80
  done
  report tour
fi
