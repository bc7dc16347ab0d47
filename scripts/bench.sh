#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and the benchmarks as released in BUILD (default build) and runs every
# benchmark, with repetitions, printing medians: the engine against its floor (as the project
# builds it, and as one translation unit at -O2 and at -O3), peak memory, the primes table, the
# command-line solver, start-up, the search command, the whole program's resident memory over many
# congratulations boxes, and launch to mapped window on an X server, without and with a window
# manager.
#   scripts/bench.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
# Qt warns at each start that has no runtime folder of the user's own: give the programs one.
source tests/lib/test_lib.sh
[ -n "${XDG_RUNTIME_DIR:-}" ] || fresh_runtime_dir
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFLIPSY_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target engine_bench engine_one_unit_O2 \
  engine_one_unit_O3 memory_bench primes_bench solve_bench startup_bench search_command_bench \
  box_memory flipsy2 bare_window launch_to_map >/dev/null

medians=(--benchmark_repetitions=10 --benchmark_report_aggregates_only=true
         --benchmark_display_aggregates_only=true)
run() { "$@" "${medians[@]}" 2>/dev/null | grep -E '_median|^Benchmark'; }

# Engine and floor interleaved, so that the machine's load falls on both alike.
for engine in engine_bench engine_one_unit_O2 engine_one_unit_O3; do
  echo "== $engine"
  run "$build/bench/$engine" --benchmark_enable_random_interleaving=true
done
# Each search's peak in a process of its own, so that no earlier search's room is counted in.
"$build/bench/memory_bench" --benchmark_list_tests | while read -r name; do
  "$build/bench/memory_bench" --benchmark_filter="^${name}\$" 2>/dev/null | grep -E "^BM_"
done
run "$build/bench/primes_bench"
run "$build/bench/solve_bench"
run "$build/bench/startup_bench"
run "$build/bench/search_command_bench"
# Resident megabytes after every hundred of a thousand boxes, on the offscreen platform.
QT_QPA_PLATFORM=offscreen "$build/bench/box_memory" 2>/dev/null
scripts/startup_bench.sh 40 "$build"
scripts/startup_bench.sh --openbox 40 "$build"
