// SPDX-License-Identifier: MIT
// IntegerPower: a 64-bit base raised to a count, wrapping.

#pragma once

#include <cstdint>

namespace numtheory {

// base raised to the low 32 bits of exponent (read as signed), wrapping modulo 2^64.
// A count of 0 or below gives 1.
int64_t IntegerPower(int64_t base, int64_t exponent);

}  // namespace numtheory
