#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fixed run of each fuzz target, then once as released,
# so that ctest's summary of the released build comes last.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPSY_SANITIZE=ON -DFLIPSY_BUILD_BENCH=OFF
scripts/fuzz.sh
run_suite build -DCMAKE_BUILD_TYPE=Release
