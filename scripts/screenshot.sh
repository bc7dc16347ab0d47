#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows Flipsy's window as docs/screenshot.png does, without a display of one's own: ./run.sh
# builds and starts it on an X server of its own at 120 dpi, with a window manager whose
# activation of the window shows the coin row, and the window's picture is saved.
#   scripts/screenshot.sh [FILE.png]   (default build-run/screenshot.png)
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../build-run/screenshot.png}")
cd "$(dirname "$0")/.."

source tests/lib/test_lib.sh
start_xvfb 1280x1024 -dpi 120
start_openbox
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=120
fresh_runtime_dir

./run.sh &
e2e_started $!
# The first run builds the program before its window appears.
window=$(wait_for_window '^Flipsy V2\.0$' 1200) \
  || fail "no window titled \"Flipsy V2.0\" appeared"
sleep 1  # the activation's reset and the first paint
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot.sh: the window is in $out"
