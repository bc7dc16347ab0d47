#!/usr/bin/env bash
# Builds the .deb into an empty directory and checks its control fields and its contents: the
# install tree under /usr, owned by root, and the Qt runtime among the computed dependencies.
# Usage: package_test.sh CPACK BUILD_DIR PACKAGE VERSION FILE...   (FILEs relative to /usr)
set -euo pipefail
cpack=$1 build=$2 package=$3 version=$4
shift 4
expected=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && "$cpack" -G DEB -B "$out/pkg") >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  fail "cpack -G DEB failed"
fi

arch=$(dpkg --print-architecture)
debs=("$out"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "${package}_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)' is not 'name <address>'"
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 2 ] || fail "Description has no extended part: $description"
if echo "$description" | grep -qi cpack; then fail "Description is CPack's template: $description"; fi
# Package tools show the extended description unwrapped; Debian asks for lines of at most 80 columns.
if echo "$description" | grep -q '.\{81\}'; then fail "Description has lines over 80 columns"; fi

# Depends as a list of package names, version constraints dropped.
depends=$(field Depends)
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u)
for need in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  echo "$names" | grep -qx "$need" || fail "Depends lacks $need: $depends"
done

# Regular files and links, each owned by root, under usr/ exactly as the install lays them out.
listing=$(dpkg-deb -c "$deb")
if echo "$listing" | awk '{print $2}' | grep -vqx 'root/root'; then
  fail "package holds files not owned by root:"$'\n'"$listing"
fi
want=$(printf 'usr/%s\n' "${expected[@]}" | LC_ALL=C sort)
got=$(echo "$listing" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$got" != "$want" ]; then
  diff <(echo "$want") <(echo "$got") >&2 || true
  fail "package files differ from the expected list (< expected, > packaged)"
fi
echo "$listing" | grep -Eq '^-rwxr-xr-x .* \./usr/bin/flipsy2$' || fail "usr/bin/flipsy2 is not mode 755"

# The packaged program is stripped.
dpkg-deb -x "$deb" "$out/root"
file -b "$out/root/usr/bin/flipsy2" | grep -q ', stripped' || fail "packaged program is not stripped"

echo "$(basename "$deb"): Depends: $depends"
