// SPDX-License-Identifier: MIT
// Tests of TInteger.

#include "maths/bigint/integer.h"

#include <gtest/gtest.h>

#include "maths/bigint/digit_base.h"

namespace {

using bigint::TDigits;
using bigint::TInteger;

TEST(TIntegerTest, NewValueIsZeroInCurrentDigitBase)
{
    const int32_t saved = bigint::DigitBase;
    // No power of ten, so a value with this base can only have read the global at construction.
    // The old base returns before the checks, so later tests don't inherit 777.
    bigint::DigitBase = 777;
    const TInteger value;
    bigint::DigitBase = saved;

    EXPECT_EQ(value.Base, 777);
    EXPECT_EQ(value.Sign, 0);
    EXPECT_EQ(value.Digits, TDigits{0});
}

TEST(TIntegerTest, SetZeroClearsSignAndDigitsButKeepsBase)
{
    TInteger value;
    value.Sign = -1;
    value.Digits = TDigits{7, 8, 9};
    // Differs from the usual base, so a reset to the default would show.
    value.Base = 10;

    value.SetZero();

    EXPECT_EQ(value.Sign, 0);
    EXPECT_EQ(value.Digits, TDigits{0});
    EXPECT_EQ(value.Base, 10);
}

}  // namespace
