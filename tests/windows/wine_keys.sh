# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive a window under Wine, after tests/e2e/wait_for_window.sh:
# press_in.
#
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

# gone TITLE-REGEX [SECONDS]: waits up to SECONDS (5) until no visible window has that title.
gone() {
  local _
  for _ in $(seq $((${2:-5} * 10))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
