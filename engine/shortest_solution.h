// SPDX-License-Identifier: MIT
// A shortest solution made from the fewest moves' turn counts, without a search.

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// FewestMoves(n, k) moves, each a mask of exactly k of the lowest n bits, that together turn
// every coin an odd number of times; empty when there is no solution. Each solution made is
// replayed before it is returned. Throws std::invalid_argument for n outside 1 to
// kMaxFewestCoins.
std::vector<int32_t> ShortestSolution(int32_t n, int32_t k);

}  // namespace engine
