#!/usr/bin/env bash
# Includes run only downward. Each line of LAYERS below is one layer, lowest
# first; a file may include its own folder, the other folders of its own
# line and every folder on the lines above it, nothing else. So the engine
# never includes a game folder, core includes the engine only, and the
# composition root (game/) sits on top. A folder named internal/ is private
# to the folder that holds it. Every folder under src/ must be listed.
#   layers.sh [SRC_DIR]     (default: src/ of this repository)
# Prints each include that breaks a rule (file:line, the include, why) and
# fails when there is one.
set -euo pipefail

LAYERS=(
  "engine/base"
  "engine/io"
  "engine/scene"
  "engine/physics engine/physics/internal"
  "engine/audio"
  "engine/input"
  "engine/render"
  "engine/ui"
  "engine/anim"
  "engine/loader"
  "engine/runtime"
  "engine/app"
  "core"
  "services"
  "heroes controls flow level enemies bosses"
  "game"
)

src="${1:-src}"
[ $# -gt 0 ] || cd "$(dirname "$0")/../.."
src="${src%/}"
[ -d "$src" ] || { echo "layers: no folder $src" >&2; exit 2; }

declare -A level
for i in "${!LAYERS[@]}"; do
  for f in ${LAYERS[$i]}; do level[$f]=$i; done
done

failures=0
fail() { echo "$1: $2" >&2; failures=$((failures + 1)); }

while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  from="${rel%/*}"
  [ -n "${level[$from]+x}" ] || fail "$file" "folder $from is not in the layer table"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  n="${rest%%:*}"
  [[ "${rest#*:}" =~ $pattern ]] || continue
  inc="${BASH_REMATCH[1]}"
  rel="${file#"$src"/}"
  from="${rel%/*}"
  to="${inc%/*}"
  [[ "$inc" == */* ]] || to="."
  [ -n "${level[$from]+x}" ] || continue
  if [ -z "${level[$to]+x}" ]; then
    fail "$file:$n" "#include \"$inc\": $to is not a folder of the layer table"
  elif [[ "$to" == */internal && "$from" != "$to" && "$from" != "${to%/internal}" ]]; then
    fail "$file:$n" "#include \"$inc\": $to is private to ${to%/internal}"
  elif [ "${level[$to]}" -gt "${level[$from]}" ]; then
    why="$from may not include $to, which is above it"
    [[ "$from" == engine/* && "$to" != engine/* ]] && why="the engine never includes the game ($to)"
    [[ "$from" == core && "$to" != engine/* ]] && why="core includes only the engine and itself ($to)"
    fail "$file:$n" "#include \"$inc\": $why"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$src" | sort)

if [ "$failures" -gt 0 ]; then
  echo "layers: $failures include(s) or folder(s) against the layers (the table is in scripts/checks/layers.sh)" >&2
  exit 1
fi
echo "layers: every include runs downward"
