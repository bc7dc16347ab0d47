// SPDX-License-Identifier: MIT
// The floor searches over one flat array of records.

#include "bench/flat_search.h"

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"

namespace bench {

namespace {

// Shared by both searches. The benchmark compares report lines with the engine's for equality, so
// the wording has to match the engine's exactly.
constexpr const char* kNoSolutionsLine = "No solutions found in the first 100,000 arrangements";

}  // namespace

// Climbs parent links from the goal's record to the start record, whose parent of -1 ends the walk
// and whose move is never read. For records 0, 2, 5 it collects the move of 5, then that of 2, and
// reports 2 steps.
void FlatSearch::Report(int32_t index, const std::vector<std::string>& moveTexts,
                        const Sink& sink) const
{
    std::vector<int32_t> path;
    for (; records_[index].parent >= 0; index = records_[index].parent)
        path.push_back(records_[index].move);
    sink("Solution found in " + std::to_string(path.size()) + " steps");
    std::string text = "Coins to flip: ";
    // The climb gathered the moves last to first, so they are read backwards to print in playing
    // order.
    for (auto move = path.rbegin(); move != path.rend(); ++move)
        text += moveTexts[*move];
    sink(text);
}

FlatSearch::Setup FlatSearch::Prepare(int32_t n, int32_t k)
{
    Setup setup{engine::GoalMask(n), engine::MakeMoveList(n, k), {}};
    setup.moveTexts = engine::MoveTexts(setup.moves, n);
    // Room only grows. Records of an earlier search stay in it, which does no harm because each
    // one is written before it is read.
    if (records_.size() < engine::MostNodes(setup.moves.size()))
        records_.resize(engine::MostNodes(setup.moves.size()));
    records_[0] = {0, -1, -1};
    return setup;
}

void FlatSearch::Run(int32_t n, int32_t k, int32_t stopRule, const Sink& sink)
{
    const Setup setup = Prepare(n, k);
    const int32_t goal = setup.goal;
    const std::vector<int32_t>& moves = setup.moves;
    const auto moveCount = static_cast<int32_t>(moves.size());

    // This pointer holds for the whole search because nothing resizes the array after Prepare.
    Record* records = records_.data();
    int32_t head = 0;
    int32_t tail = 1;
    int32_t found = 0;
    bool stop = false;
    // The queue is the index range from head up to tail. It starts with just the start record, so
    // the body can run before the first test.
    do {
        const int32_t parent = head++;
        const int32_t arrangement = records[parent].arrangement;
        int32_t solution = -1;
        for (int32_t m = 0; m < moveCount; ++m, ++tail) {
            Record& child = records[tail];
            // XOR turns over the coins in the move's mask. Arrangements already seen are queued
            // again: with three moves each expansion takes one record and adds three, so the queue
            // goes 1, 3, 5, 7.
            child.arrangement = moves[m] ^ arrangement;
            child.parent = parent;
            child.move = m;
            if (child.arrangement == goal)
                solution = tail;
        }
        // At most one child of an expansion is the goal, so reporting it after the loop keeps
        // the report's order.
        if (solution >= 0) {
            Report(solution, setup.moveTexts, sink);
            ++found;
            stop = Met(stopRule, found);
        }
        // Tested only after a whole expansion, so the queue may end above the cap by up to
        // moveCount - 1. With a single move it stays at 1, and only the stop rule ends the search.
        const int32_t queued = tail - head;
        if (queued == 0 || queued > engine::kQueueCap)
            stop = true;
    } while (!stop);
    queued_ = static_cast<std::size_t>(tail - head);
    if (found == 0)
        sink(kNoSolutionsLine);
}

void FlatSearch::RunStrict(int32_t n, int32_t k, int32_t stopRule, const Sink& sink)
{
    const Setup setup = Prepare(n, k);
    const int32_t goal = setup.goal;
    const int32_t* moves = setup.moves.data();
    const std::size_t count = setup.moves.size();

    Record* records = records_.data();
    std::size_t head = 0;
    std::size_t tail = 1;
    int32_t found = 0;
    bool stop = false;
    do {
        const auto parent = static_cast<int32_t>(head++);
        const int32_t arrangement = records[parent].arrangement;
        // tail stays put during the loop, so child m is always record tail + m.
        Record* children = records + tail;
        // The index of the child that shows the goal, count while none does.
        std::size_t hit = count;
        for (std::size_t m = 0; m < count; ++m) {
            // Only the mask equal to arrangement ^ goal can give the goal, so with distinct masks
            // hit is set at most once.
            const int32_t shown = arrangement ^ moves[m];
            children[m].arrangement = shown;
            children[m].parent = parent;
            children[m].move = static_cast<int32_t>(m);
            if (shown == goal)
                hit = m;
        }
        if (hit != count) {
            // Must come before tail advances: with tail 4 and hit 1 the solution is record 5.
            Report(static_cast<int32_t>(tail + hit), setup.moveTexts, sink);
            ++found;
            stop = Met(stopRule, found);
        }
        tail += count;
        // The unsigned difference cannot wrap, since the loop goes on only while head is below
        // tail and head moves by one.
        const std::size_t queued = tail - head;
        if (queued == 0 || queued > static_cast<std::size_t>(engine::kQueueCap))
            stop = true;
    } while (!stop);
    queued_ = tail - head;
    if (found == 0)
        sink(kNoSolutionsLine);
}

}  // namespace bench
