#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts and ends what the Windows tests share: the Wine prefix, an X server with a window manager
# for their windows, and one Wine server that stays up from the first test to the last, its
# services already started, so that no test starts while a server or the prefix's services are
# starting or leaving (each program that finds no server starts one, which leaves 3 s after its
# last client), however many ctest -j starts at once.
#   wine_session.sh start|stop SESSION_DIR
set -euo pipefail
action=$1
session=$2
# shellcheck source=/dev/null
source "$session/settings"
export WINEPREFIX=$session/prefix

stop() {
  [ -d "$WINEPREFIX" ] || return 0
  # The tests have ended: what still runs in the prefix (its services and desktop) goes with the
  # server, which is waited for so that nothing of the run outlives it.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  local pid
  for pid in openbox xvfb; do
    if [ -s "$session/$pid.pid" ]; then
      kill "$(cat "$session/$pid.pid")" 2>/dev/null || true
    fi
    rm -f "$session/$pid.pid"
  done
  rm -f "$session/display"
}

case $action in
start)
  stop
  rm -f "$session/opened-urls"
  "$(dirname "$0")/wine_run.sh" "$session" --prefix-only
  # A screen that holds the window at 120 dpi with room to spare; -noreset, as the server would
  # otherwise start over between two clients and turn away the next.
  setsid Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
    3>"$session/display.new" </dev/null >"$session/xvfb.log" 2>&1 &
  echo $! >"$session/xvfb.pid"
  for _ in $(seq 100); do
    [ -s "$session/display.new" ] && break
    sleep 0.1
  done
  [ -s "$session/display.new" ] || { cat "$session/xvfb.log" >&2; echo "wine_session: Xvfb did not start" >&2; exit 1; }
  echo ":$(head -n1 "$session/display.new")" >"$session/display"
  rm -f "$session/display.new"
  # Wine waits for a window manager to take each window it hides, a second or more in vain without
  # one (the window test took 70 s rather than 3 s); Windows always has one.
  mkdir -p "$session/openbox-config"
  DISPLAY=$(cat "$session/display") XDG_CONFIG_HOME=$session/openbox-config \
    setsid openbox --sm-disable </dev/null >"$session/openbox.log" 2>&1 &
  echo $! >"$session/openbox.pid"
  for _ in $(seq 100); do
    DISPLAY=$(cat "$session/display") xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  # -p: persistent until killed; it runs in the background, apart from ctest's output.
  "$wineserver" -p </dev/null >/dev/null 2>&1
  # The prefix's services and desktop start now rather than under the first test.
  "$(dirname "$0")/wine_run.sh" "$session" wineboot >/dev/null 2>&1
  echo "Wine prefix $WINEPREFIX, display $(cat "$session/display")"
  ;;
stop) stop ;;
*)
  echo "usage: $0 start|stop SESSION_DIR" >&2
  exit 2
  ;;
esac
