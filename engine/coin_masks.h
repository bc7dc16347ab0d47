// SPDX-License-Identifier: MIT
// Coin arrangements and moves as bit masks: bit i stands for coin i+1, a set bit means tails.

#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The widest row the engine takes. The move list scans all 2^n masks, and the search's first
// expansion alone queues n choose k nodes: C(30, 15) would be 155 million.
constexpr int32_t kMaxSearchCoins = 20;

// Whether bit i of value counts as set: value AND 2^i, read as a signed 32-bit value, is above 0,
// so bit 31 never counts, nor does any i outside 0 to 30.
inline bool HasBit(int32_t value, int32_t i)
{
    return i >= 0 && i < 31 && ((static_cast<uint32_t>(value) >> i) & 1u) != 0;
}

// Bits of value among the lowest n that HasBit counts.
int32_t CountBits(int32_t value, int32_t n);

// n! in 32-bit arithmetic, wrapping above 12 (13! gives 1932053504); 1 for every n below 2.
int32_t Factorial(int32_t n);

// 2^n - 1: every one of n coins showing tails.
int32_t GoalMask(int32_t n);

// Every mask below 2^n with exactly k bits set, in ascending numeric order.
// Throws std::invalid_argument when n is above kMaxSearchCoins.
std::vector<int32_t> MakeMoveList(int32_t n, int32_t k);

}  // namespace engine
