#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows zip end to end under Wine: made by cpack, unpacked into a folder of its own, started
# with nothing of the kit on Wine's path; flipsy-solve.exe answers beside it, with its manual page
# as text; the window opens at the layout's size, which it keeps (no resizing, no maximising),
# activates and shows 7 "H"; the three-move game
# for 7 coins and 5 per move is won by clicks and the congratulations box answered; a search
# writes its report into the pane (read back through the clipboard); the credit line hands its
# address to Wine's browser launcher; Alt+F4 closes the window and the program ends with exit
# code 0. Runs in the session of wine_session.sh (its X server, window manager, prefix).
#   flipsy2_wine_e2e.sh CPACK BUILD_DIR SESSION_DIR HOMEPAGE [SCREENSHOT.png]
set -euo pipefail
cpack=$1
build=$2
session=$3
homepage=$4
screenshot=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/test_lib.sh"

work=$e2e_work

(cd "$build" && "$cpack" -G ZIP -B "$work/package" >"$work/cpack.log" 2>&1) \
  || fail "cpack -G ZIP failed"
zip=$(find "$work/package" -maxdepth 1 -name '*.zip')
mkdir "$work/any folder"
unzip -q "$zip" -d "$work/any folder"
program=$(find "$work/any folder" -name flipsy2.exe)
echo "unpacked $(basename "$zip") to $(dirname "$program")"

# The command-line solver beside the window, answering from the unpacked folder alone.
[ -f "$(dirname "$program")/flipsy-solve.exe" ] || fail "the zip has no flipsy-solve.exe"
grep -q '^NAME' "$(dirname "$program")/flipsy-solve.txt" ||
  fail "the zip has no flipsy-solve.txt, the solver's manual page"
answer=$(cd "$(dirname "$program")" &&
  FLIPSY_WINE_WITHOUT_KIT=1 "$here/wine_run.sh" "$session" ./flipsy-solve.exe 10 2) ||
  fail "flipsy-solve.exe 10 2 failed: $answer"
answer=$(echo "$answer" | tr -d '\r' | sed -n 1p)
[ "$answer" = "Solution found in 5 steps" ] || fail "flipsy-solve.exe 10 2 answers '$answer'"
echo "flipsy-solve.exe 10 2: $answer"

DISPLAY=$(cat "$session/display")
export DISPLAY
rm -f "$session/opened-urls"
# From the unpacked folder, with only Windows' own DLLs on the path.
(cd "$(dirname "$program")" && FLIPSY_WINE_WITHOUT_KIT=1 exec "$here/wine_run.sh" "$session" ./flipsy2.exe) \
  >"$work/app.log" 2>&1 &
app_pid=$!
e2e_started $app_pid

window=$(wait_for_window '^Flipsy V2\.0$' 60) \
  || fail "no window titled \"Flipsy V2.0\" appeared"
read -r _ _ width height < <(geometry_of "$window")
echo "window $window, client area ${width}x${height}"
[ "$width" -eq 888 ] && [ "$height" -eq 643 ] || fail "client area ${width}x${height}, expected 888x643"

# As fixed as on X11: Wine tells the window manager its one size, which then offers neither
# resizing nor maximising, and a resize asked of it leaves the window as it was.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
for limit in minimum maximum; do
  grep -q "specified $limit size: 888 by 643" <<<"$hints" || fail "no $limit size of 888x643: $hints"
done
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
! grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$actions" ||
  fail "the window manager offers to resize or maximise the window: $actions"
xdotool windowsize "$window" 1000 700
sleep 1
size=$(xwininfo -id "$window" | awk '/^ +Width:/ {w=$2} /^ +Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 888x643 ] || fail "a resize to 1000x700 left the window at $size"
echo "fixed at 888x643: no resizing or maximising offered"

# The coin letters as a screenshot shows them: H or T, lower-case when selected (red).
row() {
  import -window "$window" "$work/shot.png"
  "$here/coin_row.py" "$work/shot.png" 500 325 380 35
}
expect_row() {
  local seen _
  for _ in $(seq 50); do
    seen=$(row)
    [ "$seen" = "$1" ] && return 0
    sleep 0.1
  done
  [ -n "${FLIPSY_E2E_KEEP:-}" ] && cp "$work/shot.png" "$FLIPSY_E2E_KEEP"
  fail "coin row shows \"$seen\", expected \"$1\" ($2)"
}
click_pause=0.2

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
expect_row HHHHHHH "on activation"
if [ -n "$screenshot" ]; then
  cp "$work/shot.png" "$screenshot"
  echo "screenshot $screenshot"
fi

# A first click on bare panel: the window manager takes the first click into a window that
# Wine has not yet seen as active (the first coin's click was lost without it).
click_at 700 20
sleep 0.5

# The game: after each five clicks the selected coins turn over.
click_coins click_at 1 2 3 4 5
expect_row TTTTTHH "after the first move"
click_coins click_at 1 2 3 4
expect_row ttttTHH "with four coins of the second move selected"
click_coins click_at 6
expect_row HHHHTTH "after the second move"
click_coins click_at 1 2 3 4 7
box=$(wait_for_window '^flipsy2$' 10) \
  || fail "no congratulations box after the three moves"
echo "congratulations box $box"
press_in '^flipsy2$' Return || fail "Return could not be pressed in the box"
gone '^flipsy2$' || fail "the box stayed open after Return"
expect_row TTTTTTT "after the game"

# The search resets the row and writes the shortest solution; the pane's text is copied to the
# clipboard with the keys a user would press, which Wine hands on to the X clipboard.
click_at 682 578
expect_row HHHHHHH "after the search"
click_at 240 240
press_in '^Flipsy V2\.0$' ctrl+a ctrl+c || fail "Ctrl+A and Ctrl+C could not be pressed in the window"
sleep 0.5
pane=$(timeout 5 xclip -o -selection clipboard | tr -d '\r') || fail "nothing on the clipboard"
printf 'pane:\n%s\n' "$pane"
expected=$'Solution found in 3 steps\nCoins to flip: (1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),'
[ "$pane" = "$expected" ] || fail "the pane does not hold the 3-step report"

# The credit line, at the foot across the whole width.
click_at 444 631
for _ in $(seq 100); do
  [ -s "$session/opened-urls" ] && break
  sleep 0.1
done
[ -s "$session/opened-urls" ] || fail "the credit line opened nothing"
echo "browser was handed: $(cat "$session/opened-urls")"
[ "$(cat "$session/opened-urls")" = "$homepage" ] || fail "the browser was handed another address"

# The window closes on F4's press, so the releases after it may find it gone; what counts is that
# the program ends, and how.
press_in '^Flipsy V2\.0$' alt+F4 || fail "Alt+F4 could not be pressed in the window"
expect_exit_0 "$app_pid" 20 flipsy2.exe Alt+F4
