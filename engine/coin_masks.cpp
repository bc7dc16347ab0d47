// SPDX-License-Identifier: MIT
// The move list, the goal mask and the bit count of coin masks.

#include "engine/coin_masks.h"

#include "maths/numtheory/integer_power.h"

#include <bitset>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Low 32 bits of 2^n, as the search takes them.
int32_t PowerOfTwo(int32_t n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(numtheory::IntegerPower(2, n)));
}

// n choose k, the number of moves: exact for every n the masks can hold, where the quotient of
// 32-bit factorials is exact only up to 12 coins.
int64_t Binomial(int32_t n, int32_t k)
{
    if (k < 0 || k > n)
        return 0;
    int64_t result = 1;
    for (int32_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

}  // namespace

int32_t CountBits(int32_t value, int32_t n)
{
    if (n <= 0)
        return 0;
    // Bit 31 is outside the mask at every n, as HasBit never counts it.
    const uint32_t lowest = n >= 31 ? 0x7fffffffu : (1u << n) - 1u;
    return static_cast<int32_t>(std::bitset<32>(static_cast<uint32_t>(value) & lowest).count());
}

int32_t Factorial(int32_t n)
{
    // Unsigned, so that the product wraps as defined rather than overflows.
    uint32_t product = 1;
    for (int32_t i = 2; i <= n; ++i)
        product *= static_cast<uint32_t>(i);
    return static_cast<int32_t>(product);
}

int32_t GoalMask(int32_t n)
{
    return static_cast<int32_t>(static_cast<uint32_t>(PowerOfTwo(n)) - 1u);
}

std::vector<int32_t> MakeMoveList(int32_t n, int32_t k)
{
    if (n > kMaxSearchCoins)
        throw std::invalid_argument("MakeMoveList: at most " + std::to_string(kMaxSearchCoins) +
                                    " coins, not " + std::to_string(n));
    std::vector<int32_t> moves;
    moves.reserve(static_cast<size_t>(Binomial(n, k)));
    const int32_t limit = PowerOfTwo(n);
    for (int32_t mask = 0; mask < limit; ++mask)
        if (CountBits(mask, n) == k)
            moves.push_back(mask);
    return moves;
}

}  // namespace engine
