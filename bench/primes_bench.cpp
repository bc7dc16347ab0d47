#include <benchmark/benchmark.h>

#include "maths/numtheory/primes.h"

namespace {

// The whole start-up cost of the table: sieve plus extension to 1,000,003.
void BM_PrimesTableConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        const numtheory::TPrimes primes;
        benchmark::DoNotOptimize(primes.PrimeCount);
    }
}
BENCHMARK(BM_PrimesTableConstruction)->Unit(benchmark::kMillisecond);

}  // namespace
