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

}  // namespace

ClickResult ClickCoin(const CoinRow& row, int32_t slot, int32_t n, int32_t k)
{
    ClickResult result;
    result.selection = row;
    if (slot >= 0 && slot < kCoinSlots)
        result.selection.selected ^= 1u << slot;
    result.row = result.selection;

    const int32_t shown = std::clamp(n, 0, kCoinSlots);
    const uint32_t inPlay = (1u << shown) - 1u;
    const uint32_t chosen = result.row.selected & inPlay;
    if (Count(chosen) != k)
        return result;

    result.moved = true;
    result.row.tails ^= chosen;
    result.row.selected &= ~chosen;
    result.solved = Count(result.row.tails & inPlay) == n;
    return result;
}

}  // namespace engine
