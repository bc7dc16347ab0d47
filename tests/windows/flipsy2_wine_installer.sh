#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a fresh prefix of its own, as a user of the machine meets
# it: made by cpack; installed silently (/S) into Program Files with the zip's files and an
# uninstaller; a Start-menu shortcut whose target is the installed flipsy2.exe; an entry in the list
# of installed apps with name, version, publisher, icon and homepage. The program started from the
# shortcut's target opens its window at the layout's size (120 dpi) and ends with exit code 0 when
# closed. Then the silent uninstall, after which no file, shortcut or registry key of it is left.
# Before that, the installer's own version information, and its pages as a user walks them: the
# licence page shows the licence that the zip ships as LICENSE.txt (read back through the
# clipboard), and cancelling there installs nothing.
# Wine returns 0 even where a program could not start, so each step is judged by what it left.
# Runs on the screen of wine_session.sh's session.
#   flipsy2_wine_installer.sh CPACK BUILD_DIR SESSION_DIR HOMEPAGE COPYRIGHT [LICENCE_PAGE.png]
set -euo pipefail
cpack=$1
build=$2
session=$3
homepage=$4
copyright=$5
screenshot=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/test_lib.sh"
# shellcheck source=/dev/null
source "$session/settings"
: "${wineserver:?}"

work=$e2e_work
cleanup() {
  e2e_end_started
  WINEPREFIX=$work/session/prefix "$wineserver" -k 2>/dev/null || true
  e2e_cleanup
}
trap cleanup EXIT

(cd "$build" && "$cpack" -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) \
  || fail "cpack -G NSIS failed"
(cd "$build" && "$cpack" -G ZIP -B "$work/package" >"$work/cpack.log" 2>&1) \
  || fail "cpack -G ZIP failed"
setup=$work/package/flipsy-2.0-windows-x86_64-setup.exe
[ -f "$setup" ] || fail "cpack made no $(basename "$setup")"
mkdir "$work/zip"
unzip -q "$work/package/flipsy-2.0-windows-x86_64.zip" -d "$work/zip"

# Its version information, as Explorer's Details show it (NSIS writes the language in lower case).
"$here/pe_resources.py" "$setup" >"$work/resources" || fail "no resources to read in the installer"
for line in FileVersion=2.0.0.0 ProductVersion=2.0.0.0 040904B0/ProductName=Flipsy \
  "040904B0/CompanyName=The Flipsy authors" "040904B0/LegalCopyright=Copyright (c) $copyright" \
  "040904B0/FileDescription=Flipsy 2.0 Setup" 040904B0/FileVersion=2.0 \
  040904B0/ProductVersion=2.0 "040904B0/OriginalFilename=$(basename "$setup")"; do
  grep -qixF "$line" "$work/resources" || fail "the installer's version information lacks $line"
done
echo "installer's version information: $(grep -c = "$work/resources") entries as expected"

# A session of its own with the shared one's screen and settings, and a prefix that the runner
# makes afresh; nothing of the kit on Wine's path.
mkdir "$work/session"
cp "$session/settings" "$session/display" "$work/session/"
export FLIPSY_WINE_WITHOUT_KIT=1
export WINEPREFIX=$work/session/prefix
run() { "$here/wine_run.sh" "$work/session" "$@"; }
run --prefix-only
drive_c=$WINEPREFIX/drive_c
# What the prefix holds of the program's publisher and name before it is installed (Wine's own
# files name neither).
leftovers() {
  "$wineserver" -w
  {
    find "$drive_c" -ipath '*flipsy*'
    grep -il -e 'flipsy' "$WINEPREFIX"/*.reg | sed 's/^/registry file: /'
  } || true
}
[ -z "$(leftovers)" ] || fail "the fresh prefix already holds the program"

DISPLAY=$(cat "$session/display")
export DISPLAY
# The pages: Next on the welcome page, then the licence's text copied from the licence page; a
# cancelled installer ends with a failure and no word, which the runner is not to take for Wine's.
# The page sets each paragraph on one line of its own width, so the texts are compared by paragraph.
paragraphs() { tr -d '\r' | awk 'BEGIN {RS = ""} {gsub(/\n/, " "); print}'; }
licence=$(paragraphs <"$work/zip/flipsy-2.0-windows-x86_64/LICENSE.txt")
FLIPSY_WINE_ONCE=1 run "$setup" >"$work/walk.log" 2>&1 &
app_pid=$!
e2e_started $app_pid
wait_for_window '^Flipsy Setup' 60 >/dev/null || fail "no window from the installer"
press_in '^Flipsy Setup' Return || fail "Next could not be pressed on the welcome page"
shown=
for _ in $(seq 30); do
  page=$(wait_for_window '^Flipsy Setup' 5) || fail "the installer's window went"
  xdotool mousemove --window "$page" 200 200 click 1 key --clearmodifiers ctrl+a ctrl+c 2>/dev/null
  sleep 0.3
  shown=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | paragraphs) || true
  [ "$shown" = "$licence" ] && break
done
[ "$shown" = "$licence" ] || fail "the licence page does not show LICENSE.txt: $shown"
echo "licence page: LICENSE.txt's $(wc -l <<<"$licence") paragraphs"
if [ -n "$screenshot" ]; then
  # As the page first shows: the selection withdrawn, the text at its top.
  xdotool mousemove --window "$page" 200 200 click 1 key --clearmodifiers ctrl+Home 2>/dev/null
  sleep 0.5
  import -window "$page" "$screenshot"
  echo "screenshot $screenshot"
fi
press_in '^Flipsy Setup' Escape || fail "Escape could not be pressed on the licence page"
# The box asking whether to quit, of the same title, takes the focus; its default button is Yes.
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --name '^Flipsy Setup' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.1
done
sleep 0.5
xdotool key --clearmodifiers Return
timeout 20 tail --pid="$app_pid" -f /dev/null || fail "the installer still runs 20 s after Cancel"
[ -z "$(leftovers)" ] || fail "the cancelled installer left: $(leftovers)"
echo "cancelled on the licence page: nothing installed"

run "$setup" /S >"$work/install.log" 2>&1 || fail "the installer failed"
"$wineserver" -w
installed=$drive_c/Program\ Files/Flipsy
[ -d "$installed" ] || fail "nothing installed in C:\\Program Files\\Flipsy"
# The zip's files and the uninstaller, nothing else.
diff <(cd "$work/zip"/flipsy-2.0-windows-x86_64 && find . -type f | sort) \
  <(cd "$installed" && find . -type f ! -name Uninstall.exe | sort) \
  || fail "the installed files differ from the zip's"
[ -f "$installed/Uninstall.exe" ] || fail "no Uninstall.exe"
cmp "$work/zip/flipsy-2.0-windows-x86_64/flipsy2.exe" "$installed/flipsy2.exe" \
  || fail "the installed flipsy2.exe differs from the zip's"
echo "installed: $(cd "$installed" && find . -type f | wc -l) files"

shortcut=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Flipsy/Flipsy.lnk
[ -f "$shortcut" ] || fail "no Start-menu shortcut Flipsy\\Flipsy.lnk for all users"
target=$("$here/lnk_target.py" "$shortcut")
echo "shortcut: $target"
[ "$target" = 'C:\Program Files\Flipsy\flipsy2.exe' ] || fail "the shortcut starts $target"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flipsy'
run reg query "$key" >"$work/entry" 2>&1 || fail "no uninstall entry $key: $(cat "$work/entry")"
tr -d '\r' <"$work/entry" | sed -n 's/^ *\([A-Za-z]*\) *REG_SZ *\(.*\)$/\1=\2/p' >"$work/values"
for value in DisplayName=Flipsy DisplayVersion=2.0 "Publisher=The Flipsy authors" \
  'DisplayIcon=C:\Program Files\Flipsy\flipsy2.exe' "URLInfoAbout=$homepage" \
  'UninstallString="C:\Program Files\Flipsy\Uninstall.exe"'; do
  grep -qxF "$value" "$work/values" || fail "the uninstall entry lacks $value: $(cat "$work/values")"
done
echo "uninstall entry: $(paste -sd' ' "$work/values")"

# The program as the shortcut starts it.
run "$target" >"$work/app.log" 2>&1 &
app_pid=$!
e2e_started $app_pid
window=$(wait_for_window '^Flipsy V2\.0$' 60) || fail "no window from the shortcut's target"
read -r _ _ width height < <(geometry_of "$window")
echo "window $window, client area ${width}x${height}"
[ "$width" -eq 888 ] && [ "$height" -eq 643 ] || fail "client area ${width}x${height}, expected 888x643"
press_in '^Flipsy V2\.0$' alt+F4 || fail "Alt+F4 could not be pressed in the window"
expect_exit_0 "$app_pid" 20 flipsy2.exe Alt+F4

# The uninstaller copies itself away and returns at once; the server ends when it has finished.
run "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
left=$(leftovers)
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "uninstalled: nothing left"
