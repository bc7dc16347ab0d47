// SPDX-License-Identifier: MIT
// What flipsy-solve's arguments ask for, read and checked.

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace solve {

enum class Mode { kFewestMoves, kFromRow, kWindow, kTable, kHelp, kVersion };

struct Request {
    Mode mode = Mode::kFewestMoves;
    int32_t coins = 0;     // N
    int32_t perMove = 0;   // K
    int32_t stopRule = 0;  // the window's: 0 shortest, 1 first 10, 2 first 100
    int32_t tableMax = 0;  // MAX
    int32_t tails = 0;     // ROW's tails, a bit for each, coin 1 the lowest; N is its length
};

// Arguments that ask for nothing this program does; what() is the one line that says which
// argument and what it may be.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The line that shows every way to call the program.
std::string UsageLine();

// Reads the arguments after the program's name. Throws UsageError.
Request ReadArguments(const std::vector<std::string>& arguments);

}  // namespace solve
