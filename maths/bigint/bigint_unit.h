// SPDX-License-Identifier: MIT
// The big-integer unit's start-up and shut-down.

#pragma once

namespace bigint {

// Start-up and shut-down of the big-integer unit. Create it first of the system's own
// start-up work, so that it is destroyed last.
class BigIntegerUnit {
public:
    // Sets the digit base to kStartUpDigitBase, which creates Scratch1 to Scratch16, and
    // seeds the random number generator from the clock.
    BigIntegerUnit();
    // Frees Scratch1 to Scratch16, Scratch1 first.
    ~BigIntegerUnit();

    BigIntegerUnit(const BigIntegerUnit&) = delete;
    BigIntegerUnit& operator=(const BigIntegerUnit&) = delete;
};

}  // namespace bigint
