// SPDX-License-Identifier: MIT
// The node queue's room, and its paths as lists.

#include "engine/node_queue.h"

#include <algorithm>

namespace engine {

void NodeQueue::Reserve(std::size_t records)
{
    if (records > room_) {
        records_.resize(records);
        room_ = records;
    }
}

void NodeQueue::PushStart()
{
    if (tail_ == room_)
        Grow(1);
    records_[tail_++] = {0, -1, 0};
}

void NodeQueue::Grow(std::size_t count)
{
    Reserve(std::max({std::size_t{64}, 2 * records_.size(), tail_ + count}));
}

std::vector<int32_t> NodeQueue::Path(const TPathtohere& node) const
{
    std::vector<int32_t> path;
    WalkBack(node, [&](int32_t move) { path.push_back(move); });
    std::reverse(path.begin(), path.end());
    return path;
}

int32_t NodeQueue::Depth(const TPathtohere& node) const
{
    int32_t depth = 0;
    WalkBack(node, [&](int32_t) { ++depth; });
    return depth;
}

}  // namespace engine
