// SPDX-License-Identifier: MIT
// The rule of a click in play by hand.

#include "engine/coin_row.h"

#include "engine/coin_masks.h"

#include <algorithm>

namespace engine {

namespace {

// Set bits of a row's mask, which only ever holds the slots' bits.
int32_t Count(uint32_t bits)
{
    return CountBits(static_cast<int32_t>(bits), kCoinSlots);
}

// The first n slots, n bounded to the slots there are.
uint32_t InPlay(int32_t n)
{
    return (1u << std::clamp(n, 0, kCoinSlots)) - 1u;
}

}  // namespace

bool IsSolved(const CoinRow& row, int32_t n)
{
    return Count(row.tails & InPlay(n)) == n;
}

ClickResult ClickCoin(const CoinRow& row, int32_t slot, int32_t n, int32_t k)
{
    ClickResult result;
    result.selection = row;
    if (slot >= 0 && slot < kCoinSlots)
        result.selection.selected ^= 1u << slot;
    result.row = result.selection;

    const uint32_t chosen = result.row.selected & InPlay(n);
    if (Count(chosen) != k)
        return result;

    result.moved = true;
    result.row.tails ^= chosen;
    result.row.selected &= ~chosen;
    result.solved = IsSolved(result.row, n);
    return result;
}

}  // namespace engine
