// SPDX-License-Identifier: MIT
// What flipsy-solve prints for each request, and the exit status it ends with.

#include "solve/answers.h"

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "engine/node_queue.h"
#include "engine/shortest_solution.h"
#include "flipsy_version.h"

#include <iomanip>
#include <stdexcept>

namespace solve {

namespace {

// Answer prints this text after UsageLine. Its limits of 31 and 20 and its exit statuses are typed
// out by hand, while ReadArguments checks against the engine's constants, so a change to either
// has to be made here too.
const char* const kHelp =
    R"(Answers the coin-flipping puzzle of Flipsy: a row of N coins shows heads, every move
turns over exactly K of them, and the goal is a row of tails.

  flipsy-solve N K
      The fewest moves for N coins (1 to 31), K per move, and one solution of that
      length, in the window's words; or why there is none.
  flipsy-solve --from ROW K
      The same from the row ROW, its coins from the left as letters H and T
      (1 to 31 of them; HHHHHHH is the start of 7 coins, TTTTTTT solved).
  flipsy-solve --window [--first 10|--first 100] N K
      The window's own search for N coins (1 to 20), K per move (1 or more): the lines
      its pane would show for the shortest solution, the first 10 or the first 100.
      It gives up once more than 100,000 sequences of moves wait to be tried.
  flipsy-solve --table MAX
      The fewest moves for every 1 <= K <= N <= MAX (MAX up to 31), a dash where
      there is no solution.
  flipsy-solve --help | --version

A "--" ends the options: every argument after it is N, K or MAX.

Exit status: 0 when a solution (or the table) is printed, 1 when there is none or the
window's search found none, 2 when the arguments are refused, 3 on any other failure.
)";

// The fewest moves from the row with tails showing where its mask has a bit (all heads at 0).
int FewestMoves(int32_t n, int32_t k, int32_t tails, std::ostream& out)
{
    // For the row HHTHHHT, tails has bits 2 and 6 set, so n is 7, two bits are counted and heads
    // is 5. Whether a solution exists is asked with this count alone; the search below needs the
    // mask itself.
    const int32_t heads = n - engine::CountBits(tails, n);
    const engine::NoSolution reason = engine::WhyNoSolutionFrom(n, k, heads);
    if (reason != engine::NoSolution::kNone) {
        out << engine::NoSolutionTextFrom(reason, n, k, heads) << '\n';
        return kNoSolution;
    }
    const std::vector<int32_t> moves = engine::ShortestSolutionFrom(n, k, tails);
    // In the window's words, and for a row already solved too.
    engine::WriteSolutionLines(moves.size(), engine::PathText(moves, n),
                               [&out](const std::string& line) { out << line << '\n'; });
    return kSolved;
}

int Window(int32_t n, int32_t k, int32_t stopRule, std::ostream& out)
{
    engine::NodeQueue queue;
    // A solution is two lines; the only report of one line is the no-solutions line.
    int32_t lines = 0;
    // Lines are printed as the search reports them, and the count is all that is kept to choose
    // the exit status.
    engine::FindSolutions(n, k, stopRule, queue, [&](const std::string& line) {
        out << line << '\n';
        ++lines;
    });
    return lines > 1 ? kSolved : kNoSolution;
}

int Table(int32_t most, std::ostream& out)
{
    // Three columns match the heading N\K, which is three characters once the backslash is
    // unescaped, and leave a space before two-digit values of N and K.
    constexpr int kWidth = 3;
    out << "N\\K";
    for (int32_t k = 1; k <= most; ++k)
        out << std::setw(kWidth) << k;
    out << '\n';
    for (int32_t n = 1; n <= most; ++n) {
        out << std::setw(kWidth) << n;
        for (int32_t k = 1; k <= n; ++k) {
            // The qualifier is needed, as the plain name would find the four-argument function
            // above. A row of at least one head takes at least one move, so 0 is free to mean that
            // there is no solution.
            const int32_t m = engine::FewestMoves(n, k);
            out << std::setw(kWidth) << (m == 0 ? "-" : std::to_string(m));
        }
        out << '\n';
    }
    return kSolved;
}

}  // namespace

int Answer(const Request& request, std::ostream& out)
{
    switch (request.mode) {
    case Mode::kFewestMoves: return FewestMoves(request.coins, request.perMove, 0, out);
    case Mode::kFromRow: return FewestMoves(request.coins, request.perMove, request.tails, out);
    case Mode::kWindow: return Window(request.coins, request.perMove, request.stopRule, out);
    case Mode::kTable: return Table(request.tableMax, out);
    case Mode::kHelp: out << UsageLine() << "\n\n" << kHelp; return kSolved;
    case Mode::kVersion: out << "flipsy-solve (Flipsy) " << FLIPSY_VERSION << '\n'; return kSolved;
    }
    // Every enumerator returns from the switch, so only a value outside Mode gets here; Run
    // reports it as kFailed.
    throw std::logic_error("Answer: an unknown mode");
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        // The arguments are read in full before Answer starts, so a refused command line writes
        // nothing to out.
        const int status = Answer(ReadArguments(arguments), out);
        // A full disk or a closed pipe would otherwise lose the answer without a word.
        if (!out.flush())
            throw std::runtime_error("the answer could not be written out");
        return status;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so this handler has to stay ahead of the general
        // one; otherwise refusals would end with status 3 and no usage line.
        err << "flipsy-solve: " << error.what() << '\n' << UsageLine() << '\n';
        return kUsage;
    } catch (const std::exception& error) {
        // A failed flush arrives here as well, and part of the answer may already have been
        // written to out by then.
        err << "flipsy-solve: " << error.what() << '\n';
        return kFailed;
    }
}

}  // namespace solve
