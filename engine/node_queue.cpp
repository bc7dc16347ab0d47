#include "engine/node_queue.h"

namespace engine {

namespace {
constexpr std::size_t kInitialRoom = 64;
}

void NodeQueue::Grow()
{
    std::vector<std::unique_ptr<TPathtohere>> grown(ring_.empty() ? kInitialRoom : 2 * ring_.size());
    for (std::size_t i = 0; i < count_; ++i)
        grown[i] = std::move(ring_[(head_ + i) & mask_]);
    ring_ = std::move(grown);
    mask_ = ring_.size() - 1;
    head_ = 0;
}

}  // namespace engine
