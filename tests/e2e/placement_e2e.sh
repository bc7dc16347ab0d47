#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where flipsy2 puts its windows, at 120 dpi on a screen of its own: the main window where it
# first appears and stays, its frame in the middle of the screen, and the congratulations box in
# the middle of the screen after the main window has been moved aside. With a window manager
# (openbox) or without one.
#   placement_e2e.sh FLIPSY2 openbox|none FIRST_MAP_WATCH
set -euo pipefail
app=$1
manager=$2
watch=$3
source "$(dirname "$0")/../lib/test_lib.sh"

screen_width=1280
screen_height=1024
start_xvfb "${screen_width}x${screen_height}"
case $manager in
  openbox) start_openbox ;;
  none) ;;
  *) fail "no such window manager: $manager" ;;
esac

# Polled from the moment it becomes visible, the window must not move: placed before it appears,
# with the frame it is going to get.
"$watch" "Flipsy V2.0" 1.5 >"$e2e_work/watch.log" 2>&1 &
watch_pid=$!
e2e_started $watch_pid
for _ in $(seq 100); do
  grep -q '^watching$' "$e2e_work/watch.log" && break
  sleep 0.05
done
grep -q '^watching$' "$e2e_work/watch.log" || fail "the watcher did not start"

QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 "$app" >"$e2e_work/app.log" 2>&1 &
e2e_started $!
window=$(wait_for_window '^Flipsy V2\.0$') || fail "no window titled \"Flipsy V2.0\" appeared"
wait "$watch_pid" || fail "the window moved after it appeared: $(tail -n1 "$e2e_work/watch.log")"
echo "first map: $(tail -n1 "$e2e_work/watch.log")"

# centred WINDOW WHAT: the frame stands in the middle of the screen, give or take the pixel that
# an odd leftover leaves. The window manager may take a moment to frame the window.
centred() {
  local left top width height _
  for _ in $(seq 30); do
    read -r left top width height < <(frame_of "$1")
    if near "$left" $(((screen_width - width) / 2)) && near "$top" $(((screen_height - height) / 2)); then
      echo "$2: frame ${width}x${height} at $left,$top, centred"
      return 0
    fi
    sleep 0.1
  done
  fail "$2: frame ${width}x${height} at $left,$top, not centred on ${screen_width}x${screen_height}"
}

if [ "$manager" = openbox ]; then
  # Or the test would not be about the frame at all.
  xprop -id "$window" _NET_FRAME_EXTENTS | grep -q ' = ' || fail "openbox gave the window no frame"
fi
centred "$window" "main window"

# Aside, where a box centred on the window would stand far from the screen's middle.
xdotool windowmove --sync "$window" 0 0 || fail "could not move the window"
read -r left top _ _ < <(frame_of "$window")
[ "$left" -lt 100 ] && [ "$top" -lt 100 ] || fail "the window did not move aside: $left,$top"

# The game of three moves for 7 coins and 5 per move. Without a window manager the window takes
# the focus from xdotool, which activates it and so shows the coin row.
xdotool windowfocus --sync "$window" || fail "could not focus the window"
sleep 0.5
play_game click_at
box=$(wait_for_window '^flipsy2$' 10) \
  || fail "no congratulations box after the three moves"
centred "$box" "congratulations box"
