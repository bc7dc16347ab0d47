// SPDX-License-Identifier: MIT
// The fewest moves that turn a row's heads to tails, k coins a move, and why there are none.

#include "engine/fewest_moves.h"

#include <stdexcept>

namespace engine {

namespace {

void CheckRow(int32_t n, int32_t heads, const char* caller)
{
    if (n < 1 || n > kMaxFewestCoins)
        throw std::invalid_argument(std::string(caller) + ": coins must be from 1 to " +
                                    std::to_string(kMaxFewestCoins) + ", not " + std::to_string(n));
    if (heads < 0 || heads > n)
        throw std::invalid_argument(std::string(caller) + ": heads must be from 0 to " +
                                    std::to_string(n) + ", not " + std::to_string(heads));
}

std::string Counted(int32_t count, const char* one, const char* many)
{
    return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

NoSolution WhyNoSolutionFrom(int32_t n, int32_t k, int32_t heads)
{
    CheckRow(n, heads, "WhyNoSolution");
    if (heads == 0)
        return NoSolution::kNone;
    if (k < 1)
        return NoSolution::kNoCoinsPerMove;
    if (k > n)
        return NoSolution::kMoreThanCoins;
    if (heads % 2 == 1 && k % 2 == 0)
        return NoSolution::kOddHeadsEvenMove;
    if (k == n && heads < n)
        return NoSolution::kWholeRowMove;
    return NoSolution::kNone;
}

NoSolution WhyNoSolution(int32_t n, int32_t k)
{
    return WhyNoSolutionFrom(n, k, n);
}

std::string NoSolutionTextFrom(NoSolution reason, int32_t n, int32_t k, int32_t heads)
{
    const std::string coins = Counted(n, " coin", " coins");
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
               "it changes the number of heads by an even number, and the " +
               (heads == n ? std::to_string(n) + " heads of the start"
                           : Counted(heads, " head", " heads") + " of the row") +
               ", an odd number, never reach 0.";
    case NoSolution::kWholeRowMove:
        return "No solution: every move turns over all " + coins + ", so a row of " +
               Counted(heads, " head", " heads") + " and " + Counted(n - heads, " tail", " tails") +
               (heads == n - heads ? " always shows " + Counted(heads, " head", " heads")
                                   : " only ever shows " + std::to_string(heads) + " or " +
                                         std::to_string(n - heads) + " heads") +
               ", never 0.";
    case NoSolution::kNone: break;
    }
    throw std::invalid_argument("NoSolutionText: " + coins + ", " + perMove + " per move, " +
                                std::to_string(heads) + " heads, can be solved");
}

std::string NoSolutionText(NoSolution reason, int32_t n, int32_t k)
{
    return NoSolutionTextFrom(reason, n, k, n);
}

std::optional<int32_t> FewestMovesFrom(int32_t n, int32_t k, int32_t heads)
{
    if (WhyNoSolutionFrom(n, k, heads) != NoSolution::kNone)
        return std::nullopt;
    if (heads == 0)
        return 0;
    // m moves make m*k turns: an odd count for each head, an even one for each tail, none above
    // m: at least one for each head (m*k >= heads), of the heads' parity in all, and at most
    // the largest odd and even counts m allows. Every m that allows such counts is reached by
    // spreading them over the moves (ShortestSolutionFrom); a solvable row needs at most n.
    for (int32_t m = 1; m <= n + 1; ++m) {
        const int64_t turns = int64_t{m} * k;
        const int64_t mostOdd = m % 2 == 1 ? m : m - 1;
        const int64_t mostEven = m % 2 == 0 ? m : m - 1;
        if (turns >= heads && (turns - heads) % 2 == 0 &&
            turns <= heads * mostOdd + (n - heads) * mostEven)
            return m;
    }
    throw std::logic_error("FewestMoves: no count of moves found for " + std::to_string(n) +
                           " coins, " + std::to_string(k) + " per move, " + std::to_string(heads) +
                           " heads");
}

int32_t FewestMoves(int32_t n, int32_t k)
{
    return FewestMovesFrom(n, k, n).value_or(0);
}

}  // namespace engine
