#!/usr/bin/env bash
# Sets the machine up, builds the program as released and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

# Only the program: neither the tests nor the benchmarks and what they need.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFLIPSY_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target flipsy2
exec build/ui/flipsy2
