// SPDX-License-Identifier: MIT
// The sixteen process-wide scratch big integers.

#include "maths/bigint/scratch_values.h"

namespace bigint {

// Constant-initialised, so nothing is created before main.
std::unique_ptr<TInteger> Scratch1;
std::unique_ptr<TInteger> Scratch2;
std::unique_ptr<TInteger> Scratch3;
std::unique_ptr<TInteger> Scratch4;
std::unique_ptr<TInteger> Scratch5;
std::unique_ptr<TInteger> Scratch6;
std::unique_ptr<TInteger> Scratch7;
std::unique_ptr<TInteger> Scratch8;
std::unique_ptr<TInteger> Scratch9;
std::unique_ptr<TInteger> Scratch10;
std::unique_ptr<TInteger> Scratch11;
std::unique_ptr<TInteger> Scratch12;
std::unique_ptr<TInteger> Scratch13;
std::unique_ptr<TInteger> Scratch14;
std::unique_ptr<TInteger> Scratch15;
std::unique_ptr<TInteger> Scratch16;

}  // namespace bigint
