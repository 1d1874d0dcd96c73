#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (extra arguments go to the game,
# e.g. --window).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target miralux3
cd build
exec ./miralux3 "$@"
