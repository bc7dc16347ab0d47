#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Finds, unpacks or builds the Qt for Windows kit (Qt 6.4.2 cross-built with MinGW-w64) that the
# Windows build of the window needs, and prints the kit's folder (the one holding lib/cmake/Qt6).
#   qt_windows_kit.sh find             the folder named by FLIPSY_QT_WINDOWS_KIT, or the cache's
#   qt_windows_kit.sh unpack TARBALL   unpacks qt6.4.2-mingw-w64-x86_64.tar.xz into the cache
#   qt_windows_kit.sh build            builds the tarball from Debian's qt6-base source (about
#                                      10 minutes on 5 cores, 2 GB of disk) and unpacks it
# FLIPSY_QT_WINDOWS_KIT may name an unpacked kit folder or a tarball; the cache is
# FLIPSY_QT_WINDOWS_KIT_CACHE, by default ~/.cache/flipsy. "find" prints nothing and fails when no
# kit is at hand.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${FLIPSY_QT_WINDOWS_KIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flipsy}

is_kit() { [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$1/plugins/platforms/qwindows.dll" ]; }

# Unpacks TARBALL into the cache once; a stamp of the tarball's checksum says which one is there.
unpack() {
  local tarball=$1 sum
  [ -f "$tarball" ] || { echo "qt_windows_kit: no such tarball: $tarball" >&2; exit 1; }
  sum=$(sha256sum "$tarball" | cut -d' ' -f1)
  if ! is_kit "$cache/qt6-mingw" || [ "$(cat "$cache/qt6-mingw.sha256" 2>/dev/null)" != "$sum" ]; then
    mkdir -p "$cache"
    rm -rf "$cache/qt6-mingw" "$cache/qt6-mingw.sha256" "$cache/unpacking"
    mkdir "$cache/unpacking"
    tar -C "$cache/unpacking" -xJf "$tarball"
    is_kit "$cache/unpacking/qt6-mingw" || { echo "qt_windows_kit: $tarball holds no qt6-mingw kit" >&2; exit 1; }
    mv "$cache/unpacking/qt6-mingw" "$cache/qt6-mingw" && rmdir "$cache/unpacking"
    echo "$sum" >"$cache/qt6-mingw.sha256"
  fi
  echo "$cache/qt6-mingw"
}

case ${1:-} in
find)
  kit=${FLIPSY_QT_WINDOWS_KIT:-}
  if [ -n "$kit" ] && [ -f "$kit" ]; then
    unpack "$kit"
  elif [ -n "$kit" ]; then
    is_kit "$kit" || { echo "qt_windows_kit: $kit is not a Qt for Windows kit" >&2; exit 1; }
    (cd "$kit" && pwd)
  elif is_kit "$cache/qt6-mingw"; then
    echo "$cache/qt6-mingw"
  else
    exit 1
  fi
  ;;
unpack)
  [ $# -eq 2 ] || { echo "usage: $0 unpack TARBALL" >&2; exit 2; }
  unpack "$(realpath "$2")"
  ;;
build)
  mkdir -p "$cache"
  tarball=$("$here/build_qt_windows_kit.sh" "$cache/kit-work" | tail -n1)
  unpack "$tarball"
  ;;
*)
  sed -n '3,11p' "$0" >&2
  exit 2
  ;;
esac
