#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when any C++ file differs from the house style in .clang-format, or
# when a source file does not open with its licence line, on which the package's copyright file
# ("Files: *", Expat) rests, followed by a one-line comment saying what the file holds.
#   scripts/check_format.sh        check
#   scripts/check_format.sh --fix  rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check_format.sh: the files above differ from .clang-format; scripts/check_format.sh --fix" >&2
  exit 1
fi

# The licence line within a file's first three lines (after a #! line), then, on the next line, a
# comment (in Python the docstring) that says what the file holds.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' \
  '*/CMakeLists.txt' run.sh test.sh .ci/run)
unlicensed=()
unexplained=()
for f in "${sources[@]}"; do
  line=$(head -n 3 "$f" | grep -n -m1 'SPDX-License-Identifier: MIT' | cut -d: -f1 || true)
  if [ -z "$line" ]; then
    unlicensed+=("$f")
  elif ! sed -n "$((line + 1))p" "$f" | grep -qE '^((//|#) +|""")[^ ]'; then
    unexplained+=("$f")
  fi
done
if [ ${#unlicensed[@]} -gt 0 ]; then
  printf '%s\n' "${unlicensed[@]}" >&2
  echo "check_format.sh: the files above lack 'SPDX-License-Identifier: MIT' at their top" >&2
  exit 1
fi
if [ ${#unexplained[@]} -gt 0 ]; then
  printf '%s\n' "${unexplained[@]}" >&2
  echo "check_format.sh: the files above lack a comment under the licence line saying what they hold" >&2
  exit 1
fi
