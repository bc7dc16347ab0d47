#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets the machine up, checks the house style, builds, and runs every test: once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short fixed run of each fuzz target, then
# cross-built for Windows and tested under Wine (the window, its zip and installer too when a Qt for
# Windows kit is at hand, otherwise the engine and maths libraries alone), then once as released
# with the benchmarks built, so that ctest's summary of the released build comes last. Every build
# treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --test

jobs=${JOBS:-$(nproc)}

run_suite() {
  local dir=$1; shift
  # Quiet but for the tests that are skipped where they cannot hold, and why.
  cmake -S . -B "$dir" -DBUILD_TESTING=ON -DFLIPSY_WERROR=ON "$@" | { grep -E '^-- Under Wine' || true; }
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
source tests/lib/test_lib.sh
[ -n "${XDG_RUNTIME_DIR:-}" ] || fresh_runtime_dir
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
timed "sanitizer build and tests" \
  run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPSY_SANITIZE=ON
timed "fuzz runs" scripts/fuzz.sh

# Windows: cross-built with MinGW-w64, GoogleTest built from Debian's sources, the tests run by
# ctest under Wine in a prefix of the build's own (tests/windows/). With a Qt for Windows kit
# (FLIPSY_QT_WINDOWS_KIT, a tarball or folder, or one unpacked before into the cache by
# scripts/qt_windows_kit.sh) the window, its tests and its packages; without one, the core alone.
windows_suite() {
  local kit="" options=(-DFLIPSY_CORE_ONLY=ON)
  if kit=$(scripts/qt_windows_kit.sh find); then
    options=(-DFLIPSY_CORE_ONLY=OFF)
  else
    echo "Windows window tests skipped: no Qt for Windows kit (FLIPSY_QT_WINDOWS_KIT=path/to/qt6.4.2-mingw-w64-x86_64.tar.xz, or scripts/qt_windows_kit.sh build)"
  fi
  # The toolchain reads the kit once, when the build folder is made, and a configure handed another
  # kit stops: a folder of another kit is made anew.
  if [ -f build-windows/CMakeCache.txt ] &&
    ! grep -qxF "FLIPSY_QT_WINDOWS_KIT:UNINITIALIZED=$kit" build-windows/CMakeCache.txt; then
    rm -rf build-windows
  fi
  run_suite build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DFLIPSY_QT_WINDOWS_KIT="$kit" -DFLIPSY_GTEST_SOURCE_DIR=/usr/src/googletest "${options[@]}"
}
timed "Windows build and tests under Wine" windows_suite

run_suite build -DCMAKE_BUILD_TYPE=Release -DFLIPSY_BUILD_BENCH=ON
