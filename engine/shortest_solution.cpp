// SPDX-License-Identifier: MIT
// A shortest solution made from the fewest moves' turn counts, without a search.

#include "engine/shortest_solution.h"

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Whether moves, made in turn from tails, leave all tails, each turning exactly k coins.
bool LeavesAllTails(const std::vector<int32_t>& moves, int32_t n, int32_t k, int32_t tails)
{
    int32_t row = tails;
    for (int32_t move : moves) {
        if (CountBits(move, n) != k || (move & ~GoalMask(n)) != 0)
            return false;
        row ^= move;
    }
    return row == GoalMask(n);
}

}  // namespace

std::vector<int32_t> ShortestSolutionFrom(int32_t n, int32_t k, int32_t tails)
{
    if (n >= 1 && n <= kMaxFewestCoins && (tails & ~GoalMask(n)) != 0)
        throw std::invalid_argument("ShortestSolution: the row has tails beyond its " +
                                    std::to_string(n) + " coins");
    const std::optional<int32_t> fewest = FewestMovesFrom(n, k, n - CountBits(tails, n));
    if (!fewest || *fewest == 0)
        return {};
    const int32_t m = *fewest;

    // Turn counts: every head once, then the m*k - heads turns left, an even number, shared out
    // in even amounts, each coin up to the most an odd count (a head) or an even count (a tail)
    // can be in m moves.
    const int32_t mostOdd = m % 2 == 1 ? m : m - 1;
    const int32_t mostEven = m % 2 == 0 ? m : m - 1;
    std::vector<int32_t> turns(static_cast<std::size_t>(n));
    int32_t left = m * k;
    for (int32_t coin = 0; coin < n; ++coin)
        if (!HasBit(tails, coin)) {
            turns[static_cast<std::size_t>(coin)] = 1;
            --left;
        }
    for (int32_t coin = 0; coin < n; ++coin) {
        int32_t& count = turns[static_cast<std::size_t>(coin)];
        const int32_t more = std::min(left, HasBit(tails, coin) ? mostEven : mostOdd - 1);
        count += more;
        left -= more;
    }

    // Each move takes the k coins with the most turns still to make, the lower coin first on a
    // tie. While no coin has more turns left than there are moves left, and the turns left are
    // k per move left, a coin with as many turns as moves is among those k, so the rule holds
    // to the last move.
    std::vector<int32_t> order(static_cast<std::size_t>(n));
    std::vector<int32_t> moves;
    moves.reserve(static_cast<std::size_t>(m));
    for (int32_t made = 0; made < m; ++made) {
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            return turns[static_cast<std::size_t>(a)] > turns[static_cast<std::size_t>(b)];
        });
        int32_t move = 0;
        for (auto coin = order.begin(); coin != order.begin() + k; ++coin) {
            --turns[static_cast<std::size_t>(*coin)];
            move |= int32_t{1} << *coin;
        }
        moves.push_back(move);
    }

    if (!LeavesAllTails(moves, n, k, tails))
        throw std::logic_error("ShortestSolution: the moves made for " + std::to_string(n) +
                               " coins, " + std::to_string(k) + " per move, from the row " +
                               std::to_string(tails) + " do not leave all tails");
    return moves;
}

std::vector<int32_t> ShortestSolution(int32_t n, int32_t k)
{
    return ShortestSolutionFrom(n, k, 0);
}

}  // namespace engine
