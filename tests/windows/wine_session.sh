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
source "$(dirname "$0")/../lib/test_lib.sh"
# shellcheck source=/dev/null
source "$session/settings"
: "${wineserver:?}"
export WINEPREFIX=$session/prefix

stop() {
  [ -d "$WINEPREFIX" ] || return 0
  # The tests have ended: what still runs in the prefix (its services and desktop) goes with the
  # server, which is waited for so that nothing of the run outlives it.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  end_detached "$session"
}

case $action in
start)
  stop
  rm -f "$session/opened-urls"
  "$(dirname "$0")/wine_run.sh" "$session" --prefix-only
  # A screen that holds the window at 120 dpi with room to spare, outliving this start until the
  # stop; its display in "display", where wine_run.sh and the tests read it.
  start_xvfb --detached "$session" 1280x1024
  # Wine waits for a window manager to take each window it hides, a second or more in vain without
  # one (the window test took 70 s rather than 3 s); Windows always has one.
  start_openbox --detached "$session"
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
