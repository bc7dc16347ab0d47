// SPDX-License-Identifier: MIT
// The big-integer unit's start-up and shut-down.

#include "maths/bigint/bigint_unit.h"

#include "maths/bigint/digit_base.h"
#include "maths/bigint/random.h"
#include "maths/bigint/scratch_values.h"

namespace bigint {

BigIntegerUnit::BigIntegerUnit()
{
    SetDigitBase(kStartUpDigitBase);
    SeedRandomFromClock();
}

BigIntegerUnit::~BigIntegerUnit()
{
    // Creation order, not reverse: Scratch1 goes first.
    for (std::unique_ptr<TInteger>* scratch : ScratchValues)
        scratch->reset();
}

}  // namespace bigint
