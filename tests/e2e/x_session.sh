# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts: a scratch folder, an X server of their own on a display that
# Xvfb picks itself (so that the tests can run side by side), the helpers they share, and cleaning
# up whatever they started, last started first.

e2e_work=$(mktemp -d)
e2e_pids=()

e2e_cleanup() {
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Keeps the process of the last background command, to end it on leaving.
e2e_started() {
  e2e_pids+=("$1")
}

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$e2e_work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
  done
  exit 1
}

# start_xvfb WIDTHxHEIGHT [XVFB-OPTION...]: exports DISPLAY once the server accepts clients.
# -noreset: by default the server starts over each time its last client leaves, and a client that
# comes in meanwhile (the next poll of a wait loop) may hang or be turned away; on a loaded
# machine that window is wide.
start_xvfb() {
  Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp "${@:2}" 3>"$e2e_work/display" \
    2>"$e2e_work/xvfb.log" &
  e2e_started $!
  local xvfb_pid=$! _
  for _ in $(seq 100); do
    [ -s "$e2e_work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
  done
  [ -s "$e2e_work/display" ] || fail "Xvfb did not report a display"
  export DISPLAY=":$(head -n1 "$e2e_work/display")"
}

# start_openbox: a window manager that frames and focuses windows, with its stock settings.
start_openbox() {
  mkdir -p "$e2e_work/config"
  XDG_CONFIG_HOME="$e2e_work/config" openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
  e2e_started $!
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not take over the screen"
}

# wait_for_window, for the window of the program under test and its boxes.
source "$(dirname "${BASH_SOURCE[0]}")/wait_for_window.sh"

# frame_of WINDOW: "left top width height" of the window with the frame that the window manager
# gave it (none without one), on the screen.
frame_of() {
  local left top width height extents fl=0 fr=0 ft=0 fb=0
  read -r left top width height < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^ +Width:/ {w=$2} /^ +Height:/ {h=$2} END {print x, y, w, h}')
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  [ -n "$extents" ] && read -r fl fr ft fb <<<"$extents"
  echo "$((left - fl)) $((top - ft)) $((width + fl + fr)) $((height + ft + fb))"
}

near() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }
