#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one command on an X server of its own, for the tests that need a display but drive no
# window themselves; its exit code is the command's.
#   xvfb_run.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../lib/test_lib.sh"
start_xvfb 1280x1024
"$@"
