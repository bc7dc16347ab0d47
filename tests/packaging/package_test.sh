#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb into an empty directory and checks it as Debian would: lintian without an error
# or a warning, the control fields, the files (owned by root, the program a hardened game under
# /usr/games), and the copyright file and changelog that Debian asks of every package, checked
# against LICENSE and the metainfo.
# Usage: package_test.sh CPACK BUILD_DIR SOURCE_DIR PACKAGE VERSION APP_ID FILE...
#        (FILEs relative to /usr)
set -euo pipefail
cpack=$1 build=$2 source=$3 package=$4 version=$5 app_id=$6
shift 6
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
[ "$(basename "$deb")" = "${package}_${version}_${arch}.deb" ] ||
  fail "package file is $(basename "$deb")"

# Lintian, with Debian's own profile: any error or warning fails; the rest is shown.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
status=0
report=$(lintian --display-info --fail-on none "$deb" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "lintian did not run (status $status): $report"
echo "$report" | grep -v "^running with root privileges" || true
if echo "$report" | grep -q '^[EW]: '; then fail "lintian reports errors or warnings"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Recommends)" = "fonts-liberation, qt6-wayland, qt6-translations-l10n" ] || fail "Recommends is '$(field Recommends)'"
maintainer=$(field Maintainer)
echo "$maintainer" | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' ||
  fail "Maintainer '$maintainer' is not 'name <address>'"
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 2 ] || fail "Description has no extended part: $description"
if echo "$description" | grep -qi cpack; then fail "Description is CPack's template: $description"; fi
# Package tools show the extended description unwrapped; Debian asks for lines of at most 80
# columns.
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
for name in flipsy2 flipsy-solve; do
  echo "$listing" | grep -Eq "^-rwxr-xr-x .* \\./usr/games/$name\$" ||
    fail "usr/games/$name is not mode 755"
done

dpkg-deb -x "$deb" "$out/root"
"$(dirname "$0")/check_tree.sh" "$out/root/usr" "$app_id" "$version" "${expected[@]}"

# The programs: stripped, and hardened as Debian hardens its programs.
for program in "$out"/root/usr/games/flipsy2 "$out"/root/usr/games/flipsy-solve; do
  name=$(basename "$program")
  file -b "$program" | grep -q ', stripped' || fail "packaged $name is not stripped"
  readelf -h "$program" | grep -Eq '^ *Type: *DYN ' || fail "$name is not position-independent"
  dynamic=$(readelf -dW "$program")
  echo "$dynamic" | grep -Eq '\(FLAGS_1\) .*\bPIE\b' || fail "$name is not a PIE: no PIE flag"
  echo "$dynamic" | grep -Eq '\((FLAGS\) .*\bBIND_NOW|FLAGS_1\) .*\bNOW)\b' ||
    fail "$name is not linked with -z now"
  readelf -lW "$program" | grep -q GNU_RELRO ||
    fail "$name has no read-only relocations (-z relro)"
  # Qt's libraries bind to their own data; a copy of it in the program (say, a class's
  # staticMetaObject) is a second object that Qt never sees, and casts and signals then fail.
  if readelf -rW "$program" | grep -E 'R_X86_64_COPY .*@Qt_[0-9]' >&2; then
    fail "$name copies data out of Qt's libraries (copy relocations): build it with -fPIC"
  fi
  symbols=$(readelf --dyn-syms -W "$program")
  echo "$symbols" | grep -q ' __stack_chk_fail' || fail "$name has no stack protector"
done

# The copyright file: Debian's machine-readable format, its holder and text those of LICENSE.
copyright=$out/root/usr/share/doc/$package/copyright
[ "$(head -n 1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
  fail "copyright does not start with the Format line of format 1.0"
if grep -nvE '^([A-Z][A-Za-z0-9-]*:( .*)?| .+)?$' "$copyright" >&2; then
  fail "copyright has lines that are neither a field, a continuation nor a paragraph break"
fi
paragraph() { awk -v RS= -v n="$1" 'NR == n' "$copyright"; }
value() { sed -n "s/^$1: *//p"; }
[ "$(paragraph 1 | value Upstream-Name)" = Flipsy ] ||
  fail "copyright's Upstream-Name is not Flipsy"
[ "$(paragraph 2 | value Files)" = '*' ] ||
  fail "copyright's first Files paragraph is not for every file"
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
[ -n "$holder" ] || fail "LICENSE has no 'Copyright (c)' line"
[ "$(paragraph 2 | value Copyright)" = "$holder" ] || fail "copyright's Copyright is not '$holder'"
[ "$(paragraph 2 | value License)" = Expat ] ||
  fail "copyright's License is not Expat (the MIT license)"
text=$(paragraph 2 | sed -n '/^License:/,/^[^ ]/{/^ /p}' | sed 's/^ //; s/^\.$//')
license=$(sed '1,/^Copyright (c) /d' "$source/LICENSE" | sed '/./,$!d')
[ "$text" = "$license" ] || {
  diff <(echo "$license") <(echo "$text") >&2 || true
  fail "copyright's license text is not LICENSE's"
}

# The changelog: a native package's, for this version and maintainer, dated as the metainfo's
# newest release.
zcat "$out/root/usr/share/doc/$package/changelog.gz" >"$out/changelog"
parsed=$(dpkg-parsechangelog -l "$out/changelog") ||
  fail "dpkg-parsechangelog cannot read the changelog"
entry() { echo "$parsed" | value "$1"; }
[ "$(entry Source)" = "$package" ] || fail "changelog is for '$(entry Source)'"
[ "$(entry Version)" = "$version" ] ||
  fail "changelog's newest version is '$(entry Version)', the package is $version"
[ "$(entry Maintainer)" = "$maintainer" ] ||
  fail "changelog's newest entry is by '$(entry Maintainer)', not '$maintainer'"
released=$(sed -n 's|.*<release version="[^"]*" date="\([^"]*\)".*|\1|p' \
  "$out/root/usr/share/metainfo/$app_id.metainfo.xml" | head -n 1)
[ "$(date -u -d "$(entry Date)" +%F)" = "$released" ] ||
  fail "changelog's newest entry is dated $(entry Date), the metainfo's newest release $released"

echo "$(basename "$deb"): Depends: $depends; Recommends: $(field Recommends)"
