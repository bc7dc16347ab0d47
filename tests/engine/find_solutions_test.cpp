// SPDX-License-Identifier: MIT
// Tests of the search's reports and the nodes it leaves.

#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "tests/support/report_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::FindSolutions;
using engine::NodeQueue;

struct Solution {
    int length;
    std::string path;  // the text after "Coins to flip: "
};

struct Report {
    std::vector<Solution> solutions;
    bool noSolutionsLine = false;
    int32_t left = 0;
};

// Runs a search and reads its lines back, failing on any broken promise of the report or of
// the queue it leaves.
Report Search(int32_t n, int32_t k, int32_t rule)
{
    NodeQueue queue;
    std::vector<std::string> lines;
    FindSolutions(n, k, rule, queue, [&](const std::string& line) { lines.push_back(line); });

    Report report;
    report.left = queue.Count();
    support::Report read;
    EXPECT_EQ(support::ReportProblem(lines, n, k, rule, report.left, read), "")
        << n << " coins, " << k << " per move, rule " << rule;
    for (const support::ReportedSolution& solution : read.solutions)
        report.solutions.push_back({static_cast<int>(solution.moves.size()), solution.path});
    report.noSolutionsLine = read.noSolutionsLine;
    return report;
}

std::vector<int> Repeat(int length, int times)
{
    return std::vector<int>(times, length);
}

std::string RepeatText(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> OddLengths(int count)
{
    std::vector<int> lengths;
    for (int i = 0; i < count; ++i)
        lengths.push_back(2 * i + 1);
    return lengths;
}

struct SearchCase {
    int32_t n, k, rule;
    std::vector<int> lengths;  // of the solutions reported, in order; none: no-solutions line
    std::map<size_t, std::string> paths;  // path texts checked by position
    int32_t left;                         // nodes still queued after the search
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.n << " coins, " << c.k << " per move, rule " << c.rule;
}

// "7_coins_5_per_move_rule_0".
std::string CaseName(const ::testing::TestParamInfo<SearchCase>& info)
{
    const SearchCase& c = info.param;
    return std::to_string(c.n) + "_coins_" + std::to_string(c.k) + "_per_move_rule_" +
           std::to_string(c.rule);
}

class SearchReportTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchReportTest, ReportsAndLeavesQueued)
{
    const SearchCase& c = GetParam();
    const Report report = Search(c.n, c.k, c.rule);

    std::vector<int> lengths;
    for (const Solution& s : report.solutions)
        lengths.push_back(s.length);
    EXPECT_EQ(lengths, c.lengths);
    EXPECT_EQ(report.noSolutionsLine, c.lengths.empty());
    for (const auto& [index, text] : c.paths) {
        ASSERT_LT(index, report.solutions.size());
        EXPECT_EQ(report.solutions[index].path, text) << "solution " << index + 1;
    }
    EXPECT_EQ(report.left, c.left);
}

const std::map<size_t, std::string> kSevenFiveFirstTen = {
    {0, "(1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"}, {1, "(1,2,3,4,5),(1,2,3,5,6),(1,2,3,5,7),"},
    {2, "(1,2,3,4,5),(1,2,4,5,6),(1,2,4,5,7),"}, {3, "(1,2,3,4,5),(1,3,4,5,6),(1,3,4,5,7),"},
    {4, "(1,2,3,4,5),(2,3,4,5,6),(2,3,4,5,7),"}, {5, "(1,2,3,4,5),(1,2,3,4,7),(1,2,3,4,6),"},
    {6, "(1,2,3,4,5),(1,2,3,5,7),(1,2,3,5,6),"}, {7, "(1,2,3,4,5),(1,2,4,5,7),(1,2,4,5,6),"},
    {8, "(1,2,3,4,5),(1,3,4,5,7),(1,3,4,5,6),"}, {9, "(1,2,3,4,5),(2,3,4,5,7),(2,3,4,5,6),"},
};

// clang-format off
const std::map<size_t, std::string> kFourTwoFirstTen = {
    {0, "(1,2),(3,4),"}, {1, "(1,3),(2,4),"}, {2, "(2,3),(1,4),"}, {3, "(1,4),(2,3),"},
    {4, "(2,4),(1,3),"}, {5, "(3,4),(1,2),"}, {6, "(1,2),(1,3),(1,4),"},
    {7, "(1,2),(2,3),(2,4),"}, {8, "(1,2),(1,4),(1,3),"}, {9, "(1,2),(2,4),(2,3),"},
};
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchReportTest,
    ::testing::Values(
        SearchCase{7, 5, 0, {3}, {{0, "(1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"}}, 481},
        SearchCase{7, 5, 1, Repeat(3, 10), kSevenFiveFirstTen, 661},
        SearchCase{7, 5, 2, Repeat(3, 100), {{99, "(1,3,4,5,7),(3,4,5,6,7),(2,3,4,5,7),"}}, 4641},
        SearchCase{3, 3, 0, {1}, {{0, "(1,2,3),"}}, 1},
        SearchCase{3, 3, 1, OddLengths(10), {{9, RepeatText("(1,2,3),", 19)}}, 1},
        SearchCase{3, 3, 2, OddLengths(100), {}, 1},
        SearchCase{4, 2, 0, {2}, {{0, "(1,2),(3,4),"}}, 11},
        SearchCase{4, 2, 1, Concat(Repeat(2, 6), Repeat(3, 4)), kFourTwoFirstTen, 61},
        SearchCase{4, 2, 2, Concat(Concat(Repeat(2, 6), Repeat(3, 24)), Repeat(4, 70)), {}, 666},
        SearchCase{3, 2, 0, {}, {}, 100001}, SearchCase{3, 2, 1, {}, {}, 100001},
        SearchCase{3, 2, 2, {}, {}, 100001},
        SearchCase{5, 2, 0, {}, {}, 100009}, SearchCase{5, 2, 2, {}, {}, 100009},
        // Five moves would solve it, but the cap comes while paths of three are expanded.
        SearchCase{10, 2, 0, {}, {}, 100013},
        SearchCase{10, 10, 0, {1}, {{0, "(1,2,3,4,5,6,7,8,9,10),"}}, 1},
        SearchCase{5, 7, 0, {}, {}, 0}, SearchCase{5, 7, 2, {}, {}, 0},
        // The cap ends the search before a hundred: no closing line after the last solution.
        SearchCase{10, 4, 2, Repeat(3, 88), {}, 100112},
        SearchCase{6, 5, 0, {6},
                   {{0, "(1,2,3,4,5),(1,2,3,4,6),(1,2,3,5,6),"
                        "(1,2,4,5,6),(1,3,4,5,6),(2,3,4,5,6),"}},
                   9331},
        SearchCase{8, 2, 0, {4}, {{0, "(1,2),(3,4),(5,6),(7,8),"}}, 26137},
        SearchCase{10, 5, 0, {2}, {{0, "(1,2,3,4,5),(6,7,8,9,10),"}}, 503}),
    CaseName);
// clang-format on

TEST(SearchLengthTest, ShortestSolutionForEveryRowTheWindowOffers)
{
    // Rows n = 3..10, columns k = 2..10; 0 where only the no-solutions line comes.
    // clang-format off
    const int expected[8][9] = {
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {2, 4, 1, 0, 0, 0, 0, 0, 0},
        {0, 3, 0, 1, 0, 0, 0, 0, 0},
        {3, 2, 3, 6, 1, 0, 0, 0, 0},
        {0, 3, 0, 3, 0, 1, 0, 0, 0},
        {4, 0, 2, 0, 3, 0, 1, 0, 0},
        {0, 3, 0, 3, 0, 3, 0, 1, 0},
        {0, 0, 3, 2, 3, 0, 3, 0, 1},
    };
    // clang-format on
    for (int32_t n = 3; n <= 10; ++n) {
        for (int32_t k = 2; k <= 10; ++k) {
            const Report report = Search(n, k, engine::kShortestSolution);
            const int want = expected[n - 3][k - 2];
            if (want == 0) {
                EXPECT_TRUE(report.solutions.empty() && report.noSolutionsLine)
                    << n << " coins, " << k << " per move";
                continue;
            }
            ASSERT_EQ(report.solutions.size(), 1u) << n << " coins, " << k << " per move";
            EXPECT_EQ(report.solutions[0].length, want) << n << " coins, " << k << " per move";
            EXPECT_EQ(report.solutions[0].length, engine::FewestMoves(n, k))
                << n << " coins, " << k << " per move";
        }
    }
}

TEST(SearchRefusalTest, RefusesWhatWouldNeverEndBeforeQueueingAnything)
{
    // clang-format off
    const struct { int32_t n, k, rule; } refused[] = {
        {5, 0, 0}, {5, -1, 0}, {5, 2, 3}, {5, 2, -1}, {3, 3, 7}, {21, 2, 0}, {40, 3, 0},
    };
    // clang-format on
    for (const auto& c : refused) {
        NodeQueue queue;
        int lines = 0;
        EXPECT_THROW(FindSolutions(c.n, c.k, c.rule, queue, [&](const std::string&) { ++lines; }),
                     std::invalid_argument)
            << c.n << " coins, " << c.k << " per move, rule " << c.rule;
        EXPECT_EQ(queue.Count(), 0);
        EXPECT_EQ(lines, 0);
    }
}

TEST(SearchRefusalTest, RefusesAQueueLeftFromAnEarlierSearch)
{
    NodeQueue queue;
    FindSolutions(7, 5, engine::kShortestSolution, queue, [](const std::string&) {});
    ASSERT_EQ(queue.Count(), 481);
    EXPECT_THROW(FindSolutions(7, 5, engine::kShortestSolution, queue, [](const std::string&) {}),
                 std::invalid_argument);
    EXPECT_EQ(queue.Count(), 481);
}

}  // namespace

namespace {

// A sink that fails on its first line stops the search inside the expansion that finds a
// solution: the children made before the solving one stay queued for the next reset, the solving
// child and the rest were never made. With 7 coins, 5 per move (21 moves), the 24th expansion
// finds (1,2,3,4,7), the seventh move in mask order, after 23 expansions that left 1 + 23 x 20.
TEST(SearchSinkFailureTest, LeavesQueuedTheChildrenMadeBeforeTheSolvingOne)
{
    NodeQueue queue;
    const auto failing = [](const std::string&) { throw std::runtime_error("sink full"); };
    EXPECT_THROW(FindSolutions(7, 5, engine::kShortestSolution, queue, failing),
                 std::runtime_error);
    EXPECT_EQ(queue.Count(), 1 + 23 * 20 - 1 + 6);

    queue.Clear();
    std::vector<std::string> lines;
    FindSolutions(7, 5, engine::kShortestSolution, queue,
                  [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace

namespace {

struct Node {
    int32_t arrangement = 0;
    std::vector<int32_t> path;
    bool operator==(const Node& other) const
    {
        return arrangement == other.arrangement && path == other.path;
    }
};

// The nodes a search must leave queued, in order, as the plain algorithm makes them: each node
// with its whole path, each child made, tested and queued in move-list order, the stop looked at
// after whole expansions. A sink that throws at the solution numbered failAt (from 1; 0 for
// none) leaves that child and the rest of its expansion unmade.
std::vector<Node> PlainLeftovers(int32_t n, int32_t k, int32_t rule, int failAt)
{
    const std::vector<int32_t> moves = engine::MakeMoveList(n, k);
    const int32_t goal = (1 << n) - 1;
    std::deque<Node> queue{Node{}};
    int found = 0;
    bool stop = false;
    do {
        const Node current = queue.front();
        queue.pop_front();
        for (int32_t move : moves) {
            Node child{current.arrangement ^ move, current.path};
            child.path.push_back(move);
            if (child.arrangement == goal) {
                if (++found == failAt)
                    return {queue.begin(), queue.end()};
                if (rule == 0 || (rule == 1 && found >= 10) || (rule == 2 && found >= 100))
                    stop = true;
            }
            queue.push_back(std::move(child));
        }
        if (queue.empty() || queue.size() > 100000)
            stop = true;
    } while (!stop);
    return {queue.begin(), queue.end()};
}

// Each node of the queue, oldest first, with the path that WalkBack gives it.
std::vector<Node> Drain(NodeQueue& queue)
{
    std::vector<Node> nodes;
    while (queue.Count() > 0) {
        const engine::TPathtohere popped = queue.Pop();
        Node node{popped.Arrangement, {}};
        queue.WalkBack(popped, [&](int32_t move) { node.path.insert(node.path.begin(), move); });
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Not only how many nodes are left, but which, and in which order: the next search on the
// same queue and the memory it keeps depend on them.
TEST(SearchLeftoversTest, LeavesTheNodesThePlainAlgorithmLeavesInItsOrder)
{
    // clang-format off
    const struct { int32_t n, k, rule; int failAt; } cases[] = {
        {7, 5, 0, 0}, {7, 5, 1, 0}, {7, 5, 2, 0}, {3, 3, 2, 0}, {4, 2, 0, 0}, {4, 2, 1, 0},
        {4, 2, 2, 0}, {3, 2, 0, 0}, {5, 2, 0, 0}, {10, 2, 0, 0}, {10, 10, 0, 0}, {5, 7, 0, 0},
        {10, 4, 2, 0}, {6, 5, 0, 0}, {8, 2, 0, 0}, {10, 5, 0, 0},
        // A sink that throws: at the first solution, and in the middle of a long report.
        {7, 5, 0, 1}, {4, 2, 2, 37}, {3, 3, 2, 50},
    };
    // clang-format on
    for (const auto& c : cases) {
        NodeQueue queue;
        int solutions = 0;
        const engine::LineSink sink = [&](const std::string& line) {
            if (line.rfind("Solution found", 0) == 0 && ++solutions == c.failAt)
                throw std::runtime_error("sink full");
        };
        try {
            FindSolutions(c.n, c.k, c.rule, queue, sink);
        } catch (const std::runtime_error&) {
            EXPECT_EQ(solutions, c.failAt);
        }
        const std::vector<Node> expected = PlainLeftovers(c.n, c.k, c.rule, c.failAt);
        const std::vector<Node> left = Drain(queue);
        ASSERT_EQ(left.size(), expected.size()) << c.n << " coins, " << c.k << " per move, rule "
                                                << c.rule << ", failing at " << c.failAt;
        for (std::size_t i = 0; i < left.size(); ++i)
            ASSERT_TRUE(left[i] == expected[i])
                << "node " << i << " of " << c.n << " coins, " << c.k << " per move, rule "
                << c.rule << ", failing at " << c.failAt;
    }
}

}  // namespace
