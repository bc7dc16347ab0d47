// SPDX-License-Identifier: MIT
// What the engine's public functions do with input that the window never passes: each answers or
// refuses at once, with no undefined behaviour (the sanitizer build runs this too).

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* call;
    std::function<std::string()> run;
    // The answer, or the name of the exception it must throw.
    std::string expected;
};

std::string Answer(int64_t value)
{
    return std::to_string(value);
}

std::string Search(int32_t n, int32_t k, int32_t rule, const engine::LineSink& sink)
{
    engine::NodeQueue queue;
    FindSolutions(n, k, rule, queue, sink);
    return "searched";
}

std::string MoveTextsOf(const std::vector<int32_t>& moves, int32_t n)
{
    std::string text;
    for (const std::string& move : engine::MoveTexts(moves, n))
        text += move;
    return text;
}

TEST(RefusalsTest, BadInputIsAnsweredOrRefusedAtOnce)
{
    const engine::LineSink ignore = [](const std::string&) {};
    // clang-format off
    const Case cases[] = {
        {"MakeMoveList(20, 10)", [] { return Answer(engine::MakeMoveList(20, 10).size()); },
         "184756"},
        {"MakeMoveList(21, 2)", [] { return Answer(engine::MakeMoveList(21, 2).size()); },
         "invalid_argument"},
        {"MakeMoveList(30, 15)", [] { return Answer(engine::MakeMoveList(30, 15).size()); },
         "invalid_argument"},
        {"MakeMoveList(30, 0)", [] { return Answer(engine::MakeMoveList(30, 0).size()); },
         "invalid_argument"},
        {"FindSolutions with an empty sink", [] { return Search(7, 5, 0, engine::LineSink()); },
         "invalid_argument"},
        {"FindSolutions(7, 5, 0)", [&] { return Search(7, 5, 0, ignore); }, "searched"},
        {"MoveTexts of a move with no coin in range", [] { return MoveTextsOf({64, 3}, 3); },
         "(),(1,2),"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string got;
        try {
            got = c.run();
        } catch (const std::invalid_argument&) {
            got = "invalid_argument";
        }
        EXPECT_EQ(got, c.expected) << c.call;
    }
}

}  // namespace
