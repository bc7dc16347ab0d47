// SPDX-License-Identifier: MIT
// The fewest moves that turn a row's heads to tails, k coins a move, and why there are none.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The widest row the closed form answers for: a coin mask holds 31 coins.
constexpr int32_t kMaxFewestCoins = 31;

enum class NoSolution : int32_t {
    kNone,              // solvable
    kNoCoinsPerMove,    // k of 0 or below: a move changes nothing
    kMoreThanCoins,     // k above n: no move exists
    kOddHeadsEvenMove,  // heads odd, k even: the heads stay odd
    kWholeRowMove       // k equal to n, heads and tails both showing: a move swaps them
};

// Why a row of n coins with heads of them showing heads cannot become all tails with k coins
// turned a move, or kNone when it can (a row of tails alone always can, in no moves).
// Throws std::invalid_argument for n outside 1 to kMaxFewestCoins or heads outside 0 to n.
NoSolution WhyNoSolutionFrom(int32_t n, int32_t k, int32_t heads);

// The same for the start, all n coins heads.
NoSolution WhyNoSolution(int32_t n, int32_t k);

// One sentence saying why, for a reason other than kNone, of a row with heads heads showing.
std::string NoSolutionTextFrom(NoSolution reason, int32_t n, int32_t k, int32_t heads);

// The same for the start, all n coins heads.
std::string NoSolutionText(NoSolution reason, int32_t n, int32_t k);

// The least number of moves that turns a row with heads heads showing to n tails, k coins a
// move, or nothing when none does. Throws as WhyNoSolutionFrom.
std::optional<int32_t> FewestMovesFrom(int32_t n, int32_t k, int32_t heads);

// The least number of moves that turns n heads to n tails, k coins a move; 0 when none does.
// Throws std::invalid_argument for n outside 1 to kMaxFewestCoins.
int32_t FewestMoves(int32_t n, int32_t k);

}  // namespace engine
