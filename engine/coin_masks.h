#pragma once

// Coin arrangements and moves as bit masks: bit i stands for coin i+1, a set bit means tails.

#include <cstdint>
#include <vector>

namespace engine {

// Masks are 32-bit signed, so the widest row whose 2^n still fits is 30 coins.
constexpr int32_t kMaxMaskCoins = 30;

// Set bits among the lowest n bits of value; bit 31 never counts, since the test is "greater than 0".
int32_t CountBits(int32_t value, int32_t n);

// n! in 32-bit arithmetic, wrapping above 12; 1 for every n below 2.
int32_t Factorial(int32_t n);

// 2^n - 1: every one of n coins showing tails.
int32_t GoalMask(int32_t n);

// Every mask below 2^n with exactly k bits set, in ascending numeric order.
// Throws std::invalid_argument when n is above kMaxMaskCoins.
std::vector<int32_t> MakeMoveList(int32_t n, int32_t k);

}  // namespace engine
