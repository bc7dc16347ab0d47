// SPDX-License-Identifier: MIT
// The number-theory unit's start-up, shut-down and GlobalPrimes.

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maths/numtheory/primes.h"

namespace numtheory {

// The process-wide primes table: set while a NumberTheoryUnit lives, empty otherwise.
extern std::unique_ptr<const TPrimes> GlobalPrimes;

// A unit-level list that nothing fills; shut-down empties it. Created on first use.
std::vector<int64_t>& UnitValueList();

// Start-up and shut-down of the number-theory unit. Create one, after the big-integer unit,
// before the main window.
class NumberTheoryUnit {
public:
    // Builds GlobalPrimes.
    NumberTheoryUnit();
    // Destroys GlobalPrimes and empties UnitValueList().
    ~NumberTheoryUnit();

    NumberTheoryUnit(const NumberTheoryUnit&) = delete;
    NumberTheoryUnit& operator=(const NumberTheoryUnit&) = delete;
};

}  // namespace numtheory
