// SPDX-License-Identifier: MIT
// Tests of the integer square root.

#include "maths/numtheory/integer_sqrt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using numtheory::IntegerSquareRoot;
using numtheory::RefineSquareRoot;

constexpr int64_t MaxRoot = 3037000499;  // floor(sqrt(INT64_MAX))
constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();

// Roots whose neighbourhoods a 53-bit square root gets wrong, plus small and mid-sized ones.
std::vector<int64_t> SampleRoots()
{
    std::vector<int64_t> roots{1, 2, 3, 1000, 1000003, 94906265, 94906266, 94906267, 2147483648};
    for (int64_t s = MaxRoot - 3000; s <= MaxRoot; ++s)
        roots.push_back(s);
    return roots;
}

// floor(sqrt(n)) for n = s^2 - 1, s^2 and s^2 + 2s (the last only where it fits).
template <typename SquareRoot>
void ExpectExactAroundSquares(SquareRoot root)
{
    for (const int64_t s : SampleRoots()) {
        const int64_t square = s * s;  // s <= MaxRoot, so no overflow
        ASSERT_EQ(root(square), s) << "n = " << s << "^2";
        ASSERT_EQ(root(square - 1), s - 1) << "n = " << s << "^2 - 1";
        if (s < MaxRoot) {
            ASSERT_EQ(root(square + 2 * s), s) << "n = " << s << "^2 + 2*" << s;
        }
    }
}

TEST(IntegerSquareRootTest, ExactAroundSquaresUpToInt64Max)
{
    EXPECT_EQ(IntegerSquareRoot(0), 0);
    EXPECT_EQ(IntegerSquareRoot(Int64Max), MaxRoot);
    ExpectExactAroundSquares([](int64_t n) { return IntegerSquareRoot(n); });
}

// Simulates a platform whose long double has only 53 mantissa bits.
TEST(IntegerSquareRootTest, RefinementRepairsA53BitEstimate)
{
    // Guard: these inputs must really defeat a double square root, or the test shows nothing.
    const int64_t nearMax = MaxRoot * MaxRoot - 1;
    ASSERT_NE(static_cast<int64_t>(std::sqrt(static_cast<double>(nearMax))), MaxRoot - 1);
    const int64_t above2To53 = int64_t{94906267} * 94906267 - 1;
    ASSERT_NE(static_cast<int64_t>(std::sqrt(static_cast<double>(above2To53))), 94906266);

    ExpectExactAroundSquares([](int64_t n) {
        return RefineSquareRoot(n, static_cast<int64_t>(std::sqrt(static_cast<double>(n))));
    });
}

TEST(IntegerSquareRootTest, RefinementAcceptsEstimatesOnEitherSide)
{
    struct Case {
        int64_t n;
        int64_t estimate;
        int64_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {Int64Max, Int64Max, MaxRoot},            // far above: clamped, no overflow
        {Int64Max, MaxRoot + 1, MaxRoot},
        {Int64Max, MaxRoot - 3, MaxRoot},
        {Int64Max, 0, MaxRoot},                   // far below: no overflow on the way up
        {1000000000000, 1, 1000000},
        {1000006000009, 1000006, 1000003},
        {1000006000008, 999999, 1000002},
        {99, -5, 9},                              // below zero
        {0, 3, 0},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(RefineSquareRoot(c.n, c.estimate), c.expected)
            << "n = " << c.n << ", estimate " << c.estimate;
}

TEST(IntegerSquareRootTest, NegativeArgumentThrows)
{
    EXPECT_THROW(IntegerSquareRoot(-1), std::domain_error);
    EXPECT_THROW(IntegerSquareRoot(std::numeric_limits<int64_t>::min()), std::domain_error);
    EXPECT_THROW(RefineSquareRoot(-1, 0), std::domain_error);
    EXPECT_THROW(RefineSquareRoot(-4, 2), std::domain_error);
}

}  // namespace
