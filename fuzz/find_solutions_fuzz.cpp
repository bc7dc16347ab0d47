// Runs FindSolutions on counts and stop rules drawn from the input and checks, independently of
// the engine, what its report and the queue it leaves behind must look like.

#include "engine/find_solutions.h"
#include "engine/node_queue.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int32_t kCap = 100000;
constexpr int32_t kLargestAccepted = 20;
// Rows up to this are cheap; the larger ones the engine takes cost up to ~0.2 s a run under the
// sanitizers, so they are drawn less often.
constexpr int32_t kLargestCheap = 12;
const std::string kNoSolutions = "No solutions found in the first 100,000 arrangements";
const std::string kFoundPrefix = "Solution found in ";
const std::string kFoundSuffix = " steps";
const std::string kCoinsPrefix = "Coins to flip: ";

struct Case {
    int32_t n;
    int32_t k;
    int32_t rule;
    int32_t queued;  // nodes put in the queue before the call
};

[[noreturn]] void Fail(const Case& c, const std::string& what, const std::string& line = "")
{
    std::fprintf(stderr, "find_solutions_fuzz: n=%d k=%d rule=%d queued=%d: %s\n", c.n, c.k,
                 c.rule, c.queued, what.c_str());
    if (!line.empty())
        std::fprintf(stderr, "  line: \"%s\"\n", line.c_str());
    std::abort();
}

// Plain extremes and near-extremes that arithmetic on counts tends to trip over.
int32_t Extreme(FuzzedDataProvider& in)
{
    static const int32_t values[] = {std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::min() + 1,
                                     -65536, -1000, -33, -32, -31, -21, -20, -2, -1, 0,
                                     21, 30, 31, 32, 33, 63, 64, 1000, 65536,
                                     std::numeric_limits<int32_t>::max() - 1,
                                     std::numeric_limits<int32_t>::max()};
    return values[in.ConsumeIntegralInRange<size_t>(0, sizeof values / sizeof values[0] - 1)];
}

int32_t DrawCoins(FuzzedDataProvider& in)
{
    const uint8_t kind = in.ConsumeIntegral<uint8_t>();
    if (kind < 200)
        return in.ConsumeIntegralInRange<int32_t>(-2, kLargestCheap);
    if (kind < 208)
        return in.ConsumeIntegralInRange<int32_t>(kLargestCheap + 1, kLargestAccepted);
    if (kind < 220)
        return in.ConsumeIntegralInRange<int32_t>(kLargestAccepted + 1, 40);
    if (kind < 240)
        return Extreme(in);
    return in.ConsumeIntegral<int32_t>();
}

int32_t DrawPerMove(FuzzedDataProvider& in)
{
    const uint8_t kind = in.ConsumeIntegral<uint8_t>();
    if (kind < 210)
        return in.ConsumeIntegralInRange<int32_t>(-2, kLargestCheap + 2);
    if (kind < 235)
        return Extreme(in);
    return in.ConsumeIntegral<int32_t>();
}

int32_t DrawRule(FuzzedDataProvider& in)
{
    const uint8_t kind = in.ConsumeIntegral<uint8_t>();
    if (kind < 220)
        return in.ConsumeIntegralInRange<int32_t>(0, 2);
    if (kind < 240)
        return in.ConsumeIntegralInRange<int32_t>(-3, 5);
    if (kind < 248)
        return Extreme(in);
    return in.ConsumeIntegral<int32_t>();
}

// n choose k for 0 <= k <= n <= 20, summed row by row rather than by the engine's formula.
int64_t Moves(int32_t n, int32_t k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    std::vector<int64_t> row(static_cast<size_t>(n) + 1, 0);
    row[0] = 1;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i; j > 0; --j)
            row[j] += row[j - 1];
    return row[k];
}

int32_t RuleLimit(int32_t rule)
{
    return rule == 0 ? 1 : rule == 1 ? 10 : 100;
}

// Reads "<digits>" with no sign and no leading zero; -1 when it is not that or too long.
int64_t ReadCount(const std::string& text)
{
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

// Reads a path text into masks; checks that every move names k distinct coins of 1..n in
// ascending order and is closed by "),".
std::vector<int32_t> ReadPath(const Case& c, const std::string& line, const std::string& text)
{
    std::vector<int32_t> moves;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '(')
            Fail(c, "a move does not open with '('", line);
        ++i;
        int32_t mask = 0;
        int32_t coins = 0;
        int32_t previous = 0;
        for (;;) {
            size_t end = i;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            const int64_t coin = ReadCount(text.substr(i, end - i));
            if (coin < 1 || coin > c.n)
                Fail(c, "a coin number outside 1..n", line);
            if (coin <= previous)
                Fail(c, "coins of a move not in strictly ascending order", line);
            previous = static_cast<int32_t>(coin);
            mask |= int32_t{1} << (coin - 1);
            ++coins;
            i = end;
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == ')')
                break;
            Fail(c, "a move's coins are not followed by ',' or ')'", line);
        }
        ++i;  // the ')'
        if (i >= text.size() || text[i] != ',')
            Fail(c, "a move is not followed by ','", line);
        ++i;
        if (coins != c.k)
            Fail(c, "a move does not turn over exactly k coins", line);
        moves.push_back(mask);
    }
    return moves;
}

void CheckReport(const Case& c, const std::vector<std::string>& lines, int32_t left)
{
    const int64_t m = Moves(c.n, c.k);
    const int32_t goal = c.n >= 1 ? static_cast<int32_t>((int64_t{1} << c.n) - 1) : 0;

    int32_t solutions = 0;
    std::vector<int32_t> previous;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == kNoSolutions) {
            if (lines.size() != 1)
                Fail(c, "the no-solutions line is not the only line", line);
            continue;
        }
        if (line.compare(0, kFoundPrefix.size(), kFoundPrefix) != 0 ||
            line.size() < kFoundPrefix.size() + kFoundSuffix.size() ||
            line.compare(line.size() - kFoundSuffix.size(), kFoundSuffix.size(), kFoundSuffix) != 0)
            Fail(c, "neither a solution line nor the no-solutions line", line);
        const int64_t steps = ReadCount(line.substr(
            kFoundPrefix.size(), line.size() - kFoundPrefix.size() - kFoundSuffix.size()));
        if (steps < 1)
            Fail(c, "the step count is not a positive decimal", line);
        if (i + 1 == lines.size())
            Fail(c, "a solution line without its coins line", line);
        const std::string& coinsLine = lines[++i];
        if (coinsLine.compare(0, kCoinsPrefix.size(), kCoinsPrefix) != 0)
            Fail(c, "a solution line not followed by a coins line", coinsLine);
        const std::vector<int32_t> path = ReadPath(c, coinsLine, coinsLine.substr(kCoinsPrefix.size()));
        if (static_cast<int64_t>(path.size()) != steps)
            Fail(c, "the step count differs from the moves listed", coinsLine);
        int32_t row = 0;
        for (int32_t move : path)
            row ^= move;
        if (row != goal)
            Fail(c, "the moves listed do not leave every coin tails", coinsLine);
        // Breadth first with moves tried in ascending mask order: shorter first, and equal
        // lengths in strictly ascending order of their move sequences.
        if (!previous.empty() && (path.size() < previous.size() ||
                                  (path.size() == previous.size() && !(previous < path))))
            Fail(c, "solutions out of breadth-first order", coinsLine);
        previous = path;
        ++solutions;
    }

    if (solutions == 0 && (lines.size() != 1 || lines[0] != kNoSolutions))
        Fail(c, "no solution, but not exactly the no-solutions line");
    if (solutions > RuleLimit(c.rule))
        Fail(c, "more solutions than the stop rule allows: " + std::to_string(solutions));
    if (solutions < RuleLimit(c.rule) && left != 0 && left <= kCap)
        Fail(c, "stopped short of the rule with an unfinished queue below the cap: " +
                    std::to_string(left));

    // Each expansion takes one node and queues m.
    if (m == 0 && left != 0)
        Fail(c, "nodes left although no move exists: " + std::to_string(left));
    if (m == 1 && left != 1)
        Fail(c, "a single move, but the queue holds " + std::to_string(left));
    if (m >= 2 && (left < m || (left - 1) % (m - 1) != 0))
        Fail(c, "the queue holds " + std::to_string(left) + ", not 1 + e * (M - 1) for M = " +
                    std::to_string(m));
    if (m >= 1 && left > kCap + m - 1)
        Fail(c, "the queue holds " + std::to_string(left) + ", beyond the cap plus M - 1");
}

void Run(const Case& c, bool secondCall)
{
    engine::NodeQueue queue;
    for (int32_t i = 0; i < c.queued; ++i) {
        const int32_t move = i;
        queue.Push(i % 2 == 0 ? engine::TPathtohere{} : engine::TPathtohere{move, &move, 1});
    }

    const bool refused = c.k < 1 || c.n > kLargestAccepted || c.rule < 0 || c.rule > 2 || c.queued > 0;
    std::vector<std::string> lines;
    const engine::LineSink sink = [&lines](const std::string& line) { lines.push_back(line); };
    try {
        engine::FindSolutions(c.n, c.k, c.rule, queue, sink);
    } catch (const std::invalid_argument&) {
        if (!refused)
            Fail(c, "refused arguments it must take");
        if (!lines.empty())
            Fail(c, "wrote lines before refusing", lines.front());
        if (queue.Count() != c.queued)
            Fail(c, "changed the queue before refusing");
        return;
    } catch (const std::exception& e) {
        Fail(c, std::string("threw something other than std::invalid_argument: ") + e.what());
    } catch (...) {
        Fail(c, "threw something that is not a std::exception");
    }
    if (refused)
        Fail(c, "took arguments it must refuse");
    CheckReport(c, lines, queue.Count());

    // What the search left behind is a non-empty queue, which the next search must refuse.
    if (secondCall && queue.Count() > 0) {
        const int32_t left = queue.Count();
        bool threw = false;
        lines.clear();
        try {
            engine::FindSolutions(c.n, c.k, c.rule, queue, sink);
        } catch (const std::invalid_argument&) {
            threw = true;
        }
        if (!threw || queue.Count() != left || !lines.empty())
            Fail(c, "a second search on the queue left by the first was not refused cleanly");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Case c{};
    c.n = DrawCoins(in);
    c.k = DrawPerMove(in);
    c.rule = DrawRule(in);
    c.queued = in.ConsumeIntegral<uint8_t>() < 16 ? in.ConsumeIntegralInRange<int32_t>(1, 3) : 0;
    const bool secondCall = in.ConsumeBool();
    Run(c, secondCall);
    return 0;
}
