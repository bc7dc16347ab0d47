// SPDX-License-Identifier: MIT
// n choose k along Pascal's triangle, for the tests.

#include "tests/support/choose.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace support {

// Builds row n in place in one vector and returns entry k; an n above 62 throws whatever k is.
int64_t Choose(int32_t n, int32_t k)
{
    constexpr int32_t kLargestRow = 62;
    if (n > kLargestRow)
        throw std::invalid_argument("Choose: rows up to " + std::to_string(kLargestRow) +
                                    " only, not " + std::to_string(n));
    if (n < 0 || k < 0 || k > n)
        return 0;
    std::vector<int64_t> row(static_cast<size_t>(n) + 1, 0);
    row[0] = 1;
    // j runs down so that row[j - 1] is still the previous row's value: 1 2 1 becomes 1 3 3 1.
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i)
        for (size_t j = i; j > 0; --j)
            row[j] += row[j - 1];
    return row[static_cast<size_t>(k)];
}

}  // namespace support
