#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when any C++ file differs from the house style in .clang-format.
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
