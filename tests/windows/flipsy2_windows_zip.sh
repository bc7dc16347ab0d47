#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows zip as a packager checks it: made by cpack, at most MAX_BYTES, no program or DLL in it
# with debugging sections, the licences beside them, and flipsy2.exe's version information and
# manifest read back as Explorer and Windows' loader read them.
#   flipsy2_windows_zip.sh CPACK OBJDUMP BUILD_DIR VERSION COPYRIGHT MAX_BYTES
set -euo pipefail
cpack=$1
objdump=$2
build=$3
version=$4
copyright=$5
max_bytes=$6
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && "$cpack" -G ZIP -B "$work/package" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack -G ZIP failed"; }
zip=$work/package/flipsy-$version-windows-x86_64.zip
[ -f "$zip" ] || fail "cpack made no $(basename "$zip")"
bytes=$(stat -c %s "$zip")
echo "$(basename "$zip"): $bytes bytes"
[ "$bytes" -le "$max_bytes" ] || fail "the zip has $bytes bytes, more than $max_bytes"
unzip -q "$zip" -d "$work"
top=$work/flipsy-$version-windows-x86_64

binaries=0
while IFS= read -r -d '' binary; do
  binaries=$((binaries + 1))
  sections=$("$objdump" -h "$binary") || fail "objdump cannot read ${binary#"$top/"}"
  ! grep -qE ' \.debug' <<<"$sections" || fail "${binary#"$top/"} has debugging sections"
done < <(find "$top" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
# flipsy2.exe and flipsy-solve.exe, the six runtime DLLs beside them and the two plugins.
[ "$binaries" -eq 10 ] || fail "$binaries programs and DLLs in the zip, expected 10"
echo "$binaries programs and DLLs, none with debugging sections"
for licence in LICENSE.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/Qt-copyright.txt \
  licenses/gcc-runtime-copyright.txt licenses/mingw-w64-copyright.txt; do
  [ -s "$top/$licence" ] || fail "no $licence"
done
# Qt's own catalogues, from which the translated window takes its buttons' and menus' words.
for language in de fr es it pt_BR nl pl ru ja zh_CN he; do
  [ -s "$top/translations/qtbase_$language.qm" ] || fail "no translations/qtbase_$language.qm"
done

"$here/pe_resources.py" "$top/flipsy2.exe" >"$work/resources" || fail "no resources to read"
cat "$work/resources"
numbers=$version.0.0
numbers=$(cut -d. -f1-4 <<<"$numbers")
for line in "FileVersion=$numbers" "ProductVersion=$numbers" \
  "040904B0/ProductName=Flipsy" "040904B0/FileVersion=$version" \
  "040904B0/ProductVersion=$version" "040904B0/OriginalFilename=flipsy2.exe" \
  "040904B0/CompanyName=The Flipsy authors" "040904B0/LegalCopyright=Copyright (c) $copyright" \
  "040904B0/FileDescription=Flipsy, a coin-flipping puzzle"; do
  grep -qxF "$line" "$work/resources" || fail "the version information lacks $line"
done
# The manifest's own elements, comments left out: per-monitor v2 with its fallback, Windows 10
# and 11, and no elevation.
sed -n '/^manifest:$/,$p' "$work/resources" | sed 's/<!--.*-->//' >"$work/manifest"
for element in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>' \
  '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
  '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'; do
  grep -qF "$element" "$work/manifest" || fail "the manifest lacks $element"
done
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.stdin.read().split("\n", 1)[1])' \
  <"$work/manifest" || fail "the manifest is not well-formed XML"
echo "version information and manifest as expected"
