// SPDX-License-Identifier: MIT
// Peak heap bytes of one search, from a fresh queue to the release of what it leaves queued,
// against the floor's, from fresh room to its release. Every allocation of this program goes
// through the counting operator new below; the figure is the peak of the bytes live at once
// (as malloc_usable_size gives them) above what was live before.

#include "bench/flat_search.h"
#include "engine/find_solutions.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0)
{
    // aligned_alloc wants a size that is a multiple of the alignment.
    void* block = alignment == 0
                      ? std::malloc(size == 0 ? 1 : size)
                      : std::aligned_alloc(alignment, (size / alignment + 1) * alignment);
    if (block == nullptr)
        throw std::bad_alloc();
    liveBytes += malloc_usable_size(block);
    peakBytes = std::max(peakBytes, liveBytes);
    return block;
}

void Release(void* block) noexcept
{
    if (block == nullptr)
        return;
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}

// The peak of search, run with the coins, coins per move and stop rule of state's arguments.
template <typename Search>
void ReportPeak(benchmark::State& state, Search search)
{
    double peak = 0;
    for (auto _ : state) {
        const std::size_t before = liveBytes;
        peakBytes = liveBytes;
        search(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
               static_cast<int32_t>(state.range(2)));
        peak = static_cast<double>(peakBytes - before);
    }
    state.counters["peak_bytes"] = peak;
}

void BM_SearchPeak(benchmark::State& state)
{
    ReportPeak(state, [](int32_t n, int32_t k, int32_t rule) {
        engine::NodeQueue queue;
        engine::FindSolutions(n, k, rule, queue, [](const std::string&) {});
        queue.Clear();
    });
}

void BM_FlatBaselinePeak(benchmark::State& state)
{
    ReportPeak(state, [](int32_t n, int32_t k, int32_t rule) {
        bench::FlatSearch floor;
        floor.Run(n, k, rule, [](const std::string&) {});
    });
}

void PeakCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"n", "k", "rule"});
    b->Args({3, 2, 0})->Args({5, 2, 0})->Args({10, 4, 2})->Args({7, 2, 2})->Args({10, 10, 2});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_SearchPeak)->Apply(PeakCases);
BENCHMARK(BM_FlatBaselinePeak)->Apply(PeakCases);

}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}
// The node queue's default resource allocates with the alignment of its records.
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    Release(block);
}
