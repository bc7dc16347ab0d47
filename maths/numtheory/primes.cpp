// SPDX-License-Identifier: MIT
// The primes table's sieve and its lookups.

#include "maths/numtheory/primes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "maths/numtheory/integer_sqrt.h"

namespace numtheory {

namespace {

// The sieve keeps one byte for each thirty numbers, a bit for each residue modulo 30 that a
// prime above 5 can leave, in ascending order: a fifteenth of a byte sieve of the odd numbers,
// small enough to stay in the cache, where fresh pages cost more than the crossing out. Multiples
// of 2, 3 and 5 are never written at all.
constexpr std::array<int64_t, 8> kResidues{1, 7, 11, 13, 17, 19, 23, 29};

// The bit of each residue modulo 30 that kResidues holds.
constexpr std::array<uint8_t, 30> kResidueBits = [] {
    std::array<uint8_t, 30> bits{};
    for (std::size_t bit = 0; bit < kResidues.size(); ++bit)
        bits[static_cast<std::size_t>(kResidues[bit])] = static_cast<uint8_t>(1u << bit);
    return bits;
}();

// For each value of a sieve byte, the residues that its clear bits stand for, in ascending order,
// and how many there are.
struct ByteCandidates {
    std::array<uint8_t, 8> residues{};
    uint8_t count = 0;
};
constexpr std::array<ByteCandidates, 256> kCandidates = [] {
    std::array<ByteCandidates, 256> table{};
    for (std::size_t bits = 0; bits < table.size(); ++bits) {
        for (std::size_t bit = 0; bit < kResidues.size(); ++bit) {
            if ((bits >> bit & 1u) == 0)
                table[bits].residues[table[bits].count++] = static_cast<uint8_t>(kResidues[bit]);
        }
    }
    return table;
}();

// The list is over 600 KB of fresh memory; asked for in one call, the kernel maps its pages at
// once, where page faults one page at a time would take twice as long. Where the call is refused
// (an older kernel), the pages come one at a time as before.
void MapPagesAtOnce(void* start, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    static_cast<void>(start);
    static_cast<void>(bytes);
#endif
}

// More than the number of primes up to x, for x of 2 and more: Dusart's bound x / ln x times
// (1 + 1.2762 / ln x), rounded up, with one to spare for rounding.
std::size_t MostPrimesUpTo(int64_t x)
{
    const double log = std::log(static_cast<double>(x));
    return static_cast<std::size_t>(static_cast<double>(x) / log * (1 + 1.2762 / log)) + 2;
}

// Each prime p above 5 crosses out p q for every q from p on that leaves one of the residues:
// those q that leave the same residue are 30 apart, so their multiples are p bytes apart and share
// one bit. A prime is reached before any of its multiples is needed.
void CrossOutComposites(std::vector<uint8_t>& composite, int64_t bound)
{
    for (std::size_t byte = 0; byte < composite.size(); ++byte) {
        for (std::size_t bit = 0; bit < kResidues.size(); ++bit) {
            if ((composite[byte] >> bit & 1u) != 0)
                continue;
            const int64_t p = 30 * static_cast<int64_t>(byte) + kResidues[bit];
            if (p * p > bound)
                return;
            // The eight streams start within p bytes of p * p and keep their distance, so they
            // go on together, p bytes a step, while the furthest still fits; each then ends alone.
            const auto step = static_cast<std::size_t>(p);
            const auto start = static_cast<std::size_t>(p * p / 30);
            std::array<std::size_t, 8> offsets{};
            std::array<uint8_t, 8> masks{};
            for (std::size_t stream = 0; stream < kResidues.size(); ++stream) {
                int64_t q = p - p % 30 + kResidues[stream];
                if (q < p)
                    q += 30;
                const int64_t multiple = p * q;
                offsets[stream] = static_cast<std::size_t>(multiple / 30) - start;
                masks[stream] = kResidueBits[static_cast<std::size_t>(multiple % 30)];
            }
            const std::size_t furthest = *std::max_element(offsets.cbegin(), offsets.cend());
            std::size_t at = start;
            for (; at + furthest < composite.size(); at += step) {
                for (std::size_t stream = 0; stream < offsets.size(); ++stream)
                    composite[at + offsets[stream]] |= masks[stream];
            }
            for (std::size_t stream = 0; stream < offsets.size(); ++stream) {
                for (std::size_t x = at + offsets[stream]; x < composite.size(); x += step)
                    composite[x] |= masks[stream];
            }
        }
    }
}

}  // namespace

TPrimes::TPrimes()
{
    // The table's only visible effect is the time its making takes at start-up. One sieve up to
    // the bound gives the same primes as extending a small sieve by trial division.
    const int64_t bound = IntegerSquareRoot(MaxCoveredValue);
    const auto bytes = static_cast<std::size_t>(bound / 30) + 1;
    std::vector<uint8_t> composite(bytes);
    composite[0] = kResidueBits[1];  // 1 is no prime
    CrossOutComposites(composite, bound);
    // Entry 0, then 2, 3 and 5, the primes the sieve leaves, and the first prime above the bound.
    // Without a branch on the sieve: each byte writes eight entries, its primes first, and the
    // next byte writes over the rest; the sieve's last byte reaches past the bound, and its
    // candidates there are cut off.
    const std::size_t room = MostPrimesUpTo(bound) + 4 + kResidues.size();
    PrimeList.reserve(room);
    MapPagesAtOnce(PrimeList.data(), room * sizeof(int64_t));
    PrimeList.resize(room);
    int64_t* entry = PrimeList.data();
    for (const int64_t first : {-1, 2, 3, 5})
        *entry++ = first;
    for (std::size_t byte = 0; byte < bytes; ++byte) {
        const ByteCandidates& candidates = kCandidates[composite[byte]];
        const int64_t base = 30 * static_cast<int64_t>(byte);
        for (std::size_t k = 0; k < kResidues.size(); ++k)
            entry[k] = base + candidates.residues[k];
        entry += candidates.count;
    }
    while (entry[-1] > bound)
        --entry;
    PrimeList.resize(static_cast<std::size_t>(entry - PrimeList.data()));
    PrimeCount = static_cast<int32_t>(PrimeList.size()) - 1;
    PrimeList.push_back(NextPrime(LastPrime()));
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
