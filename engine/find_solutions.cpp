// SPDX-License-Identifier: MIT
// The breadth-first search for solutions and its report lines.

#include "engine/find_solutions.h"

#include "engine/coin_masks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr const char* kNoSolutionsLine = "No solutions found in the first 100,000 arrangements";

template <typename Sink>
void CheckArguments(int32_t n, int32_t k, int32_t stopRule, const NodeQueue& queue,
                    const Sink& sink)
{
    // A k of 0 keeps one node queued for ever, and an unknown rule never stops a k of n.
    if (k < 1)
        throw std::invalid_argument("FindSolutions: coins per move must be at least 1, not " +
                                    std::to_string(k));
    if (n > kMaxSearchCoins)
        throw std::invalid_argument("FindSolutions: at most " + std::to_string(kMaxSearchCoins) +
                                    " coins, not " + std::to_string(n));
    if (stopRule < kShortestSolution || stopRule > kFirst100Solutions)
        throw std::invalid_argument("FindSolutions: stop rule must be 0, 1 or 2, not " +
                                    std::to_string(stopRule));
    if (queue.Count() != 0)
        throw std::invalid_argument("FindSolutions: the node queue must start empty, it holds " +
                                    std::to_string(queue.Count()));
    if (!sink)
        throw std::invalid_argument("FindSolutions: no line sink to write the report to");
}

bool RuleIsMet(int32_t stopRule, int32_t solutionsFound)
{
    switch (stopRule) {
    case kShortestSolution: return true;
    case kFirst10Solutions: return solutionsFound >= 10;
    default: return solutionsFound >= 100;
    }
}

// The entry for the solution that move makes of parent; moves is the list that every move of the
// path comes from, in ascending order, and texts their texts. pieces and entry are room to reuse.
void Report(const NodeQueue& queue, const TPathtohere& parent, int32_t move,
            const std::vector<int32_t>& moves, const std::vector<std::string>& texts,
            const ReportSink& sink, std::vector<const std::string*>& pieces, ReportEntry& entry)
{
    const auto textOf = [&](int32_t m) {
        return &texts[static_cast<std::size_t>(std::lower_bound(moves.begin(), moves.end(), m) -
                                               moves.begin())];
    };
    pieces.assign(1, textOf(move));
    queue.WalkBack(parent, [&](int32_t m) { pieces.push_back(textOf(m)); });
    entry.steps = pieces.size();
    std::size_t size = 0;
    for (const std::string* piece : pieces)
        size += piece->size();
    std::string& path = entry.path;
    path.resize(size);
    // From the last move back, as the walk gives them.
    for (const std::string* piece : pieces) {
        size -= piece->size();
        std::copy(piece->begin(), piece->end(), path.begin() + static_cast<std::ptrdiff_t>(size));
    }
    sink(entry);
}

}  // namespace

std::size_t MostNodes(std::size_t moveCount)
{
    if (moveCount < 2)
        return moveCount == 0 ? 1 : 200;
    const std::size_t expansions = (kQueueCap - 1) / (moveCount - 1) + 1;
    return 1 + expansions * moveCount;
}

std::vector<std::string> MoveTexts(const std::vector<int32_t>& moves, int32_t n)
{
    std::vector<std::string> texts;
    texts.reserve(moves.size());
    for (int32_t move : moves) {
        std::string text = "(";
        for (int32_t i = 0; i < n && i < 31; ++i)
            if (HasBit(move, i))
                text += std::to_string(i + 1) + ",";
        // The comma after the last coin becomes the closing parenthesis; a move with no coin
        // below n (only a caller's own list has one) still gets both.
        if (text.back() == ',')
            text.back() = ')';
        else
            text += ')';
        texts.push_back(text + ",");
    }
    return texts;
}

std::string PathText(const std::vector<int32_t>& moves, int32_t n)
{
    std::string path;
    for (const std::string& text : MoveTexts(moves, n))
        path += text;
    return path;
}

void WriteReportLines(const ReportEntry& entry, const LineSink& sink)
{
    if (entry.steps == 0) {
        sink(kNoSolutionsLine);
        return;
    }
    WriteSolutionLines(entry.steps, entry.path, sink);
}

void WriteSolutionLines(std::size_t steps, const std::string& path, const LineSink& sink)
{
    sink("Solution found in " + std::to_string(steps) + " steps");
    sink("Coins to flip: " + path);
}

void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue, const LineSink& sink)
{
    CheckArguments(n, k, stopRule, queue, sink);
    FindSolutions(n, k, stopRule, queue,
                  [&sink](const ReportEntry& entry) { WriteReportLines(entry, sink); });
}

void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue, const ReportSink& sink)
{
    CheckArguments(n, k, stopRule, queue, sink);

    const int32_t goal = GoalMask(n);
    const std::vector<int32_t> moves = MakeMoveList(n, k);
    // A move's coins never change during a search, so its text is made once.
    const std::vector<std::string> texts = MoveTexts(moves, n);
    queue.Reserve(MostNodes(moves.size()));
    queue.PushStart();

    const int32_t* first = moves.data();
    const int32_t* last = first + moves.size();
    std::vector<const std::string*> pieces;
    ReportEntry entry;
    int32_t solutionsFound = 0;
    for (;;) {
        // The expansions up to the next solving child, or to the one that fills or empties the
        // queue. The children before the solving one are queued, it is reported, then it and the
        // rest are queued, as making, testing and queueing each child in turn would: a sink that
        // throws leaves the queue as that order would.
        const NodeQueue::Expansion at = queue.ExpandUntil(first, last, goal, kQueueCap);
        if (at.hit == last)
            break;
        Report(queue, at.parent, *at.hit, moves, texts, sink, pieces, entry);
        ++solutionsFound;
        queue.Push(at.parent, at.hit, last);
        if (RuleIsMet(stopRule, solutionsFound) || queue.Count() == 0 || queue.Count() > kQueueCap)
            break;
    }

    if (solutionsFound == 0)
        sink(ReportEntry{});
}

}  // namespace engine
