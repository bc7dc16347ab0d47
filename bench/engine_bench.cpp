// SPDX-License-Identifier: MIT
// The search against the floors of bench/flat_search.h, side by side in one run.

#include "bench/flat_search.h"
#include "engine/find_solutions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SearchArgs {
    int32_t n;
    int32_t k;
    int32_t rule;
};

// The coins, coins per move and stop rule of a case, as SearchCases lists them.
SearchArgs ArgsOf(const benchmark::State& state)
{
    return {static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
            static_cast<int32_t>(state.range(2))};
}

// What a search wrote and how many nodes it left queued.
struct Outcome {
    std::vector<std::string> lines;
    std::size_t queued = 0;

    bool operator==(const Outcome& other) const
    {
        return lines == other.lines && queued == other.queued;
    }
};

Outcome EngineOutcome(const SearchArgs& args)
{
    Outcome outcome;
    engine::NodeQueue queue;
    engine::FindSolutions(args.n, args.k, args.rule, queue,
                          [&](const std::string& line) { outcome.lines.push_back(line); });
    outcome.queued = static_cast<std::size_t>(queue.Count());
    return outcome;
}

// One queue for the whole run, as the window keeps it; each iteration also releases the nodes
// left queued, as the next reset does.
void BM_Search(benchmark::State& state)
{
    const auto [n, k, rule] = ArgsOf(state);
    engine::NodeQueue queue;
    std::size_t written = 0;
    for (auto _ : state) {
        engine::FindSolutions(n, k, rule, queue,
                              [&](const std::string& line) { written += line.size(); });
        queue.Clear();
    }
    benchmark::DoNotOptimize(written);
}

// Times run, a floor's search on one floor kept for the whole run, once a search of its has
// been seen to write what the engine writes and to leave as many nodes queued.
template <void (bench::FlatSearch::*run)(int32_t, int32_t, int32_t, const bench::FlatSearch::Sink&)>
void TimeFloor(benchmark::State& state)
{
    const SearchArgs args = ArgsOf(state);
    const auto [n, k, rule] = args;
    bench::FlatSearch floor;
    Outcome seen;
    (floor.*run)(n, k, rule, [&](const std::string& line) { seen.lines.push_back(line); });
    seen.queued = floor.Queued();
    if (!(seen == EngineOutcome(args))) {
        state.SkipWithError("the floor's search differs from the engine's");
        return;
    }
    std::size_t written = 0;
    for (auto _ : state)
        (floor.*run)(n, k, rule, [&](const std::string& line) { written += line.size(); });
    benchmark::DoNotOptimize(written);
}

void BM_FlatBaseline(benchmark::State& state)
{
    TimeFloor<&bench::FlatSearch::Run>(state);
}

void BM_FlatStrictBaseline(benchmark::State& state)
{
    TimeFloor<&bench::FlatSearch::RunStrict>(state);
}

// The searches that reach the cap, the default one, and a k of n with a hundred solutions of up
// to 199 moves.
void SearchCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"n", "k", "rule"});
    b->Args({3, 2, 0})->Args({3, 2, 2})->Args({10, 4, 2})->Args({5, 2, 0})->Args({7, 2, 2});
    b->Args({7, 5, 0})->Args({10, 10, 2});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Search)->Apply(SearchCases);
BENCHMARK(BM_FlatBaseline)->Apply(SearchCases);
BENCHMARK(BM_FlatStrictBaseline)->Apply(SearchCases);

}  // namespace
