#pragma once

#include "engine/move_path.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// One search node: the row after the moves of Path, first move first. A default node is the start.
struct TPathtohere final {
    TPathtohere() = default;
    // The child that move makes of parent.
    TPathtohere(const TPathtohere& parent, int32_t move)
        : Arrangement(move ^ parent.Arrangement), Path(parent.Path, move)
    {
    }

    // Nodes come from a pool of their own: a search makes and frees them by the hundred thousand.
    static void* operator new(std::size_t size);
    static void operator delete(void* node) noexcept;

    int32_t Arrangement = 0;
    MovePath Path;
};

}  // namespace engine
