# SPDX-License-Identifier: MIT
# Sourced by every test script, and the scripts that run the program the same way: a scratch
# folder, failing with its logs shown, X servers on a display that Xvfb picks itself (so that the
# tests can run side by side), the buses, the window's places and the three-move game, and
# cleaning up whatever was started, last started first.
# shellcheck shell=bash

e2e_work=$(mktemp -d)
e2e_pids=()
# Folders whose *.log files a failure shows: the scratch folder, and a detached session's.
e2e_log_dirs=("$e2e_work")

# Ends what was started and waits for it; only those processes, so that a detached server lives on.
e2e_end_started() {
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[i]}" 2>/dev/null || true
  done
  [ ${#e2e_pids[@]} -eq 0 ] || wait "${e2e_pids[@]}" 2>/dev/null || true
  e2e_pids=()
}
e2e_cleanup() {
  e2e_end_started
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Keeps the process of the last background command, to end it on leaving.
e2e_started() {
  e2e_pids+=("$1")
}

fail() {
  echo "FAIL: $*" >&2
  local dir log
  for dir in "${e2e_log_dirs[@]}"; do
    for log in "$dir"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
    done
  done
  exit 1
}

# wait_until SECONDS COMMAND...: polls the command every tenth of a second until it succeeds.
wait_until() {
  local tenths=$(($1 * 10)) _
  shift
  for _ in $(seq "$tenths"); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# fresh_runtime_dir: a runtime folder of the programs' own under the scratch folder, where Qt,
# the buses and the compositors keep their sockets, rather than the user's.
fresh_runtime_dir() {
  export XDG_RUNTIME_DIR="$e2e_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A background process that ends with the script, or, with --detached DIR, outlives it in a
# session of its own, its process id in DIR/NAME.pid, for end_detached DIR to end.
#   e2e_background [--detached DIR] NAME COMMAND...   (its output in NAME.log)
e2e_background() {
  local dir=$e2e_work detached=""
  if [ "$1" = --detached ]; then
    detached=yes dir=$2
    shift 2
  fi
  local name=$1
  shift
  if [ -n "$detached" ]; then
    setsid "$@" </dev/null >"$dir/$name.log" 2>&1 &
    echo $! >"$dir/$name.pid"
    disown
  else
    "$@" >"$dir/$name.log" 2>&1 &
    e2e_started $!
  fi
}

# end_detached DIR: ends the servers that start_xvfb and start_openbox left running in DIR.
end_detached() {
  local name
  for name in openbox xvfb; do
    [ -s "$1/$name.pid" ] && { kill "$(cat "$1/$name.pid")" 2>/dev/null || true; }
    rm -f "$1/$name.pid"
  done
  rm -f "$1/display" "$1/xvfb.display"
}

# start_xvfb [--detached DIR] WIDTHxHEIGHT [XVFB-OPTION...]: exports DISPLAY once the server
# accepts clients, and writes it to the folder's "display" file (the scratch folder's or DIR's).
# -noreset: by default the server starts over each time its last client leaves, and a client that
# comes in meanwhile (the next poll of a wait loop) may hang or be turned away; on a loaded
# machine that window is wide.
start_xvfb() {
  local detach=() dir=$e2e_work
  if [ "$1" = --detached ]; then
    detach=("$1" "$2") dir=$2
    e2e_log_dirs+=("$dir")
    shift 2
  fi
  rm -f "$dir/display" "$dir/xvfb.display"
  e2e_background "${detach[@]}" xvfb Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp \
    "${@:2}" 3>"$dir/xvfb.display"
  wait_until 10 test -s "$dir/xvfb.display" || fail "Xvfb did not report a display"
  DISPLAY=":$(head -n1 "$dir/xvfb.display")"
  export DISPLAY
  echo "$DISPLAY" >"$dir/display"
}

# start_openbox [--detached DIR]: a window manager that frames and focuses windows, with its
# stock settings, on DISPLAY.
# shellcheck disable=SC2120 # most callers pass no option
start_openbox() {
  local detach=() dir=$e2e_work
  if [ "${1:-}" = --detached ]; then
    detach=("$1" "$2") dir=$2
  fi
  mkdir -p "$dir/openbox-config"
  XDG_CONFIG_HOME="$dir/openbox-config" e2e_background "${detach[@]}" openbox openbox --sm-disable
  wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
    || fail "openbox did not take over the screen"
}

# start_accessibility_bus: a session bus and the accessibility bus on it, as a desktop session
# has them, once the accessibility bus answers.
start_accessibility_bus() {
  eval "$(dbus-launch --sh-syntax)"
  e2e_started "$DBUS_SESSION_BUS_PID"
  e2e_background at-spi /usr/libexec/at-spi-bus-launcher --launch-immediately
  wait_until 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not start"
}

# make_browser STAND_IN LOG: writes a program at STAND_IN that, as the desktop's browser, only
# writes down in LOG the addresses it is given, one a line.
make_browser() {
  cat >"$1" <<SH
#!/bin/sh
printf '%s\n' "\$@" >>"$2"
SH
  chmod +x "$1"
}

# wait_for_window TITLE-REGEX [SECONDS]: prints the id of the first visible window of that title,
# waiting up to SECONDS (30) for one; fails when none came. xdotool gives up at an X error when a
# window goes while it looks through them (Wine's and Qt's passing windows do), so it is asked
# again and again rather than left to wait.
wait_for_window() {
  local tenths=$((${2:-30} * 10)) id _
  for _ in $(seq "$tenths"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# gone TITLE-REGEX [SECONDS]: waits up to SECONDS (5) until no visible window has that title.
gone() {
  local _
  for _ in $(seq $((${2:-5} * 10))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# press_in TITLE-REGEX KEYS...: activates the visible window of that title and presses the keys as
# a keyboard does (through XTEST, to the focused window). Wine may replace a window's X window as it
# shows it, and a window's id is then stale (BadWindow for a key sent to it, seen for the
# congratulations box on a loaded machine), so the window is looked up afresh for each try and the
# window manager is asked to activate it each time.
press_in() {
  local title=$1 id _
  shift
  for _ in $(seq 20); do
    id=$(wait_for_window "$title" 5) || return 1
    if timeout 5 xdotool windowactivate --sync "$id" 2>/dev/null &&
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; then
      xdotool key --clearmodifiers "$@" 2>/dev/null && return 0
    fi
    sleep 0.2
  done
  return 1
}

# geometry_of WINDOW: "left top width height" of the window's client area on the screen of
# DISPLAY.
geometry_of() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^ +Width:/ {w=$2} /^ +Height:/ {h=$2} END {print x, y, w, h}'
}

# frame_of WINDOW: "left top width height" of the window with the frame that the window manager
# gave it (none without one), on the screen.
frame_of() {
  local left top width height extents fl=0 fr=0 ft=0 fb=0
  read -r left top width height < <(geometry_of "$1")
  extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
  [ -n "$extents" ] && read -r fl fr ft fb <<<"$extents"
  echo "$((left - fl)) $((top - ft)) $((width + fl + fr)) $((height + ft + fb))"
}

# expect_exit_0 PID SECONDS NAME WHAT: the program NAME ends within SECONDS after WHAT, with exit
# code 0.
expect_exit_0() {
  local status=0
  wait_until "$2" sh -c "! kill -0 $1" || fail "$3 still runs $2 s after $4"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$3 ended with exit code $status"
  echo "$3 ended with exit code 0"
}

near() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }

# click_at X Y: clicks the window $window at X,Y of its client area, in layout pixels (device
# pixels at 120 dpi), and gives the click click_pause seconds (0.15) to take effect.
click_at() {
  # shellcheck disable=SC2154 # the window is the caller's
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${click_pause:-0.15}"
}

# Where coin N's letter is clicked, in the client area's layout pixels (device pixels at 120 dpi):
# a letter is the template's width, 17 pixels, and stands 10 pixels from the next one.
coin_x() { echo $((504 + ($1 - 1) * 27 + 8)); }
coin_y=341

# click_coins CLICK COIN...: has the command CLICK X Y click each coin's letter in turn.
click_coins() {
  local click=$1 coin
  shift
  for coin in "$@"; do
    "$click" "$(coin_x "$coin")" "$coin_y"
  done
}

# The game that turns 7 coins to tails in three moves of 5 and so ends in the congratulations box.
game_moves=("1 2 3 4 5" "1 2 3 4 6" "1 2 3 4 7")
# play_game CLICK: clicks the game's fifteen letters with CLICK X Y.
play_game() {
  local move
  for move in "${game_moves[@]}"; do
    # shellcheck disable=SC2086 # the move's coin numbers, one word each
    click_coins "$1" $move
  done
}
