// SPDX-License-Identifier: MIT
// Setting the big integers' digit base.

#include "maths/bigint/digit_base.h"

#include <memory>

#include "maths/bigint/integer.h"
#include "maths/bigint/scratch_values.h"

namespace bigint {

int32_t DigitBase = 1000;
int32_t DigitWidth = 0;

void SetDigitBase(int32_t requested)
{
    DigitBase = 10;
    DigitWidth = 1;
    int32_t rest = requested;
    if (rest > kMaxDigitBase)
        rest = kMaxDigitBase;
    else if (rest < kMinDigitBase)
        rest = kMinDigitBase;
    // Dropping remainders makes 11 * 10^(k-1) the point where the next power is chosen.
    while (rest > 10) {
        ++DigitWidth;
        rest /= 10;
        DigitBase *= 10;
    }
    for (std::unique_ptr<TInteger>* scratch : ScratchValues) {
        scratch->reset();
        *scratch = std::make_unique<TInteger>();
    }
}

}  // namespace bigint
