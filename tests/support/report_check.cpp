// SPDX-License-Identifier: MIT
// An independent check of a search's report and the queue it leaves.

#include "tests/support/report_check.h"

#include "tests/support/choose.h"

#include <utility>

namespace support {

namespace {

// The program's own numbers and texts, written out again so that the check owes nothing to the
// engine's.
constexpr int64_t kCap = 100000;
const std::string kNoSolutions = "No solutions found in the first 100,000 arrangements";
const std::string kFoundPrefix = "Solution found in ";
const std::string kFoundSuffix = " steps";
const std::string kCoinsPrefix = "Coins to flip: ";

bool KnownRule(int32_t rule)
{
    return rule >= 0 && rule <= 2;
}

// Call only after KnownRule has passed rule: anything but 0 and 1 gets 100.
int64_t RuleLimit(int32_t rule)
{
    return rule == 0 ? 1 : rule == 1 ? 10 : 100;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first, since for a shorter text the subtraction below would wrap round
    // and compare() would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Quoted(const std::string& what, const std::string& line)
{
    return what + ": \"" + line + "\"";
}

// Reads "<digits>" with no sign and no leading zero; -1 when it is not that or too long.
int64_t ReadCount(const std::string& text)
{
    // Nine digits reach 999999999 at most, so the sum below cannot overflow. A lone "0" is refused
    // too, which suits both uses: coins and step counts start at 1.
    if (text.empty() || text.size() > 9 || text[0] == '0')
        return -1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads a path text into masks; a problem when it is not well formed.
std::string ReadPath(const std::string& text, int32_t n, int32_t k, std::vector<int32_t>& moves)
{
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '(')
            return "a move does not open with '('";
        ++i;
        uint32_t mask = 0;
        int32_t coins = 0;
        int64_t previous = 0;
        for (;;) {
            size_t end = i;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            // With no digit at i the substring is empty and ReadCount gives -1, so "()" and "(1,)"
            // end here as well.
            const int64_t coin = ReadCount(text.substr(i, end - i));
            // No mask holds a coin above 31.
            if (coin < 1 || coin > n || coin > 31)
                return "a coin number outside 1..n";
            // Strict order also rules out a repeated coin, so each coin sets a fresh bit and coins
            // equals the number of bits in mask.
            if (coin <= previous)
                return "coins of a move not in strictly ascending order";
            previous = coin;
            // Coin 1 is bit 0: (1,3) gives 1 + 4 = 5. Coin 31 is bit 30, so the cast to int32_t
            // stays positive.
            mask |= 1u << (coin - 1);
            ++coins;
            i = end;
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == ')')
                break;
            return "a move's coins are not followed by ',' or ')'";
        }
        ++i;  // the ')'
        // The comma is required after the last move too. An empty text has no moves and passes
        // here; the step count, at least 1, then fails to match in ReadReport.
        if (i >= text.size() || text[i] != ',')
            return "a move is not followed by ','";
        ++i;
        if (coins != k)
            return "a move does not turn over exactly k coins";
        moves.push_back(static_cast<int32_t>(mask));
    }
    return {};
}

}  // namespace

// Takes solution and coins lines in pairs and returns at the first fault, leaving in report the
// solutions accepted before it. The stop rule's limit is tested only once the lines have been
// read.
std::string ReadReport(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                       Report& report)
{
    report = Report{};
    if (!KnownRule(rule))
        return "no report is promised for stop rule " + std::to_string(rule);
    // One bit for each coin: n = 4 gives 15. The range test keeps the shift within the width of
    // the type.
    const uint32_t goal = n >= 1 && n <= 31 ? (1u << n) - 1u : 0u;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == kNoSolutions) {
            if (lines.size() != 1)
                return Quoted("the no-solutions line is not the only line", line);
            report.noSolutionsLine = true;
            continue;
        }
        // Prefix and suffix can share a blank: "Solution found in steps" passes both tests with 23
        // characters where 24 are needed, and the subtraction below would wrap.
        if (!StartsWith(line, kFoundPrefix) || !EndsWith(line, kFoundSuffix) ||
            line.size() < kFoundPrefix.size() + kFoundSuffix.size())
            return Quoted("neither a solution line nor the no-solutions line", line);
        const int64_t steps = ReadCount(line.substr(
            kFoundPrefix.size(), line.size() - kFoundPrefix.size() - kFoundSuffix.size()));
        if (steps < 1)
            return Quoted("the step count is not a positive decimal", line);
        if (i + 1 == lines.size())
            return Quoted("a solution line without its coins line", line);
        const std::string& coinsLine = lines[++i];
        if (!StartsWith(coinsLine, kCoinsPrefix))
            return Quoted("a solution line not followed by a coins line", coinsLine);
        ReportedSolution solution;
        solution.path = coinsLine.substr(kCoinsPrefix.size());
        const std::string pathProblem = ReadPath(solution.path, n, k, solution.moves);
        if (!pathProblem.empty())
            return Quoted(pathProblem, coinsLine);
        if (static_cast<int64_t>(solution.moves.size()) != steps)
            return Quoted("the step count differs from the moves listed", coinsLine);
        // XOR cancels a coin turned twice, so the result holds the coins turned an odd number of
        // times: (1,2),(3,4) gives 3 ^ 12 = 15.
        uint32_t row = 0;
        for (int32_t move : solution.moves)
            row ^= static_cast<uint32_t>(move);
        if (row != goal)
            return Quoted("the moves listed do not leave every coin tails", coinsLine);
        // Breadth first with moves tried in ascending mask order: shorter first, and equal
        // lengths in strictly ascending order of their move sequences.
        if (!report.solutions.empty()) {
            // Vectors compare element by element: {3, 12} comes before {5, 10}. Since the test is
            // strict, a repeated solution fails as well.
            const std::vector<int32_t>& previous = report.solutions.back().moves;
            if (solution.moves.size() < previous.size() ||
                (solution.moves.size() == previous.size() && !(previous < solution.moves)))
                return Quoted("solutions out of breadth-first order", coinsLine);
        }
        report.solutions.push_back(std::move(solution));
    }
    if (report.solutions.empty() && !report.noSolutionsLine)
        return "no solution, but not exactly the no-solutions line";
    if (static_cast<int64_t>(report.solutions.size()) > RuleLimit(rule))
        return "more solutions than the stop rule allows: " +
               std::to_string(report.solutions.size());
    return {};
}

std::string QueueProblem(int32_t n, int32_t k, int32_t rule, int64_t solutions, int64_t left)
{
    if (!KnownRule(rule))
        return "no queue is promised for stop rule " + std::to_string(rule);
    const int64_t m = Choose(n, k);
    // Below the rule's limit two endings are accepted: an empty queue, or more than kCap nodes.
    if (solutions < RuleLimit(rule) && left != 0 && left <= kCap)
        return "stopped short of the rule with an unfinished queue below the cap: " +
               std::to_string(left);
    // Each expansion takes one node and queues m.
    if (m == 0 && left != 0)
        return "nodes left although no move exists: " + std::to_string(left);
    if (m == 1 && left != 1)
        return "a single move, but the queue holds " + std::to_string(left);
    // left < m refuses a queue with no expansion, which the remainder alone would let through: (1
    // - 1) % 5 is 0. With m = 6, 11 passes as 1 + 2 * 5. m = 1 is kept out, as it would divide by
    // zero.
    if (m >= 2 && (left < m || (left - 1) % (m - 1) != 0))
        return "the queue holds " + std::to_string(left) +
               ", not 1 + e * (M - 1) for M = " + std::to_string(m);
    // An expansion that starts from kCap nodes takes one and adds m, hence kCap + m - 1: 100005
    // for m = 6.
    if (m >= 1 && left > kCap + m - 1)
        return "the queue holds " + std::to_string(left) + ", beyond the cap plus M - 1";
    return {};
}

std::string ReportProblem(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                          int64_t left, Report& report)
{
    // The queue is judged only after the report has passed, because the number of solutions comes
    // from it.
    const std::string problem = ReadReport(lines, n, k, rule, report);
    if (!problem.empty())
        return problem;
    return QueueProblem(n, k, rule, static_cast<int64_t>(report.solutions.size()), left);
}

std::string ReportProblem(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                          int64_t left)
{
    Report report;
    return ReportProblem(lines, n, k, rule, left, report);
}

}  // namespace support
