// SPDX-License-Identifier: MIT
// The process-wide random number generator and its seed.

#pragma once

#include <cstdint>
#include <random>

namespace bigint {

// The process-wide random number generator. Created on first use, so nothing runs before
// main; until seeded it holds the generator's default state.
std::mt19937& RandomGenerator();

// The seed that SeedRandomFromClock last applied; 0 before the first call.
uint32_t RandomSeed();

// Seeds RandomGenerator() with the low 32 bits of the high-resolution clock's tick count,
// records that seed for RandomSeed() and returns it.
uint32_t SeedRandomFromClock();

}  // namespace bigint
