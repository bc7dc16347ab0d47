// The search against a baseline that runs the same search over one flat array of
// (arrangement, parent index, move) records, so that the ratio comes from one run.

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Record {
    int32_t arrangement;
    int32_t parent;
    int32_t move;
};

engine::MovePath PathTo(const std::vector<Record>& records, int32_t index)
{
    std::vector<int32_t> reversed;
    for (; records[index].parent >= 0; index = records[index].parent)
        reversed.push_back(records[index].move);
    engine::MovePath path;
    for (auto move = reversed.rbegin(); move != reversed.rend(); ++move)
        path.push_back(*move);
    return path;
}

// records keeps its room from one search to the next, as the engine's queue and pool do.
void FlatSearch(int32_t n, int32_t k, int32_t rule, std::vector<Record>& records,
                const engine::LineSink& sink)
{
    const int32_t goal = engine::GoalMask(n);
    const std::vector<int32_t> moves = engine::MakeMoveList(n, k);
    records.assign(1, {0, -1, 0});
    size_t head = 0;
    int32_t found = 0;
    bool stop = false;
    do {
        const auto parent = static_cast<int32_t>(head);
        const int32_t arrangement = records[head++].arrangement;
        for (int32_t move : moves) {
            records.push_back({move ^ arrangement, parent, move});
            if ((move ^ arrangement) == goal) {
                const engine::MovePath path = PathTo(records, static_cast<int32_t>(records.size() - 1));
                sink("Solution found in " + std::to_string(path.size()) + " steps");
                ++found;
                sink("Coins to flip: " + engine::PathText(path, n));
                stop = stop || rule == 0 || (rule == 1 && found >= 10) || (rule == 2 && found >= 100);
            }
        }
        const size_t queued = records.size() - head;
        if (queued == 0 || queued > static_cast<size_t>(engine::kQueueCap))
            stop = true;
    } while (!stop);
    if (found == 0)
        sink("No solutions found in the first 100,000 arrangements");
}

// One queue for the whole run, as the window keeps it; each iteration also frees the nodes left
// queued, as the next reset does.
void BM_Search(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    const auto k = static_cast<int32_t>(state.range(1));
    const auto rule = static_cast<int32_t>(state.range(2));
    engine::NodeQueue queue;
    size_t written = 0;
    for (auto _ : state) {
        engine::FindSolutions(n, k, rule, queue, [&](const std::string& line) { written += line.size(); });
        while (queue.Count() > 0)
            queue.Pop();
    }
    benchmark::DoNotOptimize(written);
}

void BM_FlatBaseline(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    const auto k = static_cast<int32_t>(state.range(1));
    const auto rule = static_cast<int32_t>(state.range(2));
    std::vector<Record> records;
    size_t written = 0;
    for (auto _ : state)
        FlatSearch(n, k, rule, records, [&](const std::string& line) { written += line.size(); });
    benchmark::DoNotOptimize(written);
}

void SearchCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"n", "k", "rule"});
    b->Args({3, 2, 0})->Args({5, 2, 0})->Args({10, 4, 2})->Args({7, 5, 2});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Search)->Apply(SearchCases);
BENCHMARK(BM_FlatBaseline)->Apply(SearchCases);

}  // namespace
