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

// Whether moves, made in turn from all heads, leave all tails, each turning exactly k coins.
bool LeavesAllTails(const std::vector<int32_t>& moves, int32_t n, int32_t k)
{
    int32_t row = 0;
    for (int32_t move : moves) {
        if (CountBits(move, n) != k || (move & ~GoalMask(n)) != 0)
            return false;
        row ^= move;
    }
    return row == GoalMask(n);
}

}  // namespace

std::vector<int32_t> ShortestSolution(int32_t n, int32_t k)
{
    const int32_t m = FewestMoves(n, k);
    if (m == 0)
        return {};

    // Turn counts: every coin once, then the m*k - n turns left, an even number, shared out in
    // even amounts, each coin up to the most an odd count can be in m moves.
    const int32_t most = m % 2 == 1 ? m : m - 1;
    std::vector<int32_t> turns(static_cast<std::size_t>(n), 1);
    int32_t left = m * k - n;
    for (int32_t& count : turns) {
        const int32_t more = std::min(left, most - 1);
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

    if (!LeavesAllTails(moves, n, k))
        throw std::logic_error("ShortestSolution: the moves made for " + std::to_string(n) +
                               " coins, " + std::to_string(k) +
                               " per move, do not leave all tails");
    return moves;
}

}  // namespace engine
