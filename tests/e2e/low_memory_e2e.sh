#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 with too little address space for a start: it must say so on stderr and end with
# exit code 1, rather than abort in silence or die by a signal; with the machine's fonts, and with
# as many as a desktop has (fontconfig, loading them all under the limit, ends a program by a
# signal). Skipped (77) where fewer than a desktop's fonts are installed: scripts/setup.sh --test.
#   low_memory_e2e.sh FLIPSY2
set -euo pipefail

app=$1
source "$(dirname "$0")/../lib/test_lib.sh"
work=$e2e_work

# Every font under /usr/share/fonts, fonts-noto-core's some 270 among them, with the machine's
# rules and caches.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
EOF
fonts=$(FONTCONFIG_FILE="$work/fonts.conf" fc-list | wc -l)
if [ "$fonts" -lt 300 ]; then
  echo "SKIP: $fonts fonts under /usr/share/fonts, fewer than a desktop's (fonts-noto-core)"
  exit 77
fi

failures=0
for fonts_file in "" "$work/fonts.conf"; do
  status=0
  # Room for the program's libraries, not for a start.
  (
    if [ -n "$fonts_file" ]; then export FONTCONFIG_FILE=$fonts_file; else unset FONTCONFIG_FILE; fi
    ulimit -v 80000 && QT_QPA_PLATFORM=offscreen exec "$app"
  ) >/dev/null 2>"$work/err" || status=$?
  setting="FONTCONFIG_FILE=${fonts_file:-unset}"
  if [ "$status" -ne 1 ]; then
    echo "FAIL: [$setting] exit code $status, expected 1" >&2
    failures=$((failures + 1))
  elif ! grep -qxF "flipsy2: Flipsy could not start. There is not enough memory." "$work/err"; then
    echo "FAIL: [$setting] no word of the failed start on stderr" >&2
    failures=$((failures + 1))
  else
    echo "ok: [$setting] exit code 1 with its message"
  fi
  sed 's/^/  stderr: /' "$work/err"
done
[ "$failures" -eq 0 ]
