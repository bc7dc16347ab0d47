// SPDX-License-Identifier: MIT
// The breadth-first search for solutions and its report lines.

#pragma once

#include "engine/coin_masks.h"
#include "engine/node_queue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

using LineSink = std::function<void(const std::string&)>;

// One entry of a search's report: a solution, with its number of moves and its path text
// ("(1,2,3),(1,2,4),"), or, with no moves, the closing line of a search that found none.
struct ReportEntry {
    std::size_t steps = 0;
    std::string path;
};
using ReportSink = std::function<void(const ReportEntry&)>;

enum StopRule : int32_t { kShortestSolution = 0, kFirst10Solutions = 1, kFirst100Solutions = 2 };

// The search gives up once more than this many nodes wait in the queue after an expansion.
constexpr int32_t kQueueCap = 100000;

// The most nodes a search over moveCount moves makes: the cap bounds every search with two moves
// or more, and a single move reaches a hundred solutions in 199 expansions.
std::size_t MostNodes(std::size_t moveCount);

// "(1,2,3)," for each move of moves, coins numbered from 1: what a path text is made of.
std::vector<std::string> MoveTexts(const std::vector<int32_t>& moves, int32_t n);
// The path text of moves, their move texts one after another: "(1,2,3),(1,2,4),".
std::string PathText(const std::vector<int32_t>& moves, int32_t n);

// Breadth-first search from all heads for move sequences that leave all tails, writing each one
// found to sink as two lines. The nodes still queued when it stops stay in queue.
// Throws std::invalid_argument, before anything is queued, for a k below 1, an n above
// kMaxSearchCoins, a stop rule other than 0, 1 and 2, a queue that is not empty, or an empty sink.
void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue, const LineSink& sink);
// The same search, handing each entry over whole, for a reader that words the report itself.
void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue,
                   const ReportSink& sink);

// The report's English lines for entry, in order, to sink: two for a solution, one for none.
void WriteReportLines(const ReportEntry& entry, const LineSink& sink);
// The two English lines of a solution of steps moves with its path text, to sink; 0 steps for a
// row that needs none.
void WriteSolutionLines(std::size_t steps, const std::string& path, const LineSink& sink);

}  // namespace engine
