// SPDX-License-Identifier: MIT
// The search's first-in, first-out queue of nodes: one flat array of fixed records.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <vector>

namespace engine {

// One node as the queue hands it out: its row, and the index of its record, through which the
// queue gives the node's depth and path until the next Clear.
struct TPathtohere {
    int32_t Arrangement = 0;
    int32_t Index = -1;
};

// Each node is a record of its row, its parent's record and the move from the parent, appended
// to one array; popping moves a head index past it. A path is the chain of parents, rebuilt only
// when asked for, so a record is the same twelve bytes at any depth. Popped records stay until
// Clear: the chains run through them, and they are one record per expansion, where a search
// queues n choose k. The room is kept from one Clear to the next, as the window fills the same
// queue search after search.
class NodeQueue {
public:
    // The queue's room comes from resource, which must outlive it.
    explicit NodeQueue(std::pmr::memory_resource* resource = std::pmr::new_delete_resource())
        : records_(resource)
    {
    }

    // Room for this many records in all, popped ones included; throws, changing nothing, when
    // it cannot be had.
    void Reserve(std::size_t records);

    // Queues the start node: all heads, no move made.
    void PushStart();

    // Queues, in order, the child that each move of [firstMove, lastMove) makes of parent, a node
    // popped since the last Clear: its row turned over by the move, its path parent's followed by
    // the move. Throws std::invalid_argument for a parent not yet popped; on any throw nothing is
    // queued.
    void Push(const TPathtohere& parent, const int32_t* firstMove, const int32_t* lastMove)
    {
        if (static_cast<uint32_t>(parent.Index) >= head_)
            throw std::invalid_argument("NodeQueue::Push: the parent has not been popped");
        const auto count = static_cast<std::size_t>(lastMove - firstMove);
        if (room_ - tail_ < count)
            Grow(count);
        // The parent's fields are copied first, as the records written could otherwise be them.
        const int32_t arrangement = parent.Arrangement;
        const int32_t parentRecord = parent.Index;
        Record* record = records_.data() + tail_;
        for (const int32_t* move = firstMove; move != lastMove; ++move, ++record) {
            record->arrangement = arrangement ^ *move;
            record->parent = parentRecord;
            record->move = *move;
        }
        tail_ += count;
    }

    // The oldest node; throws std::out_of_range when the queue is empty.
    TPathtohere Pop()
    {
        if (head_ == tail_)
            throw std::out_of_range("NodeQueue::Pop: the queue is empty");
        const auto record = static_cast<int32_t>(head_++);
        return {records_[static_cast<std::size_t>(record)].arrangement, record};
    }

    // Where ExpandUntil stopped: the node it popped last, and the move of [firstMove, lastMove)
    // whose child showed the target, or lastMove when a whole expansion filled or emptied the
    // queue.
    struct Expansion {
        TPathtohere parent;
        const int32_t* hit;
    };

    // Expands nodes first in, first out: pops the oldest and queues, in order, the child that
    // each move of [firstMove, lastMove) makes of it, until a child would show target, or a
    // whole expansion leaves no node queued or more than cap. The child that shows target is
    // not queued, nor are those after it: Push queues them, once the caller has seen the hit.
    // Throws std::out_of_range when the queue is empty; on any throw the expansions made so far
    // stay whole and the next node stays queued. The search spends most of its time here: out
    // of line and never inlined, the loop has the registers to itself.
    [[gnu::noinline]] Expansion ExpandUntil(const int32_t* firstMove, const int32_t* lastMove,
                                            int32_t target, std::size_t cap);

    int32_t Count() const { return static_cast<int32_t>(tail_ - head_); }

    // Calls visit with each move that led to node, a node popped since the last Clear, last move
    // first. Throws std::out_of_range for a node not yet popped.
    template <typename Visit>
    void WalkBack(const TPathtohere& node, Visit visit) const
    {
        if (static_cast<uint32_t>(node.Index) >= head_)
            throw std::out_of_range("NodeQueue: the node has not been popped");
        // Parents come before their children, so the walk ends at the start.
        for (const Record* at = &records_[static_cast<std::size_t>(node.Index)]; at->parent >= 0;
             at = &records_[static_cast<std::size_t>(at->parent)])
            visit(at->move);
    }

    // Forgets every node at once and keeps the room for the next search.
    void Clear() noexcept { head_ = tail_ = 0; }

private:
    struct Record {
        int32_t arrangement;
        int32_t parent;  // -1 for the start
        int32_t move;
    };

    // Room for count more records, by doubling.
    void Grow(std::size_t count);

    // The room; records from head_ to tail_ are queued, those before head_ popped.
    std::pmr::vector<Record> records_;
    std::size_t room_ = 0;  // records_.size(), at hand
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
};

}  // namespace engine
