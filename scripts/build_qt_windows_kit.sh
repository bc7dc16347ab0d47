#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt 6.4.2 (Core, Gui, Widgets, Test, OpenGL; the windows, direct2d, offscreen and minimal
# platform plugins; the Windows styles) for 64-bit Windows with Debian's MinGW-w64 (POSIX threads),
# from Debian's own qt6-base source package, and packs it as qt6.4.2-mingw-w64-x86_64.tar.xz.
# The host tools (moc, rcc, uic) come from Debian's qt6-base-dev-tools of the same version.
#   build_qt_windows_kit.sh [WORK_DIR]      (about 10 minutes on 5 cores; 2 GB of disk)
set -euo pipefail
work=${1:-$PWD/qt6-windows-work}
here=$(cd "$(dirname "$0")" && pwd)
# At most 6 jobs: the machine that builds it is usually shared.
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
mkdir -p "$work" && cd "$work"

# Debian's Qt tools and MinGW-w64, Ninja, Perl and xz: the test tier has them all.
"$here/setup.sh" --test

# Debian's source package, through an apt configuration of its own, so the system's lists stay as they are.
mkdir -p apt/parts apt/state/lists/partial apt/cache/archives/partial
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > apt/parts/debian-src.sources
cat > apt/apt.conf <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$work/apt/parts";
Dir::State "$work/apt/state";
Dir::Cache "$work/apt/cache";
CONF
APT_CONFIG=$work/apt/apt.conf apt-get update -qq
[ -d qtbase-everywhere-src-6.4.2 ] || {
  APT_CONFIG=$work/apt/apt.conf apt-get source --download-only qt6-base=6.4.2+dfsg-10 2>/dev/null ||
    APT_CONFIG=$work/apt/apt.conf apt-get source --download-only qt6-base
  tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
}

cat > mingw.cmake <<'CMAKE'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
CMAKE

# The Debian source leaves out Wacom's wintab header, so tablet events are off. With OpenGL off,
# 6.4.2's windows plugin does not compile, so desktop OpenGL stays on (opengl32 is part of Windows).
# Every third-party library is Qt's bundled copy, built for Windows.
rm -rf build && mkdir build && cd build
cmake -G Ninja ../qtbase-everywhere-src-6.4.2 \
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$work/qt6-mingw" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
  -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON -DFEATURE_tabletevent=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_doubleconversion=OFF >"$work/configure.log"
cmake --build . --parallel "$jobs" >"$work/build.log"
rm -rf "$work/qt6-mingw" && cmake --install . >"$work/install.log"
cd "$work"
# MinGW's runtime DLLs, which the Qt DLLs need beside any program that uses them.
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
   /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll qt6-mingw/bin/
rm -rf qt6-mingw/doc
tar -C "$work" -cJf "$work/qt6.4.2-mingw-w64-x86_64.tar.xz" qt6-mingw
echo "$work/qt6.4.2-mingw-w64-x86_64.tar.xz"
