#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice: in the optimised build
# and in a build with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each part says how long it took, so a slow one shows where.
mark=$SECONDS
took() {
  echo "== $1: $((SECONDS - mark)) s"
  mark=$SECONDS
}
bash scripts/install-deps.sh
took "packages"
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMIRALUX_TESTS=ON -DMIRALUX_BENCH=ON -DMIRALUX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
took "optimised build"
# The optimised build's tests include cppcheck and clang-tidy (static_checks).
ctest --test-dir build --output-on-failure -j"$jobs"
took "optimised tests and static checks"

# The browser build in headless Chromium, held to the native headless game; skipped, saying why,
# where its tool chain or Chromium cannot be had.
web_status=0
bash scripts/web.sh --test || web_status=$?
if [ "$web_status" -eq 77 ]; then
  echo "Browser tests skipped."
elif [ "$web_status" -ne 0 ]; then
  exit "$web_status"
fi
took "browser build and tests"

# -O1 keeps the sanitizers exact and runs the long played games several times faster than -O0.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DMIRALUX_SANITIZE=ON -DMIRALUX_TESTS=ON -DMIRALUX_BENCH=OFF -DMIRALUX_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
took "sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
took "sanitizer tests"

# The computer player soaks under the sanitizers, one seed per core.
pids=()
shards="$jobs"
[ "$shards" -gt 6 ] && shards=6
for shard in $(seq 1 "$shards"); do
  ASAN_OPTIONS=detect_leaks=1 build-sanitize/miralux3-soak build-sanitize/res 15000 "$shard" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
took "soak"

# The parsers under libFuzzer, 60 s each, side by side.
bash scripts/fuzz.sh 60
took "fuzzers"

# Formatting is part of the build's hygiene.
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files
took "formatting"
echo "All tests passed in $SECONDS s."
