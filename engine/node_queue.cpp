#include "engine/node_queue.h"

#include <algorithm>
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
