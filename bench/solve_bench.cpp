// SPDX-License-Identifier: MIT
// flipsy-solve's answers, side by side in one run: the fewest moves against the window's search
// for the same rows, and the slowest inputs that each mode accepts.

#include "solve/answers.h"
#include "solve/command_line.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The program's own work for these arguments, as a function, printing into memory.
void Answer(benchmark::State& state, const std::vector<std::string>& arguments)
{
    const solve::Request request = solve::ReadArguments(arguments);
    std::ostringstream out;
    for (auto _ : state) {
        out.str(std::string());
        benchmark::DoNotOptimize(solve::Answer(request, out));
    }
    state.counters["bytes"] = static_cast<double>(out.str().size());
}

}  // namespace

// Rows both modes answer: the window's search gives up on 10 coins 2 per move after its cap.
BENCHMARK_CAPTURE(Answer, fewest_7_5, std::vector<std::string>{"7", "5"});
BENCHMARK_CAPTURE(Answer, window_7_5, std::vector<std::string>{"--window", "7", "5"});
BENCHMARK_CAPTURE(Answer, fewest_10_2, std::vector<std::string>{"10", "2"});
BENCHMARK_CAPTURE(Answer, window_10_2, std::vector<std::string>{"--window", "10", "2"});
// The longest solutions and the largest table the fewest-moves mode makes.
BENCHMARK_CAPTURE(Answer, fewest_30_29, std::vector<std::string>{"30", "29"});
BENCHMARK_CAPTURE(Answer, fewest_31_15, std::vector<std::string>{"31", "15"});
BENCHMARK_CAPTURE(Answer, table_31, std::vector<std::string>{"--table", "31"});
// The window's search at the widest row it takes, and with the most expansions.
BENCHMARK_CAPTURE(Answer, window_20_10, std::vector<std::string>{"--window", "20", "10"});
BENCHMARK_CAPTURE(Answer, window_3_2, std::vector<std::string>{"--window", "3", "2"})
    ->Unit(benchmark::kMillisecond);
