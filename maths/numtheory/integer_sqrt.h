// SPDX-License-Identifier: MIT
// The exact integer square root.

#pragma once

#include <cstdint>

namespace numtheory {

// The largest integer whose square is at most n, exact for every n >= 0.
// Throws std::domain_error for a negative n.
int64_t IntegerSquareRoot(int64_t n);

// Moves an estimate of the square root of n to the exact integer square root. Any estimate is
// accepted; one within a unit or two of the answer, as a floating-point root leaves, costs a few
// multiplications, and any other at most a few dozen Newton steps.
// Throws std::domain_error for a negative n.
int64_t RefineSquareRoot(int64_t n, int64_t estimate);

}  // namespace numtheory
