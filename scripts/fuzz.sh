#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the two libFuzzer targets with clang in build-fuzz and runs each for a short, fixed number
# of runs from its seed corpus and its regression inputs. Exits non-zero when either finds a crash.
# With --long, runs one target for a time instead, in jobs side by side, from a corpus kept in the
# build folder between runs; the jobs' logs go there too, and the terminal follows them.
#   scripts/fuzz.sh [RUNS]   RUNS for both targets (default 100000 the entry, 2000 the search)
#   scripts/fuzz.sh --long TARGET SECONDS [JOBS]   (JOBS default 1)
set -euo pipefail
cd "$(dirname "$0")/.."

build="build-fuzz"
if [ "${1:-}" = "--long" ]; then
  [ $# -ge 3 ] || { echo "usage: scripts/fuzz.sh --long TARGET SECONDS [JOBS]" >&2; exit 2; }
  long_target=$2 long_seconds=$3 long_jobs=${4:-1}
  [ -d "fuzz/corpus/$long_target" ] || { echo "fuzz.sh: no target $long_target" >&2; exit 2; }
else
  entry_runs=${1:-100000}
  search_runs=${1:-2000}
fi

# Warnings are errors here as in every test build, and ./test.sh runs this script as it is: with
# one set of options, neither rebuilds the objects of the other's run.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFLIPSY_FUZZ=ON -DFLIPSY_WERROR=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target find_solutions_fuzz read_entry_value_fuzz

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

# long_run TARGET SECONDS JOBS: libFuzzer writes each job's log, fuzz-N.log, into the folder it
# runs in and says nothing until a job ends, so it runs in the build folder while tail follows
# the logs.
long_run() {
  local target=$1 seconds=$2 jobs=$3 here=$PWD
  local dir=$build/fuzz/long/$target
  mkdir -p "$dir/corpus" "$dir/artifacts"
  local dirs=("$here/fuzz/corpus/$target")
  [ -d "fuzz/regressions/$target" ] && dirs+=("$here/fuzz/regressions/$target")
  echo "== $target for $seconds s in $jobs job(s); corpus, logs and crashes in $dir/"
  cd "$dir"
  if [ "$jobs" -eq 1 ]; then
    exec "$here/$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix=artifacts/ corpus "${dirs[@]}"
  fi
  rm -f fuzz-*.log
  local logs=() i
  for ((i = 0; i < jobs; i++)); do logs+=("fuzz-$i.log"); done
  tail -n +1 -F "${logs[@]}" 2>/dev/null &
  local tail_pid=$!
  local rc=0
  "$here/$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -jobs="$jobs" -workers="$jobs" -artifact_prefix=artifacts/ corpus "${dirs[@]}" || rc=$?
  kill "$tail_pid" 2>/dev/null || true
  wait "$tail_pid" 2>/dev/null || true
  [ "$rc" -eq 0 ] || echo "$target failed; see $dir/fuzz-*.log and $dir/artifacts/" >&2
  return "$rc"
}

if [ -n "${long_target:-}" ]; then
  long_run "$long_target" "$long_seconds" "$long_jobs"
  exit
fi
run_target read_entry_value_fuzz "$entry_runs"
run_target find_solutions_fuzz "$search_runs"
