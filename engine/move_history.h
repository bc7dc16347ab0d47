// SPDX-License-Identifier: MIT
// MoveHistory: the flips made by hand since the last reset, for taking them back and again.

#pragma once

#include "engine/coin_row.h"

#include <cstdint>
#include <vector>

namespace engine {

// What an undo or a redo did to the row.
enum class HistoryStep {
    kNothing,             // nothing to take back or to make again
    kSelectionWithdrawn,  // the selected coins lost their selection, no coin turned
    kTakenBack,           // the last flip that stood was turned back
    kMadeAgain            // the last flip taken back was made again
};

struct HistoryResult {
    HistoryStep step = HistoryStep::kNothing;
    CoinRow row;         // the row after the step
    uint32_t coins = 0;  // the coins withdrawn or turned
};

// Each flip as the coins it turned, so that taking one back turns the same coins again. The
// window keeps one and applies its rules to the row as its letters show it.
class MoveHistory {
public:
    // A reset: nothing to take back or to make again.
    void Clear();

    // A click on the row: a new selection or a flip, after which nothing taken back can be made
    // again; a flip is kept to be taken back.
    void Record(const ClickResult& click);

    // With coins selected, withdraws the selection; otherwise takes back the last flip that
    // stands: the row as it was before it, nothing selected.
    HistoryResult Undo(const CoinRow& row);
    // Makes the last flip taken back again, nothing selected.
    HistoryResult Redo(const CoinRow& row);

    bool CanUndo(const CoinRow& row) const { return row.selected != 0 || !made_.empty(); }
    bool CanRedo() const { return !takenBack_.empty(); }
    // The flips that stand: made and not taken back.
    int32_t Standing() const { return static_cast<int32_t>(made_.size()); }

private:
    std::vector<uint32_t> made_;
    std::vector<uint32_t> takenBack_;
};

}  // namespace engine
