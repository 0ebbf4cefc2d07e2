#!/usr/bin/env bash
# Builds the readers' fuzzers (the `fuzz` preset: clang, libFuzzer, ASan and UBSan) and runs each
# for a bounded time, one after another, from its seed corpus (tests/sessions, examples,
# tests/fuzz/corpus and the regression inputs). Usage: scripts/fuzz.sh [seconds per fuzzer]
# (default: $STRATA_FUZZ_SECONDS, else 60). Prints each fuzzer's executions and coverage. An input
# that breaks a reader is kept in build/fuzz/crashes/; copied into tests/fuzz/regressions/NAME/ it
# becomes a regression test of every build (the fuzz corpus replays).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${STRATA_FUZZ_SECONDS:-60}}
fuzzers=(scene_reader session_reader result_reader pipl_reader)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${fuzzers[@]/%/_fuzzer}"

status=0
for name in "${fuzzers[@]}"; do
  work=build/fuzz/corpus/$name
  crashes=build/fuzz/crashes
  mkdir -p "$work" "$crashes"
  # The seeds: every file of the folders (and every file) listed for the fuzzer.
  while IFS= read -r seed; do
    [ -z "$seed" ] && continue
    if [ -d "$seed" ]; then
      find "$seed" -type f -exec cp -t "$work" {} +
    elif [ -f "$seed" ]; then
      cp "$seed" "$work/"
    fi
  done < "build/fuzz/tests/fuzz/seeds-$name.txt"
  log=build/fuzz/$name.log
  echo "fuzz: $name for ${seconds} s"
  if ! "build/fuzz/tests/fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len=65536 \
      -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$crashes/$name-" "$work" > "$log" 2>&1; then
    echo "fuzz: $name FOUND A FAILURE; its input is in $crashes (see $log):"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -5
    status=1
  fi
  runs=$(grep -oE "stat::number_of_executed_units: [0-9]+" "$log" | grep -oE "[0-9]+$" || true)
  coverage=$(grep -oE "cov: [0-9]+ ft: [0-9]+" "$log" | tail -1 || true)
  echo "fuzz: $name: ${runs:-?} executions, ${coverage:-no coverage reported} (edges, features)"
done
exit $status
