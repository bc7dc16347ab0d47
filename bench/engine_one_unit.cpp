// SPDX-License-Identifier: MIT
// The engine against its floor, built as one translation unit with them side by side.

// The project's build compiles the engine, the floor and engine_bench apart and joins them at
// link time; here the compiler sees the search, its queue and the floor in one unit, as a program
// that takes the engine's sources into its own would, so that either may be inlined into the
// benchmark loop. bench/CMakeLists.txt builds this file twice, at -O2 and at -O3.

#include "maths/numtheory/integer_power.cpp"

#include "engine/coin_masks.cpp"
#include "engine/find_solutions.cpp"
#include "engine/node_queue.cpp"

#include "bench/flat_search.cpp"

#include "bench/engine_bench.cpp"
