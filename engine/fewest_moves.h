// SPDX-License-Identifier: MIT
// The fewest moves that turn n heads to tails, k coins a move, and why there are none.

#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The widest row the closed form answers for: a coin mask holds 31 coins.
constexpr int32_t kMaxFewestCoins = 31;

enum class NoSolution : int32_t {
    kNone,             // solvable
    kNoCoinsPerMove,   // k of 0 or below: a move changes nothing
    kMoreThanCoins,    // k above n: no move exists
    kOddHeadsEvenMove  // n odd, k even: the heads stay odd
};

// Why n heads cannot all become tails with k coins turned a move, or kNone when they can.
// Throws std::invalid_argument for n outside 1 to kMaxFewestCoins.
NoSolution WhyNoSolution(int32_t n, int32_t k);

// One sentence saying why, for a reason other than kNone.
std::string NoSolutionText(NoSolution reason, int32_t n, int32_t k);

// The least number of moves that turns n heads to n tails, k coins a move; 0 when none does.
// Throws std::invalid_argument for n outside 1 to kMaxFewestCoins.
int32_t FewestMoves(int32_t n, int32_t k);

}  // namespace engine
