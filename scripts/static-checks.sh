#!/usr/bin/env bash
# cppcheck and clang-tidy over the game's sources, against the compile commands of BUILD_DIR.
# Usage: static-checks.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in cppcheck run-clang-tidy; do
  command -v "$tool" >/dev/null || { echo "SKIP  static checks: no $tool"; exit 77; }
done
build="${1:-build}"
cppcheck --quiet --enable=warning,performance,portability --std=c++20 --inline-suppr \
  --error-exitcode=1 -I src src
# The build's GCC-only warning switches mean nothing to clang.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "$(pwd)/src/" > "$build/clang-tidy.log" 2>&1 || {
  grep -E "warning:|error:" "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found the lines above" >&2
  exit 1
}
echo "cppcheck and clang-tidy: clean"
