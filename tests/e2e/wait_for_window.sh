# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive a window through the X server: wait_for_window.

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
