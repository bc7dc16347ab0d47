#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads a desktop entry as GLib, and so GNOME's menu, reads it, under the PATH it is given:
#   desktop_entry.py FILE
# prints the program that Exec starts, unquoted, then "shown" if GLib keeps the entry for a menu
# or "dropped" if it leaves it out (its TryExec or Exec program not found).
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

path = sys.argv[1]
keys = GLib.KeyFile()
keys.load_from_file(path, GLib.KeyFileFlags.NONE)
ok, argv = GLib.shell_parse_argv(keys.get_string("Desktop Entry", "Exec"))
print(argv[0])
try:
    Gio.DesktopAppInfo.new_from_filename(path)
    print("shown")
except TypeError:  # PyGObject's word for a constructor that returned NULL
    print("dropped")
