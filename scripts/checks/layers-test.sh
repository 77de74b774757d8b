#!/usr/bin/env bash
# The layer check itself: it passes on the sources as they are, and fails,
# naming the file and the include, on each planted include that breaks a
# rule (a copy of src/ gets one planted line at a time).
set -euo pipefail
cd "$(dirname "$0")/../.."

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r src "$scratch/src"
check() { bash scripts/checks/layers.sh "$scratch/src" >"$scratch/out" 2>&1; }

check || { cat "$scratch/out" >&2; echo "layers-test: the sources as they are fail the check" >&2; exit 1; }

# file to plant into | the include | what the message must say
cases=(
  "engine/scene/Scene.h|engine/ui/Ui.h|engine/scene may not include engine/ui"
  "engine/render/Camera.cpp|core/Vectors.h|the engine never includes the game"
  "core/Motion.h|heroes/HeroState.h|core includes only the engine and itself"
  "heroes/Tornado.cpp|game/Registration.h|heroes may not include game"
  "engine/runtime/Engine.cpp|engine/physics/internal/PhysicsBridge.h|private to engine/physics"
  "flow/Exit.cpp|nowhere/Thing.h|nowhere is not a folder of the layer table"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r file include says <<<"$c"
  target="$scratch/src/$file"
  cp "$target" "$scratch/saved"
  printf '#include "%s"\n' "$include" >>"$target"
  if check; then
    echo "layers-test: $file including $include passed the check" >&2
    failed=1
  elif ! grep -qF "$file:" "$scratch/out" || ! grep -qF "#include \"$include\"" "$scratch/out" ||
       ! grep -qF "$says" "$scratch/out"; then
    echo "layers-test: $file including $include: the message should name both and say \"$says\":" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
  cp "$scratch/saved" "$target"
done

# A folder the table does not know.
mkdir "$scratch/src/extras" && echo '#pragma once' >"$scratch/src/extras/Extra.h"
if check || ! grep -qF "folder extras is not in the layer table" "$scratch/out"; then
  echo "layers-test: a folder outside the table went unnoticed" >&2
  failed=1
fi

[ "$failed" -eq 0 ] || exit 1
echo "layers-test: the check catches every planted include"
