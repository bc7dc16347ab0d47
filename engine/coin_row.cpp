#include "engine/coin_row.h"

#include <algorithm>
#include <bitset>

namespace engine {

namespace {

int32_t Count(uint32_t bits)
{
    return static_cast<int32_t>(std::bitset<32>(bits).count());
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
