#include "engine/find_solutions.h"

#include "engine/coin_masks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr const char* kNoSolutionsLine = "No solutions found in the first 100,000 arrangements";

void CheckArguments(int32_t n, int32_t k, int32_t stopRule, const NodeQueue& queue,
                    const LineSink& sink)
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

// Set bits of value. std::bitset's count calls a library routine on the baseline x86-64 target,
// which cost a tenth of the searches that expand a node for every three children.
int32_t SetBits(uint32_t value)
{
    value -= (value >> 1) & 0x55555555u;
    value = (value & 0x33333333u) + ((value >> 2) & 0x33333333u);
    value = (value + (value >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int32_t>((value * 0x01010101u) >> 24);
}

// The two lines for the solution that move makes of node; moves is the list that every move of
// the path comes from, in ascending order, and texts their texts.
void Report(const TPathtohere& node, int32_t move, const std::vector<int32_t>& moves,
            const std::vector<std::string>& texts, const LineSink& sink)
{
    sink("Solution found in " + std::to_string(node.Depth + 1) + " steps");
    const auto textOf = [&](int32_t m) -> const std::string& {
        return texts[static_cast<std::size_t>(std::lower_bound(moves.begin(), moves.end(), m) -
                                              moves.begin())];
    };
    std::string line = "Coins to flip: ";
    line.reserve(line.size() + (static_cast<std::size_t>(node.Depth) + 1) * textOf(move).size());
    for (const int32_t* m = node.Path; m != node.Path + node.Depth; ++m)
        line += textOf(*m);
    line += textOf(move);
    sink(line);
}

}  // namespace

std::vector<std::string> MoveTexts(const std::vector<int32_t>& moves, int32_t n)
{
    std::vector<std::string> texts;
    texts.reserve(moves.size());
    for (int32_t move : moves) {
        std::string text = "(";
        uint32_t probe = 1;
        for (int32_t i = 0; i < n; ++i, probe += probe) {
            if (static_cast<int32_t>(static_cast<uint32_t>(move) & probe) > 0)
                text += std::to_string(i + 1) + ",";
        }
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

void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue, const LineSink& sink)
{
    CheckArguments(n, k, stopRule, queue, sink);

    const int32_t goal = GoalMask(n);
    const std::vector<int32_t> moves = MakeMoveList(n, k);
    // A move's coins never change during a search, so its text is made once.
    const std::vector<std::string> texts = MoveTexts(moves, n);
    queue.Push(TPathtohere{});
    const int32_t* first = moves.data();
    const int32_t* last = first + moves.size();

    int32_t solutionsFound = 0;
    bool stop = false;
    do {
        const TPathtohere current = queue.Pop();
        // Only the move that turns over every coin still showing heads reaches the goal, and it
        // is one of the list when it turns over k coins. Then the children before it are queued,
        // it is reported, and it and the rest are queued, as making, testing and queueing each
        // child in turn would.
        const int32_t solving = current.Arrangement ^ goal;
        if (SetBits(static_cast<uint32_t>(solving)) != k) {
            queue.Push(current, first, last);
        } else {
            const int32_t* split = std::lower_bound(first, last, solving);
            queue.Push(current, first, split);
            Report(current, solving, moves, texts, sink);
            ++solutionsFound;
            stop = RuleIsMet(stopRule, solutionsFound);
            queue.Push(current, split, last);
        }
        if (queue.Count() == 0 || queue.Count() > kQueueCap)
            stop = true;
    } while (!stop);

    if (solutionsFound == 0)
        sink(kNoSolutionsLine);
}

}  // namespace engine
