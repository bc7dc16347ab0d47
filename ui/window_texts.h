// SPDX-License-Identifier: MIT
// The window's own texts: the help text and the credit line.

#pragma once

#include "ui/flipsy_config.h"

#include <QtGlobal>

// The page that the credit line names and opens.
inline constexpr char kCreditUrl[] = FLIPSY_HOMEPAGE;
// Encoded in UTF-8.
inline constexpr char kCreditText[] =
    QT_TRANSLATE_NOOP("TForm1", "\u00A9 2026 the Flipsy authors \u00B7 " FLIPSY_HOMEPAGE_HOST);

// The text pane's content at start-up, 18 lines; trailing blanks and wording are the puzzle's own.
inline constexpr char kHelpText[] =
    QT_TRANSLATE_NOOP("TForm1", "The objective of this puzzle is to reverse a set of coins \n"
                                "showing all heads so that they show all tails.  For each \n"
                                "move, two or more coins must be reversed (from Heads \n"
                                "to Tails or Tails to Heads). The number of coins and the \n"
                                "number which must be reversed for each move are \n"
                                "specified at right.\n"
                                "\n"
                                "In this version, the coins are represented by a row of \"H\" \n"
                                "or \"T\" characters.  To solve the problem yourself, click \n"
                                "on the each coin to be flipped in the current turn. \n"
                                "Selected coins will display in red.  When the correct \n"
                                "number have been selelected, those coins will be \n"
                                "automatically be reversed.\n"
                                "\n"
                                "Click the \"Search\" button to start a program search for \n"
                                "solutions.  Not all combinations of coin counts and \n"
                                "number to be reversed per move are solvable.  The \n"
                                "program will try up to 100,000 moves before giving up.");
