// SPDX-License-Identifier: MIT
// Tests of the coin masks and the move list.

#include "engine/coin_masks.h"
#include "tests/support/choose.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <vector>

namespace {

using engine::CountBits;
using engine::Factorial;
using engine::MakeMoveList;

TEST(FactorialTest, OneBelowTwoExactToTwelveThenWraps)
{
    // clang-format off
    const struct { int32_t n; int32_t expected; } cases[] = {
        {0, 1}, {1, 1}, {-3, 1}, {2, 2}, {5, 120}, {7, 5040}, {10, 3628800},
        {12, 479001600}, {13, 1932053504},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Factorial(c.n), c.expected) << "n = " << c.n;
}

TEST(CountBitsTest, CountsOnlyTheLowestNBitsAndNeverBit31)
{
    // clang-format off
    const struct { int32_t value; int32_t n; int32_t expected; } cases[] = {
        {255, 0, 0}, {-1, 0, 0}, {255, 4, 4}, {1023, 10, 10}, {0b1010, 3, 1},
        {-1, 32, 31}, {-1, 40, 31}, {123, -2, 0}, {-1, 30, 30}, {-1, 31, 31},
        {INT32_MIN, 32, 0}, {0x40000000, 31, 1}, {0x40000000, 30, 0}, {INT32_MIN + 1, 1, 1},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(CountBits(c.value, c.n), c.expected) << c.value << " over " << c.n << " bits";
}

// The count is of the bits that HasBit reads, one by one, at every n, for values with bits
// scattered over all 32.
TEST(CountBitsTest, AgreesWithHasBitAtEveryWidth)
{
    uint32_t value = 1;
    for (int round = 0; round < 2000; ++round) {
        value = value * 1664525u + 1013904223u;
        const auto signedValue = static_cast<int32_t>(value);
        for (int32_t n = -2; n <= 40; ++n) {
            int32_t expected = 0;
            for (int32_t i = 0; i < n; ++i)
                expected += engine::HasBit(signedValue, i) ? 1 : 0;
            ASSERT_EQ(CountBits(signedValue, n), expected) << signedValue << " over " << n;
        }
    }
}

TEST(MakeMoveListTest, ListsMovesInAscendingMaskOrder)
{
    // clang-format off
    const struct { int32_t n; int32_t k; std::vector<int32_t> expected; } cases[] = {
        {7, 5, {31, 47, 55, 59, 61, 62, 79, 87, 91, 93, 94, 103, 107, 109, 110, 115, 117, 118,
                121, 122, 124}},
        // (2,3) comes before (1,4): numeric order, not the order of coin sets.
        {4, 2, {3, 5, 6, 9, 10, 12}},
        {3, 2, {3, 5, 6}},
        {5, 3, {7, 11, 13, 14, 19, 21, 22, 25, 26, 28}},
        {10, 10, {1023}},
        {5, 7, {}},
        {3, 4, {}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(MakeMoveList(c.n, c.k), c.expected) << "n = " << c.n << ", k = " << c.k;

    const std::vector<int32_t> tenChooseFive = MakeMoveList(10, 5);
    ASSERT_EQ(tenChooseFive.size(), 252u);
    EXPECT_EQ(std::vector<int32_t>(tenChooseFive.begin(), tenChooseFive.begin() + 7),
              (std::vector<int32_t>{31, 47, 55, 59, 61, 62, 79}));
}

// Checked against a plain count of binomials rather than the factorial formula, which wraps
// above 12 coins; the list must still hold every move there.
TEST(MakeMoveListTest, HoldsEveryMoveOnceUpTo16Coins)
{
    for (int32_t n = 1; n <= 16; ++n) {
        for (int32_t k = 0; k <= n + 1; ++k) {
            const std::vector<int32_t> moves = MakeMoveList(n, k);
            ASSERT_EQ(static_cast<int64_t>(moves.size()), support::Choose(n, k))
                << "n = " << n << ", k = " << k;
            for (size_t i = 0; i < moves.size(); ++i) {
                ASSERT_EQ(std::bitset<32>(static_cast<uint32_t>(moves[i])).count(),
                          static_cast<size_t>(k));
                ASSERT_LT(moves[i], 1 << n);
                if (i > 0) {
                    ASSERT_LT(moves[i - 1], moves[i]);
                }
            }
        }
    }
}

}  // namespace
