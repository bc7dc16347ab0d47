#pragma once

#include "engine/path_node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// First in, first out. It owns what it holds, so nodes left queued go with the queue at the latest.
// A ring that keeps its room once grown: the queue lives as long as the window and fills to the
// same hundred thousand nodes search after search.
class NodeQueue {
public:
    void Push(std::unique_ptr<TPathtohere> node)
    {
        if (count_ == ring_.size())
            Grow();
        ring_[(head_ + count_) & mask_] = std::move(node);
        ++count_;
    }

    // The oldest node; throws std::out_of_range when the queue is empty.
    std::unique_ptr<TPathtohere> Pop()
    {
        if (count_ == 0)
            throw std::out_of_range("NodeQueue::Pop: the queue is empty");
        std::unique_ptr<TPathtohere> oldest = std::move(ring_[head_]);
        head_ = (head_ + 1) & mask_;
        --count_;
        return oldest;
    }

    int32_t Count() const { return static_cast<int32_t>(count_); }

private:
    void Grow();

    std::vector<std::unique_ptr<TPathtohere>> ring_;  // its size is always 0 or a power of two
    std::size_t mask_ = 0;                            // ring_.size() - 1
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace engine
