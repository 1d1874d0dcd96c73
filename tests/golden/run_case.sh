#!/usr/bin/env bash
# Runs one golden case headless in a fresh game directory and leaves its outputs in OUTDIR:
# NAME.dump.json, NAME.trace.jsonl, NAME.png and, when the run wrote one, NAME.vodid.dat.
# Usage: run_case.sh GAME_BINARY RES_DIR CASE_FILE OUTDIR
set -euo pipefail
game="$1" res="$2" case_file="$3" out="$4"
name="$(basename "$case_file" .txt)"
frames="$(sed -n 's/^# frames \([0-9]*\)$/\1/p' "$case_file" | head -n1)"
if [ -z "$frames" ]; then
  echo "$case_file: no '# frames N' line" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$(realpath "$res")" "$work/res"
mkdir -p "$out"
(cd "$work" && "$game" --headless --frames "$frames" --input "$(realpath "$case_file")" \
  --dump "$work/out.dump.json" --trace "$work/out.trace.jsonl" --screenshot "$work/out.png")
mv "$work/out.dump.json" "$out/$name.dump.json"
mv "$work/out.trace.jsonl" "$out/$name.trace.jsonl"
mv "$work/out.png" "$out/$name.png"
if [ -f "$work/vodid.dat" ]; then mv "$work/vodid.dat" "$out/$name.vodid.dat"; fi
