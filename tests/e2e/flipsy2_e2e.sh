#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 on an X server of its own at 120 dpi, checks its window, runs a search, plays a
# game to its end, closes the window as a window manager would and expects exit code 0.
#   flipsy2_e2e.sh FLIPSY2 WM_REQUEST [SCREENSHOT.png]
set -euo pipefail

app=$1
wm_request=$2
screenshot=${3:-}

source "$(dirname "$0")/../lib/test_lib.sh"
start_xvfb 1280x1024

QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 "$app" >"$e2e_work/app.log" 2>&1 &
app_pid=$!
e2e_started $app_pid

window=$(wait_for_window '^Flipsy V2\.0$') || fail "no window titled \"Flipsy V2.0\" appeared"
echo "window $window on $DISPLAY"

# The client area at 120 dpi, exactly the layout's, centred on the 1280x1024 screen (there is no
# window manager, so no frame).
read -r left top width height < <(geometry_of "$window")
echo "client area ${width}x${height} at $left,$top"
[ "$width" -eq 888 ] || fail "width $width, expected 888"
[ "$height" -eq 643 ] || fail "height $height, expected 643"
near "$left" $(((1280 - width) / 2)) && near "$top" $(((1024 - height) / 2)) \
  || fail "window at $left,$top is not centred"

# A window manager keeps the size when it is told that the least and the most are that size.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $width by $height" <<<"$hints" && grep -q "maximum size: $width by $height" <<<"$hints" \
  || fail "size hints do not fix the size: $hints"

# The application icon, 32 by 32, reaches the window.
icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0 $1' _NET_WM_ICON)
echo "icon $icon"
[ "$icon" = "_NET_WM_ICON=32 32" ] || fail "window icon is not the 32x32 MAINICON"

if [ -n "$screenshot" ]; then
  sleep 1  # let the first paint settle
  import -window "$window" "$screenshot"
  echo "screenshot $screenshot"
fi

# Play: with no window manager the window takes the focus from xdotool, which activates it and
# shows the coin row. A search first, which resets the board and must leave it playable; then the
# fifteen clicks of the three-move game for 7 coins and 5 per move, which end in the box.
xdotool windowfocus --sync "$window" || fail "could not focus the window"
sleep 0.5
click_at 682 578  # "Search for solutions", in the middle of the button
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "flipsy2 ended during the search"
play_game click_at
box=$(wait_for_window '^flipsy2$' 10) \
  || fail "no congratulations box after the three moves"
echo "congratulations box $box"
xdotool windowfocus --sync "$box" key Escape || fail "could not close the box"
gone '^flipsy2$' || fail "the box stayed open after Escape"

"$wm_request" close "$window" || fail "could not send WM_DELETE_WINDOW"

expect_exit_0 "$app_pid" 10 flipsy2 "its window was closed"
