#!/usr/bin/env bash
# Builds the game for the browser and serves it on http://127.0.0.1:8000/ (or the next free port),
# each file precompressed.
#   scripts/web.sh           install what is missing, build, serve (Ctrl+C stops)
#   scripts/web.sh --build   install what is missing and build only; the page is in build-web/www
#   scripts/web.sh --test    build, then drive the page in headless Chromium (the test command
#                            runs this; exit status 77 means skipped, with the reason printed)
# SDL2 for the web is built once from Debian's own source package into a cache outside the
# clone, keyed by its version (about ten minutes); later builds take only the game's sources.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
mode="${1:-serve}"
case "$mode" in
  serve | --build | --test) ;;
  *) echo "usage: scripts/web.sh [--build | --test]" >&2; exit 2 ;;
esac
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"

need() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  $sudo_cmd apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Only the tests give up quietly; building for a player fails loudly.
cannot() {
  if [ "$mode" = "--test" ]; then
    echo "SKIP  the browser tests: $1"
    exit 77
  fi
  echo "scripts/web.sh: $1" >&2
  exit 1
}

bash scripts/install-deps.sh
# emcc's optimizer needs acorn; dpkg-dev unpacks the SDL2 source package.
need emscripten node-acorn dpkg-dev python3 || cannot "the web tool chain cannot be installed here"
# Brotli packs the page a fifth smaller than gzip; without it the page is served gzipped.
need brotli || echo "scripts/web.sh: no brotli here; the page is served gzipped"
if [ "$mode" = "--test" ]; then
  need chromium python3-websocket python3-pil || cannot "Chromium cannot be installed here"
fi
# Debian's node finds its packages by itself; another node on the PATH needs to be told where.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The source entries mirror the archive the machine already installs from.
add_source_entries() {
  apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 && return 0
  python3 - "$@" <<'PY' | $sudo_cmd tee /etc/apt/sources.list.d/miralux3-deb-src.sources >/dev/null
import glob, re
stanzas = []
for path in glob.glob('/etc/apt/sources.list.d/*.sources'):
    for block in open(path).read().split('\n\n'):
        fields = dict(re.findall(r'^([A-Za-z-]+):\s*(.*)$', block, re.M))
        if 'deb' in fields.get('Types', '').split() and 'debian' in fields.get('URIs', ''):
            stanzas.append(fields)
try:
    for line in open('/etc/apt/sources.list'):
        parts = line.split()
        if len(parts) >= 4 and parts[0] == 'deb' and 'debian' in parts[1]:
            stanzas.append({'URIs': parts[1], 'Suites': parts[2], 'Components': ' '.join(parts[3:])})
except FileNotFoundError:
    pass
for s in stanzas:
    print('Types: deb-src')
    for key in ('URIs', 'Suites', 'Components', 'Signed-By'):
        if key in s:
            print(f'{key}: {s[key]}')
    print()
PY
  $sudo_cmd apt-get update -qq
}

sdl_full="$(dpkg-query -W -f='${Version}' libsdl2-dev)"   # e.g. 2.26.5+dfsg-1
sdl_version="${sdl_full%%+*}"
sdl_version="${sdl_version%%-*}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/miralux3"
sdl_prefix="$cache/sdl2-web-$sdl_version"
build_sdl() {
  [ -f "$sdl_prefix/lib/libSDL2.a" ] && return 0
  echo "Building SDL2 $sdl_version for the web into $sdl_prefix (once; about ten minutes)"
  add_source_entries || cannot "no source package of SDL2 to be had"
  # A work folder of this run's own: another run building at the same time keeps its own.
  work="$(mktemp -d "$cache/sdl2-web-$sdl_version.work.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -qq "libsdl2=$sdl_full" >/dev/null 2>&1) ||
    cannot "the source package of SDL2 $sdl_full cannot be fetched"
  source_dir="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libsdl2-*' | head -1)"
  emcmake cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
  emmake make -C "$work/build" -j"$jobs" >/dev/null
  make -C "$work/build" install >/dev/null
  # Put in place in one step; a run that finished first has already left the same build there.
  mv -T "$work/prefix" "$sdl_prefix" 2>/dev/null || [ -f "$sdl_prefix/lib/libSDL2.a" ]
  rm -rf "$work"
  trap - EXIT
}
mkdir -p "$cache"
# One build at a time; a run that waited finds the library built.
exec 9>"$cache/sdl2-web.lock"
flock 9
build_sdl
flock -u 9

# The pictures are drawn by the native generator; the browser build packs them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=(assets icons)
[ "$mode" = "--test" ] && targets+=(miralux3)  # the native headless game the page is held to
cmake --build build -j"$jobs" --target "${targets[@]}"
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DSDL2_WEB_PREFIX="$sdl_prefix" \
  -DMIRALUX_RES_DIR="$root/build/res" -DMIRALUX_ICON_DIR="$root/build/icons" >/dev/null
cmake --build build-web -j"$jobs"
echo "The page is in build-web/www"

case "$mode" in
  serve)
    exec python3 web/serve.py build-web/www 8000
    ;;
  --test)
    # Debian's own Python, which has the packages installed above.
    exec /usr/bin/python3 tests/web/page_test.py build-web/www build/miralux3 build/res
    ;;
esac
