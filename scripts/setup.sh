#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when all are there.
set -euo pipefail

packages=(
  cmake g++ pkg-config clang libclang-rt-14-dev clang-format
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libgl-dev
  fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
  openbox dbus-x11 at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev file lintian man-db groff-base librsvg2-bin
  g++-mingw-w64-x86-64-posix googletest wine64 qt6-base-dev-tools unzip xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
