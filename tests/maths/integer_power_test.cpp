// SPDX-License-Identifier: MIT
// Tests of IntegerPower.

#include "maths/numtheory/integer_power.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using numtheory::IntegerPower;

// The expected value is the true power reduced modulo 2^64 and read as signed: 10^19 - 2^64 =
// -8446744073709551616.
struct PowerCase {
    int64_t base;
    int64_t exponent;
    int64_t expected;
};

class IntegerPowerTest : public ::testing::TestWithParam<PowerCase> {};

// "2_to_63", "minus1_to_7".
std::string CaseName(const ::testing::TestParamInfo<PowerCase>& info)
{
    // GoogleTest names take only letters, digits and underscores, so a minus sign becomes a word.
    // Cutting it from the text avoids negating the value, which would overflow for the smallest
    // int64_t.
    const auto number = [](int64_t value) {
        const std::string digits = std::to_string(value);
        return value < 0 ? "minus" + digits.substr(1) : digits;
    };
    return number(info.param.base) + "_to_" + number(info.param.exponent);
}

// A negative exponent gives 1, as 9^-1 shows. That is why 2147483648, read as -2^31, gives 1 too,
// while 4294967299 = 2^32 + 3 gives 7^3 = 343.
TEST_P(IntegerPowerTest, WrapsModulo2To64)
{
    const PowerCase& c = GetParam();
    EXPECT_EQ(IntegerPower(c.base, c.exponent), c.expected) << c.base << "^" << c.exponent;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerPowerTest,
    ::testing::Values(
        PowerCase{2, 3, 8}, PowerCase{2, 10, 1024},
        PowerCase{5, 0, 1}, PowerCase{0, 0, 1}, PowerCase{0, 5, 0},
        PowerCase{9, -1, 1},
        PowerCase{2, 62, 4611686018427387904LL},
        PowerCase{2, 63, std::numeric_limits<int64_t>::min()},
        PowerCase{2, 64, 0},
        PowerCase{10, 18, 1000000000000000000LL},
        PowerCase{10, 19, -8446744073709551616LL},
        PowerCase{-1, 7, -1}, PowerCase{-1, 8, 1},
        // Only the low 32 bits of the exponent count, read as signed.
        PowerCase{7, 2147483648LL, 1},
        PowerCase{7, 4294967299LL, 343},
        PowerCase{3, 4294967296LL, 1}),
    CaseName);
// clang-format on

}  // namespace
