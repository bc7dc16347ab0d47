#!/usr/bin/env bash
# Sets the machine up, checks the house style, builds, and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fixed run of each fuzz target, then the engine and
# maths libraries cross-built for Windows and tested under Wine, then once as released with the
# benchmarks built, so that ctest's summary of the released build comes last. Every build treats
# warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --test

jobs=${JOBS:-$(nproc)}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DBUILD_TESTING=ON -DFLIPSY_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

# Seconds taken by each step but the last, whose summary should stay at the end.
timed() {
  local name=$1 start=$SECONDS; shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

timed "style" scripts/check_format.sh

# Qt warns at each start that has no runtime folder of the user's own: give the tests one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d) && export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
timed "sanitizer build and tests" \
  run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPSY_SANITIZE=ON
timed "fuzz runs" env FLIPSY_WERROR=ON scripts/fuzz.sh

# Windows: the core alone (Qt for Windows is not at hand), GoogleTest built from Debian's
# sources, the tests run by ctest through Wine in a prefix of the build's own; creating the
# prefix takes some seconds, so it is done once before the tests start.
windows_suite() (
  export WINEPREFIX=$PWD/build-windows/wine-prefix WINEDEBUG=-all
  # No offer to install Wine's .NET and browser engines when the prefix is created.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local wine=/usr/lib/wine/wine64
  mkdir -p build-windows
  [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init
  run_suite build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DFLIPSY_CORE_ONLY=ON -DFLIPSY_GTEST_SOURCE_DIR=/usr/src/googletest
  # Wait for the Wine server to leave, so that nothing of this run outlives it.
  "${wine%/*}/wineserver" -w
)
timed "Windows build and tests under Wine" windows_suite

run_suite build -DCMAKE_BUILD_TYPE=Release -DFLIPSY_BUILD_BENCH=ON
