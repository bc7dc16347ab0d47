#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One search node: the row after the moves of Path, first move first. A default node is the start.
struct TPathtohere {
    int32_t Arrangement = 0;
    std::vector<int32_t> Path;
};

}  // namespace engine
