#include "engine/node_queue.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

void NodeQueue::Push(const TPathtohere& node)
{
    if (static_cast<uint32_t>(node.Depth) > static_cast<uint32_t>(kMaxDepth))
        TooDeep(node.Depth);
    const std::size_t size = 2 + static_cast<std::size_t>(node.Depth);
    if (static_cast<std::size_t>(tailLimit_ - tail_) < size)
        NextTailChunk();
    tail_[0] = node.Arrangement;
    tail_[1] = node.Depth;
    std::copy(node.Path, node.Path + node.Depth, tail_ + 2);
    tail_ += size;
    ++count_;
}

void NodeQueue::Push(const TPathtohere& parent, const int32_t* firstMove, const int32_t* lastMove)
{
    if (popped_ == nullptr || parent.Path != popped_ + 2)
        throw std::invalid_argument("NodeQueue::Push: children only of the node popped last");
    const int32_t depth = popped_[1];
    if (depth >= kMaxDepth)
        TooDeep(int64_t{depth} + 1);
    const int32_t arrangement = popped_[0];
    const std::size_t size = 3 + static_cast<std::size_t>(depth);
    const std::size_t blocks = (size + kBlock - 1) / kBlock;
    // Locals, as the copies could otherwise alias the members. A child's record starts where its
    // parent's ends when the parent was the last node queued, so the blocks may overlap it; they
    // only ever overlap the part past the parent's record.
    int32_t* tail = tail_;
    const int32_t* limit = tailLimit_;
    for (const int32_t* move = firstMove; move != lastMove; ++move) {
        if (static_cast<std::size_t>(limit - tail) < blocks * kBlock) {
            tail_ = tail;
            NextTailChunk();
            tail = tail_;
            limit = tailLimit_;
        }
        for (std::size_t block = 0; block < blocks; ++block)
            std::memmove(tail + block * kBlock, popped_ + block * kBlock, kBlock * sizeof(int32_t));
        tail[0] = *move ^ arrangement;
        tail[1] = depth + 1;
        tail[size - 1] = *move;
        tail += size;
    }
    tail_ = tail;
    count_ += static_cast<std::size_t>(lastMove - firstMove);
}

void NodeQueue::Clear() noexcept
{
    count_ = 0;
    headChunk_ = tailChunk_ = 0;
    popped_ = nullptr;
    if (!chunks_.empty()) {
        head_ = tail_ = chunks_[0].ints.data();
        tailLimit_ = tail_ + kChunkInts - kSlack;
    }
}

void NodeQueue::NextTailChunk()
{
    if (chunks_.empty()) {
        chunks_.push_back({std::vector<int32_t>(kChunkInts), nullptr});
        head_ = tail_ = chunks_[0].ints.data();
        tailLimit_ = tail_ + kChunkInts - kSlack;
        return;
    }
    chunks_[tailChunk_].end = tail_;
    std::size_t next = (tailChunk_ + 1) % chunks_.size();
    // The head's chunk holds queued nodes or the one popped last, whose path is still read.
    if (next == headChunk_) {
        next = tailChunk_ + 1;
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(next),
                       {std::vector<int32_t>(kChunkInts), nullptr});
        if (headChunk_ >= next)
            ++headChunk_;
    }
    tailChunk_ = next;
    tail_ = chunks_[next].ints.data();
    tailLimit_ = tail_ + kChunkInts - kSlack;
}

void NodeQueue::NextHeadChunk()
{
    headChunk_ = (headChunk_ + 1) % chunks_.size();
    head_ = chunks_[headChunk_].ints.data();
}

void NodeQueue::TooDeep(int64_t depth)
{
    throw std::length_error("NodeQueue::Push: a path of " + std::to_string(depth) +
                            " moves; a node holds at most " + std::to_string(kMaxDepth));
}

}  // namespace engine
