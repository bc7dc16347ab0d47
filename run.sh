#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets the machine up, builds the program as released and starts it.
set -euo pipefail
cd "$(dirname "$0")"

# Without a display Qt aborts with a message about its platform plugin that hides the cause.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to open Flipsy's window on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Run it in a desktop session; scripts/screenshot.sh shows it on a virtual screen." >&2
  exit 1
fi

scripts/setup.sh

source scripts/run_environment.sh
flipsy_run_environment "$PWD/build-run/runtime"

# Only the program, in a folder of its own, so that the test build (build/) keeps its options.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFLIPSY_BUILD_BENCH=OFF \
  >/dev/null
# All of it, flipsy-solve too, so that an install from build-run/ finds what it installs.
cmake --build build-run -j "$(nproc)"
exec build-run/ui/flipsy2
