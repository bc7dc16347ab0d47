// SPDX-License-Identifier: MIT
// The window's own texts: the help text and the credit line.

#pragma once

#include "ui/flipsy_config.h"

#include <QtGlobal>

// The page that the credit line names and opens, and the host name that it shows.
inline constexpr char kCreditUrl[] = FLIPSY_HOMEPAGE;
inline constexpr char kCreditHost[] = FLIPSY_HOMEPAGE_HOST;
// Encoded in UTF-8; %1 is the site's host name.
inline constexpr char kCreditText[] = QT_TRANSLATE_NOOP("TForm1", "© 2026 the Flipsy authors · %1");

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
