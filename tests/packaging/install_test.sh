#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build into an empty prefix, as a user install does, and checks the tree.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID VERSION FILE...   (FILEs relative to the prefix)
set -euo pipefail
cmake=$1 build=$2 app_id=$3 version=$4
shift 4

source "$(dirname "$0")/../lib/test_lib.sh"
# A prefix that the desktop entry's Exec must quote.
prefix="$e2e_work/Flipsy's home"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/check_tree.sh" "$prefix" "$prefix" "$app_id" "$version" "$@"
echo "install tree, programs, icons, desktop entry, metainfo (validated offline), screenshot and manual pages OK"
