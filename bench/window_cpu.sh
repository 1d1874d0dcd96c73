#!/usr/bin/env bash
# The game's share of one core in a real X window (Xvfb with openbox), beside a bare SDL program
# showing a still 800 x 600 picture at the same size, measured side by side in the same run:
# each on its own X server and its own core, read from /proc/PID/stat over SECONDS.
# Usage: bench/window_cpu.sh [BUILD_DIR] [SECONDS]   (defaults: build, 60)
set -uo pipefail
build="$(realpath "${1:-build}")"
seconds="${2:-60}"
game="$build/miralux3"
bare="$build/miralux3-bare-present"
for tool in Xvfb openbox xdotool taskset; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh)"; exit 1; }
done
if [ ! -x "$game" ] || [ ! -x "$bare" ]; then
  echo "build $game and $bare first"
  exit 1
fi
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
hz="$(getconf CLK_TCK)"
base=$((200 + RANDOM % 100))

# Starts an X server of WIDTH x HEIGHT on display N with openbox.
start_x() {  # N WIDTH HEIGHT
  Xvfb ":$1" -screen 0 "${2}x${3}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do DISPLAY=":$1" xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=":$1" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}
busy() {  # PID: user + system ticks so far
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# One case: the game with ARGS on one X server, the bare program on another, both full screen
# at WIDTH x HEIGHT; after the start (and KEYS sent to the game), both measured at once.
measure() {  # NAME WIDTH HEIGHT KEYS ARGS...
  local name="$1" w="$2" h="$3" keys="$4"
  shift 4
  local dg=$((base)) db=$((base + 1))
  base=$((base + 2))
  start_x "$dg" "$w" "$h"
  start_x "$db" "$w" "$h"
  DISPLAY=":$dg" taskset -c 2 "$game" --seed 1 "$@" >/dev/null 2>&1 &
  local gpid=$!
  pids+=("$gpid")
  DISPLAY=":$db" taskset -c 3 "$bare" >/dev/null 2>&1 &
  local bpid=$!
  pids+=("$bpid")
  sleep 4  # past the loading tick
  if [ -n "$keys" ]; then
    local wid
    wid="$(DISPLAY=":$dg" xdotool search --name '^MIRALUX3$' | head -1)"
    DISPLAY=":$dg" xdotool windowactivate --sync "$wid" key --window "$wid" $keys 2>/dev/null
    sleep 1
  fi
  local g0 b0 g1 b1
  g0="$(busy "$gpid")"
  b0="$(busy "$bpid")"
  sleep "$seconds"
  g1="$(busy "$gpid")"
  b1="$(busy "$bpid")"
  awk -v n="$name" -v g=$((g1 - g0)) -v b=$((b1 - b0)) -v s="$seconds" -v hz="$hz" 'BEGIN {
    gp = 100 * g / (s * hz); bp = 100 * b / (s * hz)
    printf "| %s | %.2f %% | %.2f %% | %s |\n", n, gp, bp, (bp > 0 ? sprintf("%.2fx", gp / bp) : "-")
  }'
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  pids=()
  sleep 0.5
}

echo "| case ($seconds s) | game | bare SDL present | game / bare |"
echo "|---|---:|---:|---:|"
measure "1920 x 1080 playing (lookahead)" 1920 1080 "" --autoplay lookahead
measure "3840 x 2160 playing (lookahead)" 3840 2160 "" --autoplay lookahead
measure "1920 x 1080 start screen" 1920 1080 ""
measure "3840 x 2160 start screen" 3840 2160 ""
measure "1920 x 1080 paused (P)" 1920 1080 "p" --autoplay lookahead
measure "1920 x 1080 pixel, playing" 1920 1080 "" --scaling pixel --autoplay lookahead
measure "1920 x 1080 smooth, playing" 1920 1080 "" --scaling smooth --autoplay lookahead
