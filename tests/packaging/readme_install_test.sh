#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's Install blocks, taken from the README itself and run in the order written in a
# fresh clone with a home of the test's own, as a newcomer runs them. The Debian package is the
# other way from the first block: a block that makes it (cpack, which builds everything first)
# runs after the first block in a clone of its own, so that the user install meets only what the
# first block built. apt and apt-get, which change the machine, only check that a package file
# they are handed exists. After the user install, its desktop entry is shown by GLib with a PATH
# that lacks ~/.local/bin and the solver answers from there; after the last block nothing of it is
# left under ~/.local.
#   readme_install_test.sh SOURCE_DIR APP_ID JOBS
set -euo pipefail
source=$1 app_id=$2 jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
  echo "Skipped: $source is no git clone with a commit to clone"
  exit 77
fi

source "$(dirname "$0")/../lib/test_lib.sh"
work=$e2e_work
[ -z "$(git -C "$source" status --porcelain -- README.md)" ] ||
  echo "note: README.md has changes that are not committed; the clone runs the committed one"
export HOME=$work/home
mkdir "$HOME"

# The blocks of the committed README's Install section, each ending in a line of its own.
awk '/^## / {inside = ($0 == "## Install")} inside && /^```/ {fenced = !fenced; if (!fenced) print "\036"; next}
     inside && fenced' <(git -C "$source" show HEAD:README.md) >"$work/blocks"
mapfile -t -d $'\036' blocks <"$work/blocks"
[ ${#blocks[@]} -eq 0 ] || unset 'blocks[-1]'  # what follows the last block's end
[ ${#blocks[@]} -ge 2 ] || fail "found ${#blocks[@]} code blocks under ## Install in README.md"

# Stand-ins in the blocks' shell: nproc gives the cores this test was given.
apt() {
  local argument
  for argument in "$@"; do
    case $argument in *.deb) [ -f "$argument" ] || { echo "no package $argument" >&2; return 1; } ;; esac
  done
  echo "(not run: apt $*)"
}
apt-get() { echo "(not run: apt-get $*)"; }
nproc() { echo "$jobs"; }
export -f apt apt-get nproc
export jobs

# run_block N CLONE: block N (from 0) in that clone, made at the first use.
run_block() {
  local block=${blocks[$1]#$'\n'}
  [ -d "$2" ] || git clone -q --no-hardlinks "$source" "$2"
  printf -- '--- block %d, in %s:\n%s' "$(($1 + 1))" "$(basename "$2")" "$block"
  (cd "$2" && bash -euo pipefail -c "$block") >"$work/block.log" 2>&1 || {
    cat "$work/block.log" >&2
    fail "block $(($1 + 1)) of README.md's Install failed"
  }
}

installed=
run_block 0 "$work/flipsy"
for i in "${!blocks[@]}"; do
  [ "$i" -gt 0 ] || continue
  block=${blocks[$i]}
  if [[ $block == *cpack* ]]; then
    [ -d "$work/package" ] || run_block 0 "$work/package"
    run_block "$i" "$work/package"
    continue
  fi
  run_block "$i" "$work/flipsy"
  case $block in
    *"cmake --install"*)
      installed=yes
      desktop=$HOME/.local/share/applications/$app_id.desktop
      [ -f "$desktop" ] || fail "the user install made no $desktop"
      entry=$(PATH=/usr/bin:/bin "$here/desktop_entry.py" "$desktop") || fail "GLib cannot read $desktop"
      [ "$entry" = "$HOME/.local/bin/flipsy2"$'\n'shown ] ||
        fail "GLib reads the user install's entry as: $entry"
      answer=$("$HOME/.local/bin/flipsy-solve" 10 2) || fail "$HOME/.local/bin/flipsy-solve 10 2 failed"
      [ "$(head -n 1 <<<"$answer")" = "Solution found in 5 steps" ] ||
        fail "$HOME/.local/bin/flipsy-solve 10 2 answers: $answer"
      echo "user install: menu entry shown without ~/.local/bin on the PATH, solver answers" ;;
  esac
done
[ -n "$installed" ] || fail "no block of README.md's Install installs for the user"
left=$(cd "$HOME" && find .local ! -type d 2>/dev/null) || true
[ -z "$left" ] || fail "after the last block, $HOME/.local still holds: $left"
echo "README.md's ${#blocks[@]} Install blocks ran in order; nothing left under ~/.local"
