// SPDX-License-Identifier: MIT
// n choose k along Pascal's triangle, for the tests.

#pragma once

#include <cstdint>

namespace support {

// n choose k, summed along Pascal's triangle rather than by a closed formula, so that it checks
// the engine's own count independently; 0 outside 0 <= k <= n. Throws std::invalid_argument for
// an n above 62, where the middle of the row no longer fits.
int64_t Choose(int32_t n, int32_t k);

}  // namespace support
