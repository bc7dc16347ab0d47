// SPDX-License-Identifier: MIT
// The floors the engine is measured against: one flat array of records.

#pragma once

// The floors the engine is measured against: the same search, with the same report, over one flat
// array of (arrangement, parent index, move index) records, written field by field into room that
// is reserved once and kept from one search to the next.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class FlatSearch {
public:
    using Sink = std::function<void(const std::string&)>;

    void Run(int32_t n, int32_t k, int32_t stopRule, const Sink& sink);

    // The same search with a child loop that never leaves early: it writes every child, keeps
    // the index of the one that shows the goal, and reports it once the loop is done.
    void RunStrict(int32_t n, int32_t k, int32_t stopRule, const Sink& sink);

    // Records that the room kept between searches holds.
    std::size_t Room() const { return records_.size(); }

    // The nodes the last search left queued.
    std::size_t Queued() const { return queued_; }

private:
    struct Record {
        int32_t arrangement;
        int32_t parent;
        int32_t move;  // index into the move list
    };

    // The goal, the move list and its texts for n coins and k a move, the room made for them
    // and the start record written.
    struct Setup {
        int32_t goal;
        std::vector<int32_t> moves;
        std::vector<std::string> moveTexts;
    };
    Setup Prepare(int32_t n, int32_t k);

    // The two report lines of the solution at record index.
    [[gnu::noinline]] void Report(int32_t index, const std::vector<std::string>& moveTexts,
                                  const Sink& sink) const;

    // Whether the rule is met once found solutions have been reported.
    static bool Met(int32_t stopRule, int32_t found)
    {
        return stopRule == 0 || (stopRule == 1 && found >= 10) || (stopRule == 2 && found >= 100);
    }

    std::vector<Record> records_;
    std::size_t queued_ = 0;
};

}  // namespace bench
