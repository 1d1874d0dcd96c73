#!/usr/bin/env bash
# cmake --install into a temporary prefix puts everything where Linux desktops expect it, and the
# installed game, started from another folder, finds its pictures and keeps its winners file in
# the data folder (an old ./vodid.dat is copied there once). Exits 77 without Xvfb.
# Usage: install_check.sh BUILD_DIR
set -uo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
xvfb=""
cmake --install "$build" --prefix "$work/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in bin/miralux3 share/miralux3/res/schriftz/font1gruen.bmp \
  share/applications/io.github.miralux3.Miralux3.desktop \
  share/metainfo/io.github.miralux3.Miralux3.metainfo.xml \
  share/icons/hicolor/48x48/apps/miralux3.png share/icons/hicolor/256x256/apps/miralux3.png; do
  [ -e "$work/prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/prefix/share/applications/"*.desktop || exit 1
fi
if ! command -v Xvfb >/dev/null; then
  echo "SKIPPED: Xvfb is not installed; the installed files are in place"
  exit 77
fi
display_num=$((200 + RANDOM % 50))
Xvfb ":$display_num" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
mkdir -p "$work/elsewhere" "$work/home"
head -c 976 /dev/zero >"$work/elsewhere/vodid.dat"
cd "$work/elsewhere"
DISPLAY=":$display_num" HOME="$work/home" SDL_AUDIODRIVER=dummy \
  timeout --preserve-status -s TERM 3 "$work/prefix/bin/miralux3" --window >"$work/out.txt" 2>"$work/err.txt"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status: $(cat "$work/err.txt")"; exit 1; }
[ -s "$work/err.txt" ] && { echo "FAIL: complaints: $(cat "$work/err.txt")"; exit 1; }
[ "$(stat -c %s "$work/home/.local/share/miralux3/vodid.dat")" = 976 ] ||
  { echo "FAIL: no winners file in the data folder"; exit 1; }
grep -q "copied" "$work/out.txt" || { echo "FAIL: the player was not told of the copy"; exit 1; }
echo "installed game runs from another folder; winners file in ~/.local/share/miralux3"
