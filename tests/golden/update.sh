#!/usr/bin/env bash
# Records the golden outputs anew. Run it only for a change that is meant to change what the
# game does or shows, and say so in the commit.
# Usage: update.sh GAME_BINARY RES_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")" res="$(realpath "$2")"
rm -rf "$here/expected"
mkdir -p "$here/expected"
ls "$here"/cases/*.txt | xargs -P "$(nproc)" -I{} bash "$here/run_case.sh" "$game" "$res" {} "$here/expected"
echo "recorded $(ls "$here/expected" | wc -l) golden outputs"
