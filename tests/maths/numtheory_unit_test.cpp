// SPDX-License-Identifier: MIT
// Tests of the number-theory unit and GlobalPrimes.

#include "maths/numtheory/numtheory_unit.h"

#include <gtest/gtest.h>

namespace {

using numtheory::GlobalPrimes;
using numtheory::NumberTheoryUnit;
using numtheory::UnitValueList;

TEST(NumberTheoryUnitTest, StartUpBuildsGlobalTableAndShutDownDestroysIt)
{
    {
        const NumberTheoryUnit unit;
        ASSERT_NE(GlobalPrimes, nullptr);
        EXPECT_EQ(GlobalPrimes->PrimeCount, 78499);
        EXPECT_EQ(GlobalPrimes->PrimeList.back(), 1000003);
        UnitValueList().push_back(
            42);  // nothing fills it in the program; shut-down must still empty it
    }
    EXPECT_EQ(GlobalPrimes, nullptr);
    EXPECT_TRUE(UnitValueList().empty());
}

}  // namespace
