#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 where no display that Qt would try can be opened: each start must name the
# display and say why on stderr, in one line, and end with exit code 1, never by a signal. A
# platform that needs no display, chosen by the user, still starts.
#   no_display_e2e.sh FLIPSY2
set -euo pipefail

app=$1
source "$(dirname "$0")/../lib/test_lib.sh"
work=$e2e_work
runtime="$work/runtime"
mkdir -m 700 "$runtime"

# An X display with no server: neither its socket nor its lock file is there.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
nox=":$free"

x_none="cannot open the X display \"$nox\": no X server there accepts the connection"
x_unset="cannot open an X display: DISPLAY is not set"
# shellcheck disable=SC1111 # German quotation marks, as the catalogue has them
x_none_de="X-Display „$nox“ kann nicht geöffnet werden: dort nimmt kein X-Server die Verbindung an"
wayland_none="cannot open the Wayland display \"wayland-nope\": no Wayland compositor there accepts the connection"

# Each case: the environment, then the line expected.
cases=(
  "DISPLAY=$nox"
  "$x_none"
  "DISPLAY=not-a-display"
  "cannot open the X display \"not-a-display\": that is not an X display's name"
  ""
  "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
  "WAYLAND_DISPLAY=wayland-nope"
  "$wayland_none; $x_unset"
  "XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-nope"
  "cannot open the Wayland display \"wayland-nope\": XDG_RUNTIME_DIR is not set; $x_unset"
  "XDG_RUNTIME_DIR=runtime QT_QPA_PLATFORM=wayland"
  "cannot open the Wayland display \"wayland-0\": XDG_RUNTIME_DIR \"runtime\" is not a full path"
  "XDG_SESSION_TYPE=wayland"
  "cannot open the Wayland display \"wayland-0\": no Wayland compositor there accepts the connection; $x_unset"
  # Both displays: XWayland first, as the program prefers it.
  "DISPLAY=$nox WAYLAND_DISPLAY=wayland-nope"
  "$x_none; $wayland_none"
  # The user's choice of platform: only that one's display is tried.
  "QT_QPA_PLATFORM=wayland DISPLAY=$nox WAYLAND_DISPLAY=wayland-nope"
  "$wayland_none"
  "QT_QPA_PLATFORM=xcb DISPLAY=$nox WAYLAND_DISPLAY=wayland-nope"
  "$x_none"
  "QT_QPA_PLATFORM=xcb"
  "$x_unset"
  # In the player's language, though no application object exists when the check runs.
  "LANGUAGE=de DISPLAY=$nox"
  "$x_none_de"
)

# The environment of each start: the runtime folder of its own, no display or language of the
# caller's.
start() {
  local settings=$1 timeout=$2
  # shellcheck disable=SC2086 # the settings are words for env
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" $settings \
    timeout "$timeout" "$app" >/dev/null 2>"$work/err"
}

failures=0
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  settings=${cases[i]} expected="flipsy2: ${cases[i + 1]}"
  status=0
  start "$settings" 30 || status=$?
  if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "$expected" ]; then
    echo "FAIL: [$settings] exit code $status, expected 1 and: $expected" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok: [$settings] exit code 1: $expected"
  fi
done

# Offscreen and minimal need no display, whatever DISPLAY says: the program starts and stays up
# until it is stopped.
for platform in offscreen minimal; do
  status=0
  start "QT_QPA_PLATFORM=$platform DISPLAY=$nox" 3 || status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAIL: [QT_QPA_PLATFORM=$platform DISPLAY=$nox] ended with $status before it was stopped" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok: [QT_QPA_PLATFORM=$platform DISPLAY=$nox] started"
  fi
done
[ "$failures" -eq 0 ]
