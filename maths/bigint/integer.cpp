// SPDX-License-Identifier: MIT
// TInteger's construction and reset.

#include "maths/bigint/integer.h"

#include "maths/bigint/digit_base.h"

namespace bigint {

TInteger::TInteger()
    : Base(DigitBase)
{
    SetZero();
}

void TInteger::SetZero()
{
    Digits.resize(1);
    Sign = 0;
    Digits[0] = 0;
}

}  // namespace bigint
