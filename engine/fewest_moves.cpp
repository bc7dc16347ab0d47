// SPDX-License-Identifier: MIT
// The fewest moves that turn n heads to tails, k coins a move, and why there are none.

#include "engine/fewest_moves.h"

#include <stdexcept>

namespace engine {

namespace {

void CheckCoins(int32_t n, const char* caller)
{
    if (n < 1 || n > kMaxFewestCoins)
        throw std::invalid_argument(std::string(caller) + ": coins must be from 1 to " +
                                    std::to_string(kMaxFewestCoins) + ", not " + std::to_string(n));
}

}  // namespace

NoSolution WhyNoSolution(int32_t n, int32_t k)
{
    CheckCoins(n, "WhyNoSolution");
    if (k < 1)
        return NoSolution::kNoCoinsPerMove;
    if (k > n)
        return NoSolution::kMoreThanCoins;
    if (n % 2 == 1 && k % 2 == 0)
        return NoSolution::kOddHeadsEvenMove;
    return NoSolution::kNone;
}

std::string NoSolutionText(NoSolution reason, int32_t n, int32_t k)
{
    const std::string coins = std::to_string(n) + (n == 1 ? " coin" : " coins");
    const std::string perMove = std::to_string(k);
    switch (reason) {
    case NoSolution::kNoCoinsPerMove:
        if (k < 0)
            return "No solution: a move turns over at least 1 coin, not " + perMove + ".";
        return "No solution: a move that turns over 0 coins changes nothing, so the heads never "
               "become tails.";
    case NoSolution::kMoreThanCoins:
        return "No solution: every move turns over " + perMove + " coins, and the row has only " +
               coins + ".";
    case NoSolution::kOddHeadsEvenMove:
        return "No solution: every move turns over " + perMove + " coins, an even number, so " +
               "it changes the number of heads by an even number, and the " + std::to_string(n) +
               " heads of the start, an odd number, never reach 0.";
    case NoSolution::kNone: break;
    }
    throw std::invalid_argument("NoSolutionText: " + coins + ", " + perMove +
                                " per move, can be solved");
}

int32_t FewestMoves(int32_t n, int32_t k)
{
    CheckCoins(n, "FewestMoves");
    if (WhyNoSolution(n, k) != NoSolution::kNone)
        return 0;
    // m moves make m*k turns, one odd count per coin: at least one each (m*k >= n), of n's
    // parity in all, and none above m, nor above m - 1 when m is even (m*k <= n*(m - 1)).
    // Every m that allows such counts is reached by spreading them over the moves
    // (ShortestSolution); with 1 <= k <= n and the parity met, m = n or n + 1 always does.
    for (int32_t m = 1;; ++m) {
        const int64_t turns = int64_t{m} * k;
        if (turns < n || (turns - n) % 2 != 0)
            continue;
        if (m % 2 == 0 && int64_t{m} * (n - k) < n)
            continue;
        return m;
    }
}

}  // namespace engine
