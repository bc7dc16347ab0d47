#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints the local path that a Windows shortcut (.lnk) starts, as Explorer reads it from the
# shortcut's link information (MS-SHLLINK: header, optional item list, then the link information).
#   lnk_target.py SHORTCUT.lnk
import struct
import sys

data = open(sys.argv[1], "rb").read()
if data[:4] != b"\x4c\0\0\0":
    sys.exit(f"lnk_target: {sys.argv[1]} is not a shortcut")
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit(f"lnk_target: {sys.argv[1]} names no local path")
info_flags, = struct.unpack_from("<I", data, at + 8)
base, = struct.unpack_from("<I", data, at + 16)
suffix, = struct.unpack_from("<I", data, at + 24)
if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
    sys.exit(f"lnk_target: {sys.argv[1]} names no local path")


def text(offset):
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


print(text(at + base) + text(at + suffix))
