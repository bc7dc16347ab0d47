#include "engine/find_solutions.h"

#include "engine/coin_masks.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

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

}  // namespace

std::string PathText(const MovePath& path, int32_t n)
{
    std::string text;
    for (int32_t move : path) {
        std::string moveText = "(";
        uint32_t probe = 1;
        for (int32_t i = 0; i < n; ++i, probe += probe) {
            if (static_cast<int32_t>(static_cast<uint32_t>(move) & probe) > 0)
                moveText += std::to_string(i + 1) + ",";
        }
        // The comma after the last coin becomes the closing parenthesis; a move with no coin
        // below n (only a caller's own path has one) still gets both.
        if (moveText.back() == ',')
            moveText.back() = ')';
        else
            moveText += ')';
        text += moveText;
        text += ',';
    }
    return text;
}

void FindSolutions(int32_t n, int32_t k, int32_t stopRule, NodeQueue& queue, const LineSink& sink)
{
    CheckArguments(n, k, stopRule, queue, sink);

    const int32_t goal = GoalMask(n);
    const std::vector<int32_t> moves = MakeMoveList(n, k);
    queue.Push(std::make_unique<TPathtohere>());

    int32_t solutionsFound = 0;
    bool stop = false;
    do {
        const std::unique_ptr<TPathtohere> current = queue.Pop();
        for (int32_t move : moves) {
            auto child = std::make_unique<TPathtohere>(*current, move);
            if (child->Arrangement == goal) {
                sink("Solution found in " + std::to_string(child->Path.size()) + " steps");
                ++solutionsFound;
                sink("Coins to flip: " + PathText(child->Path, n));
                stop = stop || RuleIsMet(stopRule, solutionsFound);
            }
            queue.Push(std::move(child));
        }
        if (queue.Count() == 0 || queue.Count() > kQueueCap)
            stop = true;
    } while (!stop);

    if (solutionsFound == 0)
        sink(kNoSolutionsLine);
}

}  // namespace engine
