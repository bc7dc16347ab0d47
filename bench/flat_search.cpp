// SPDX-License-Identifier: MIT
// The floor search over one flat array of records.

#include "bench/flat_search.h"

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"

namespace bench {

// Follows parent indexes from the goal record back to the root, whose parent of -1 ends the walk
// and adds no move. With 3 coins and 3 per move, record 1 has parent 0, so the path holds one
// move.
void FlatSearch::Report(int32_t index, const std::vector<std::string>& moveTexts,
                        const std::function<void(const std::string&)>& sink) const
{
    std::vector<int32_t> path;
    for (; records_[index].parent >= 0; index = records_[index].parent)
        path.push_back(records_[index].move);
    sink("Solution found in " + std::to_string(path.size()) + " steps");
    std::string text = "Coins to flip: ";
    // The walk gathered the last move first, so it is read backwards to print them in playing
    // order.
    for (auto move = path.rbegin(); move != path.rend(); ++move)
        text += moveTexts[*move];
    sink(text);
}

// Breadth-first search in which the array is both queue and tree: records from head up to tail
// wait for expansion, and those before head stay so that Report can follow them. Arrangements
// already reached are queued again.
void FlatSearch::Run(int32_t n, int32_t k, int32_t stopRule,
                     const std::function<void(const std::string&)>& sink)
{
    const int32_t goal = engine::GoalMask(n);
    const std::vector<int32_t> moves = engine::MakeMoveList(n, k);
    const auto moveCount = static_cast<int32_t>(moves.size());
    const std::vector<std::string> moveTexts = engine::MoveTexts(moves, n);

    // Room only grows, and must do so before the pointer below is taken, since resizing can move
    // the records. The loop writes without a bounds check and relies on this size.
    if (records_.size() < engine::MostNodes(moves.size()))
        records_.resize(engine::MostNodes(moves.size()));
    Record* records = records_.data();
    records[0] = {0, -1, -1};
    int32_t head = 0;
    int32_t tail = 1;
    int32_t found = 0;
    bool stop = false;
    do {
        const int32_t parent = head++;
        const int32_t arrangement = records[parent].arrangement;
        int32_t solution = -1;
        for (int32_t m = 0; m < moveCount; ++m, ++tail) {
            Record& child = records[tail];
            // XOR turns over exactly the coins in the move: move 3 (011) on arrangement 5 (101)
            // gives 6 (110).
            child.arrangement = moves[m] ^ arrangement;
            child.parent = parent;
            child.move = m;
            if (child.arrangement == goal)
                solution = tail;
        }
        // At most one child of an expansion is the goal, so reporting it after the loop keeps
        // the report's order.
        if (solution >= 0) {
            Report(solution, moveTexts, sink);
            ++found;
            // Rule 0 stops at the first solution, 1 at ten, 2 at a hundred.
            stop =
                stopRule == 0 || (stopRule == 1 && found >= 10) || (stopRule == 2 && found >= 100);
        }
        // With 3 coins and 2 per move, the first expansion leaves 4 - 1 = 3 queued. An empty move
        // list leaves 0, which ends the search at once.
        const int32_t queued = tail - head;
        if (queued == 0 || queued > engine::kQueueCap)
            stop = true;
    } while (!stop);
    if (found == 0)
        sink("No solutions found in the first 100,000 arrangements");
}

}  // namespace bench
