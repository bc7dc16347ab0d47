// SPDX-License-Identifier: MIT
// Play by hand: what one click on a coin letter does to the row.

#pragma once

#include <cstdint>

namespace engine {

// The row of coin letters as play sees it: bit i stands for slot i, the coin i+1 from the left.
// The window's letters are the board; this is only a copy of them, taken for one click.
struct CoinRow {
    uint32_t tails = 0;     // the slot shows "T"
    uint32_t selected = 0;  // the slot is red
};

inline bool operator==(const CoinRow& a, const CoinRow& b)
{
    return a.tails == b.tails && a.selected == b.selected;
}

// The number of letters in the row; play never looks past them, whatever n is.
constexpr int32_t kCoinSlots = 10;

// A click that reaches no coin letter (the template under the first one).
constexpr int32_t kNoSlot = -1;

struct ClickResult {
    CoinRow selection;  // the row once the clicked letter has toggled, before any move
    CoinRow row;        // the row after the click, moved or not
    bool moved = false;
    bool solved = false;  // a move left n tails
};

// Whether n of the first n slots show tails: n above kCoinSlots counts only the slots there are,
// and so is never solved.
bool IsSolved(const CoinRow& row, int32_t n);

// Toggles the clicked slot's selection; when exactly k of the first n slots are then selected they
// all turn over and lose their selection, and the row is solved if n of them show tails.
// n above kCoinSlots counts only the slots there are; n of 0 or below counts none.
ClickResult ClickCoin(const CoinRow& row, int32_t slot, int32_t n, int32_t k);

}  // namespace engine
