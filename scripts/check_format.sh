#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when any C++ file differs from the house style in .clang-format, when
# a shell script does not pass shellcheck (.shellcheckrc) or a Python helper pyflakes, or when a source file does not open with its licence line, on which the package's copyright file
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

# Every shell script: by its name, or by its #! line where it has no .sh.
mapfile -t scripts < <(git ls-files | while IFS= read -r f; do
  case $f in
    *.sh) echo "$f" ;;
    *) [ -f "$f" ] && head -n1 "$f" | grep -qE '^#!.*[/ ](ba)?sh$' && echo "$f" ;;
  esac
done)
for tool in shellcheck pyflakes3; do
  command -v "$tool" >/dev/null || { echo "check_format.sh: no $tool (scripts/setup.sh --test)" >&2; exit 1; }
done
if ! shellcheck -x "${scripts[@]}"; then
  echo "check_format.sh: shellcheck finds the faults above in the shell scripts" >&2
  exit 1
fi
# The Python helpers: each compiles (nothing written beside it), and pyflakes finds no unused name
# or undefined one.
mapfile -t pythons < <(git ls-files '*.py')
if ! python3 -c 'import sys
for f in sys.argv[1:]:
    compile(open(f, encoding="utf-8").read(), f, "exec")' "${pythons[@]}" || ! pyflakes3 "${pythons[@]}"; then
  echo "check_format.sh: the Python files above do not compile or have faults" >&2
  exit 1
fi

# The licence line within a file's first three lines (after a #! line), then, on the next line, a
# comment (in Python the docstring) that says what the file holds.
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.cmake' '*.cmake.in' \
  '*.rc' '*.manifest' 'CMakeLists.txt' '*/CMakeLists.txt' run.sh test.sh .ci/run)
unlicensed=()
unexplained=()
for f in "${sources[@]}"; do
  line=$(head -n 3 "$f" | grep -n -m1 'SPDX-License-Identifier: MIT' | cut -d: -f1 || true)
  if [ -z "$line" ]; then
    unlicensed+=("$f")
  elif ! sed -n "$((line + 1))p" "$f" | grep -qE '^((//|#|<!--) +|""")[^ ]'; then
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
