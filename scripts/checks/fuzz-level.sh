#!/usr/bin/env bash
# Fuzzes the level loader for a short, bounded time: a map and its tileset
# from the fuzzer's bytes, loaded as the game loads a level file and played
# for a few frames, starting from the real levels in fuzz/corpus/level. A
# crash, a sanitizer report, a Box2D assertion or an error other than a load
# error fails the run; the input that did it is left in build-fuzz/findings.
#   FUZZ_SECONDS=N  run for N seconds instead of 20
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_level -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

# New inputs go to a scratch folder so the committed seeds stay as they are.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/findings

if ! build-fuzz/fuzz/fuzz_level -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/level.dict -artifact_prefix=build-fuzz/findings/ \
    "$scratch" fuzz/corpus/level >"$scratch/log" 2>&1; then
  tail -n 40 "$scratch/log" >&2
  echo "fuzz-level: the level loader failed; the input is in build-fuzz/findings/" >&2
  exit 1
fi
grep -E "^Done|DONE" "$scratch/log" | tail -n 1 || true
echo "fuzz-level: no findings in ${seconds} s"
