// SPDX-License-Identifier: MIT
// Tests of the fewest moves, the shortest solutions made from them and the reasons for none.

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "engine/shortest_solution.h"
#include "tests/support/report_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::NoSolution;

// A set of arrangements of n coins, one bit each, arrangement x at bit x % 64 of word x / 64.
using Arrangements = std::vector<uint64_t>;

// Arrangement x moved to x ^ low, for a low below 64, within each word: the bits of a word
// swap in groups, one group size per bit of low.
uint64_t TurnWithinWord(uint64_t word, uint32_t low)
{
    constexpr std::array<uint64_t, 6> kLowerHalves = {0x5555555555555555, 0x3333333333333333,
                                                      0x0F0F0F0F0F0F0F0F, 0x00FF00FF00FF00FF,
                                                      0x0000FFFF0000FFFF, 0x00000000FFFFFFFF};
    for (uint32_t b = 0; b < 6; ++b)
        if ((low >> b) & 1u) {
            const uint32_t shift = 1u << b;
            word = ((word & kLowerHalves[b]) << shift) | ((word >> shift) & kLowerHalves[b]);
        }
    return word;
}

// The fewest moves from all heads to all tails by a breadth-first search over the 2^n
// arrangements, level by level, with its own move list; 0 when all tails is never reached.
// Level d is every arrangement that d moves reach; once level d equals level d - 2, every later
// level repeats one of the two, so the search ends there.
int32_t FewestMovesBySearch(int32_t n, int32_t k)
{
    const uint32_t arrangements = 1u << n;
    const std::size_t words = arrangements < 64 ? 1 : arrangements / 64;
    // The moves, grouped by their lowest six bits, each group's higher bits as a word offset.
    std::map<uint32_t, std::vector<uint32_t>> moves;
    for (uint32_t move = 0; move < arrangements; ++move)
        if (static_cast<int32_t>(std::bitset<32>(move).count()) == k)
            moves[move & 63u].push_back(move >> 6);

    const uint32_t goal = arrangements - 1;
    Arrangements level(words), before, beforeThat;
    level[0] = 1;  // all heads
    for (int32_t d = 1;; ++d) {
        Arrangements next(words);
        for (const auto& [low, highs] : moves) {
            Arrangements turned(words);
            for (std::size_t w = 0; w < words; ++w)
                turned[w] = TurnWithinWord(level[w], low);
            for (uint32_t high : highs)
                for (std::size_t w = 0; w < words; ++w)
                    next[w ^ high] |= turned[w];
        }
        if ((next[goal / 64] >> (goal % 64)) & 1u)
            return d;
        if (next == before)
            return 0;
        beforeThat = std::move(before);
        before = std::move(level);
        level = std::move(next);
    }
}

class FewestMovesBySearchTest : public ::testing::TestWithParam<int32_t> {};

// Every k from 0 to n + 1: the closed form's minimum, and its reason for none, agree with the
// search, and the solution made has that many moves and leaves all tails.
TEST_P(FewestMovesBySearchTest, MatchesTheSearchForEveryK)
{
    const int32_t n = GetParam();
    for (int32_t k = 0; k <= n + 1; ++k) {
        SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) + " per move");
        const int32_t fewest = engine::FewestMoves(n, k);
        EXPECT_EQ(fewest, FewestMovesBySearch(n, k));
        EXPECT_EQ(engine::WhyNoSolution(n, k) == NoSolution::kNone, fewest > 0);
        EXPECT_EQ(engine::ShortestSolution(n, k).size(), static_cast<std::size_t>(fewest));
    }
}

INSTANTIATE_TEST_SUITE_P(Coins, FewestMovesBySearchTest, ::testing::Range(1, 17),
                         [](const ::testing::TestParamInfo<int32_t>& coins) {
                             return "Coins" + std::to_string(coins.param);
                         });

// Every row a mask holds, every k up to n: the solution, written as the window writes one,
// passes the report check (k distinct coins a move, the step count right, all tails at the end)
// with the fewest moves.
TEST(ShortestSolutionTest, EverySolutionReplaysToAllTails)
{
    for (int32_t n = 1; n <= engine::kMaxFewestCoins; ++n)
        for (int32_t k = 1; k <= n; ++k) {
            const std::vector<int32_t> moves = engine::ShortestSolution(n, k);
            if (moves.empty())
                continue;
            SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) + " per move");
            std::string path;
            for (const std::string& text : engine::MoveTexts(moves, n))
                path += text;
            const std::vector<std::string> lines = {"Solution found in " +
                                                        std::to_string(moves.size()) + " steps",
                                                    "Coins to flip: " + path};
            support::Report report;
            EXPECT_EQ(support::ReadReport(lines, n, k, engine::kShortestSolution, report), "");
            EXPECT_EQ(static_cast<int32_t>(moves.size()), engine::FewestMoves(n, k));
        }
}

// The moves each row needs to become all tails, by a breadth-first search out from all tails
// (a move undoes itself, so the way back is as long); -1 where all tails is never reached.
std::vector<int32_t> MovesToAllTails(int32_t n, int32_t k)
{
    const int32_t rows = int32_t{1} << n;
    std::vector<int32_t> moves;
    for (int32_t move = 0; move < rows; ++move)
        if (static_cast<int32_t>(std::bitset<32>(static_cast<uint32_t>(move)).count()) == k)
            moves.push_back(move);
    std::vector<int32_t> distance(static_cast<std::size_t>(rows), -1);
    std::vector<int32_t> frontier = {rows - 1};
    distance[static_cast<std::size_t>(rows - 1)] = 0;
    for (int32_t d = 1; !frontier.empty(); ++d) {
        std::vector<int32_t> next;
        for (int32_t row : frontier)
            for (int32_t move : moves) {
                int32_t& seen = distance[static_cast<std::size_t>(row ^ move)];
                if (seen < 0) {
                    seen = d;
                    next.push_back(row ^ move);
                }
            }
        frontier = std::move(next);
    }
    return distance;
}

// Every row of every n up to 12, every k from 0 to n + 1: the closed form, its reason for none
// and the solution made from the row agree with the search, and the solution, replayed here,
// turns exactly k coins a move and leaves all tails.
TEST(FewestMovesFromTest, MatchesTheSearchFromEveryRow)
{
    for (int32_t n = 1; n <= 12; ++n)
        for (int32_t k = 0; k <= n + 1; ++k) {
            const std::vector<int32_t> distance = MovesToAllTails(n, k);
            for (int32_t tails = 0; tails < (int32_t{1} << n); ++tails) {
                SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) +
                             " per move, tails " +
                             std::bitset<12>(static_cast<uint32_t>(tails))
                                 .to_string()
                                 .substr(static_cast<std::size_t>(12 - n)));
                const int32_t heads = n - static_cast<int32_t>(std::bitset<32>(tails).count());
                const int32_t expected = distance[static_cast<std::size_t>(tails)];
                const std::optional<int32_t> fewest = engine::FewestMovesFrom(n, k, heads);
                ASSERT_EQ(fewest.value_or(-1), expected);
                ASSERT_EQ(engine::WhyNoSolutionFrom(n, k, heads) == NoSolution::kNone,
                          expected >= 0);
                const std::vector<int32_t> moves = engine::ShortestSolutionFrom(n, k, tails);
                ASSERT_EQ(static_cast<int32_t>(moves.size()), std::max(expected, 0));
                int32_t row = tails;
                for (int32_t move : moves) {
                    ASSERT_EQ(move & ~engine::GoalMask(n), 0);
                    ASSERT_EQ(static_cast<int32_t>(std::bitset<32>(move).count()), k);
                    row ^= move;
                }
                if (expected >= 0) {
                    ASSERT_EQ(row, engine::GoalMask(n));
                }
            }
        }
}

// The reasons for a row that is not all heads name its own heads.
TEST(FewestMovesFromTest, SaysWhyARowHasNone)
{
    struct Case {
        int32_t n, k, heads;
        NoSolution reason;
        const char* text;
    };
    const Case cases[] = {
        {7, 2, 3, NoSolution::kOddHeadsEvenMove,
         "No solution: every move turns over 2 coins, an even number, so it changes the number "
         "of heads by an even number, and the 3 heads of the row, an odd number, never reach 0."},
        {4, 2, 1, NoSolution::kOddHeadsEvenMove,
         "No solution: every move turns over 2 coins, an even number, so it changes the number "
         "of heads by an even number, and the 1 head of the row, an odd number, never reach 0."},
        {7, 7, 2, NoSolution::kWholeRowMove,
         "No solution: every move turns over all 7 coins, so a row of 2 heads and 5 tails only "
         "ever shows 2 or 5 heads, never 0."},
        {4, 4, 2, NoSolution::kWholeRowMove,
         "No solution: every move turns over all 4 coins, so a row of 2 heads and 2 tails always "
         "shows 2 heads, never 0."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WhyNoSolutionFrom(c.n, c.k, c.heads), c.reason);
        EXPECT_EQ(engine::NoSolutionTextFrom(c.reason, c.n, c.k, c.heads), c.text);
    }
    // A row of tails alone needs no move, whatever a move turns over.
    for (int32_t k : {-1, 0, 3, 8})
        EXPECT_EQ(engine::FewestMovesFrom(7, k, 0), std::optional<int32_t>(0)) << k;
    for (int32_t heads : {-1, 8})
        EXPECT_THROW(engine::FewestMovesFrom(7, 5, heads), std::invalid_argument) << heads;
    EXPECT_THROW(engine::ShortestSolutionFrom(7, 5, 1 << 7), std::invalid_argument);
}

TEST(FewestMovesTest, SaysWhyThereIsNone)
{
    struct Case {
        int32_t n, k;
        NoSolution reason;
        const char* saying;  // part of the text
    };
    const Case cases[] = {
        {7, 0, NoSolution::kNoCoinsPerMove, "changes nothing"},
        {1, -5, NoSolution::kNoCoinsPerMove, "at least 1 coin, not -5."},
        {5, 7, NoSolution::kMoreThanCoins, "the row has only 5 coins"},
        {1, 2, NoSolution::kMoreThanCoins, "the row has only 1 coin."},
        {31, 2147483647, NoSolution::kMoreThanCoins, "turns over 2147483647 coins"},
        {7, 2, NoSolution::kOddHeadsEvenMove, "heads of the start, an odd number, never reach 0"},
        {31, 30, NoSolution::kOddHeadsEvenMove, "heads of the start, an odd number, never reach 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " coins, " + std::to_string(c.k) + " per move");
        EXPECT_EQ(engine::WhyNoSolution(c.n, c.k), c.reason);
        EXPECT_NE(engine::NoSolutionText(c.reason, c.n, c.k).find(c.saying), std::string::npos)
            << engine::NoSolutionText(c.reason, c.n, c.k);
        EXPECT_EQ(engine::FewestMoves(c.n, c.k), 0);
        EXPECT_TRUE(engine::ShortestSolution(c.n, c.k).empty());
    }
    EXPECT_THROW(engine::NoSolutionText(NoSolution::kNone, 7, 5), std::invalid_argument);
}

TEST(FewestMovesTest, RefusesRowsNoMaskHolds)
{
    for (int32_t n : {0, -1, 32, 2147483647}) {
        EXPECT_THROW(engine::FewestMoves(n, 1), std::invalid_argument) << n;
        EXPECT_THROW(engine::WhyNoSolution(n, 1), std::invalid_argument) << n;
        EXPECT_THROW(engine::ShortestSolution(n, 1), std::invalid_argument) << n;
    }
}

}  // namespace
