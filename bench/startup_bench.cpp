// SPDX-License-Identifier: MIT
// The program's start, as main runs it, up to the window's first paint; and, beside it, the part
// that the primes table takes. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, so it measures the program's own work rather than a display server's.

#include "bench/paint_watch.h"
#include "maths/bigint/bigint_unit.h"
#include "maths/numtheory/numtheory_unit.h"
#include "ui/flipsy_application.h"
#include "ui/program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

char programName[] = "flipsy2";

// Everything main does before its message loop, then the loop until the window has painted.
void BM_StartUpToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        char* arguments[] = {programName, nullptr};
        int argumentCount = 1;
        SupportUnits units;
        FlipsyApplication application(argumentCount, arguments);
        Program program;
        PaintWatch firstPaint;
        program.window().installEventFilter(&firstPaint);
        program.window().show();
        firstPaint.Wait();
        if (!firstPaint.painted) {
            state.SkipWithError("the window did not paint within 10 s");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The big-integer unit's start-up alone: the digit base, sixteen scratch values, the seed.
void BM_BigIntegerUnitStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        bigint::BigIntegerUnit bigIntegerUnit;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BigIntegerUnitStartUp)->Unit(benchmark::kMillisecond);

// The number-theory unit's start-up alone: the primes table that start-up builds.
void BM_PrimesTableStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        numtheory::NumberTheoryUnit numberTheoryUnit;
        benchmark::DoNotOptimize(numtheory::GlobalPrimes.get());
    }
}
BENCHMARK(BM_PrimesTableStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
