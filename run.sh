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

# On a Wayland desktop Qt picks its Wayland plugin and aborts where that is missing; X11, through
# XWayland, is the way out there. A choice of the user's own stands.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM="wayland;xcb"
fi

# Qt warns at each start that has no runtime folder of the user's own (a shell outside a desktop
# session, such as su's): give it one, kept in the build folder so that nothing is left behind.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -p build-run/runtime
  chmod 700 build-run/runtime
  export XDG_RUNTIME_DIR=$PWD/build-run/runtime
fi

# Only the program, in a folder of its own, so that the test build (build/) keeps its options.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFLIPSY_BUILD_BENCH=OFF \
  >/dev/null
# All of it, flipsy-solve too, so that an install from build-run/ finds what it installs.
cmake --build build-run -j "$(nproc)"
exec build-run/ui/flipsy2
