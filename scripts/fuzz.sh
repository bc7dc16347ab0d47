#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang in build-fuzz and runs each for a short, fixed number
# of runs from its seed corpus and its regression inputs. Exits non-zero when either finds a crash.
# Usage: scripts/fuzz.sh [runs]   (runs for both targets; default 100000 for the entry, 2000 for the search)
set -euo pipefail
cd "$(dirname "$0")/.."

entry_runs=${1:-100000}
search_runs=${1:-2000}
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFLIPSY_FUZZ=ON -DFLIPSY_WERROR="${FLIPSY_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target find_solutions_fuzz read_entry_value_fuzz

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

run_target() {
  local target=$1 runs=$2
  # New inputs go to a scratch corpus in the build tree, so the committed seeds stay as they are
  # and every run starts from the same place.
  local work=$build/fuzz/work/$target artifacts=$build/fuzz/artifacts/$target
  rm -rf "$work"
  mkdir -p "$work" "$artifacts"
  local dirs=("$work" "fuzz/corpus/$target")
  [ -d "fuzz/regressions/$target" ] && dirs+=("fuzz/regressions/$target")
  echo "== $target: $runs runs"
  "$build/fuzz/$target" -seed=1 -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "${dirs[@]}" 2>"$build/fuzz/$target.log" || {
    tail -n 60 "$build/fuzz/$target.log"
    echo "$target failed; the crashing input is in $artifacts/" >&2
    return 1
  }
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz/$target.log" || true
}

run_target read_entry_value_fuzz "$entry_runs"
run_target find_solutions_fuzz "$search_runs"
