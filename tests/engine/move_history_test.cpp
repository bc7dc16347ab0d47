// SPDX-License-Identifier: MIT
// Tests of the history of play by hand: what undo and redo do to the row, and what clears them.

#include "engine/move_history.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using engine::CoinRow;
using engine::HistoryStep;

constexpr int32_t kCoins = 7;
constexpr int32_t kPerMove = 5;

// Clicks the coins (1 for the first) as the window does, recording each click.
CoinRow Click(engine::MoveHistory& history, CoinRow row, std::initializer_list<int32_t> coins)
{
    for (int32_t coin : coins) {
        const engine::ClickResult click = engine::ClickCoin(row, coin - 1, kCoins, kPerMove);
        history.Record(click);
        row = click.row;
    }
    return row;
}

constexpr uint32_t kFirstFlip = 0b0011111;   // coins 1 to 5
constexpr uint32_t kSecondFlip = 0b0101111;  // coins 1 to 4 and 6

TEST(MoveHistoryTest, TakesBackFlipsLastFirstAndMakesThemAgain)
{
    engine::MoveHistory history;
    CoinRow row = Click(history, {}, {1, 2, 3, 4, 5, 1, 2, 3, 4, 6});
    ASSERT_EQ(row, (CoinRow{kFirstFlip ^ kSecondFlip, 0}));
    EXPECT_EQ(history.Standing(), 2);

    struct Step {
        bool undo;
        HistoryStep step;
        uint32_t coins, tails;
        int32_t standing;
    };
    const Step steps[] = {
        {true, HistoryStep::kTakenBack, kSecondFlip, kFirstFlip, 1},
        {true, HistoryStep::kTakenBack, kFirstFlip, 0, 0},
        {true, HistoryStep::kNothing, 0, 0, 0},
        {false, HistoryStep::kMadeAgain, kFirstFlip, kFirstFlip, 1},
        {false, HistoryStep::kMadeAgain, kSecondFlip, kFirstFlip ^ kSecondFlip, 2},
        {false, HistoryStep::kNothing, 0, kFirstFlip ^ kSecondFlip, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(&s - steps));
        const engine::HistoryResult result = s.undo ? history.Undo(row) : history.Redo(row);
        EXPECT_EQ(result.step, s.step);
        EXPECT_EQ(result.coins, s.coins);
        EXPECT_EQ(result.row, (CoinRow{s.tails, 0}));
        EXPECT_EQ(history.Standing(), s.standing);
        EXPECT_EQ(history.CanUndo(result.row), s.standing > 0);
        row = result.row;
    }
}

TEST(MoveHistoryTest, UndoWithdrawsASelectionBeforeAnyFlip)
{
    engine::MoveHistory history;
    CoinRow row = Click(history, {}, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(row, (CoinRow{kFirstFlip, 0b1100000}));
    EXPECT_TRUE(history.CanUndo(row));

    engine::HistoryResult result = history.Undo(row);
    EXPECT_EQ(result.step, HistoryStep::kSelectionWithdrawn);
    EXPECT_EQ(result.coins, 0b1100000u);
    EXPECT_EQ(result.row, (CoinRow{kFirstFlip, 0}));
    EXPECT_EQ(history.Standing(), 1);
    // Withdrawing a selection is not a flip to make again.
    EXPECT_FALSE(history.CanRedo());

    result = history.Undo(result.row);
    EXPECT_EQ(result.step, HistoryStep::kTakenBack);
    EXPECT_EQ(result.row, CoinRow{});

    // With nothing to take back, a selection can still be withdrawn.
    row = Click(history, result.row, {3});
    EXPECT_EQ(history.Undo(row).step, HistoryStep::kSelectionWithdrawn);
}

// A new selection, a new flip or a reset leaves nothing to make again; a reset nothing to take
// back either.
TEST(MoveHistoryTest, WhatClearsTheHistory)
{
    for (const char* what : {"selection", "flip", "reset"}) {
        SCOPED_TRACE(what);
        engine::MoveHistory history;
        CoinRow row = Click(history, {}, {1, 2, 3, 4, 5, 1, 2, 3, 4, 6});
        row = history.Undo(row).row;
        ASSERT_TRUE(history.CanRedo());
        if (what == std::string("selection")) {
            row = Click(history, row, {7});
            EXPECT_EQ(history.Standing(), 1);
        } else if (what == std::string("flip")) {
            row = Click(history, row, {1, 2, 3, 4, 7});
            EXPECT_EQ(history.Standing(), 2);
        } else {
            history.Clear();
            row = CoinRow{};
            EXPECT_EQ(history.Standing(), 0);
            EXPECT_FALSE(history.CanUndo(row));
        }
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(history.Redo(row).step, HistoryStep::kNothing);
    }
}

}  // namespace
