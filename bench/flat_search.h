// SPDX-License-Identifier: MIT
// The floor the engine is measured against: one flat array of records.

#pragma once

// The floor the engine is measured against: the same search, with the same report, over one flat
// array of (arrangement, parent index, move index) records, written field by field into room that
// is reserved once and kept from one search to the next.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class FlatSearch {
public:
    void Run(int32_t n, int32_t k, int32_t stopRule,
             const std::function<void(const std::string&)>& sink);

    // Records that the room kept between searches holds.
    std::size_t Room() const { return records_.size(); }

private:
    struct Record {
        int32_t arrangement;
        int32_t parent;
        int32_t move;  // index into the move list
    };

    // The two report lines of the solution at record index.
    [[gnu::noinline]] void Report(int32_t index, const std::vector<std::string>& moveTexts,
                                  const std::function<void(const std::string&)>& sink) const;

    std::vector<Record> records_;
};

}  // namespace bench
