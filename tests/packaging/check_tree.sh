#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks an installed tree, from an install with a prefix or from the unpacked package: exactly
# the expected files, the program, every icon at the size its theme directory claims, the desktop
# entry and the metainfo valid offline and pointing at each other, the metainfo's screenshot a
# file of the repository, and manual pages that man reads without a warning.
# Usage: check_tree.sh ROOT APP_ID VERSION FILE...   (FILEs relative to ROOT)
# The environment gives FLIPSY_SOURCE_DIR, the repository, and FLIPSY_SOURCE_FILES_URL, where
# the site serves its files.
set -euo pipefail
root=$1 app_id=$2 version=$3
shift 3
expected=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
got=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$got" != "$want" ]; then
  diff <(echo "$want") <(echo "$got") >&2 || true
  fail "files under $root differ from the expected list (< expected, > installed)"
fi

pick() {  # the one expected file whose path matches the pattern $1
  local f found=""
  for f in "${expected[@]}"; do
    # shellcheck disable=SC2053
    if [[ $f == $1 ]]; then
      [ -z "$found" ] || fail "more than one expected file matches $1"
      found=$root/$f
    fi
  done
  [ -n "$found" ] || fail "no expected file matches $1"
  echo "$found"
}
exe=$(pick '*/flipsy2')
desktop=$(pick "*/applications/$app_id.desktop")
metainfo=$(pick "*/metainfo/$app_id.metainfo.xml")
manpage=$(pick '*/man6/flipsy2.6.gz')

# The program: an executable that does not look for libraries in the build tree.
[ -x "$exe" ] || fail "$exe is not executable"
file -b "$exe" | grep -q '^ELF .* executable' ||
  fail "$exe is not an ELF executable: $(file -b "$exe")"
if readelf -d "$exe" | grep -Eq '\((RPATH|RUNPATH)\)'; then
  fail "installed program keeps a library search path: $(readelf -d "$exe" | grep -E 'R(UN)?PATH')"
fi

# The icons: a PNG in an NxN folder is N by N; a scalable one is square and draws at any size.
icons=0
for f in "${expected[@]}"; do
  case $f in
    */icons/hicolor/*/apps/"$app_id".png)
      size=$(basename "$(dirname "$(dirname "$f")")")
      [[ $size =~ ^[0-9]+x[0-9]+$ && ${size%x*} = "${size#*x}" ]] ||
        fail "icon folder '$size' is not NxN"
      file -b "$root/$f" | grep -q "^PNG image data, ${size/x/ x }," ||
        fail "$f is not a $size PNG: $(file -b "$root/$f")"
      icons=$((icons + 1)) ;;
    */icons/hicolor/scalable/apps/"$app_id".svg)
      svg=$root/$f
      file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' ||
        fail "$f is not an SVG: $(file -b "$svg")"
      # Drawn by librsvg, as the desktops draw their icons: square at its own size, and at the
      # sizes asked for with the background left clear.
      png=$tmp/icon.png
      for px in "" 64 256; do
        rsvg-convert ${px:+-w "$px" -h "$px"} -o "$png" "$svg" || fail "librsvg cannot draw $f"
        read -r w h opaque < <(identify -format '%w %h %[opaque]\n' "$png")
        [ "$w" = "$h" ] && { [ -z "$px" ] || [ "$w" = "$px" ]; } ||
          fail "$f drawn at ${px:-its own size} is $w by $h"
        [ "${opaque,,}" = false ] || fail "$f drawn at ${px:-its own size} has no clear background"
      done
      icons=$((icons + 1)) ;;
    */icons/*) fail "unexpected icon $f" ;;
  esac
done
[ "$icons" -ge 2 ] || fail "wanted the 32x32 icon and one for larger sizes, found $icons icons"

# The desktop entry: valid without even a hint, and its keys name what was installed.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate reports: $report"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = Flipsy ] || fail "Name is '$(key Name)'"
# A bare name, so that the entry starts the program from bin/ or from games/ alike.
[ "$(key Exec)" = "$(basename "$exe")" ] || fail "Exec is '$(key Exec)', not the installed program"
[ "$(key StartupWMClass)" = "$(basename "$exe")" ] ||
  fail "StartupWMClass is '$(key StartupWMClass)'"
[ "$(key Icon)" = "$app_id" ] || fail "Icon is '$(key Icon)', the installed icons are $app_id"
[ "$(key Terminal)" = false ] || fail "Terminal is '$(key Terminal)'"
[ "$(key Categories)" = 'Game;LogicGame;' ] || fail "Categories is '$(key Categories)'"

# In every language of the catalogues the entry names, describes and finds the program in the
# language's own words; only the name stays "Flipsy".
languages=$(grep -v '^#' "${FLIPSY_SOURCE_DIR:?the repository}/packaging/po/LINGUAS")
[ -n "$languages" ] || fail "packaging/po/LINGUAS names no language"
for lang in $languages; do
  for k in Name GenericName Comment Keywords; do
    [ -n "$(key "$k\[$lang\]")" ] || fail "the desktop entry has no $k[$lang]"
  done
  [ "$(key "Name\[$lang\]")" = Flipsy ] || fail "Name[$lang] is '$(key "Name\[$lang\]")'"
  for k in GenericName Comment Keywords; do
    [ "$(key "$k\[$lang\]")" != "$(key "$k")" ] || fail "$k[$lang] is the English one"
  done
  for element in name summary p caption; do
    grep -q "<$element xml:lang=\"$lang\">[^<]" "$metainfo" ||
      fail "the metainfo has no $element in $lang"
  done
  [ "$(grep -c "<p xml:lang=\"$lang\">" "$metainfo")" = 2 ] ||
    fail "the metainfo's description lacks a paragraph in $lang"
done

# The metainfo: valid with no issue above pedantic, and tied to the desktop entry. Offline
# (--no-net): that the site answers for the homepage and the screenshot is not checked here.
report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"
tag() { sed -n "s|.*<$1[^>]*>\\([^<]*\\)</$1>.*|\\1|p" "$metainfo"; }
[ "$(tag id)" = "$app_id" ] || fail "metainfo id is '$(tag id)'"
[ "$(tag launchable)" = "$(basename "$desktop")" ] || fail "launchable is '$(tag launchable)'"
grep -q '<component type="desktop-application">' "$metainfo" ||
  fail "component is not a desktop-application"
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] ||
  fail "newest release in metainfo is '$newest', the project is $version"
# What the screenshot's address names is in the repository, so the site has it to serve.
image=$(tag image)
source_files_url=${FLIPSY_SOURCE_FILES_URL:?where the site serves the repository files}
case $image in
  "$source_files_url"?*) shot=${image#"$source_files_url"} ;;
  *) fail "screenshot '$image' is not one of the repository's files, under $source_files_url" ;;
esac
file -b "${FLIPSY_SOURCE_DIR:?the repository}/$shot" | grep -q '^PNG image data' ||
  fail "screenshot '$image' names $shot, which is no PNG in the repository"

# The manual pages: each in the section of its folder, for its program, and read by groff and
# man with every warning on and none given.
check_manpage() {
  local page=$1 title=$2 program=$3 th warnings whatis
  gzip -t "$page" || fail "$page is not a whole gzip file"
  th=$(zcat "$page" | sed -n 's/^\.TH  *\([^ ]*\)  *\([^ ]*\) .*/\1 \2/p')
  [ "$th" = "$title 6" ] || fail "manual page's .TH gives '$th', not '$title 6'"
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff -man -ww warns on $page: $warnings"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings warns on $page: $warnings"
  whatis=$(lexgrog "$page") || fail "lexgrog finds no NAME line: $whatis"
  case $whatis in
    *": \"$program - "*) ;;
    *) fail "NAME line does not name $program: $whatis" ;;
  esac
}
check_manpage "$manpage" FLIPSY2 "$(basename "$exe")"

# The command-line solver: beside the window, free of a library search path too, answering from
# where it was installed, with its own manual page.
solver=$(pick '*/flipsy-solve')
[ "$(dirname "$solver")" = "$(dirname "$exe")" ] || fail "$solver is not beside $exe"
if readelf -d "$solver" | grep -Eq '\((RPATH|RUNPATH)\)'; then
  fail "installed solver keeps a library search path"
fi
answer=$("$solver" 10 2) || fail "$solver 10 2 failed"
[ "$(echo "$answer" | head -n 1)" = "Solution found in 5 steps" ] ||
  fail "$solver 10 2 answers: $answer"
check_manpage "$(pick '*/man6/flipsy-solve.6.gz')" FLIPSY-SOLVE flipsy-solve
