#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 on an X server of its own at 120 dpi with a session bus and the accessibility
# bus, and has accessibility_e2e.py (or the script given) play it the way a screen reader does.
# The credit link opens through a stand-in for xdg-open, first on PATH, that writes down what it
# was given. Given a language and its catalogue instead, the desktop speaks that language and
# translated_e2e.py plays it, saving screenshots under SCREENSHOT_PREFIX when one is given.
#   accessibility_e2e.sh FLIPSY2 [SCRIPT.py | LANGUAGE CATALOGUE.ts [SCREENSHOT_PREFIX]]
set -euo pipefail
app=$1
script=accessibility_e2e.py language="" catalogue="" screenshots=""
case ${2:-} in
  *.py) script=$2 ;;
  *) language=${2:-} catalogue=${3:-} screenshots=${4:-} ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/test_lib.sh"

start_xvfb 1280x1024

# The buses' sockets go under the scratch folder, not the user's home.
fresh_runtime_dir
start_accessibility_bus

mkdir "$e2e_work/bin"
make_browser "$e2e_work/bin/xdg-open" "$e2e_work/opened"

# The language as GNOME sets it, English after it; Qt reads LANGUAGE before LANG, which names
# no locale that this machine has made.
PATH="$e2e_work/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 \
  env ${language:+"LANGUAGE=$language:en"} "$app" >"$e2e_work/app.log" 2>&1 &
e2e_started $!
window=$(wait_for_window '^Flipsy V2\.0$') || fail "no window titled \"Flipsy V2.0\" appeared"
# There is no window manager to hand the window the focus; its first activation shows the row.
xdotool windowfocus --sync "$window" || fail "could not focus the window"

# Debian's python3, which has pyatspi, whatever python3 comes first on PATH.
if [ -n "$language" ]; then
  /usr/bin/python3 "$here/translated_e2e.py" "$catalogue" ${screenshots:+"$screenshots"} ||
    fail "the game in $language failed"
else
  FLIPSY_WINDOW=$window /usr/bin/python3 "$here/$script" "$e2e_work/opened" ||
    fail "the screen reader's game failed"
fi
