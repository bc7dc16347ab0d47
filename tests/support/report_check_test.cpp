// SPDX-License-Identifier: MIT
// The checker that the search's tests and its fuzzer rely on: a checker that let a broken report
// through would leave them all passing, so each promise is shown to be caught.

#include "tests/support/choose.h"
#include "tests/support/report_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs hand-written reports through the checker and compares the problem it returns with an
// expected fragment, reads two accepted reports back to see the decoded masks, and holds Choose to
// known values. The lines are spelt out here again instead of being taken from the checker, so a
// change of wording on one side shows up. The checker returns its first problem, so each broken
// case must pass the checks that come before the one it names.
const std::string kNo = "No solutions found in the first 100,000 arrangements";

// The count is free of the moves that follow, so a case can make the two disagree, as with
// Steps(3) before two moves.
std::string Steps(int count)
{
    return "Solution found in " + std::to_string(count) + " steps";
}

// Adds nothing to path: the comma after the last move has to be in the argument.
std::string Coins(const std::string& path)
{
    return "Coins to flip: " + path;
}

TEST(ReportCheckTest, TakesWellFormedReportsAndCatchesEachBrokenPromise)
{
    const struct {
        const char* what;
        // Rule 0 allows 1 solution and rule 1 allows 10, so a rule 1 case with one or two
        // solutions needs a queue above the cap to pass.
        int32_t n, k, rule;
        // With 6 possible moves each expansion adds 5 nodes: 11 is 1 + 2 * 5, and 100001 is 1 +
        // 20000 * 5, the first such length above 100,000.
        int64_t left;
        std::vector<std::string> lines;
        const char* problem;  // a part of the problem reported; empty: none
        // clang-format off
    } cases[] = {
        {"shortest", 4, 2, 0, 11, {Steps(2), Coins("(1,2),(3,4),")}, ""},
        {"none possible", 5, 7, 0, 0, {kNo}, ""},
        {"two in order, stopped at the cap", 4, 2, 1, 100001,
         {Steps(2), Coins("(1,2),(3,4),"), Steps(2), Coins("(1,3),(2,4),")}, ""},

        {"nothing at all", 4, 2, 0, 11, {}, "not exactly the no-solutions line"},
        {"no-solutions line after a solution", 4, 2, 1, 100001,
         {Steps(2), Coins("(1,2),(3,4),"), kNo}, "not the only line"},
        {"misspelt solution line", 4, 2, 0, 11, {"Solution found in 2 step", Coins("(1,2),(3,4),")},
         "neither a solution line"},
        {"leading zero in the count", 4, 2, 0, 11,
         {"Solution found in 02 steps", Coins("(1,2),(3,4),")}, "not a positive decimal"},
        {"solution line alone", 4, 2, 0, 11, {Steps(2)}, "without its coins line"},
        {"misspelt coins line", 4, 2, 0, 11, {Steps(2), "Coins: (1,2),(3,4),"},
         "not followed by a coins line"},
        {"no comma after the last move", 4, 2, 0, 11, {Steps(2), Coins("(1,2),(3,4)")},
         "not followed by ','"},
        {"no comma between moves", 4, 2, 0, 11, {Steps(2), Coins("(1,2)(3,4),")},
         "not followed by ','"},
        {"text between moves", 4, 2, 0, 11, {Steps(2), Coins("(1,2), (3,4),")},
         "does not open with '('"},
        {"blank inside a move", 4, 2, 0, 11, {Steps(2), Coins("(1,2 ),(3,4),")},
         "not followed by ',' or ')'"},
        {"coins descending", 4, 2, 0, 11, {Steps(2), Coins("(2,1),(3,4),")}, "strictly ascending"},
        {"a coin twice", 4, 2, 0, 11, {Steps(2), Coins("(1,1),(3,4),")}, "strictly ascending"},
        {"coin beyond n", 4, 2, 0, 11, {Steps(2), Coins("(1,5),(3,4),")}, "outside 1..n"},
        {"coin 0", 4, 2, 0, 11, {Steps(2), Coins("(0,2),(3,4),")}, "outside 1..n"},
        {"leading zero in a coin", 4, 2, 0, 11, {Steps(2), Coins("(01,2),(3,4),")}, "outside 1..n"},
        {"a move of three", 4, 2, 0, 11, {Steps(2), Coins("(1,2,3),(4),")}, "exactly k coins"},
        {"count and moves differ", 4, 2, 0, 11, {Steps(3), Coins("(1,2),(3,4),")},
         "differs from the moves listed"},
        {"not all tails", 4, 2, 0, 11, {Steps(2), Coins("(1,2),(1,2),")}, "every coin tails"},
        {"equal lengths descending", 4, 2, 1, 100001,
         {Steps(2), Coins("(1,3),(2,4),"), Steps(2), Coins("(1,2),(3,4),")}, "breadth-first"},
        {"the same solution twice", 4, 2, 1, 100001,
         {Steps(2), Coins("(1,2),(3,4),"), Steps(2), Coins("(1,2),(3,4),")}, "breadth-first"},
        {"longer before shorter", 4, 2, 1, 100001,
         {Steps(3), Coins("(1,2),(1,3),(1,4),"), Steps(2), Coins("(3,4),(1,2),")}, "breadth-first"},
        {"more than the rule allows", 4, 2, 0, 11,
         {Steps(2), Coins("(1,2),(3,4),"), Steps(2), Coins("(1,3),(2,4),")}, "stop rule allows"},
        {"unknown rule", 4, 2, 3, 11, {Steps(2), Coins("(1,2),(3,4),")}, "stop rule 3"},

        {"queue not 1 + e * 5", 4, 2, 0, 12, {Steps(2), Coins("(1,2),(3,4),")}, "1 + e * (M - 1)"},
        {"queue below one expansion", 4, 2, 0, 1, {Steps(2), Coins("(1,2),(3,4),")},
         "1 + e * (M - 1)"},
        {"stopped short below the cap", 4, 2, 1, 11, {Steps(2), Coins("(1,2),(3,4),")},
         "stopped short"},
        {"beyond the cap", 4, 2, 1, 100006,
         {Steps(2), Coins("(1,2),(3,4),"), Steps(2), Coins("(1,3),(2,4),")}, "beyond the cap"},
        {"nodes without moves", 5, 7, 0, 100001, {kNo}, "no move exists"},
        {"one move, two nodes", 3, 3, 0, 2, {Steps(1), Coins("(1,2,3),")}, "a single move"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string problem = support::ReportProblem(c.lines, c.n, c.k, c.rule, c.left);
        // An empty expectation needs its own branch, because find("") succeeds on any text.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos)
                << c.what << ": \"" << problem << "\"";
    }
}

// Calls ReadReport directly, so no queue length is needed.
TEST(ReportCheckTest, ReadsTheSolutionsBack)
{
    support::Report report;
    // The shorter solution comes first although its first mask, 6, is greater than 3: masks are
    // compared only between equal lengths.
    ASSERT_EQ(support::ReadReport(
                  {Steps(2), Coins("(2,3),(1,4),"), Steps(3), Coins("(1,2),(1,3),(1,4),")}, 4, 2, 1,
                  report),
              "");
    // Stops the test here on a wrong count, before the elements are indexed.
    ASSERT_EQ(report.solutions.size(), 2u);
    EXPECT_EQ(report.solutions[0].path, "(2,3),(1,4),");
    // Coins 2 and 3 are 2 + 4 = 6, coins 1 and 4 are 1 + 8 = 9; together they make 15, all four
    // coins.
    EXPECT_EQ(report.solutions[0].moves, (std::vector<int32_t>{6, 9}));
    EXPECT_EQ(report.solutions[1].moves, (std::vector<int32_t>{3, 5, 9}));
    EXPECT_FALSE(report.noSolutionsLine);

    // report still holds two solutions from the first call, so this also shows that ReadReport
    // clears it.
    ASSERT_EQ(support::ReadReport({kNo}, 5, 7, 0, report), "");
    EXPECT_TRUE(report.solutions.empty());
    EXPECT_TRUE(report.noSolutionsLine);
}

// The last three cases lie outside the triangle and give 0 without a throw, a negative n included.
TEST(ChooseTest, PascalsTriangleUpToItsLargestRow)
{
    // clang-format off
    const struct { int32_t n, k; int64_t expected; } cases[] = {
        {0, 0, 1}, {1, 1, 1}, {5, 2, 10}, {7, 5, 21}, {10, 5, 252}, {20, 10, 184756},
        {62, 31, INT64_C(465428353255261088)}, {5, 6, 0}, {5, -1, 0}, {-1, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(support::Choose(c.n, c.k), c.expected) << c.n << " choose " << c.k;
    // The limit is on n alone: 63 choose 1 is only 63, yet it throws.
    EXPECT_THROW(support::Choose(63, 1), std::invalid_argument);
}

}  // namespace
