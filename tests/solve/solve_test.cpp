// SPDX-License-Identifier: MIT
// Tests of flipsy-solve as a function of its arguments: what it prints, where, and its status.

#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "engine/node_queue.h"
#include "flipsy_version.h"
#include "solve/answers.h"
#include "tests/support/report_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Output {
    int status = -1;
    std::vector<std::string> out;  // lines
    std::vector<std::string> err;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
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
    for (int32_t n = 1; n <= engine::kMaxFewestCoins; ++n)
        for (int32_t k = 1; k <= n; ++k) {
            SCOPED_TRACE(std::to_string(n) + " coins, " + std::to_string(k) + " per move");
            const Output output = Solve({std::to_string(n), std::to_string(k)});
            EXPECT_TRUE(output.err.empty());
            const int32_t fewest = engine::FewestMoves(n, k);
            if (fewest == 0) {
                EXPECT_EQ(output.status, solve::kNoSolution);
                continue;
            }
            EXPECT_EQ(output.status, solve::kSolved);
            support::Report report;
            ASSERT_EQ(support::ReadReport(output.out, n, k, engine::kShortestSolution, report), "");
            ASSERT_EQ(report.solutions.size(), 1u);
            EXPECT_EQ(report.solutions[0].moves.size(), static_cast<std::size_t>(fewest));
        }
}

TEST(SolveTest, AnswersTheRowsTheWindowCannot)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string first;  // the first line
    };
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
        EXPECT_EQ(output.status, pane.size() > 1 ? solve::kSolved : solve::kNoSolution);
        EXPECT_TRUE(output.err.empty());
    }
}

TEST(SolveTest, TablesTheFewestMoves)
{
    const Output small = Solve({"--table", "4"});
    EXPECT_EQ(small.status, solve::kSolved);
    EXPECT_EQ(small.out, (std::vector<std::string>{"N\\K  1  2  3  4", "  1  1", "  2  2  1",
                                                   "  3  3  -  1", "  4  4  2  4  1"}));

    // Every cell of the largest table, read back.
    const Output large = Solve({"--table", "31"});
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
    EXPECT_EQ(version.out, std::vector<std::string>{"flipsy-solve (Flipsy) " FLIPSY_VERSION});
}

// A full disk or a closed pipe: the answer is lost, so the status says so, and stderr why.
TEST(SolveTest, FailsWhenTheAnswerCannotBeWritten)
{
    std::ostream nowhere(nullptr);
    std::ostringstream err;
    EXPECT_EQ(solve::Run({"10", "2"}, nowhere, err), solve::kFailed);
    EXPECT_EQ(err.str(), "flipsy-solve: the answer could not be written out\n");
}

// Each refusal: exit status 2, nothing on stdout, and on stderr one line naming the argument and
// what it may be, then the usage line.
TEST(SolveTest, RefusesWhatItCannotAnswer)
{
    const std::string n31 = ", a whole number from 1 to 31, not '";
    const std::string n20 = ", a whole number from 1 to 20, not '";
    const std::string anyK =
        "K must be the coins per move, a whole number from 0 to 2147483647, not '";
    const std::string windowK =
        "K must be the coins per move, a whole number from 1 to 2147483647, not '";
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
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
         "unknown option '--coins': the options are --window, --first, --table, --help and "
         "--version"},
        {{"-x"},
         "unknown option '-x': the options are --window, --first, --table, --help and --version"},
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
    };
    for (const Case& c : cases) {
        std::string call;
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
