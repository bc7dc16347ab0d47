#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Launch to mapped window of flipsy2 against a bare Qt window with the same controls, on an X
# server of its own at 120 dpi, in turn, RUNS times each (default 40); prints both medians and
# their ratio. Needs a build in BUILD (default build): cmake --build build --target flipsy2
# bare_window launch_to_map.
#   scripts/startup_bench.sh [RUNS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-40}
build=${2:-build}

# The end-to-end tests' X session: a server of its own, and cleaning up after it.
source tests/lib/test_lib.sh
start_xvfb 1280x1024 -dpi 120
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120
fresh_runtime_dir

"$build/bench/launch_to_map" "$runs" "$build/ui/flipsy2" "$build/bench/bare_window"
