// SPDX-License-Identifier: MIT
// An independent check of a search's report and the queue it leaves.

#pragma once

// What a search's report and the queue it leaves must look like, checked independently of the
// engine: the engine tests, the random-play test and the fuzzer all hold the search to this.

#include <cstdint>
#include <string>
#include <vector>

namespace support {

// One solution as the report gives it.
struct ReportedSolution {
    std::string path;            // the text after "Coins to flip: "
    std::vector<int32_t> moves;  // as coin masks, coin 1 in the lowest bit, first move first
};

struct Report {
    std::vector<ReportedSolution> solutions;
    bool noSolutionsLine = false;
};

// Reads lines as the report of a search of n coins, k per move, under stop rule rule (0, 1 or 2)
// into report, and returns the first broken promise, or an empty string: each solution line
// followed by its coins line; each move k distinct coins of 1..n, ascending, bracketed and
// followed by ","; the step count that of the moves listed; every solution leaving all tails;
// solutions in breadth-first order (shorter first, equal lengths in ascending order of their
// move sequences); no more than the rule allows; the no-solutions line alone and only when
// nothing was found.
std::string ReadReport(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                       Report& report);

// The promises of the queue that a search which found solutions solutions leaves: left =
// 1 + e * (M - 1) after e expansions, with M = n choose k moves; never more than the cap plus
// M - 1; and a search that stopped short of its rule did so only at the cap or on an empty
// queue. Empty when they hold.
std::string QueueProblem(int32_t n, int32_t k, int32_t rule, int64_t solutions, int64_t left);

// Both of the above: the report first, then the queue of left nodes.
std::string ReportProblem(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                          int64_t left, Report& report);
std::string ReportProblem(const std::vector<std::string>& lines, int32_t n, int32_t k, int32_t rule,
                          int64_t left);

}  // namespace support
