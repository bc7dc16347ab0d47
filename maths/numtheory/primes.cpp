// SPDX-License-Identifier: MIT
// The primes table's sieve and its lookups.

#include "maths/numtheory/primes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "maths/numtheory/integer_sqrt.h"

namespace numtheory {

TPrimes::TPrimes()
{
    // The table's only visible effect is the time its making takes at start-up. One sieve up to
    // the bound gives the same primes as extending a small sieve by trial division, some twenty
    // times sooner (1.5 ms against 32 ms in bench/primes_bench.cpp).
    const int64_t bound = IntegerSquareRoot(MaxCoveredValue);
    // Odd numbers only: entry i stands for 2i + 1.
    std::vector<uint8_t> composite(static_cast<std::size_t>(bound / 2) + 1);
    for (int64_t i = 1; (2 * i + 1) * (2 * i + 1) <= bound; ++i) {
        if (composite[static_cast<std::size_t>(i)])
            continue;
        const int64_t p = 2 * i + 1;
        for (int64_t j = (p * p) / 2; j <= bound / 2; j += p)
            composite[static_cast<std::size_t>(j)] = 1;
    }

    const auto odd = static_cast<std::size_t>((bound + 1) / 2);  // 1, 3, ..., up to the bound
    std::size_t oddPrimes = 0;
    for (std::size_t i = 1; i < odd; ++i)
        oddPrimes += composite[i] ^ 1u;
    // Entry 0, then 2, the odd primes, and the first prime above the bound.
    PrimeList.resize(oddPrimes + 3);
    PrimeList[0] = -1;
    PrimeList[1] = 2;
    // Without a branch: a composite's entry is written over by the next prime.
    std::size_t count = 1;
    for (std::size_t i = 1; i < odd; ++i) {
        PrimeList[count + 1] = static_cast<int64_t>(2 * i + 1);
        count += composite[i] ^ 1u;
    }
    PrimeCount = static_cast<int32_t>(count);
    PrimeList[count + 1] = NextPrime(LastPrime());
    ++PrimeCount;
    ScratchList.resize(ScratchListLength + 1);
}

int64_t TPrimes::NextPrime(int64_t n) const
{
    if (LastPrime() > n) {
        int32_t index = 0;
        if (FindPrime(n, index))
            return PrimeList[index + 1];
        return PrimeList[index];
    }
    // Below kLargestInt64Prime every candidate stays at or below the answer, so none of the
    // steps can overflow; at or above it the search would run past INT64_MAX.
    if (n >= kLargestInt64Prime)
        throw std::overflow_error("NextPrime: no prime above " + std::to_string(n) +
                                  " fits in a 64-bit signed integer");

    int64_t q = n % 2 == 0 ? n + 1 : n + 2;
    if (IsPrime(q))
        return q;
    while (q % 3 != 0) {
        q += 2;
        if (IsPrime(q))
            return q;
    }
    // From an odd multiple of 3 on, only 6j - 1 and 6j + 1 can be prime.
    q -= 2;
    for (;;) {
        q += 4;
        if (IsPrime(q))
            return q;
        q += 2;
        if (IsPrime(q))
            return q;
    }
}

bool TPrimes::IsPrime(int64_t n) const
{
    if (n <= LastPrime()) {
        int32_t index = 0;
        return FindPrime(n, index);
    }
    const int64_t root = IntegerSquareRoot(n);
    for (int32_t i = 1; i <= PrimeCount; ++i) {
        const int64_t p = PrimeList[i];
        if (n % p == 0)
            return false;
        if (p > root)
            return true;
    }
    return IsPrimeByWheel(n, root);
}

bool TPrimes::IsPrimeByWheel(int64_t n, int64_t root) const
{
    // One turn visits the residues 17, 19, 23, 29, 1, 7, 11, 13 modulo 30.
    static constexpr std::array<int64_t, 8> kWheelSteps{4, 2, 4, 6, 2, 6, 4, 2};
    // The bound is looked at only on residues 29 and 13; a few candidates above the root
    // may still be tried, which cannot change the answer.
    static constexpr std::array<bool, 8> kBoundFirst{false, false, false, true,
                                                     false, false, false, true};

    int64_t q = LastPrime() + 2;
    while (q % 15 != 0)
        q -= 2;
    q -= 2;  // now q leaves 13 modulo 30, the residue that ends a turn
    for (;;) {
        for (std::size_t position = 0; position < kWheelSteps.size(); ++position) {
            q += kWheelSteps[position];
            if (kBoundFirst[position] && q > root)
                return true;
            if (n % q == 0)
                return false;
        }
    }
}

bool TPrimes::FindPrime(int64_t value, int32_t& index) const
{
    // Over entries 1 to PrimeCount, which ascend: the first entry not below value is where value
    // is or would go.
    const auto first = PrimeList.begin() + 1;
    const auto at = std::lower_bound(first, first + PrimeCount, value);
    index = static_cast<int32_t>(at - PrimeList.begin());
    return at != first + PrimeCount && *at == value;
}

}  // namespace numtheory
