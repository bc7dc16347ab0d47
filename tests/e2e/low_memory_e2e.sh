#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts flipsy2 with too little address space for its primes table: it must say so on stderr and
# end with exit code 1, rather than abort in silence.
#   low_memory_e2e.sh FLIPSY2
set -euo pipefail

app=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Room for Qt's offscreen start, not for the table's 13 million remainders.
status=0
(ulimit -v 80000 && QT_QPA_PLATFORM=offscreen exec "$app") >/dev/null 2>"$log" || status=$?
cat "$log"
[ "$status" -eq 1 ] || { echo "FAIL: exit code $status, expected 1" >&2; exit 1; }
grep -qxF "flipsy2: Flipsy could not start. There is not enough memory." "$log" \
  || { echo "FAIL: no word of the failed start on stderr" >&2; exit 1; }
echo "exit code 1 with its message"
