// SPDX-License-Identifier: MIT
// The primes table as start-up builds it, beside the construction it replaced: a sieve up to
// 50,001, then extension to 1,000,003 by trial division with the primes already held.

#include <benchmark/benchmark.h>

#include "maths/numtheory/primes.h"

#include <cstdint>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

bool IsPrimeByTable(const std::vector<int64_t>& primes, int32_t count, int64_t n)
{
    for (int32_t i = 1; i <= count; ++i) {
        if (n % primes[i] == 0)
            return false;
        if (primes[i] * primes[i] > n)
            return true;
    }
    return true;
}

// Past the table's end only, as the extension calls it: the next odd number, then 6j - 1 and
// 6j + 1 from the next multiple of 3.
int64_t NextPrimeByTable(const std::vector<int64_t>& primes, int32_t count, int64_t n)
{
    int64_t q = n % 2 == 0 ? n + 1 : n + 2;
    if (IsPrimeByTable(primes, count, q))
        return q;
    while (q % 3 != 0) {
        q += 2;
        if (IsPrimeByTable(primes, count, q))
            return q;
    }
    for (q -= 2;;) {
        q += 4;
        if (IsPrimeByTable(primes, count, q))
            return q;
        q += 2;
        if (IsPrimeByTable(primes, count, q))
            return q;
    }
}

std::vector<int64_t> FormerConstruction()
{
    constexpr int32_t kSieveLimit = 50000;
    std::vector<int32_t> sieve(kSieveLimit + 1);
    std::vector<int64_t> primes(kSieveLimit + 1);
    for (int32_t i = 1; i <= kSieveLimit; ++i)
        sieve[i] = i + 1;
    for (int32_t i = 1; i <= kSieveLimit / 2; ++i) {
        if (sieve[i] > 0) {
            for (int32_t j = i + sieve[i]; j <= kSieveLimit; j += sieve[i])
                sieve[j] = 0;
        }
    }
    primes[0] = -1;
    int32_t count = 0;
    for (int32_t i = 1; i <= kSieveLimit; ++i) {
        if (sieve[i] > 0)
            primes[++count] = sieve[i];
    }
    for (int64_t p = primes[count]; p <= 1000000;) {
        p = NextPrimeByTable(primes, count, p);
        ++count;
        if (count == static_cast<int32_t>(primes.size()))
            primes.resize(primes.size() + kSieveLimit);
        primes[count] = p;
    }
    primes.resize(static_cast<std::size_t>(count) + 1);
    primes.shrink_to_fit();
    return primes;
}

// The whole start-up cost of the table.
void BM_PrimesTableConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        const numtheory::TPrimes primes;
        benchmark::DoNotOptimize(primes.PrimeCount);
    }
}
BENCHMARK(BM_PrimesTableConstruction)->Unit(benchmark::kMillisecond);

// As at start-up, where the table's 600 KB are fresh pages: malloc is kept from reusing the
// memory of the previous round, which it would otherwise keep in its heap.
void BM_PrimesTableConstructionFreshPages(benchmark::State& state)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
#endif
    for (auto _ : state) {
        const numtheory::TPrimes primes;
        benchmark::DoNotOptimize(primes.PrimeCount);
    }
}
BENCHMARK(BM_PrimesTableConstructionFreshPages)->Unit(benchmark::kMillisecond);

void BM_FormerTrialDivisionConstruction(benchmark::State& state)
{
    const numtheory::TPrimes table;
    for (auto _ : state) {
        const std::vector<int64_t> primes = FormerConstruction();
        if (primes != table.PrimeList) {
            state.SkipWithError("the former construction gives another table");
            break;
        }
    }
}
BENCHMARK(BM_FormerTrialDivisionConstruction)->Unit(benchmark::kMillisecond);

}  // namespace
