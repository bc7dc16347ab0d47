// SPDX-License-Identifier: MIT
// Runs FindSolutions on counts and stop rules drawn from the input and checks, independently of
// the engine, what its report and the queue it leaves behind must look like.

#include "engine/find_solutions.h"
#include "engine/node_queue.h"
#include "tests/support/report_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each input becomes one Case, and Run plays it against a queue of its own. Run predicts from the
// arguments alone whether the call must be refused. A refusal must leave no lines and the same
// queue count; an accepted call's lines and final queue count go to support::ReportProblem. Some
// accepted cases then search again on the queue left behind. A mismatch ends in Fail, whose abort
// libFuzzer reports as a crash with the input that caused it.
constexpr int32_t kLargestAccepted = 20;
// Rows up to this are cheap; the larger ones the engine takes cost up to ~0.2 s a run under the
// sanitizers, so they are drawn less often.
constexpr int32_t kLargestCheap = 12;

struct Case {
    int32_t n;
    int32_t k;
    int32_t rule;
    int32_t queued;  // nodes put in the queue before the call
};

// Being noreturn, it keeps the handlers in Run that end in it from running on into the checks
// after the try block.
[[noreturn]] void Fail(const Case& c, const std::string& what, const std::string& line = "")
{
    std::fprintf(stderr, "find_solutions_fuzz: n=%d k=%d rule=%d queued=%d: %s\n", c.n, c.k, c.rule,
                 c.queued, what.c_str());
    if (!line.empty())
        std::fprintf(stderr, "  line: \"%s\"\n", line.c_str());
    std::abort();
}

// Plain extremes and near-extremes that arithmetic on counts tends to trip over.
int32_t Extreme(FuzzedDataProvider& in)
{
    static const int32_t values[] = {std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::min() + 1,
                                     -65536,
                                     -1000,
                                     -33,
                                     -32,
                                     -31,
                                     -21,
                                     -20,
                                     -2,
                                     -1,
                                     0,
                                     21,
                                     30,
                                     31,
                                     32,
                                     33,
                                     63,
                                     64,
                                     1000,
                                     65536,
                                     std::numeric_limits<int32_t>::max() - 1,
                                     std::numeric_limits<int32_t>::max()};
    // The range is inclusive at both ends, hence the - 1. Once the input runs out, the draw gives
    // index 0, the int32 minimum.
    return values[in.ConsumeIntegralInRange<size_t>(0, sizeof values / sizeof values[0] - 1)];
}

// The first byte picks the range: 200 of its 256 values give a cheap row, 8 give 13 to 20, 12 give
// 21 to 40, just past the limit, and the rest give extremes or any int32.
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

// Reaches two past kLargestCheap, so k can exceed even the largest cheap n, as in n=12, k=14.
int32_t DrawPerMove(FuzzedDataProvider& in)
{
    const uint8_t kind = in.ConsumeIntegral<uint8_t>();
    if (kind < 210)
        return in.ConsumeIntegralInRange<int32_t>(-2, kLargestCheap + 2);
    if (kind < 235)
        return Extreme(in);
    return in.ConsumeIntegral<int32_t>();
}

// Mostly 0 to 2, since one bad rule refuses the whole case and the search would seldom be reached.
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

void Run(const Case& c, bool secondCall)
{
    engine::NodeQueue queue;
    for (int32_t i = 0; i < c.queued; ++i)
        queue.PushStart();

    // Neither a low n nor k above n is a reason to refuse: n=-2, k=5, rule=0 on an empty queue
    // must be accepted.
    const bool refused =
        c.k < 1 || c.n > kLargestAccepted || c.rule < 0 || c.rule > 2 || c.queued > 0;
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
        // This handler must follow the one for std::invalid_argument, which derives from
        // std::exception.
        Fail(c, std::string("threw something other than std::invalid_argument: ") + e.what());
    } catch (...) {
        Fail(c, "threw something that is not a std::exception");
    }
    if (refused)
        Fail(c, "took arguments it must refuse");
    const std::string problem = support::ReportProblem(lines, c.n, c.k, c.rule, queue.Count());
    if (!problem.empty())
        Fail(c, problem);

    // What the search left behind is a non-empty queue, which the next search must refuse.
    if (secondCall && queue.Count() > 0) {
        const int32_t left = queue.Count();
        bool threw = false;
        // The sink still appends to this vector, so the first report must go before emptiness can
        // show a clean refusal.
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
    // Saved inputs depend on the order of these draws; changing it makes them replay as other
    // cases. An empty input gives n=-2, k=-2, rule=0, queued=1, a refusal.
    c.n = DrawCoins(in);
    c.k = DrawPerMove(in);
    c.rule = DrawRule(in);
    c.queued = in.ConsumeIntegral<uint8_t>() < 16 ? in.ConsumeIntegralInRange<int32_t>(1, 3) : 0;
    const bool secondCall = in.ConsumeBool();
    Run(c, secondCall);
    return 0;
}
