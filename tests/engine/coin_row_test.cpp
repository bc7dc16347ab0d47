// SPDX-License-Identifier: MIT
// Tests of the rule of a click in play by hand.

#include "engine/coin_row.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using engine::ClickCoin;
using engine::CoinRow;
using engine::kNoSlot;

// Slot 0 first: "H" or "T", upper case when selected; "tThh" is T selected, T, H, H.
CoinRow Row(const std::string& slots)
{
    CoinRow row;
    for (size_t i = 0; i < slots.size(); ++i) {
        const char c = slots[i];
        // The two tests overlap on purpose: 'T' sets both bits, 't' only the tails bit, 'H' only
        // the selected bit, and any other letter sets neither. "tThh" gives tails 0b0011 and
        // selected 0b0010.
        if (c == 'T' || c == 't')
            row.tails |= 1u << i;
        if (c == 'H' || c == 'T')
            row.selected |= 1u << i;
    }
    return row;
}

// Inverse of Row, except that it writes every slot: a row built from seven letters comes back as
// ten, the last three 'h'.
std::string Text(const CoinRow& row)
{
    std::string text;
    for (int32_t i = 0; i < engine::kCoinSlots; ++i) {
        const bool tails = (row.tails >> i & 1u) != 0;
        const bool selected = (row.selected >> i & 1u) != 0;
        text += selected ? (tails ? 'T' : 'H') : (tails ? 't' : 'h');
    }
    return text;
}

struct Case {
    const char* what;
    const char* before;
    // Counted from 0; kNoSlot stands for a click that toggles no coin.
    int32_t slot;
    int32_t n;
    int32_t k;
    // Compared with what Text returns, so it needs all ten letters even where before has fewer.
    const char* after;
    bool moved;
    bool solved;
};

TEST(ClickCoinTest, SelectsFlipsOnTheKthAndTellsASolvedRow)
{
    // clang-format off
    const Case cases[] = {
        {"selects", "hhhhhhh", 2, 7, 5, "hhHhhhhhhh", false, false},
        {"withdraws a selection", "hhHhhhh", 2, 7, 5, "hhhhhhhhhh", false, false},
        {"the fifth selection turns all five", "HHHHhhh", 4, 7, 5, "ttttthhhhh", true, false},
        {"the last of three moves solves 7/5", "HHHHtth", 6, 7, 5, "ttttttthhh", true, true},
        {"three per move, all three", "HHhhhhhhhh", 2, 3, 3, "ttthhhhhhh", true, true},
        {"a move on a solved row turns coins back", "TTt", 2, 3, 3, "hhhhhhhhhh", true,
         false},
        {"an unselecting click completes a move of 2", "HHHhhhh", 0, 7, 2, "htthhhhhhh", true,
         false},
        {"k above n never moves", "HHHh", 3, 4, 5, "HHHHhhhhhh", false, false},
        {"the template's click can complete a move", "HHHhhhh", kNoSlot, 7, 3, "ttthhhhhhh", true,
         false},
        {"above ten coins only the ten slots play", "HHHHHHHHHh", 9, 15, 10, "tttttttttt", true,
         false},
        {"a slot past n is not counted", "HHhhhhhHhh", 2, 3, 3, "ttthhhhHhh", true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // For "HHHHtth", slot 6 is the fifth selection and k is 5, so slots 0 to 3 and 6 turn to
        // tails beside 4 and 5. All seven coins then show tails, and slots 7 to 9, past n, don't
        // hold back solved. With n = 15, ten tails are not enough.
        const engine::ClickResult result = ClickCoin(Row(c.before), c.slot, c.n, c.k);
        EXPECT_EQ(Text(result.row), c.after) << c.what;
        EXPECT_EQ(result.moved, c.moved) << c.what;
        EXPECT_EQ(result.solved, c.solved) << c.what;
    }
}

// The window shows the toggled letter before the coins turn over.
TEST(ClickCoinTest, SelectionIsTheRowBeforeTheMove)
{
    const engine::ClickResult result = ClickCoin(Row("HHHHhhh"), 4, 7, 5);
    EXPECT_EQ(Text(result.selection), "HHHHHhhhhh");
    // Without a slot nothing is toggled and four selected coins are short of k = 5, so the
    // selection equals the row passed in.
    EXPECT_EQ(ClickCoin(Row("HHHHhhh"), kNoSlot, 7, 5).selection, Row("HHHHhhh"));
}

}  // namespace
