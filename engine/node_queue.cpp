// SPDX-License-Identifier: MIT
// The node queue's room.

#include "engine/node_queue.h"

#include <algorithm>
#include <stdexcept>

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

NodeQueue::Expansion NodeQueue::ExpandUntil(const int32_t* firstMove, const int32_t* lastMove,
                                            int32_t target, std::size_t cap)
{
    if (head_ == tail_)
        throw std::out_of_range("NodeQueue::ExpandUntil: the queue is empty");
    // Head and tail as locals, written back on every way out: so the compiler keeps them in
    // registers, where the members of a queue that the caller can reach would go through memory
    // at every node.
    const auto count = static_cast<std::size_t>(lastMove - firstMove);
    std::size_t head = head_;
    std::size_t tail = tail_;
    for (;;) {
        // Before the pop, so that a throw leaves the next node queued.
        if (room_ - tail < count) {
            head_ = head;
            tail_ = tail;
            Grow(count);
        }
        const auto parent = static_cast<int32_t>(head++);
        const int32_t arrangement = records_[static_cast<std::size_t>(parent)].arrangement;
        Record* record = records_.data() + tail;
        for (const int32_t* move = firstMove; move != lastMove; ++move, ++record) {
            const int32_t shown = arrangement ^ *move;
            if (shown == target) {
                head_ = head;
                tail_ = tail + static_cast<std::size_t>(move - firstMove);
                return {{arrangement, parent}, move};
            }
            record->arrangement = shown;
            record->parent = parent;
            record->move = *move;
        }
        tail += count;
        if (tail == head || tail - head > cap) {
            head_ = head;
            tail_ = tail;
            return {{arrangement, parent}, lastMove};
        }
    }
}

}  // namespace engine
