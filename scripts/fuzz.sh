#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, address and undefined-behaviour sanitizers,
# and runs each for a bounded time, all at once. Usage: scripts/fuzz.sh [SECONDS per target]
# New inputs go to build-fuzz/corpus/, never into the committed seeds; a finding is kept as
# build-fuzz/findings/NAME/crash-* and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(bitmap score_file input_script recording_cut)
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DMIRALUX_FUZZ=ON -DMIRALUX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  (cd "build-fuzz/findings/$t" &&
    UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
      "../../fuzz_$t" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 \
      -print_final_stats=1 "../../corpus/$t" "../../../fuzz/corpus/$t" \
      >"../../fuzz_$t.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -E 'stat::number_of_executed_units' "build-fuzz/fuzz_$t.log" | awk '{print $2}') runs, no fault"
  else
    echo "fuzz_$t: FAULT, see build-fuzz/fuzz_$t.log and build-fuzz/findings/$t/" >&2
    tail -40 "build-fuzz/fuzz_$t.log" >&2
    failed=1
  fi
done
exit "$failed"
