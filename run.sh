#!/usr/bin/env bash
# Sets the machine up, builds the program as released and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target flipsy2
exec build/ui/flipsy2
