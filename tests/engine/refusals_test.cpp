// SPDX-License-Identifier: MIT
// What the engine's and the maths library's public functions do with input that the window never
// passes: each answers or refuses at once, with no undefined behaviour (the sanitizer build runs
// this too).

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"
#include "maths/numtheory/integer_sqrt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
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
    constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
    const engine::LineSink ignore = [](const std::string&) {};
    // clang-format off
    const Case cases[] = {
        {"Factorial(33)", [] { return Answer(engine::Factorial(33)); }, "-2147483648"},
        {"Factorial(34)", [] { return Answer(engine::Factorial(34)); }, "0"},
        {"Factorial(INT32_MAX)", [] { return Answer(engine::Factorial(kInt32Max)); }, "0"},
        {"RefineSquareRoot(-1, 0)", [] { return Answer(numtheory::RefineSquareRoot(-1, 0)); },
         "domain_error"},
        {"RefineSquareRoot(-4, 2)", [] { return Answer(numtheory::RefineSquareRoot(-4, 2)); },
         "domain_error"},
        {"RefineSquareRoot(INT64_MAX, 0)",
         [] { return Answer(numtheory::RefineSquareRoot(std::numeric_limits<int64_t>::max(), 0)); },
         "3037000499"},
        {"RefineSquareRoot(10^12, 1)",
         [] { return Answer(numtheory::RefineSquareRoot(1000000000000, 1)); }, "1000000"},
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
        } catch (const std::domain_error&) {
            got = "domain_error";
        }
        EXPECT_EQ(got, c.expected) << c.call;
    }
}

}  // namespace
