#pragma once

#include "engine/path_node.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

// First in, first out. It owns what it holds, so nodes left queued go with the queue at the latest.
class NodeQueue {
public:
    void Push(std::unique_ptr<TPathtohere> node);
    // The oldest node; throws std::out_of_range when the queue is empty.
    std::unique_ptr<TPathtohere> Pop();
    int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }

private:
    std::deque<std::unique_ptr<TPathtohere>> nodes_;
};

}  // namespace engine
