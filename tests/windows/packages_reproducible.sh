#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same bytes from every build of a commit: two clones of the source's commit, in folders of
# different depths and names, the second with every file's time moved years back (as a checkout at
# another time leaves them), each build its packages alone (the .deb, the Windows zip and
# installer) side by side, with no SOURCE_DATE_EPOCH; the packages must be identical.
# To see where two packages differ: diffoscope A B.
#   packages_reproducible.sh SOURCE_DIR QT_WINDOWS_KIT JOBS
set -euo pipefail
source=$1
kit=$2
jobs=$3
unset SOURCE_DATE_EPOCH
if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
  echo "Skipped: $source is no git clone with a commit to clone"
  exit 77
fi

source "$(dirname "$0")/../lib/test_lib.sh"
work=$e2e_work

a=$work/a/flipsy
b=$work/b/some/deeper/checkout
git clone -q --no-hardlinks "$source" "$a"
git clone -q --no-hardlinks "$source" "$b"
find "$b" -exec touch -h -d '2001-02-03 04:05:06' {} +
echo "commit $(git -C "$a" rev-parse HEAD), built in $a and $b"

# Only the programs and what the packages hold, not the tests.
packages() {
  local src=$1
  cmake -S "$src" -B "$src/build" -DBUILD_TESTING=OFF
  cmake --build "$src/build" -j "$jobs" --target flipsy2
  (cd "$src/build" && cpack -G DEB)
  cmake -S "$src" -B "$src/build-windows" -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" -DFLIPSY_QT_WINDOWS_KIT="$kit"
  cmake --build "$src/build-windows" -j "$jobs" --target flipsy2 flipsy_windows_runtime
  (cd "$src/build-windows" && cpack -G "ZIP;NSIS")
}
packages "$a" >"$work/a.log" 2>&1 &
first=$!
packages "$b" >"$work/b.log" 2>&1 || fail "the second clone's packages"
wait "$first" || fail "the first clone's packages"

for package in build/flipsy_2.0_amd64.deb build-windows/flipsy-2.0-windows-x86_64.zip \
  build-windows/flipsy-2.0-windows-x86_64-setup.exe; do
  [ -s "$a/$package" ] || fail "no $package"
  cmp "$a/$package" "$b/$package" || fail "$package differs between the clones"
  echo "$package: identical, $(stat -c %s "$a/$package") bytes, sha256 $(sha256sum <"$a/$package" | cut -c1-16)"
done
