#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, in two tiers: what building and running the
# program needs, and with --test what the tests, the fuzzers and the benchmarks add to it.
#   scripts/setup.sh          the running tier (./run.sh)
#   scripts/setup.sh --test   both tiers (./test.sh)
set -euo pipefail

# Building and running the program.
run_packages=(
  cmake make g++
  qt6-base-dev libgl-dev
  # Qt's private headers (with FreeType's) hint the text as the layout measured it; XCB's asks
  # the window manager for the frame before the window first appears; Wayland's asks the
  # compositor whether it draws title bars.
  qt6-base-private-dev libxcb1-dev libwayland-dev
  fonts-liberation qt6-wayland
  # lupdate and lrelease with their CMake package, which make the window's catalogues.
  qt6-l10n-tools qt6-tools-dev
)
# What the tests, the fuzzers, the Windows build and the benchmarks add; clang's runtime below.
test_packages=(
  git pkg-config clang clang-format
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
  openbox dbus-x11 at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  qt6ct adwaita-qt6 qt6-gtk-platformtheme
  # Qt's own catalogues, which the translated window's tests load its buttons and menus from.
  qt6-translations-l10n
  # The fonts that fontconfig gives the Japanese, Chinese and Hebrew windows in the layout test.
  fonts-noto-cjk fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file lintian man-db groff-base librsvg2-bin python3-gi
  g++-mingw-w64-x86-64-posix googletest wine64 qt6-base-dev-tools unzip xclip nsis
  # What scripts/build_qt_windows_kit.sh adds to build Qt for Windows.
  ninja-build perl xz-utils
  # scripts/check_format.sh's checks of the shell scripts and the Python helpers.
  shellcheck pyflakes3
  # The desktop matrix: GNOME's compositor, Weston, KWin with its Breeze frames, and Xfce's
  # window manager, with XWayland under the Wayland ones.
  mutter weston kwin-wayland kwin-style-breeze xfwm4 xwayland
  # As many fonts as a desktop has, for the start short of memory and the window tests.
  fonts-noto-core
)

packages=("${run_packages[@]}")
[ "${1:-}" = "--test" ] && packages+=("${test_packages[@]}")

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Another apt or an unattended upgrade may hold dpkg's lock: wait for it rather than fail.
apt_options=(-o DPkg::Lock::Timeout=600)
updated=""

# That option does not cover the lock of the package lists, so the update asks again while
# another apt holds it, for as long as the install would wait.
update() {
  local output _
  for _ in $(seq 60); do
    output=$($sudo apt-get "${apt_options[@]}" update -qq 2>&1) && return 0
    grep -q "Could not get lock" <<<"$output" || { echo "$output" >&2; return 1; }
    echo "setup.sh: another apt is updating the package lists; waiting" >&2
    sleep 10
  done
  echo "$output" >&2
  return 1
}

# install PACKAGE...: installs those of them that are missing.
install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ -z "$updated" ]; then
    update
    updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${apt_options[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
}

install "${packages[@]}"
if [ "${1:-}" = "--test" ]; then
  # The sanitizer and libFuzzer runtimes of the clang that Debian installed, whichever its version.
  clang_major=$(clang --version | sed -n '1s/.*clang version \([0-9]*\).*/\1/p')
  install "libclang-rt-$clang_major-dev"
fi
