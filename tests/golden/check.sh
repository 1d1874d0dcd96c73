#!/usr/bin/env bash
# Replays every golden case and compares each output byte for byte with the recorded one.
# The recorded outputs change only through update.sh, never here.
# Usage: check.sh GAME_BINARY RES_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")" res="$(realpath "$2")"
got="$(mktemp -d)"
trap 'rm -rf "$got"' EXIT
ls "$here"/cases/*.txt | xargs -P "$(nproc)" -I{} bash "$here/run_case.sh" "$game" "$res" {} "$got"
status=0
for expected in "$here"/expected/*; do
  name="$(basename "$expected")"
  if ! cmp -s "$expected" "$got/$name"; then
    echo "golden output differs: $name" >&2
    status=1
  fi
done
for produced in "$got"/*; do
  name="$(basename "$produced")"
  [ -e "$here/expected/$name" ] || { echo "golden output not recorded: $name" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "$(ls "$here"/expected | wc -l) golden outputs identical"
exit "$status"
