// SPDX-License-Identifier: MIT
// Tests of the digit base.

#include "maths/bigint/digit_base.h"

#include <gtest/gtest.h>

#include "maths/bigint/bigint_unit.h"
#include "maths/bigint/scratch_values.h"

namespace {

// Requests are clamped to 10..1000000, then rounded to a power of ten, and the switch to the next
// power lies just above its predecessor: 109 still gives 100, while 110 gives 1000. In the same
// way 100001 falls back to 100000 and 110000 rises to 1000000.
TEST(SetDigitBaseTest, RoundsClampedRequestToPowerOfTen)
{
    const bigint::BigIntegerUnit unit;  // frees the scratch values that each call creates
    struct Case {
        int32_t requested;
        int32_t base;
        int32_t width;
    };
    // clang-format off
    const Case cases[] = {
        {100000, 100000, 5},   {10, 10, 1},           {1000000, 1000000, 6}, {2000000, 1000000, 6},
        {5, 10, 1},            {0, 10, 1},            {-3, 10, 1},           {11, 100, 2},
        {100, 100, 2},         {109, 100, 2},         {110, 1000, 3},        {1000, 1000, 3},
        {99999, 100000, 5},    {100001, 100000, 5},   {110000, 1000000, 6},
    };
    // clang-format on
    for (const Case& c : cases) {
        bigint::SetDigitBase(c.requested);
        EXPECT_EQ(bigint::DigitBase, c.base) << "requested " << c.requested;
        EXPECT_EQ(bigint::DigitWidth, c.width) << "requested " << c.requested;
        // The scratch values must follow the base on every call, not just the two globals.
        EXPECT_EQ(bigint::Scratch16->Base, c.base) << "requested " << c.requested;
    }
}

}  // namespace
