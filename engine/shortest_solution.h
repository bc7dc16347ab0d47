// SPDX-License-Identifier: MIT
// A shortest solution made from the fewest moves' turn counts, without a search.

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// FewestMovesFrom moves, each a mask of exactly k of the lowest n bits, that turn the row tails
// (a set bit for each coin showing tails, as the coin masks have it) to all tails; empty when
// the row is all tails already or has no solution. Each solution made is replayed before it is
// returned. Throws std::invalid_argument for n outside 1 to kMaxFewestCoins or a tails mask
// with bits above the lowest n.
std::vector<int32_t> ShortestSolutionFrom(int32_t n, int32_t k, int32_t tails);

// The same from all heads: FewestMoves(n, k) moves, or none when there is no solution.
std::vector<int32_t> ShortestSolution(int32_t n, int32_t k);

}  // namespace engine
