#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine, in the build's own Wine prefix, which it makes
# on first use: 120 dpi, Arial drawn with Liberation Sans (same metrics), and a browser that only
# notes the addresses it is given. ctest runs every cross-built test through it.
#   wine_run.sh SESSION_DIR PROGRAM [ARGS...]
#   wine_run.sh SESSION_DIR --prefix-only     makes the prefix and returns
# SESSION_DIR holds the prefix and "settings" (written by CMake: wine64, wineserver, kit); with a
# "display" file there (wine_session.sh start), programs show their windows on that X server.
set -euo pipefail
# A test named in tests/windows/wine_tests.cmake's list of skips, with the reason.
if [ -n "${FLIPSY_WINE_SKIP:-}" ]; then
  echo "Skipped under Wine: $FLIPSY_WINE_SKIP"
  exit 77
fi
session=$1
shift
source "$(dirname "$0")/../lib/test_lib.sh"
# shellcheck source=/dev/null
source "$session/settings"
: "${wine64:?}" "${wineserver:?}"

export WINEPREFIX=$session/prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Wine's .NET and browser engines when the prefix is made; no menu entries
# and file types of the prefix's programs in the user's desktop (the installer makes shortcuts).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine sets text with FreeType, whose newer hinting interpreter draws Liberation Sans wider than
# the layout's widths (help line 8 then wraps); the classic one draws it at them, as Windows does
# Arial.
export FREETYPE_PROPERTIES=truetype:interpreter-version=35
# FLIPSY_WINE_WITHOUT_KIT: a program that must find its DLLs beside itself, as from the zip.
[ -n "${FLIPSY_WINE_WITHOUT_KIT:-}" ] && kit=
if [ -n "$kit" ]; then
  # The Qt and MinGW runtime DLLs and Qt's plugins, straight from the kit.
  export WINEPATH="Z:${kit//\//\\}\\bin"
  export QT_PLUGIN_PATH="Z:$kit/plugins"
fi
if [ -s "$session/display" ]; then
  export DISPLAY
  DISPLAY=$(cat "$session/display")
fi

make_prefix() {
  rm -rf "$WINEPREFIX"
  # The addresses that programs hand to Wine's browser launcher end up in opened-urls.
  make_browser "$session/browser" "$session/opened-urls"
  # Debian's wine64 comes without the 32-bit half that a new prefix also prepares, so creating one
  # prints a failure to start syswow64's rundll32; harmless, so the output goes to a log.
  if ! "$wine64" wineboot --init >"$session/prefix.log" 2>&1; then
    cat "$session/prefix.log" >&2
    echo "wine_run: could not create the Wine prefix $WINEPREFIX" >&2
    exit 1
  fi
  # wineboot returns while the prefix's own programs still finish it; a program started meanwhile
  # may not be found in it (Wine then says it cannot start it; seen once under a loaded suite).
  "$wineserver" -w
  local reg=(
    'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120
    'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans'
    'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$session/browser"
  )
  while [ ${#reg[@]} -gt 0 ]; do
    "$wine64" reg add "${reg[@]:0:7}" /f >>"$session/prefix.log" 2>&1 || {
      cat "$session/prefix.log" >&2
      echo "wine_run: could not set ${reg[2]} in the Wine prefix $WINEPREFIX" >&2
      exit 1
    }
    reg=("${reg[@]:7}")
  done
  # The registry is written to disk when the server leaves.
  "$wineserver" -w
  touch "$WINEPREFIX/.flipsy-ready"
}

# Programs started side by side by ctest -j make the prefix once between them.
if [ ! -f "$WINEPREFIX/.flipsy-ready" ]; then
  exec 9>"$session/prefix.lock"
  flock 9
  [ -f "$WINEPREFIX/.flipsy-ready" ] || make_prefix
  exec 9>&-
fi

[ "${1:-}" = --prefix-only ] && exit 0

# Wine keeps the host's QT_ variables from Windows programs, but hands on WINEQT_ ones as QT_.
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

# Qt Test's report does not reach a pipe from a program under Wine; it is written to a file and
# shown from there. FLIPSY_WINE_QT_TEST is set on the Qt tests (tests/windows/wine_tests.cmake).
# Under load Wine now and then ends a program before it has run, with a failure and no word at
# all (seen about once in ten runs of the whole suite); every program of ours prints something,
# on stdout or, refusing its arguments, on stderr only, so a failure with nothing printed is said
# and run once more.
out=$e2e_work/out
for try in 1 2; do
  status=0
  if [ -n "${FLIPSY_WINE_QT_TEST:-}" ]; then
    "$wine64" "$@" -o "Z:$out,txt" >"$out.stdout" 2>"$out.stderr" || status=$?
    cat "$out" "$out.stdout"
  else
    "$wine64" "$@" >"$out.stdout" 2>"$out.stderr" || status=$?
    cat "$out.stdout"
  fi
  cat "$out.stderr" >&2
  # FLIPSY_WINE_ONCE: a program that may end so on purpose (an installer cancelled).
  if [ "$status" -eq 0 ] || [ "$try" -eq 2 ] || [ -n "${FLIPSY_WINE_ONCE:-}" ] || [ -s "$out" ] ||
    [ -s "$out.stdout" ] || [ -s "$out.stderr" ]; then
    exit "$status"
  fi
  echo "wine_run: Wine ended $1 with status $status before it printed anything; once more" >&2
done
