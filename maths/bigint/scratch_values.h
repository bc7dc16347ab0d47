// SPDX-License-Identifier: MIT
// The sixteen process-wide scratch big integers.

#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "maths/bigint/integer.h"

namespace bigint {

// Process-wide big integers owned by the unit; empty until SetDigitBase first runs.
extern std::unique_ptr<TInteger> Scratch1;
extern std::unique_ptr<TInteger> Scratch2;
extern std::unique_ptr<TInteger> Scratch3;
extern std::unique_ptr<TInteger> Scratch4;
extern std::unique_ptr<TInteger> Scratch5;
extern std::unique_ptr<TInteger> Scratch6;
extern std::unique_ptr<TInteger> Scratch7;
extern std::unique_ptr<TInteger> Scratch8;
extern std::unique_ptr<TInteger> Scratch9;
extern std::unique_ptr<TInteger> Scratch10;
extern std::unique_ptr<TInteger> Scratch11;
extern std::unique_ptr<TInteger> Scratch12;
extern std::unique_ptr<TInteger> Scratch13;
extern std::unique_ptr<TInteger> Scratch14;
extern std::unique_ptr<TInteger> Scratch15;
extern std::unique_ptr<TInteger> Scratch16;

constexpr std::size_t kScratchValueCount = 16;

// Scratch1 to Scratch16 in creation order.
inline constexpr std::array<std::unique_ptr<TInteger>*, kScratchValueCount> ScratchValues{
    &Scratch1, &Scratch2,  &Scratch3,  &Scratch4,  &Scratch5,  &Scratch6,  &Scratch7,  &Scratch8,
    &Scratch9, &Scratch10, &Scratch11, &Scratch12, &Scratch13, &Scratch14, &Scratch15, &Scratch16,
};

}  // namespace bigint
