#include "engine/node_queue.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kInitialRoom = 64;
}

void NodeQueue::Push(std::unique_ptr<TPathtohere> node)
{
    if (count_ == ring_.size())
        Grow();
    ring_[(head_ + count_) & (ring_.size() - 1)] = std::move(node);
    ++count_;
}

std::unique_ptr<TPathtohere> NodeQueue::Pop()
{
    if (count_ == 0)
        throw std::out_of_range("NodeQueue::Pop: the queue is empty");
    std::unique_ptr<TPathtohere> oldest = std::move(ring_[head_]);
    head_ = (head_ + 1) & (ring_.size() - 1);
    --count_;
    return oldest;
}

void NodeQueue::Grow()
{
    std::vector<std::unique_ptr<TPathtohere>> grown(ring_.empty() ? kInitialRoom : 2 * ring_.size());
    for (std::size_t i = 0; i < count_; ++i)
        grown[i] = std::move(ring_[(head_ + i) & (ring_.size() - 1)]);
    ring_ = std::move(grown);
    head_ = 0;
}

}  // namespace engine
