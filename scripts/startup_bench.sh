#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Launch to mapped window of flipsy2 against a bare Qt window with the same controls, on an X
# server of its own at 120 dpi, in turn, RUNS times each (default 40); prints both medians and
# their ratio. With --openbox the server has a window manager (openbox, as it comes), which frames
# each window and which the program asks for its frame before it first shows. Any further PROGRAM
# (another build's flipsy2, say) is timed in the same turns, against the same bare window. Needs
# a build in BUILD (default build): cmake --build build --target flipsy2 bare_window
# launch_to_map.
#   scripts/startup_bench.sh [--openbox] [RUNS] [BUILD] [PROGRAM...]
set -euo pipefail
cd "$(dirname "$0")/.."

manager=
if [ "${1:-}" = --openbox ]; then
  manager=openbox
  shift
fi
runs=${1:-40}
build=${2:-build}
others=("${@:3}")

# The end-to-end tests' X session: a server of its own, and cleaning up after it.
source tests/lib/test_lib.sh
start_xvfb 1280x1024 -dpi 120
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120
fresh_runtime_dir
if [ "$manager" = openbox ]; then
  start_openbox
fi

"$build/bench/launch_to_map" "$runs" "$build/ui/flipsy2" "${others[@]}" "$build/bench/bare_window"
