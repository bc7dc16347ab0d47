// SPDX-License-Identifier: MIT
// Tests of flipsy-solve as a function of its arguments: what it prints, where, and its status.

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "engine/node_queue.h"
#include "flipsy_version.h"
#include "solve/answers.h"
#include "tests/support/report_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the solver inside the test process: Solve hands solve::Run its arguments and two string
// streams standing for stdout and stderr, then splits what was written into lines. Expected
// answers come either from the engine's own functions, for sweeps over many rows, or from literal
// text, for wording and edge cases. Printed moves are not taken on trust: they are read back and
// replayed on the row. RowLetters and ReadMoves share one numbering, coin 1 being the lowest bit
// of a mask, so that a row and its moves can be combined bit by bit.
struct Output {
    int status = -1;
    std::vector<std::string> out;  // lines
    std::vector<std::string> err;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // std::getline drops the newline and gives no extra line after a final one, so "a" and "a\n"
    // both yield one line. That difference is lost here, which is why Solve checks the last
    // character of the raw text. Empty text yields no lines, while a blank line in the middle is
    // kept as "".
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

Output Solve(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    Output output;
    output.status = solve::Run(arguments, out, err);
    output.out = Lines(out.str());
    output.err = Lines(err.str());
    // Every line ends in a newline, the last one too.
    EXPECT_TRUE(out.str().empty() || out.str().back() == '\n');
    return output;
}

// The shortest solution it prints for every row, written as the window writes one: checked by
// replaying it, and as long as the fewest moves.
TEST(SolveTest, PrintsAShortestSolutionThatReplays)
{
    // The loops keep to 1 <= k <= n. The counts just outside, 0 and n + 1, are covered by
    // FromAllHeadsAnswersAsNAndK.
    for (int32_t n = 1; n <= engine::kMaxFewestCoins; ++n)
        for (int32_t k = 1; k <= n; ++k) {
            SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) + " per move");
            const Output output = Solve({std::to_string(n), std::to_string(k)});
            EXPECT_TRUE(output.err.empty());
            const int32_t fewest = engine::FewestMoves(n, k);
            // A row that starts with at least one head needs at least one move, so 0 is free to
            // mean that there is no solution.
            if (fewest == 0) {
                EXPECT_EQ(output.status, solve::kNoSolution);
                continue;
            }
            EXPECT_EQ(output.status, solve::kSolved);
            support::Report report;
            ASSERT_EQ(support::ReadReport(output.out, n, k, engine::kShortestSolution, report), "");
            // Guards the solutions[0] below. A failed ASSERT leaves the whole test, so later
            // values of n and k are then not tried.
            ASSERT_EQ(report.solutions.size(), 1u);
            EXPECT_EQ(report.solutions[0].moves.size(), static_cast<std::size_t>(fewest));
        }
}

// ROW's letters for n coins with tails where the mask has a bit, coin 1 first.
std::string RowLetters(int32_t n, int32_t tails)
{
    std::string row;
    // Bit 0 becomes the leftmost letter. For n = 3 and tails = 5, bits 0 and 2 are set and the row
    // is "THT".
    for (int32_t coin = 0; coin < n; ++coin)
        row += ((tails >> coin) & 1) != 0 ? 'T' : 'H';
    return row;
}

// The moves of a "Coins to flip: " line, each a mask; "" where the line is not one, or a
// message saying what is wrong with it.
std::string ReadMoves(const std::string& line, int32_t n, std::vector<int32_t>& moves)
{
    const std::string prefix = "Coins to flip: ";
    // A line shorter than the prefix compares unequal rather than throwing. Past this check substr
    // is in range, even for a line that is just the prefix: that leaves empty text, no moves and
    // no error, as a solution in 0 steps needs.
    if (line.compare(0, prefix.size(), prefix) != 0)
        return "no '" + prefix + "' in '" + line + "'";
    std::istringstream text(line.substr(prefix.size()));
    // Extraction skips blanks and fails at the end of the text, which is the normal way out of
    // this loop.
    for (char open; text >> open;) {
        if (open != '(')
            return "a move does not open with '(' in '" + line + "'";
        int32_t move = 0;
        // Starting with ',' lets the first coin be read like the later ones. Each pass takes a
        // number and the character after it, so "(1,3)" goes round twice and stops on the ')'.
        for (char after = ','; after == ',';) {
            int32_t coin = 0;
            // The order matters: the number must have been read and lie in 1..n before it is used
            // as a shift count. The last condition catches a coin already in this move, which the
            // OR below would otherwise hide.
            if (!(text >> coin >> after) || coin < 1 || coin > n || ((move >> (coin - 1)) & 1))
                return "a coin out of range or twice in '" + line + "'";
            // Coin c sets bit c - 1, so "(1,3)" becomes 1 | 4 = 5.
            move |= int32_t{1} << (coin - 1);
        }
        char comma = 0;
        // The comma is required after the last move too, as in "(1,2,3,4,6),(1,2,3,4,7),".
        if (!(text >> comma) || comma != ',')
            return "a move not followed by ',' in '" + line + "'";
        // Moves are appended as they are read, so the caller must pass an empty vector, and after
        // an error it may hold the moves before the bad one.
        moves.push_back(move);
    }
    return "";
}

// Every row of up to 10 coins and every k: the solution printed, replayed from the row, turns
// k coins a move and leaves all tails in the fewest moves from there; a row without one says
// why and ends with 1.
TEST(SolveTest, FromPrintsAShortestSolutionThatReplaysFromTheRow)
{
    // Takes in each of the 2^n rows, from mask 0, all heads, to 2^n - 1, all tails. Summing n *
    // 2^n for n up to 10 gives 18434 runs, so raising the limit by one more than doubles the work.
    for (int32_t n = 1; n <= 10; ++n)
        for (int32_t k = 1; k <= n; ++k)
            for (int32_t tails = 0; tails < (int32_t{1} << n); ++tails) {
                const std::string row = RowLetters(n, tails);
                SCOPED_TRACE("flipsy-solve --from " + row + " " + std::to_string(k));
                const Output output = Solve({"--from", row, std::to_string(k)});
                EXPECT_TRUE(output.err.empty());
                // The engine is asked by the number of heads alone, since which coins they are
                // does not change the fewest moves. "HTT" has mask 6, two bits set, hence 3 - 2 =
                // 1 head.
                const int32_t heads = n - engine::CountBits(tails, n);
                // Optional, unlike FewestMoves, because 0 is a real answer here: an all-tails row
                // is solved before any move.
                const std::optional<int32_t> fewest = engine::FewestMovesFrom(n, k, heads);
                if (!fewest) {
                    EXPECT_EQ(output.status, solve::kNoSolution);
                    EXPECT_EQ(output.out,
                              std::vector<std::string>{engine::NoSolutionTextFrom(
                                  engine::WhyNoSolutionFrom(n, k, heads), n, k, heads)});
                    continue;
                }
                EXPECT_EQ(output.status, solve::kSolved);
                // Exactly the headline and the line of moves; also keeps the indexing below in
                // range.
                ASSERT_EQ(output.out.size(), 2u);
                EXPECT_EQ(output.out[0], "Solution found in " + std::to_string(*fewest) + " steps");
                std::vector<int32_t> moves;
                ASSERT_EQ(ReadMoves(output.out[1], n, moves), "");
                EXPECT_EQ(static_cast<int32_t>(moves.size()), *fewest);
                int32_t replayed = tails;
                for (int32_t move : moves) {
                    EXPECT_EQ(engine::CountBits(move, n), k);
                    // XOR turns over just the coins in the move. From "HHHHTTH", mask 48, the move
                    // (1,2,3,4,7) is 79, and 48 ^ 79 = 127, all seven tails.
                    replayed ^= move;
                }
                EXPECT_EQ(replayed, engine::GoalMask(n));
            }
}

// The all-heads row answers as N K does, every line and the status, for every k.
TEST(SolveTest, FromAllHeadsAnswersAsNAndK)
{
    // k runs from 0 to n + 1 so that the two refusals, no coins per move and more coins than the
    // row has, are compared as well.
    for (int32_t n = 1; n <= engine::kMaxFewestCoins; ++n)
        for (int32_t k = 0; k <= n + 1; ++k) {
            SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) + " per move");
            const Output given = Solve({std::to_string(n), std::to_string(k)});
            const Output from =
                Solve({"--from", std::string(static_cast<std::size_t>(n), 'H'), std::to_string(k)});
            EXPECT_EQ(from.status, given.status);
            EXPECT_EQ(from.out, given.out);
            EXPECT_TRUE(from.err.empty());
        }
}

// Literal expectations pin the exact text, including the moves chosen, so a change to which
// shortest solution is found fails here even if it is just as short.
TEST(SolveTest, FromAnswersRowsPartWayThrough)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> out;
    };
    // "TTTTTHH" with 5 has mask 31: the first move, 47, leaves 48, which is the row "HHHHTTH" of
    // the next case, and 79 then gives 127. "T" with 0 is solved because no move is needed. In
    // "HTT" a move of 2 changes the number of heads by an even amount, so it stays odd; in "HHTT"
    // a move of 4 just swaps two heads for two others.
    const Case cases[] = {
        {{"--from", "TTT", "2"}, solve::kSolved, {"Solution found in 0 steps", "Coins to flip: "}},
        {{"--from", "T", "0"}, solve::kSolved, {"Solution found in 0 steps", "Coins to flip: "}},
        {{"--from", "TTTTTHH", "5"},
         solve::kSolved,
         {"Solution found in 2 steps", "Coins to flip: (1,2,3,4,6),(1,2,3,4,7),"}},
        {{"5", "--from", "HHHHTTH"},
         solve::kSolved,
         {"Solution found in 1 steps", "Coins to flip: (1,2,3,4,7),"}},
        {{"--from", "HTT", "2"},
         solve::kNoSolution,
         {engine::NoSolutionTextFrom(engine::NoSolution::kOddHeadsEvenMove, 3, 2, 1)}},
        {{"--from", "HHTT", "4"},
         solve::kNoSolution,
         {engine::NoSolutionTextFrom(engine::NoSolution::kWholeRowMove, 4, 4, 2)}},
        {{"--from", "HTT", "0"},
         solve::kNoSolution,
         {engine::NoSolutionTextFrom(engine::NoSolution::kNoCoinsPerMove, 3, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const Output output = Solve(c.arguments);
        EXPECT_EQ(output.status, c.status);
        EXPECT_EQ(output.out, c.out);
        EXPECT_TRUE(output.err.empty());
    }
}

TEST(SolveTest, AnswersTheRowsTheWindowCannot)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string first;  // the first line
    };
    // Counts may carry a plus sign or leading zeros, and "-0" counts as 0. 2147483647 is the
    // largest K accepted; one more is refused in RefusesWhatItCannotAnswer.
    const Case cases[] = {
        {{"10", "2"}, solve::kSolved, "Solution found in 5 steps"},
        {{"10", "9"}, solve::kSolved, "Solution found in 10 steps"},
        {{"30", "29"}, solve::kSolved, "Solution found in 30 steps"},
        {{"+10", "02"}, solve::kSolved, "Solution found in 5 steps"},
        // "--" ends the options, wherever they stand.
        {{"--", "10", "2"}, solve::kSolved, "Solution found in 5 steps"},
        {{"10", "--", "2"}, solve::kSolved, "Solution found in 5 steps"},
        {{"--", "+10", "02"}, solve::kSolved, "Solution found in 5 steps"},
        {{"--window", "--", "7", "5"}, solve::kSolved, "Solution found in 3 steps"},
        {{"7", "2"},
         solve::kNoSolution,
         engine::NoSolutionText(engine::NoSolution::kOddHeadsEvenMove, 7, 2)},
        {{"5", "0"},
         solve::kNoSolution,
         engine::NoSolutionText(engine::NoSolution::kNoCoinsPerMove, 5, 0)},
        {{"5", "-0"},
         solve::kNoSolution,
         engine::NoSolutionText(engine::NoSolution::kNoCoinsPerMove, 5, 0)},
        {{"5", "2147483647"},
         solve::kNoSolution,
         engine::NoSolutionText(engine::NoSolution::kMoreThanCoins, 5, 2147483647)},
    };
    for (const Case& c : cases) {
        const Output output = Solve(c.arguments);
        std::string call;
        for (const std::string& argument : c.arguments)
            call += " " + argument;
        EXPECT_EQ(output.status, c.status) << call;
        ASSERT_FALSE(output.out.empty());
        EXPECT_EQ(output.out[0], c.first);
        EXPECT_TRUE(output.err.empty());
    }
}

// --window prints the lines that the engine's search sends the window's pane, byte for byte.
TEST(SolveTest, WindowPrintsTheSearchsOwnReport)
{
    struct Case {
        int32_t n, k, rule;
    };
    const Case cases[] = {{7, 5, 0}, {7, 5, 1},  {7, 5, 2},   {3, 3, 0}, {3, 3, 1},
                          {3, 3, 2}, {4, 2, 0},  {4, 2, 1},   {4, 2, 2}, {3, 2, 0},
                          {5, 2, 1}, {10, 2, 0}, {10, 10, 0}, {5, 7, 2}, {10, 4, 2},
                          {6, 5, 0}, {8, 2, 0},  {10, 5, 0},  {1, 1, 0}, {20, 10, 0}};
    // Indexed by rule. Rule 0 means no --first option, so its null entry must not reach the
    // argument list, where building a std::string from it would be undefined; the test on c.rule
    // below sees to that.
    const char* const kFirst[] = {nullptr, "10", "100"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " coins, " + std::to_string(c.k) + " per move, rule " +
                     std::to_string(c.rule));
        std::vector<std::string> pane;
        engine::NodeQueue queue;
        engine::FindSolutions(c.n, c.k, c.rule, queue,
                              [&](const std::string& line) { pane.push_back(line); });

        std::vector<std::string> arguments = {"--window"};
        if (c.rule > 0)
            arguments.insert(arguments.end(), {"--first", kFirst[c.rule]});
        arguments.insert(arguments.end(), {std::to_string(c.n), std::to_string(c.k)});
        const Output output = Solve(arguments);
        EXPECT_EQ(output.out, pane);
        // A report without a solution is a single line giving the reason, so more than one line
        // means solved.
        EXPECT_EQ(output.status, pane.size() > 1 ? solve::kSolved : solve::kNoSolution);
        EXPECT_TRUE(output.err.empty());
    }
}

TEST(SolveTest, TablesTheFewestMoves)
{
    const Output small = Solve({"--table", "4"});
    EXPECT_EQ(small.status, solve::kSolved);
    // Compared as literal text because the column widths matter here; the large table below is
    // read word by word, which ignores blanks.
    EXPECT_EQ(small.out, (std::vector<std::string>{"N\\K  1  2  3  4", "  1  1", "  2  2  1",
                                                   "  3  3  -  1", "  4  4  2  4  1"}));

    // Every cell of the largest table, read back.
    const Output large = Solve({"--table", "31"});
    // One heading and 31 rows, so out[n] is the row for n coins.
    ASSERT_EQ(large.out.size(), 32u);
    for (int32_t n = 1; n <= 31; ++n) {
        std::istringstream row(large.out[static_cast<std::size_t>(n)]);
        int32_t label = 0;
        row >> label;
        EXPECT_EQ(label, n);
        for (int32_t k = 1; k <= n; ++k) {
            std::string cell;
            row >> cell;
            const int32_t fewest = engine::FewestMoves(n, k);
            EXPECT_EQ(cell, fewest == 0 ? "-" : std::to_string(fewest)) << n << ", " << k;
        }
        std::string more;
        // Row n must stop at k = n, so one more read has to fail.
        EXPECT_FALSE(row >> more) << "row " << n << " has more than " << n << " cells";
    }
}

TEST(SolveTest, HelpAndVersion)
{
    for (const char* option : {"--help", "-h"}) {
        const Output help = Solve({option});
        EXPECT_EQ(help.status, solve::kSolved);
        ASSERT_FALSE(help.out.empty());
        EXPECT_EQ(help.out[0], solve::UsageLine());
    }
    const Output version = Solve({"--version"});
    EXPECT_EQ(version.status, solve::kSolved);
    // The version is joined by literal concatenation, so FLIPSY_VERSION must be a string literal.
    EXPECT_EQ(version.out, std::vector<std::string>{"flipsy-solve (Flipsy) " FLIPSY_VERSION});
}

// A full disk or a closed pipe: the answer is lost, so the status says so, and stderr why.
TEST(SolveTest, FailsWhenTheAnswerCannotBeWritten)
{
    // A stream without a buffer starts with badbit set, so each write to it fails without needing
    // a real full disk.
    std::ostream nowhere(nullptr);
    std::ostringstream err;
    EXPECT_EQ(solve::Run({"10", "2"}, nowhere, err), solve::kFailed);
    EXPECT_EQ(err.str(), "flipsy-solve: the answer could not be written out\n");
}

// Each refusal: exit status 2, nothing on stdout, and on stderr one line naming the argument and
// what it may be, then the usage line.
TEST(SolveTest, RefusesWhatItCannotAnswer)
{
    // These fragments end with an open quote; each case adds the argument as typed and the closing
    // quote.
    const std::string n31 = ", a whole number from 1 to 31, not '";
    const std::string n20 = ", a whole number from 1 to 20, not '";
    const std::string anyK =
        "K must be the coins per move, a whole number from 0 to 2147483647, not '";
    const std::string windowK =
        "K must be the coins per move, a whole number from 1 to 2147483647, not '";
    const std::string row =
        "ROW must be the coins from the left as letters H and T, 1 to 31 of them, not '";
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The limits are tried from just outside: 0 and 32 coins, or 21 with --window, and K of -1 and
    // 2147483648. "-1" is read as a count but "-x" as an option, until "--" makes both counts.
    // After --first, "--" is taken as the value and refused, whereas after --table it is skipped
    // and "-x" becomes MAX.
    const Case cases[] = {
        {{"7x", "2"}, "N must be the number of coins" + n31 + "7x'"},
        {{"", "2"}, "N must be the number of coins" + n31 + "'"},
        {{" 7", "2"}, "N must be the number of coins" + n31 + " 7'"},
        {{"7.0", "2"}, "N must be the number of coins" + n31 + "7.0'"},
        {{"-", "2"}, "N must be the number of coins" + n31 + "-'"},
        {{"0", "1"}, "N must be the number of coins" + n31 + "0'"},
        {{"32", "1"}, "N must be the number of coins" + n31 + "32'"},
        {{"-3", "1"}, "N must be the number of coins" + n31 + "-3'"},
        {{"99999999999999999999", "1"},
         "N must be the number of coins" + n31 + "99999999999999999999'"},
        {{"7", "-1"}, anyK + "-1'"},
        {{"7", "2147483648"}, anyK + "2147483648'"},
        {{"7", "+"}, anyK + "+'"},
        {{"--window", "21", "3"}, "N must be the number of coins" + n20 + "21'"},
        {{"--window", "7", "0"}, windowK + "0'"},
        {{"--window", "7", "-5"}, windowK + "-5'"},
        {{"--window", "--first", "5", "7", "5"}, "--first must be followed by 10 or 100, not '5'"},
        {{"--window", "7", "5", "--first"}, "--first must be followed by 10 or 100"},
        {{"--first", "10", "7", "5"}, "--first goes only with --window"},
        {{"--table", "0"},
         "MAX must be the most coins in the table, a whole number from 1 to 31, not '0'"},
        {{"--table", "32"},
         "MAX must be the most coins in the table, a whole number from 1 to 31, not '32'"},
        {{"--table"}, "--table must be followed by MAX, the most coins in the table"},
        {{"--table", "5", "6"}, "unexpected argument '6' after --table MAX"},
        {{"--table", "5", "--window", "7", "5"}, "--table cannot go with --window"},
        {{}, "N is missing: give the number of coins, then K, the coins per move"},
        {{"7"}, "K is missing: give the coins per move after N, the number of coins"},
        {{"7", "5", "3"}, "unexpected argument '3' after N and K"},
        {{"--coins", "7", "5"},
         "unknown option '--coins': the options are --window, --first, --from, --table, --help "
         "and --version"},
        {{"-x"},
         "unknown option '-x': the options are --window, --first, --from, --table, --help and "
         "--version"},
        // After "--" everything is a count, options and a second "--" too.
        {{"--", "-1", "3"}, "N must be the number of coins" + n31 + "-1'"},
        {{"--", "--help", "3"}, "N must be the number of coins" + n31 + "--help'"},
        {{"--", "7", "--window"}, anyK + "--window'"},
        {{"--", "--", "7"}, "N must be the number of coins" + n31 + "--'"},
        {{"--", "7", "5", "--"}, "unexpected argument '--' after N and K"},
        {{"--table", "--", "-x"},
         "MAX must be the most coins in the table, a whole number from 1 to 31, not '-x'"},
        {{"--window", "--first", "--", "7", "5"},
         "--first must be followed by 10 or 100, not '--'"},
        {{"--from", "hT", "1"}, row + "hT'"},
        {{"--from", "HTx", "1"}, row + "HTx'"},
        {{"--from", "", "1"}, row + "'"},
        {{"--from", "H T", "1"}, row + "H T'"},
        {{"--from", std::string(32, 'H'), "1"}, row + std::string(32, 'H') + "'"},
        {{"--from", "7", "5"}, row + "7'"},
        {{"--from"}, "--from must be followed by ROW, the coins as letters H and T"},
        {{"--from", "HT"}, "K is missing: give the coins per move after ROW"},
        {{"--from", "HT", "1", "2"}, "unexpected argument '2' after ROW and K"},
        {{"--from", "HT", "-1"}, anyK + "-1'"},
        {{"--from", "HT", "x"}, anyK + "x'"},
        {{"--window", "--from", "HT", "1"}, "--from cannot go with --window"},
        {{"--from", "HT", "--table", "5"}, "--from cannot go with --table"},
    };
    for (const Case& c : cases) {
        std::string call;
        // Quotes keep empty arguments and those with blanks visible in the trace.
        for (const std::string& argument : c.arguments)
            call += " '" + argument + "'";
        SCOPED_TRACE("flipsy-solve" + call);
        const Output output = Solve(c.arguments);
        EXPECT_EQ(output.status, solve::kUsage);
        EXPECT_TRUE(output.out.empty());
        EXPECT_EQ(output.err,
                  (std::vector<std::string>{"flipsy-solve: " + c.line, solve::UsageLine()}));
    }
}

}  // namespace
