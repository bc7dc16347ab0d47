#!/usr/bin/env bash
# Launch to mapped window of flipsy2 against a bare Qt window with the same controls, on an X
# server of its own at 120 dpi, in turn, RUNS times each (default 40); prints both medians and
# their ratio. Needs a build in BUILD (default build): cmake --build build --target flipsy2
# bare_window launch_to_map.
#   scripts/startup_bench.sh [RUNS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-40}
build=${2:-build}

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 120 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$build/bench/launch_to_map" "$runs" "$build/ui/flipsy2" "$build/bench/bare_window"
