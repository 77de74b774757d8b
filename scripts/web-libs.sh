#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, FreeType, SDL2_ttf,
# SDL2_image, SDL2_mixer, Box2D; nlohmann-json installs only its headers) as
# static WebAssembly libraries from Debian's source packages, with
# Emscripten. Emscripten's own ports download from elsewhere, so they are
# not used.
#
#   scripts/web-libs.sh [DIR]    DIR defaults to build-web/deps
#
# DIR/prefix receives the headers, libraries and CMake package files. A
# library whose stamp in DIR/prefix/stamps matches its recipe below is not
# built again. The source packages come through a private apt configuration
# in DIR/apt (a deb-src copy of the machine's Debian sources), so the
# machine's own apt setup is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

deps="$(mkdir -p "${1:-build-web/deps}" && cd "${1:-build-web/deps}" && pwd)"
prefix="$deps/prefix"
jobs="$(nproc 2>/dev/null || echo 2)"
jobs=$(( jobs > 6 ? 6 : jobs ))  # the machines are shared
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # Debian's emscripten needs its acorn module

for tool in emcmake emmake apt-get dpkg-source cmake ninja; do
  command -v "$tool" >/dev/null || { echo "web-libs: $tool is missing (./dev web installs it)" >&2; exit 1; }
done

# name | Debian source package | built first | CMake options (the recipe: a change
# rebuilds the library)
recipes=(
  "SDL2|libsdl2||-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "freetype|freetype||-DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "box2d|box2d||-DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  "nlohmann_json|nlohmann-json3||-DJSON_BuildTests=OFF -DJSON_Install=ON"
  "SDL2_ttf|libsdl2-ttf|SDL2 freetype|-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
  "SDL2_image|libsdl2-image|SDL2|-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF"
  "SDL2_mixer|libsdl2-mixer|SDL2|-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON"
)
common="-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix -DCMAKE_FIND_ROOT_PATH=$prefix -DCMAKE_POSITION_INDEPENDENT_CODE=OFF"

mkdir -p "$prefix/stamps"
todo=()
built() { [ -f "$prefix/stamps/$1" ] && [ "$(cat "$prefix/stamps/$1")" = "$2 $3" ]; }
for r in "${recipes[@]}"; do
  IFS='|' read -r name pkg after opts <<<"$r"
  built "$name" "$pkg" "$opts" || todo+=("$r")
done
if [ ${#todo[@]} -eq 0 ]; then
  echo "web-libs: all libraries are built ($prefix)"
  exit 0
fi

# Private apt state: the deb-src twin of the machine's Debian sources.
apt_dir="$deps/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
found=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  grep -q "^URIs:.*debian" "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources/$(basename "$f")"
  found=1
done
if [ -z "$found" ] && [ -f /etc/apt/sources.list ]; then
  grep -E '^deb[[:space:]]+[^[:space:]]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
    >"$apt_dir/sources/machine.list" || true
  [ -s "$apt_dir/sources/machine.list" ] && found=1
fi
[ -n "$found" ] || { echo "web-libs: no Debian apt sources found in /etc/apt" >&2; exit 1; }
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)" -q)
echo "web-libs: reading Debian's source lists"
apt-get "${apt_opts[@]}" update >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }

# The sources first, one download at a time.
for r in "${todo[@]}"; do
  IFS='|' read -r name pkg after opts <<<"$r"
  (cd "$deps/src" && apt-get "${apt_opts[@]}" source --download-only "$pkg" >/dev/null)
done

# One library: unpacked with Debian's patches, configured, built, installed.
build_one() {
  local name="$1" pkg="$2" opts="$3" jobs="$4"
  local dsc src="$deps/src/$pkg" build="$deps/build/$name" log="$deps/build-$name.log"
  dsc="$(ls -t "$deps/src/${pkg}_"*.dsc | head -n 1)"
  rm -rf "$src" "$build"
  dpkg-source --no-check -x "$dsc" "$src" >"$log" 2>&1 || return 1
  # shellcheck disable=SC2086  # the options are words on purpose
  emcmake cmake -S "$src" -B "$build" $common $opts >>"$log" 2>&1 &&
    cmake --build "$build" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$build" >>"$log" 2>&1 &&
    echo "$pkg $opts" >"$prefix/stamps/$name"
}

# Configuring with Emscripten is slow and mostly waits, so the libraries
# whose own libraries are in place build side by side.
while [ ${#todo[@]} -gt 0 ]; do
  wave=() rest=() pids=()
  pending=" "
  for r in "${todo[@]}"; do pending+="${r%%|*} "; done
  for r in "${todo[@]}"; do
    IFS='|' read -r name pkg after opts <<<"$r"
    ready=1
    for dep in $after; do [[ "$pending" == *" $dep "* ]] && ready=""; done
    if [ -n "$ready" ]; then wave+=("$r"); else rest+=("$r"); fi
  done
  [ ${#wave[@]} -gt 0 ] || { echo "web-libs: no library can be built first (check the recipes)" >&2; exit 1; }
  # The compilers of a wave share the jobs.
  share=$(( jobs / ${#wave[@]} ))
  [ "$share" -ge 2 ] || share=2
  for r in "${wave[@]}"; do
    IFS='|' read -r name pkg after opts <<<"$r"
    echo "== web-libs: $name (Debian source package $pkg)"
    build_one "$name" "$pkg" "$opts" "$share" &
    pids+=($!)
  done
  failed=""
  for i in "${!wave[@]}"; do
    IFS='|' read -r name pkg after opts <<<"${wave[$i]}"
    if ! wait "${pids[$i]}"; then
      tail -n 40 "$deps/build-$name.log" >&2
      echo "web-libs: $name failed, log: $deps/build-$name.log" >&2
      failed=1
    fi
  done
  [ -z "$failed" ] || exit 1
  todo=("${rest[@]}")
done
echo "web-libs: done ($prefix)"
