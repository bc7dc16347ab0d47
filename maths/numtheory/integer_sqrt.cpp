// SPDX-License-Identifier: MIT
// The exact integer square root, from a floating estimate.

#include "maths/numtheory/integer_sqrt.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace numtheory {

namespace {

// Integer square root of INT64_MAX. Keeping the estimate at or below it means that
// (root + 1)^2 still fits in 64 unsigned bits.
constexpr uint64_t kMaxRoot = 3037000499u;

}  // namespace

int64_t RefineSquareRoot(int64_t n, int64_t estimate)
{
    if (n < 0)
        throw std::domain_error("RefineSquareRoot: negative argument " + std::to_string(n));
    const auto value = static_cast<uint64_t>(n);
    uint64_t root = estimate < 0 ? 0 : static_cast<uint64_t>(estimate);
    if (root > kMaxRoot)
        root = kMaxRoot;
    if ((root + 1) * (root + 1) <= value) {
        // One short is what a floating-point root leaves; further below, start from above instead.
        ++root;
        if ((root + 1) * (root + 1) <= value)
            root = kMaxRoot;
    }
    // Newton's step from above never goes below the root and ends on it.
    while (root * root > value)
        root = (root + value / root) / 2;
    return static_cast<int64_t>(root);
}

int64_t IntegerSquareRoot(int64_t n)
{
    if (n < 0)
        throw std::domain_error("IntegerSquareRoot: negative argument " + std::to_string(n));
    // Where long double has only 53 mantissa bits, n itself is rounded before the square
    // root is taken, so the estimate can be off by one either way; the refinement fixes it.
    const auto estimate = static_cast<int64_t>(std::sqrt(static_cast<long double>(n)));
    return RefineSquareRoot(n, estimate);
}

}  // namespace numtheory
