#pragma once

#include <cstdint>

namespace numtheory {

// The largest integer whose square is at most n, exact for every n >= 0.
// Throws std::domain_error for a negative n.
int64_t IntegerSquareRoot(int64_t n);

// Moves an estimate of the square root of n (n >= 0) to the exact integer square root.
// Any estimate is accepted; the work grows with its distance from the answer, so it is
// meant for the few units of error that a floating-point square root leaves.
int64_t RefineSquareRoot(int64_t n, int64_t estimate);

}  // namespace numtheory
