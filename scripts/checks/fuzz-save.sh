#!/usr/bin/env bash
# Fuzzes the save-file decoder for a short, bounded time, starting from the
# seed files in fuzz/corpus/save. A crash, a sanitizer report or a broken
# round trip fails the run; the input that did it is left in build-fuzz/findings.
#   FUZZ_SECONDS=N  run for N seconds instead of 20
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_save -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

# New inputs go to a scratch folder so the committed seeds stay as they are.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/findings

if ! build-fuzz/fuzz/fuzz_save -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -dict=fuzz/save.dict -artifact_prefix=build-fuzz/findings/ \
    "$scratch" fuzz/corpus/save >"$scratch/log" 2>&1; then
  tail -n 40 "$scratch/log" >&2
  echo "fuzz-save: the save decoder failed; the input is in build-fuzz/findings/" >&2
  exit 1
fi
grep -E "^Done|DONE" "$scratch/log" | tail -n 1 || true
echo "fuzz-save: no findings in ${seconds} s"
