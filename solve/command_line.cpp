// SPDX-License-Identifier: MIT
// What flipsy-solve's arguments ask for, read and checked.

#include "solve/command_line.h"

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"

#include <limits>
#include <optional>

namespace solve {

namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A whole decimal number with an optional sign, or nothing when text is not one; values past
// 32 bits are clamped to one past, so that a range check names them too.
std::optional<int64_t> ReadCount(const std::string& text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        value = std::min(value * 10 + (text[at] - '0'), kInt32Max + 1);
    }
    return negative ? -value : value;
}

// name's value from text, from low to high; what says what the value counts.
int32_t ReadInRange(const std::string& name, const std::string& text, int64_t low, int64_t high,
                    const std::string& what)
{
    const std::optional<int64_t> value = ReadCount(text);
    if (!value || *value < low || *value > high)
        throw UsageError(name + " must be " + what + ", a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high) + ", not '" + text +
                         "'");
    return static_cast<int32_t>(*value);
}

// An option, as opposed to a count: "-7" and "+7" are counts.
bool IsOption(const std::string& argument)
{
    return argument.size() >= 2 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

// ROW's letters as a coin mask, a set bit for each T; what() names ROW when it is not one.
int32_t ReadRow(const std::string& text)
{
    if (text.empty() || text.size() > static_cast<std::size_t>(engine::kMaxFewestCoins) ||
        text.find_first_not_of("HT") != std::string::npos)
        throw UsageError("ROW must be the coins from the left as letters H and T, 1 to " +
                         std::to_string(engine::kMaxFewestCoins) + " of them, not '" + text + "'");
    int32_t tails = 0;
    for (std::size_t coin = 0; coin < text.size(); ++coin)
        if (text[coin] == 'T')
            tails |= int32_t{1} << coin;
    return tails;
}

}  // namespace

std::string UsageLine()
{
    return "usage: flipsy-solve [--window [--first 10|--first 100]] N K | --from ROW K | "
           "--table MAX | --help | --version";
}

Request ReadArguments(const std::vector<std::string>& arguments)
{
    bool window = false;
    bool table = false;
    std::optional<int32_t> stopRule;
    std::optional<std::string> row;
    std::vector<std::string> counts;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            counts.push_back(argument);
        } else if (argument == "--") {
            // As POSIX tools take it: a script can pass whatever it holds after it as counts.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return {Mode::kHelp};
        } else if (argument == "--version") {
            return {Mode::kVersion};
        } else if (argument == "--window") {
            window = true;
        } else if (argument == "--table") {
            table = true;
        } else if (argument == "--from") {
            if (i + 1 == arguments.size())
                throw UsageError("--from must be followed by ROW, the coins as letters H and T");
            row = arguments[++i];
        } else if (argument == "--first") {
            if (i + 1 == arguments.size())
                throw UsageError("--first must be followed by 10 or 100");
            const std::string& value = arguments[++i];
            if (value != "10" && value != "100")
                throw UsageError("--first must be followed by 10 or 100, not '" + value + "'");
            stopRule = value == "10" ? 1 : 2;
        } else {
            throw UsageError("unknown option '" + argument +
                             "': the options are --window, --first, --from, --table, --help "
                             "and --version");
        }
    }
    if (window && table)
        throw UsageError("--table cannot go with --window");
    if (stopRule && !window)
        throw UsageError("--first goes only with --window");
    if (row && (window || table))
        throw UsageError(std::string("--from cannot go with ") + (window ? "--window" : "--table"));

    Request request;
    if (table) {
        if (counts.empty())
            throw UsageError("--table must be followed by MAX, the most coins in the table");
        if (counts.size() > 1)
            throw UsageError("unexpected argument '" + counts[1] + "' after --table MAX");
        request.mode = Mode::kTable;
        request.tableMax = ReadInRange("MAX", counts[0], 1, engine::kMaxFewestCoins,
                                       "the most coins in the table");
        return request;
    }
    if (row) {
        if (counts.empty())
            throw UsageError("K is missing: give the coins per move after ROW");
        if (counts.size() > 1)
            throw UsageError("unexpected argument '" + counts[1] + "' after ROW and K");
        request.mode = Mode::kFromRow;
        request.tails = ReadRow(*row);
        request.coins = static_cast<int32_t>(row->size());
        request.perMove = ReadInRange("K", counts[0], 0, kInt32Max, "the coins per move");
        return request;
    }
    if (counts.empty())
        throw UsageError("N is missing: give the number of coins, then K, the coins per move");
    if (counts.size() == 1)
        throw UsageError("K is missing: give the coins per move after N, the number of coins");
    if (counts.size() > 2)
        throw UsageError("unexpected argument '" + counts[2] + "' after N and K");
    request.mode = window ? Mode::kWindow : Mode::kFewestMoves;
    request.stopRule = stopRule.value_or(0);
    // The window's search takes rows of up to the engine's limit, and refuses a k of 0, which
    // would never end it; the fewest moves are known for every row a mask holds, and say why a
    // k of 0 has none.
    if (window) {
        request.coins =
            ReadInRange("N", counts[0], 1, engine::kMaxSearchCoins, "the number of coins");
        request.perMove = ReadInRange("K", counts[1], 1, kInt32Max, "the coins per move");
    } else {
        request.coins =
            ReadInRange("N", counts[0], 1, engine::kMaxFewestCoins, "the number of coins");
        request.perMove = ReadInRange("K", counts[1], 0, kInt32Max, "the coins per move");
    }
    return request;
}

}  // namespace solve
