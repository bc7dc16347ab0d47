// SPDX-License-Identifier: MIT
// TInteger, a big integer as a sign and digit words.

#pragma once

#include <cstdint>
#include <vector>

namespace bigint {

// The digit words of a big integer.
using TDigits = std::vector<int64_t>;

// A big integer as a sign and digit words in base Base.
class TInteger {
public:
    // A zero in the current DigitBase.
    TInteger();

    // Makes the value zero: one digit word 0 and sign 0. Base is kept.
    void SetZero();

    int32_t Sign = 0;  // 0 for zero
    TDigits Digits;
    int32_t Base = 0;  // DigitBase when the instance was created
};

}  // namespace bigint
