#!/usr/bin/env bash
# The game in a window under Xvfb at 1280x720, run by hand (never in CI):
# the figures a player's device pays, as medians of several runs.
#
#   bench/window.sh [level|levels|title|tour|all] [--level L] [--runs N] [--software] [--seconds S]
#
#   level  a level (1-1 unless --level L) replaying tests/levels/L.input
#          (frames of exactly 1/60 s, so every run shows the same play): CPU
#          per presented frame, frames a second, overdraw, peak resident memory
#   levels every level in assets/levels once each, one line a level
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

what=all runs=5 seconds=30 renderer="" level=1-1
while [ $# -gt 0 ]; do
  case "$1" in
    level|levels|title|tour|all) what=$1 ;;
    --level) level=$2; shift ;;
    --runs) runs=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --software) renderer=software ;;
    *) echo "usage: bench/window.sh [level|levels|title|tour|all] [--level L] [--runs N] [--software] [--seconds S]" >&2; exit 2 ;;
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
if kind == "levels":
    for s in stats:
        print(f"  {s['level']:<5} CPU {s['cpuMsPerFrame']:6.2f} ms/frame  {s['framesPerSecond']:5.1f} frames/s  overdraw {s['overdraw']:.2f}"
              f"  peak {s['peakResidentMB']:.0f} MB  atlas {s['scenes'][-1].get('atlasMB', 0):.0f} MB")
    sys.exit(0)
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

# play L NAME: level L, replaying its script when it has one
play() {
  local script=tests/levels/$1.input
  if [ -f "$script" ]; then
    run "$2" --scene "$1" --seed 1 --input "$script" --seconds "$seconds"
  else
    run "$2" --scene "$1" --seed 1 --seconds "$seconds"
  fi
}

if [ "$what" = level ] || [ "$what" = all ]; then
  for i in $(seq 0 $((runs - 1))); do play "$level" "level-$i"; done
  report level
fi
if [ "$what" = levels ]; then
  i=0
  for map in assets/levels/stage*/[0-9]-[0-9].tmj; do
    name=$(basename "$map" .tmj)
    play "$name" "levels-$i"
    python3 -c "import json,sys; p=sys.argv[1]; d=json.load(open(p)); d['level']=sys.argv[2]; json.dump(d,open(p,'w'))" \
      "$work/levels-$i.json" "$name"
    i=$((i + 1))
  done
  runs=$i report levels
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
