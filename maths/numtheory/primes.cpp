// SPDX-License-Identifier: MIT
// The primes table's sieve and its lookups.

#include "maths/numtheory/primes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "maths/numtheory/integer_sqrt.h"

namespace numtheory {

namespace {

// Odd numbers are sieved this many at a time, in room that stays in the first-level cache: a
// sieve of the whole range, half a megabyte, costs more in fresh pages and cache misses than in
// crossing out.
constexpr std::size_t kSegmentLength = 16384;

// An odd prime that crosses out, and the index of its next odd multiple (entry i stands for
// 2i + 1).
struct Crosser {
    std::size_t step;
    std::size_t next;
};

// The odd primes up to root, each to cross out from its square on.
std::vector<Crosser> CrossersUpTo(int64_t root)
{
    std::vector<uint8_t> composite(static_cast<std::size_t>(root / 2) + 1);
    std::vector<Crosser> crossers;
    for (int64_t i = 1; 2 * i + 1 <= root; ++i) {
        if (composite[static_cast<std::size_t>(i)])
            continue;
        const int64_t p = 2 * i + 1;
        for (int64_t j = p * p / 2; j <= root / 2; j += p)
            composite[static_cast<std::size_t>(j)] = 1;
        crossers.push_back({static_cast<std::size_t>(p), static_cast<std::size_t>(p * p / 2)});
    }
    return crossers;
}

// More than the number of primes up to x, for x of 2 and more: Dusart's bound x / ln x times
// (1 + 1.2762 / ln x), rounded up, with one to spare for rounding.
std::size_t MostPrimesUpTo(int64_t x)
{
    const double log = std::log(static_cast<double>(x));
    return static_cast<std::size_t>(static_cast<double>(x) / log * (1 + 1.2762 / log)) + 2;
}

}  // namespace

TPrimes::TPrimes()
{
    // The table's only visible effect is the time its making takes at start-up. One sieve up to
    // the bound gives the same primes as extending a small sieve by trial division, and sieving
    // it a cache-sized segment at a time beats sieving it whole.
    const int64_t bound = IntegerSquareRoot(MaxCoveredValue);
    std::vector<Crosser> crossers = CrossersUpTo(IntegerSquareRoot(bound));
    const auto odd = static_cast<std::size_t>((bound + 1) / 2);  // 1, 3, ..., up to the bound

    // Entry 0, then 2, the odd primes, and the first prime above the bound.
    PrimeList.resize(MostPrimesUpTo(bound) + 2);
    int64_t* entry = PrimeList.data();
    *entry++ = -1;
    *entry++ = 2;
    std::array<uint8_t, kSegmentLength> composite{};
    for (std::size_t low = 0; low < odd; low += kSegmentLength) {
        const std::size_t length = std::min(kSegmentLength, odd - low);
        std::fill_n(composite.begin(), length, uint8_t{0});
        for (Crosser& crosser : crossers) {
            std::size_t j = crosser.next - low;
            for (; j < length; j += crosser.step)
                composite[j] = 1;
            crosser.next = low + j;
        }
        // Without a branch: a composite's entry is written over by the next prime. Entry 0 of
        // the first segment stands for 1.
        for (std::size_t i = low == 0 ? 1 : 0; i < length; ++i) {
            *entry = static_cast<int64_t>(2 * (low + i) + 1);
            entry += composite[i] ^ 1u;
        }
    }
    PrimeCount = static_cast<int32_t>(entry - PrimeList.data() - 1);
    PrimeList.resize(static_cast<std::size_t>(PrimeCount) + 2);
    PrimeList[static_cast<std::size_t>(PrimeCount) + 1] = NextPrime(LastPrime());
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
