#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 on an X server of its own at 120 dpi with a session bus and the accessibility
# bus, and has accessibility_e2e.py (or the script given) play it the way a screen reader does.
# The credit link opens through a stand-in for xdg-open, first on PATH, that writes down what it
# was given.
#   accessibility_e2e.sh FLIPSY2 [SCRIPT.py]
set -euo pipefail
app=$1
script=${2:-accessibility_e2e.py}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

start_xvfb 1280x1024

# The buses' sockets go under the scratch folder, not the user's home.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
e2e_started "$DBUS_SESSION_BUS_PID"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$e2e_work/at-spi.log" 2>&1 &
e2e_started $!
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

mkdir "$e2e_work/bin"
cat >"$e2e_work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$e2e_work/opened"
STANDIN
chmod +x "$e2e_work/bin/xdg-open"

PATH="$e2e_work/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 \
  "$app" >"$e2e_work/app.log" 2>&1 &
e2e_started $!
window=$(wait_for_window '^Flipsy V2\.0$') || fail "no window titled \"Flipsy V2.0\" appeared"
# There is no window manager to hand the window the focus; its first activation shows the row.
xdotool windowfocus --sync "$window" || fail "could not focus the window"

# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
FLIPSY_WINDOW=$window /usr/bin/python3 "$here/$script" "$e2e_work/opened" || fail "the screen reader's game failed"
