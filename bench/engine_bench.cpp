// SPDX-License-Identifier: MIT
// The search against the floor of bench/flat_search.h, side by side in one run.

#include "bench/flat_search.h"
#include "engine/find_solutions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

void BM_FlatBaseline(benchmark::State& state)
{
    const auto [n, k, rule] = ArgsOf(state);
    bench::FlatSearch floor;
    std::size_t written = 0;
    for (auto _ : state)
        floor.Run(n, k, rule, [&](const std::string& line) { written += line.size(); });
    benchmark::DoNotOptimize(written);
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

}  // namespace
