#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (extra arguments go to the game,
# e.g. --window).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --game
# Only the game's own needs: no tests, benchmarks or formatting checks.
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DMIRALUX_TESTS=OFF -DMIRALUX_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target miralux3
exec ./build-play/miralux3 "$@"
