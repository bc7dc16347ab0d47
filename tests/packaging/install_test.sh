#!/usr/bin/env bash
# Installs a build into an empty prefix and checks that the tree is exactly what a Linux desktop
# expects, that the desktop entry and the metainfo validate, and that they point at each other.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID VERSION FILE...   (FILEs relative to the prefix)
set -euo pipefail
cmake=$1 build=$2 app_id=$3 version=$4
shift 4
expected=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
got=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$got" != "$want" ]; then
  diff <(echo "$want") <(echo "$got") >&2 || true
  fail "installed files differ from the expected list (< expected, > installed)"
fi

pick() {  # the one installed file whose path ends in $1
  local f
  for f in "${expected[@]}"; do
    case $f in *"$1") echo "$prefix/$f"; return ;; esac
  done
  fail "no expected file ends in $1"
}
exe=$(pick /flipsy2)
desktop=$(pick "/applications/$app_id.desktop")
icon=$(pick "/apps/$app_id.png")
metainfo=$(pick "/metainfo/$app_id.metainfo.xml")

# The program: an executable that does not look for libraries in the build tree.
[ -x "$exe" ] || fail "$exe is not executable"
file -b "$exe" | grep -q '^ELF .* executable' || fail "$exe is not an ELF executable: $(file -b "$exe")"
if readelf -d "$exe" | grep -Eq '\((RPATH|RUNPATH)\)'; then
  fail "installed program keeps a library search path: $(readelf -d "$exe" | grep -E 'R(UN)?PATH')"
fi

# The icon: a PNG of the size its theme directory claims.
file -b "$icon" | grep -q '^PNG image data, 32 x 32,' || fail "icon is not a 32x32 PNG: $(file -b "$icon")"

# The desktop entry: valid without even a hint, and its keys name what was installed.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate reports: $report"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = Flipsy ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = flipsy2 ] || fail "Exec is '$(key Exec)'"
[ "$(key Exec)" = "$(basename "$exe")" ] || fail "Exec does not name the installed program"
[ "$(key StartupWMClass)" = "$(basename "$exe")" ] || fail "StartupWMClass is '$(key StartupWMClass)'"
[ "$(key Icon)" = "$app_id" ] || fail "Icon is '$(key Icon)', the installed icon is $app_id.png"
[ "$(key Terminal)" = false ] || fail "Terminal is '$(key Terminal)'"
[ "$(key Categories)" = 'Game;LogicGame;' ] || fail "Categories is '$(key Categories)'"

# The metainfo: valid with no issue above pedantic, offline, and tied to the desktop entry.
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
tag() { sed -n "s|.*<$1[^>]*>\\([^<]*\\)</$1>.*|\\1|p" "$metainfo"; }
[ "$(tag id)" = "$app_id" ] || fail "metainfo id is '$(tag id)'"
[ "$(tag launchable)" = "$(basename "$desktop")" ] || fail "launchable is '$(tag launchable)'"
grep -q '<component type="desktop-application">' "$metainfo" || fail "component is not a desktop-application"
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "newest release in metainfo is '$newest', the project is $version"
image=$(tag image)
case $image in https://*) ;; *) fail "screenshot '$image' is not an https URL" ;; esac

echo "install tree, desktop entry, icon and metainfo OK"
