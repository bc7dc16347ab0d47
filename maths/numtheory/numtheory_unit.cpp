// SPDX-License-Identifier: MIT
// The number-theory unit's start-up and shut-down.

#include "maths/numtheory/numtheory_unit.h"

namespace numtheory {

// Constant-initialised: the table is built by the unit object, never before main.
std::unique_ptr<const TPrimes> GlobalPrimes;

std::vector<int64_t>& UnitValueList()
{
    static std::vector<int64_t> values;
    return values;
}

NumberTheoryUnit::NumberTheoryUnit()
{
    GlobalPrimes = std::make_unique<const TPrimes>();
}

NumberTheoryUnit::~NumberTheoryUnit()
{
    GlobalPrimes.reset();
    UnitValueList().clear();
    UnitValueList().shrink_to_fit();
}

}  // namespace numtheory
