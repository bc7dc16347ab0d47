#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 with the Orca screen reader on an X server of its own, speech going through
# speech-dispatcher and espeak-ng to ALSA's null device, and checks from Orca's debug log what it
# says as the keys go through the Tab stops, into the coin row, select a coin, make a move, open
# the coin row's menu and take the move back. With "de" the desktop speaks German, and Orca reads
# the window's German names.
#   orca_e2e.sh FLIPSY2 [de]
set -euo pipefail
app=$1
language=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/test_lib.sh"

start_xvfb 1280x1024
start_openbox

# Orca's and speech-dispatcher's settings and sockets go under the scratch folder.
export HOME="$e2e_work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
fresh_runtime_dir
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
start_accessibility_bus

log=$e2e_work/orca.debug
# Orca writes its debug log through an ordinary buffered file, so that what it has just said can
# stay unwritten for as long as nothing else happens; opened line-buffered, each line is there
# as soon as it is said.
/usr/bin/python3 - "$log" >"$e2e_work/orca.log" 2>&1 <<'PY' &
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_log
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
e2e_started $!

# What Orca has said so far, one utterance a line, and how many of those lines were read.
said() { grep -a -o "SPEECH OUTPUT: '[^']*'" "$log" 2>/dev/null | sed "s/^SPEECH OUTPUT: '//; s/'$//" || true; }
heard=0
# hear TEXT: waits for Orca to say TEXT after everything heard so far, for up to 30 s: on a
# loaded machine Orca's start and its first words take many seconds.
hear() {
  local _ line
  for _ in $(seq 300); do
    line=$(said | tail -n +$((heard + 1)) | grep -n -F -x -- "$1" | head -n1 | cut -d: -f1 || true)
    if [ -n "$line" ]; then
      heard=$((heard + line))
      echo "heard: $1"
      return 0
    fi
    sleep 0.1
  done
  echo "--- Orca said:" >&2
  said | tail -n +$((heard + 1)) >&2
  fail "Orca did not say \"$1\""
}
# press KEY TEXT...: presses KEY, then waits for each TEXT in order.
press() {
  local key=$1; shift
  xdotool key --clearmodifiers "$key"
  local text
  for text in "$@"; do hear "$text"; done
}

hear "Screen reader on."
# Orca listens to the bus from here on; the program is started once it does, as a user would find it.
for _ in $(seq 300); do
  grep -aq "ORCA: Starting registry" "$log" && break
  sleep 0.1
done
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 \
  env ${language:+"LANGUAGE=$language:en"} "$app" >"$e2e_work/app.log" 2>&1 &
e2e_started $!
wait_for_window '^Flipsy V2\.0$' >/dev/null || fail "no window titled \"Flipsy V2.0\" appeared"

# Orca's own words stay English; the window's are German.
if [ "$language" = de ]; then
  hear "Flipsy V2.0 frame."
  hear "Drücken Sie F6, um mit der Tastatur zu spielen: Links und Rechts wechseln die Münze, Leertaste oder Eingabetaste wählt sie aus, Tab oder Escape verlässt die Münzen."
  hear "Hilfe und Suchergebnisse text."
  press Tab "Anzahl der Münzen (3 bis 10) 7 spin button."
  press F6 "Münze 1, Kopf, nicht ausgewählt check box not checked."
  press space "checked"
  exit 0
fi

hear "Flipsy V2.0 frame."
hear "Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, Tab or Escape leaves the coins."
hear "Help and search results text."
press Tab "Number of coins(3 to 10) 7 spin button."
press Tab "Number to reverse for each turn (2 to # of coins) 5 spin button."
press Tab "Reset coins push button."
press Tab "Shortest  solution." "selected radio button"
press Tab "Search for solutions push button."
press Tab "Help and search results text."
press F6 "Coin 1, heads, not selected check box not checked."
press Right "Coin 2, heads, not selected check box not checked."
press space "checked"
press Escape "Help and search results text."
press F6 "Coin 2, heads, selected check box checked."
press Home "Coin 1, heads, not selected check box not checked."
press space "checked"
press Right "Coin 2, heads, selected check box checked."
for coin in 3 4 5; do
  press Right "Coin $coin, heads, not selected check box not checked."
  [ "$coin" -eq 5 ] || press space "checked"
done
# The fifth selected coin makes the move.
press space "notification Move 1: coins 1, 2, 3, 4, 5 turned over, 5 of 7 show tails."
press Left "Coin 4, tails, not selected check box not checked."
# The coin row's menu from the Menu key, read on its first entry that applies; Down skips the one
# that does not (nothing to redo); the taking back is heard.
press Menu "Undo move."
press Down "Hint."
press Escape "Coin 4, tails, not selected check box not checked."
press ctrl+z "notification Move 1 taken back: coins 1, 2, 3, 4, 5 turned back, 0 of 7 show tails."
