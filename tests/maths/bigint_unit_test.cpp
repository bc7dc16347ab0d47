// SPDX-License-Identifier: MIT
// Tests of the big-integer unit's start-up and shut-down.

#include "maths/bigint/bigint_unit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>

#include "maths/bigint/digit_base.h"
#include "maths/bigint/integer.h"
#include "maths/bigint/random.h"
#include "maths/bigint/scratch_values.h"

namespace {

using bigint::BigIntegerUnit;
using bigint::ScratchValues;
using bigint::TDigits;
using bigint::TInteger;

// Every scratch value exists, is its own instance, and is zero in the given base.
void ExpectSixteenDistinctZeros(int32_t base)
{
    std::set<const TInteger*> seen;
    for (const auto* scratch : ScratchValues) {
        ASSERT_NE(*scratch, nullptr);
        seen.insert(scratch->get());
        EXPECT_EQ((*scratch)->Sign, 0);
        EXPECT_EQ((*scratch)->Digits, TDigits{0});
        EXPECT_EQ((*scratch)->Base, base);
    }
    EXPECT_EQ(seen.size(), ScratchValues.size());
}

TEST(BigIntegerUnitTest, StartUpSetsBase100000AndCreatesSixteenZeros)
{
    const BigIntegerUnit unit;
    EXPECT_EQ(bigint::DigitBase, 100000);
    EXPECT_EQ(bigint::DigitWidth, 5);
    ExpectSixteenDistinctZeros(100000);
}

TEST(BigIntegerUnitTest, SecondSetDigitBaseReplacesAllSixteen)
{
    const BigIntegerUnit unit;
    // Mark the old instances, so that any survivor shows; addresses may be reused.
    for (auto* scratch : ScratchValues) {
        (*scratch)->Sign = 1;
        (*scratch)->Digits = TDigits{1, 2};
        (*scratch)->Base = -1;
    }

    bigint::SetDigitBase(1000);

    ExpectSixteenDistinctZeros(1000);
}

TEST(BigIntegerUnitTest, ShutDownFreesAllSixteen)
{
    {
        const BigIntegerUnit unit;
    }
    for (const auto* scratch : ScratchValues)
        EXPECT_EQ(*scratch, nullptr);
}

uint32_t LowClockBits()
{
    return static_cast<uint32_t>(static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

TEST(BigIntegerUnitTest, StartUpSeedsGeneratorFromHighResolutionClock)
{
    const uint32_t before = LowClockBits();
    const BigIntegerUnit unit;
    const uint32_t after = LowClockBits();

    // Unsigned differences, so a wrap of the low 32 bits between the readings is harmless.
    const uint32_t seed = bigint::RandomSeed();
    EXPECT_LE(seed - before, after - before)
        << "seed " << seed << " not read between " << before << " and " << after;
    EXPECT_TRUE(bigint::RandomGenerator() == std::mt19937(seed));
}

}  // namespace
