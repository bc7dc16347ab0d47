# SPDX-License-Identifier: MIT
# The environment that ./run.sh starts Flipsy in, shared with the desktop test that starts it so.
# shellcheck shell=bash

# flipsy_run_environment RUNTIME_FOLDER: exports what the program is started with. It names no Qt
# platform: the program makes that choice itself (XWayland where the compositor leaves the title
# bars to the program, as GNOME's does) and takes any QT_QPA_PLATFORM as the user's own, which
# stands over its choice. Qt warns at each start that has no runtime folder of the user's own (a
# shell outside a desktop session, such as su's): it gets RUNTIME_FOLDER, private to the user.
flipsy_run_environment() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -p "$1"
    chmod 700 "$1"
    export XDG_RUNTIME_DIR=$1
  fi
}
