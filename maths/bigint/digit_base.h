// SPDX-License-Identifier: MIT
// The big integers' digit base and how a request is rounded to it.

#pragma once

#include <cstdint>

namespace bigint {

// Requests are clamped to this range before being rounded to a power of ten.
constexpr int32_t kMinDigitBase = 10;
constexpr int32_t kMaxDigitBase = 1000000;
// The base that the unit's start-up chooses.
constexpr int32_t kStartUpDigitBase = 100000;

// The base of one digit word; each new TInteger copies it. 1000 until SetDigitBase runs.
extern int32_t DigitBase;
// Decimal digits per digit word. 0 until SetDigitBase runs.
extern int32_t DigitWidth;

// Rounds the request (clamped to [kMinDigitBase, kMaxDigitBase]) to a power of ten, stores it
// in DigitBase with its number of zeros in DigitWidth, and replaces Scratch1 to Scratch16
// with new zero values in the new base.
void SetDigitBase(int32_t requested);

}  // namespace bigint
