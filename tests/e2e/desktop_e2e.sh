#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# flipsy2 on one desktop's compositor or window manager, nested in an X server of the test's own
# and driven through that server's pointer and keyboard as a user would: the window's size, the
# coins shown at start, maximising refused or left harmless (the button where there is one, a
# double-click on the title, the desktop's request), the box after the game of three moves for
# 7 coins and 5 per move and where it stands, and exit code 0 on closing the window.
#   desktop_e2e.sh DESKTOP FLIPSY2 WM_REQUEST [SCREENSHOT.png]
# DESKTOP: mutter-xwayland (a GNOME session: the program's own choice), mutter-run-script (the
# same, started in ./run.sh's environment), mutter-wayland (the user's QT_QPA_PLATFORM=wayland),
# weston-xwayland, weston-wayland, kwin-wayland, xfwm4 or openbox. On kwin-wayland, mutter-wayland
# and openbox the box is also minimised, and must come back, the window taking clicks after it.
# Ends with 77 (ctest's skip) where the desktop cannot run here, saying why.
set -euo pipefail

desktop=$1
app=$2
wm_request=$3
screenshot=${4:-}

source "$(dirname "$0")/../lib/test_lib.sh"

skip() {
  echo "SKIP: $desktop: $*"
  exit 77
}

# The compositors start helpers of their own (XWayland, D-Bus, a shell client): each one goes in
# a process group of its own, which is ended whole.
groups=()
desktop_cleanup() {
  local group
  for group in "${groups[@]}"; do
    kill -- "-$group" 2>/dev/null || true
  done
  e2e_cleanup
}
trap desktop_cleanup EXIT

# The program at the layout's design density, so that the sizes and places below are the
# layout's own pixels.
export QT_FONT_DPI=120
width=888
height=643

# The outer server is larger than the compositor's output, so that the pointer can leave the
# output and come back: Weston takes the pointer's place only from its entering.
outer_width=1400
outer_height=1100
output_width=1280
output_height=1024
start_xvfb "${outer_width}x${outer_height}"
outer=$DISPLAY
fresh_runtime_dir
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_TYPE

need() {
  command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (scripts/setup.sh --test)"
}

# In a process group of its own, its output in LOG.
start_group() {
  local log=$1
  shift
  setsid "$@" >"$log" 2>&1 &
  groups+=($!)
  e2e_started $!
}

inner=""  # the X display that the compositor's XWayland serves, or the window manager's
case $desktop in
  mutter-*)
    need mutter
    need dbus-run-session
    start_group "$e2e_work/mutter.log" env DISPLAY="$outer" \
      MUTTER_DEBUG_DUMMY_MODE_SPECS="${output_width}x${output_height}" \
      dbus-run-session -- mutter --nested --wayland --wayland-display=wayland-flipsy
    wait_until 30 grep -aq 'Using public X11 display' "$e2e_work/mutter.log" \
      || fail "mutter did not start"
    inner=$(grep -ao 'public X11 display :[0-9]*' "$e2e_work/mutter.log" | head -n1 | sed 's/.* //')
    # mutter's XWayland lets in only clients with its cookie.
    # shellcheck disable=SC2012 # the newest of the cookies, by time
    XAUTHORITY=$(ls -t "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
    [ -n "$XAUTHORITY" ] || fail "mutter left no cookie for its XWayland"
    export XAUTHORITY
    export XDG_CURRENT_DESKTOP=GNOME
    ;;
  weston-*)
    need weston
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' \
      >"$e2e_work/weston.ini"
    start_group "$e2e_work/weston.log" env DISPLAY="$outer" weston \
      --config="$e2e_work/weston.ini" --backend=x11-backend.so --use-pixman --xwayland \
      --socket=wayland-flipsy --width=$output_width --height=$output_height
    wait_until 30 grep -aq 'xserver listening on display' "$e2e_work/weston.log" \
      || fail "weston did not start its XWayland"
    inner=$(grep -ao 'listening on display :[0-9]*' "$e2e_work/weston.log" | head -n1 | sed 's/.* //')
    ;;
  kwin-wayland)
    need kwin_wayland
    need dbus-run-session
    # Its file capability is refused to an unprivileged start; a copy carries none.
    cp "$(command -v kwin_wayland)" "$e2e_work/kwin_wayland"
    # Its session bus is kept, to drive it through its scripts, whose output goes to its log.
    # shellcheck disable=SC2016 # expanded by the inner shell
    start_group "$e2e_work/kwin.log" env DISPLAY="$outer" KWIN_COMPOSE=Q \
      QT_LOGGING_RULES=kwin_scripting.debug=true dbus-run-session -- \
      sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0"; exec "$@"' "$e2e_work/kwin-bus" \
      "$e2e_work/kwin_wayland" --x11-display "$outer" \
      --socket wayland-flipsy --width $output_width --height $output_height --xwayland
    wait_until 30 test -S "$XDG_RUNTIME_DIR/wayland-flipsy" \
      || { grep -aq -i 'error\|fatal' "$e2e_work/kwin.log" \
        && skip "kwin_wayland does not start here: $(grep -ai -m1 'error\|fatal' "$e2e_work/kwin.log")"; \
        fail "kwin_wayland did not start"; }
    ;;
  xfwm4)
    need xfwm4
    output_width=$outer_width
    output_height=$outer_height
    start_group "$e2e_work/xfwm4.log" env DISPLAY="$outer" dbus-run-session -- xfwm4 --sm-client-disable
    wait_until 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
      || fail "xfwm4 did not take over the screen"
    inner=$outer
    ;;
  openbox)
    need openbox
    output_width=$outer_width
    output_height=$outer_height
    start_openbox
    inner=$outer
    ;;
  *) fail "no such desktop: $desktop" ;;
esac
case $desktop in
  *-wayland) export WAYLAND_DISPLAY=wayland-flipsy XDG_SESSION_TYPE=wayland ;;
  *-xwayland | mutter-run-script) export WAYLAND_DISPLAY=wayland-flipsy XDG_SESSION_TYPE=wayland ;;
esac
if [ "$desktop" = mutter-wayland ] || [ "$desktop" = weston-wayland ] || [ "$desktop" = kwin-wayland ]; then
  export QT_QPA_PLATFORM=wayland
  # Under LeakSanitizer: Qt's Wayland plugin leaves libwayland's allocations and its own at exit,
  # reported once the plugin is unloaded, from a module that no suppression can name. The X11
  # runs keep the leak check.
  [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
[ -n "$inner" ] && [ "$desktop" != kwin-wayland ] && wait_until 30 xdpyinfo -display "$inner" >/dev/null

# The program sees the session's displays: the compositor's, and its XWayland's where it has one.
if [ -n "$inner" ]; then export DISPLAY=$inner; else unset DISPLAY; fi
launch() {
  if [ "$desktop" = mutter-run-script ]; then
    # What ./run.sh adds to the session's environment, without its build.
    source "$(dirname "$0")/../../scripts/run_environment.sh"
    flipsy_run_environment "$e2e_work/run-runtime"
  fi
  exec "$app"
}
WAYLAND_DEBUG=1 launch >"$e2e_work/app.log" 2>&1 &
app_pid=$!
e2e_started $app_pid
alive() { kill -0 "$app_pid" 2>/dev/null || fail "flipsy2 ended: $(grep -a -m1 -i 'error' "$e2e_work/app.log")"; }

# Pointer and keys go through the outer server, the compositor's input; its output stands at the
# outer server's origin, so output and outer places are the same.
pointer_to() {
  DISPLAY=$outer xdotool mousemove $((outer_width - 5)) $((outer_height - 5)) sleep 0.1 \
    mousemove "$1" "$2" sleep 0.1 mousemove_relative 1 0 sleep 0.1 mousemove_relative -- -1 0
}
click() { pointer_to "$1" "$2"; DISPLAY=$outer xdotool click "${3:-1}"; sleep 0.2; }
double_click() { pointer_to "$1" "$2"; DISPLAY=$outer xdotool click --repeat 2 --delay 80 1; sleep 0.3; }
press() { DISPLAY=$outer xdotool key "$1"; sleep 0.2; }
shot() { DISPLAY=$outer import -window root "$1"; }

# The window's place: "left top" of its client area on the output, and where its title bar is.
# Under X11 the X server tells; a Wayland client's place is known to the compositor alone, so it
# is found on the screen, by the window's own background colour (the title bar Qt draws takes
# it too).
native=no
case $desktop in mutter-wayland | weston-wayland | kwin-wayland) native=yes ;; esac
title_bar=30  # Qt's own title bar, 30 pixels, with a 3-pixel border on the other sides
[ "$desktop" = kwin-wayland ] && title_bar=0
client_place() {
  if [ "$native" = yes ]; then
    # The compositor draws the pointer into its output: out of the way, outside the output.
    DISPLAY=$outer xdotool mousemove $((outer_width - 5)) $((outer_height - 5))
    shot "$e2e_work/place.png"
    local box
    # A stray pixel of that colour in the desktop's background is opened away.
    box=$(convert "$e2e_work/place.png" -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
      -morphology Open Square:1 -trim -format '%w %h %X %Y' info: | tr -d +)
    read -r w h x y <<<"$box"
    if [ "$title_bar" -gt 0 ]; then
      [ "$w" -eq $((width + 6)) ] && [ "$h" -eq $((height + title_bar + 3)) ] || return 1
      echo "$((x + 3)) $((y + title_bar))"
    else
      # The client area's last row is the credit line's edge, not its background.
      [ "$w" -eq "$width" ] && [ "$h" -ge $((height - 1)) ] && [ "$h" -le "$height" ] || return 1
      echo "$x $y"
    fi
  else
    DISPLAY=$inner geometry_of "$window" | cut -d' ' -f1,2
  fi
}

if [ "$native" = yes ]; then
  wait_until 30 grep -aq 'set_app_id("org.example.flipsy")' "$e2e_work/app.log" \
    || fail "no Wayland window with the installed desktop file's app id"
  # Qt tells the compositor the least and the most size, the client area's.
  grep -aq "set_min_size($width, $height)" "$e2e_work/app.log" \
    && grep -aq "set_max_size($width, $height)" "$e2e_work/app.log" \
    || fail "the size is not fixed at ${width}x$height: $(grep -a -m2 'set_m.._size' "$e2e_work/app.log" | tr '\n' ' ')"
  wait_until 30 client_place >/dev/null || {
    fail "no ${width}x$height window found on the screen: $(convert "$e2e_work/place.png" \
      -fill black +opaque '#efefef' -fill white -opaque '#efefef' -morphology Open Square:1 \
      -trim -format '%w %h %X %Y' info:)"
  }
else
  # The program chose XWayland itself where the compositor draws no title bars.
  window=$(DISPLAY=$inner wait_for_window '^Flipsy V2\.0$') \
    || fail "no window titled \"Flipsy V2.0\" on the X display $inner"
  read -r _ _ w h < <(DISPLAY=$inner geometry_of "$window")
  [ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] || fail "client area ${w}x$h, expected ${width}x$height"
  if [ "$desktop" = mutter-xwayland ] || [ "$desktop" = mutter-run-script ]; then
    # mutter's own frame, with its title bar, around the client area.
    framed() { xprop -display "$inner" -id "$window" _NET_FRAME_EXTENTS | grep -Eq '= [0-9]+, [0-9]+, [1-9]'; }
    wait_until 10 framed || fail "mutter gave the window no title bar: $(xprop -display "$inner" -id "$window" _NET_FRAME_EXTENTS)"
  fi
fi
read -r left top < <(client_place)
echo "$desktop: window ${width}x$height, client area at $left,$top"

# The coin row shows once the window has been activated: the seven letters are dark on the
# light panel.
row_is_shown() {
  shot "$e2e_work/row.png"
  local light
  light=$(convert "$e2e_work/row.png" -crop "270x30+$((left + 500))+$((top + 326))" +repage \
    -colorspace gray -threshold 50% -format '%[fx:mean]' info:)
  awk -v l="$light" 'BEGIN { exit !(l < 0.95) }'
}
wait_until 15 row_is_shown || {
  # Where the desktop does not give the focus to a new window, the user clicks into it.
  click $((left + 300)) $((top + 600))
  wait_until 10 row_is_shown
} || fail "the coin row did not show at start"
echo "$desktop: coins shown"
[ -n "$screenshot" ] && shot "$screenshot" && echo "screenshot $screenshot"

# Maximising, every way the desktop offers it, leaves the window alive, at its size and place.
unchanged() {
  local now
  alive
  now=$(client_place) || fail "$1: the window is no longer ${width}x$height"
  [ "$now" = "$left $top" ] || fail "$1: the window moved from $left,$top to ${now/ /,}"
  if [ "$native" = no ]; then
    xprop -display "$inner" -id "$window" _NET_WM_STATE | grep -q MAXIMIZED \
      && fail "$1: the window is in a maximised state"
  fi
  echo "$desktop: $1: unchanged"
}
settle() { sleep 1; }
case $desktop in
  weston-wayland)
    # Qt draws the maximise button whatever the window; Weston 10 ends the connection of a
    # client that does not fill the maximised size it was given, before the program's refusal
    # can reach it. That is why the program takes XWayland there (weston-xwayland).
    echo "$desktop: the title bar's maximise button is not clicked (Qt 6.4 and Weston 10)"
    ;;
  mutter-wayland)
    click $((left + width + 3 - 40)) $((top - 15)); settle
    # The button asked, and the program asked back at once.
    grep -aq 'xdg_toplevel@[0-9]*\.set_maximized()' "$e2e_work/app.log" \
      || fail "the click missed the maximise button"
    if grep -aq 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[[0-9]*\])' "$e2e_work/app.log" \
      && ! grep -aq 'unset_maximized()' "$e2e_work/app.log"; then
      grep -aq '^.*\.configure(.*array\[8\])' "$e2e_work/app.log" && fail "maximised, and not asked back"
    fi
    unchanged "maximise button"
    double_click $((left + width / 2)) $((top - 15)); settle; unchanged "double-click on the title"
    ;;
  kwin-wayland)
    double_click $((left + width / 2)) $((top - 12)); settle; unchanged "double-click on the title"
    ;;
  mutter-xwayland | mutter-run-script | xfwm4 | openbox)
    allowed=$(xprop -display "$inner" -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -q MAXIMIZE <<<"$allowed" && fail "the window manager offers maximising: $allowed"
    double_click $((left + width / 2)) $((top - 12)); settle; unchanged "double-click on the title"
    DISPLAY=$inner "$wm_request" maximise "$window" || fail "could not send the maximise request"
    settle
    unchanged "maximise request"
    ;;
  weston-xwayland)
    # Weston's own frame offers maximising any window; it moves the window to the corner and
    # leaves its size. The request the program gets from it is refused all the same.
    click $((left + width - 44)) $((top - 14)); settle
    alive
    [ "$(client_place)" = "$left $top" ] || echo "$desktop: Weston moved the window to $(client_place)"
    read -r _ _ w h < <(DISPLAY=$inner geometry_of "$window")
    [ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] || fail "maximised to ${w}x$h"
    echo "$desktop: maximise button: size kept"
    click $((left + width - 44)) $((top - 14)); settle
    read -r left top < <(client_place)
    DISPLAY=$inner "$wm_request" maximise "$window" || fail "could not send the maximise request"
    settle
    unchanged "maximise request"
    ;;
esac

# The game, clicked letter by letter, ends in the box.
click_client() { click $((left + $1)) $((top + $2)); }
play_game click_client
alive
if [ "$native" = yes ]; then
  # The box is a second toplevel, given the window as its parent.
  wait_until 10 grep -aq 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$e2e_work/app.log" \
    || fail "no box with the window as its parent after the three moves"
  echo "$desktop: box parented to the window"
  sleep 0.5
  shot "$e2e_work/box.png"
else
  box=$(DISPLAY=$inner wait_for_window '^flipsy2$' 10) || fail "no congratulations box after the three moves"
  grep -q "$(printf '0x%x' "$window")" < <(xprop -display "$inner" -id "$box" WM_TRANSIENT_FOR) \
    || fail "the box is not transient for the window: $(xprop -display "$inner" -id "$box" WM_TRANSIENT_FOR)"
  sleep 0.5
  if [ "$desktop" != weston-xwayland ]; then
    # Over the window, in its middle, give or take the rounding of the two frames.
    read -r wl wt ww wh < <(DISPLAY=$inner frame_of "$window")
    read -r bl bt bw bh < <(DISPLAY=$inner frame_of "$box")
    dx=$(((bl + bw / 2) - (wl + ww / 2)))
    dy=$(((bt + bh / 2) - (wt + wh / 2)))
    [ "${dx#-}" -le 16 ] && [ "${dy#-}" -le 16 ] \
      || fail "the box ${bw}x$bh at $bl,$bt is not over the window ${ww}x$wh at $wl,$wt"
    echo "$desktop: box over the window's middle (off by $dx,$dy)"
    allowed=$(xprop -display "$inner" -id "$box" _NET_WM_ALLOWED_ACTIONS)
    # openbox offers to minimise any window, and minimises the box's window with it.
    offered='MAXIMIZE\|MINIMIZE'
    [ "$desktop" = openbox ] && offered=MAXIMIZE
    grep -q "$offered" <<<"$allowed" && fail "the box offers to be maximised or minimised: $allowed"
  else
    echo "$desktop: box transient for the window, placed by Weston"
  fi
  shot "$e2e_work/box.png"
fi
[ -n "$screenshot" ] && cp "$e2e_work/box.png" "${screenshot%.png}-box.png"

# Minimised, the box must not leave its window blocked with the box out of sight.
kwin_script() {  # NAME FILE: runs a KWin script, whose print()s go to kwin.log as "js: ..."
  local id
  id=$(DBUS_SESSION_BUS_ADDRESS=$(cat "$e2e_work/kwin-bus") dbus-send --session --print-reply \
    --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript string:"$2" string:"$1" \
    | awk '/int32/ {print $2}') && [ -n "$id" ] \
    && DBUS_SESSION_BUS_ADDRESS=$(cat "$e2e_work/kwin-bus") dbus-send --session --print-reply \
      --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
}
# kwin_active_is CAPTION: KWin's active window, shown, has that caption.
kwin_polls=0
kwin_active_is() {
  kwin_polls=$((kwin_polls + 1))
  [ -s "$e2e_work/active.js" ] || cat >"$e2e_work/active.js" <<'SCRIPT'
const active = workspace.activeClient;
print("flipsy active: " + (active === null ? "none" : active.caption + (active.minimized ? " (minimised)" : "")));
SCRIPT
  kwin_script "flipsy-active-$kwin_polls" "$e2e_work/active.js" && sleep 0.2 \
    && [ "$(grep -a 'js: flipsy active:' "$e2e_work/kwin.log" | tail -n1)" = "js: flipsy active: $1" ]
}
x_state() { xprop -display "$inner" -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }
box_is_back() {
  [ "$(x_state "$box")" = Normal ] && [ "$(x_state "$window")" = Normal ] \
    && xprop -display "$inner" -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$box")"
}
minimised=no
case $desktop in
  kwin-wayland)
    # As Breeze's minimise button does it. KWin then activates the window under the box.
    cat >"$e2e_work/minimise.js" <<'SCRIPT'
const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i) {
  const box = windows[i];
  if (box.caption !== "flipsy2") continue;
  box.minimizedChanged.connect(function () { print("flipsy box minimised: " + box.minimized); });
  box.minimized = true;
}
SCRIPT
    kwin_script flipsy-minimise "$e2e_work/minimise.js" || fail "could not run a KWin script"
    wait_until 10 grep -aq 'js: flipsy box minimised: true' "$e2e_work/kwin.log" \
      || fail "KWin did not minimise the box"
    # The box, whatever window KWin now has for it.
    wait_until 10 kwin_active_is flipsy2 \
      || fail "the minimised box did not come back active: $(grep -a 'js: flipsy' "$e2e_work/kwin.log" | tail -n3 | tr '\n' ' ')"
    minimised=yes
    ;;
  mutter-wayland)
    # The minimise button of the title bar that Qt draws on the box, which mutter puts apart
    # from the window: the box's frame is the window's colour, outside the window's frame.
    box_frame() {
      DISPLAY=$outer xdotool mousemove $((outer_width - 5)) $((outer_height - 5))
      shot "$e2e_work/box-place.png"
      convert "$e2e_work/box-place.png" -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
        -fill black -draw "rectangle $((left - 3)),$((top - title_bar)) $((left + width + 2)),$((top + height + 2))" \
        -morphology Open Square:1 -trim -format '%w %h %X %Y' info: | tr -d +
    }
    read -r bw bh bx by <<<"$(box_frame)"
    [ "${bw:-0}" -gt 100 ] && [ "${bh:-0}" -gt 60 ] || fail "no box found apart from the window: ${bw}x$bh"
    minimise_requests=$(grep -ac 'set_minimized()' "$e2e_work/app.log" || true)
    minimise_asked() { [ "$(grep -ac 'set_minimized()' "$e2e_work/app.log")" -gt "$minimise_requests" ]; }
    box_back() { [ "$(box_frame)" = "$bw $bh $bx $by" ]; }
    click $((bx + bw - 63)) $((by + 15))
    wait_until 5 minimise_asked || fail "the click missed the box's minimise button"
    echo "$desktop: box minimised"
    settle
    wait_until 10 box_back || fail "the minimised box did not come back: $(box_frame)"
    # The keys go where the pointer is: into the output again.
    pointer_to $((bx + bw / 2)) $((by + bh / 2))
    minimised=yes
    ;;
  openbox)
    DISPLAY=$inner xdotool windowminimize "$box"
    wait_until 5 sh -c "xprop -display '$inner' -id '$box' WM_STATE | grep -q Iconic" \
      || fail "openbox did not minimise the box"
    echo "$desktop: box minimised, window $(x_state "$window")"
    # Restored as a task bar or Alt+Tab restores it, by asking for the window.
    DISPLAY=$inner xdotool windowactivate "$window" 2>/dev/null || true
    wait_until 10 box_is_back || fail "the box is not back and active: box $(x_state "$box"), \
window $(x_state "$window"), $(xprop -display "$inner" -root _NET_ACTIVE_WINDOW)"
    minimised=yes
    ;;
esac
[ "$minimised" = yes ] && echo "$desktop: the minimised box came back, active"
press Escape
sleep 0.5
alive
if [ "$minimised" = yes ]; then
  # The box took the key, and the window takes clicks again: a letter turns red.
  red_in_row() {
    shot "$e2e_work/row.png"
    local red
    red=$(convert "$e2e_work/row.png" -crop "270x30+$((left + 500))+$((top + 326))" +repage \
      -fx 'r > 0.6 && g < 0.3 && b < 0.3' -format '%[fx:mean]' info:)
    awk -v r="$red" 'BEGIN { exit !(r > 0) }'
  }
  click $((left + $(coin_x 1))) $((top + coin_y))
  wait_until 5 red_in_row || fail "the window takes no click after the box was minimised and closed"
  echo "$desktop: the window takes clicks after the box"
fi

# Closed as the desktop closes it: the close button of the title bar Qt draws, else the window
# manager's message.
if [ "$native" = yes ]; then
  if [ "$title_bar" -gt 0 ]; then
    click $((left + width + 3 - 17)) $((top - 15))
  else
    # Alt+F4 closes whichever window KWin has active: the box, if KWin has not yet seen it go.
    wait_until 10 kwin_active_is "Flipsy V2.0" \
      || fail "the window is not active after the box: $(grep -a 'js: flipsy active:' "$e2e_work/kwin.log" | tail -n1)"
    press alt+F4
  fi
else
  DISPLAY=$inner "$wm_request" close "$window" || fail "could not send WM_DELETE_WINDOW"
fi
expect_exit_0 "$app_pid" 10 flipsy2 "its window was closed"
