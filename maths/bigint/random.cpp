// SPDX-License-Identifier: MIT
// The process-wide random number generator, seeded from the clock.

#include "maths/bigint/random.h"

#include <chrono>

namespace bigint {

namespace {

uint32_t LastSeed = 0;

}  // namespace

std::mt19937& RandomGenerator()
{
    static std::mt19937 generator;
    return generator;
}

uint32_t RandomSeed()
{
    return LastSeed;
}

uint32_t SeedRandomFromClock()
{
    // The low bits change fastest, so they differ most between runs.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    LastSeed = static_cast<uint32_t>(static_cast<uint64_t>(ticks));
    RandomGenerator().seed(LastSeed);
    return LastSeed;
}

}  // namespace bigint
