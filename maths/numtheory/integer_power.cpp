// SPDX-License-Identifier: MIT
// IntegerPower by repeated multiplication on unsigned words.

#include "maths/numtheory/integer_power.h"

namespace numtheory {

int64_t IntegerPower(int64_t base, int64_t exponent)
{
    // Only the low 32 bits count as the repeat count; the conversion is modular.
    const auto count = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(exponent)));
    // Unsigned so that the wrap-around is defined; the square-and-multiply gives the same residue
    // as repeated multiplication.
    uint64_t result = 1;
    uint64_t factor = static_cast<uint64_t>(base);
    for (uint32_t rest = count > 0 ? static_cast<uint32_t>(count) : 0; rest != 0; rest >>= 1) {
        if (rest & 1u)
            result *= factor;
        factor *= factor;
    }
    return static_cast<int64_t>(result);
}

}  // namespace numtheory
