// SPDX-License-Identifier: MIT
// TPrimes, the table of primes up to 1,000,003, and its lookups.

#pragma once

#include <cstdint>
#include <vector>

namespace numtheory {

// ScratchList holds this many entries plus one.
constexpr int32_t ScratchListLength = 200;
// The table holds every prime up to the square root of this value and the next one, so that
// IsPrime settles every n up to it by table division alone.
constexpr int64_t MaxCoveredValue = 1000000000000;
// The largest prime that fits in int64_t: NextPrime has no answer at or above it.
constexpr int64_t kLargestInt64Prime = 9223372036854775783;

// A plain 16-byte record; the table keeps an (always empty) list of them.
struct TPrimeRecord {
    int64_t First = 0;
    int64_t Second = 0;
};

// Every prime up to 1,000,000 and the next one, with primality and next-prime queries
// that reach beyond the table.
class TPrimes {
public:
    // Builds the table: 78,499 primes, from 2 to 1,000,003.
    TPrimes();

    // The smallest prime greater than n. Throws std::overflow_error when no such prime
    // fits in int64_t (n >= kLargestInt64Prime).
    int64_t NextPrime(int64_t n) const;

    // True exactly when n is prime; every n below 2 gives false.
    bool IsPrime(int64_t n) const;

    // Binary search for value in PrimeList. When found, index is its position; when not,
    // index is where it would be inserted (1 below 2, PrimeCount + 1 above the last prime).
    bool FindPrime(int64_t value, int32_t& index) const;

    // Entry 0 is -1, a placeholder never searched; entries 1 to PrimeCount ascend.
    std::vector<int64_t> PrimeList;
    int32_t PrimeCount = 0;
    // ScratchListLength + 1 zeros; nothing reads them.
    std::vector<int64_t> ScratchList;
    std::vector<TPrimeRecord> RecordList;
    std::vector<int64_t> ValueList;

private:
    int64_t LastPrime() const { return PrimeList[PrimeCount]; }
    bool IsPrimeByWheel(int64_t n, int64_t root) const;
};

}  // namespace numtheory
