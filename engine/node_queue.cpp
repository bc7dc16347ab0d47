#include "engine/node_queue.h"

#include <stdexcept>
#include <utility>

namespace engine {

void NodeQueue::Push(std::unique_ptr<TPathtohere> node)
{
    nodes_.push_back(std::move(node));
}

std::unique_ptr<TPathtohere> NodeQueue::Pop()
{
    if (nodes_.empty())
        throw std::out_of_range("NodeQueue::Pop: the queue is empty");
    std::unique_ptr<TPathtohere> oldest = std::move(nodes_.front());
    nodes_.pop_front();
    return oldest;
}

}  // namespace engine
