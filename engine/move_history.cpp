// SPDX-License-Identifier: MIT
// MoveHistory: the flips made by hand since the last reset, for taking them back and again.

#include "engine/move_history.h"

namespace engine {

void MoveHistory::Clear()
{
    made_.clear();
    takenBack_.clear();
}

void MoveHistory::Record(const ClickResult& click)
{
    takenBack_.clear();
    // XOR of the tails before and after the flip leaves just the turned coins: 0b0011 and 0b0101
    // give 0b0110.
    if (click.moved)
        made_.push_back(click.selection.tails ^ click.row.tails);
}

HistoryResult MoveHistory::Undo(const CoinRow& row)
{
    // Returns with both lists untouched, so the last flip still waits for the next Undo.
    if (row.selected != 0)
        return {HistoryStep::kSelectionWithdrawn, {row.tails, 0}, row.selected};
    if (made_.empty())
        return {HistoryStep::kNothing, row, 0};
    const uint32_t coins = made_.back();
    made_.pop_back();
    takenBack_.push_back(coins);
    // Turning the same coins again restores the row: 0b0101 ^ 0b0110 is 0b0011.
    return {HistoryStep::kTakenBack, {row.tails ^ coins, 0}, coins};
}

HistoryResult MoveHistory::Redo(const CoinRow& row)
{
    // With nothing to redo, the row keeps its selection; a redone flip drops it.
    if (takenBack_.empty())
        return {HistoryStep::kNothing, row, 0};
    const uint32_t coins = takenBack_.back();
    takenBack_.pop_back();
    made_.push_back(coins);
    return {HistoryStep::kMadeAgain, {row.tails ^ coins, 0}, coins};
}

}  // namespace engine
