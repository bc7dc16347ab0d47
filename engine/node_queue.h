#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {

// One search node as the queue hands it out: the row after the Depth moves at Path, first move
// first. A default node is the start.
struct TPathtohere {
    int32_t Arrangement = 0;
    const int32_t* Path = nullptr;
    int32_t Depth = 0;
};

// First in, first out, holding each node by value as [arrangement, depth, moves...] in chunks of
// fixed size. The queue lives as long as the window and fills to the same hundred thousand nodes
// search after search, so it keeps its chunks once grown; growing by a chunk at a time rather than
// doubling one buffer keeps the peak close to what the nodes take.
class NodeQueue {
public:
    static constexpr std::size_t kChunkInts = std::size_t{1} << 14;
    // The longest path a node can have: its record, rounded up to whole blocks, must fit a chunk.
    static constexpr int32_t kMaxDepth = static_cast<int32_t>(kChunkInts) - 8;

    // Queues a copy of node. Throws std::length_error for a depth outside 0 to kMaxDepth.
    void Push(const TPathtohere& node);

    // Queues, in order, the child that each move of [firstMove, lastMove) makes of parent, the
    // node popped last: the move applied to its row, and its path followed by the move. Throws,
    // queueing none, std::invalid_argument when parent is not the node popped last, and
    // std::length_error when its depth is not below kMaxDepth.
    void Push(const TPathtohere& parent, const int32_t* firstMove, const int32_t* lastMove);

    // The oldest node, whose path stays readable until the next Pop or Clear; throws
    // std::out_of_range when the queue is empty.
    TPathtohere Pop()
    {
        if (count_ == 0)
            throw std::out_of_range("NodeQueue::Pop: the queue is empty");
        if (headChunk_ != tailChunk_ && head_ == chunks_[headChunk_].end)
            NextHeadChunk();
        popped_ = head_;
#if defined(__GNUC__)
        // The head reads what the tail wrote a hundred thousand nodes before, long gone from the
        // caches; asking half a kilobyte ahead took 3 coins, 2 per move, from 700 to 640 us. A
        // prefetch never faults, so the address may lie past the chunk.
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(head_) + 512));
#endif
        head_ += 2 + static_cast<std::size_t>(popped_[1]);
        --count_;
        return {popped_[0], popped_ + 2, popped_[1]};
    }

    int32_t Count() const
    {
        return static_cast<int32_t>(count_);
    }

    // Forgets every node at once and keeps the room for the next search.
    void Clear() noexcept;

private:
    struct Chunk {
        std::vector<int32_t> ints;
        const int32_t* end = nullptr;  // of the records, once the tail has left the chunk
    };

    // Children are copied from their parent's record in whole blocks of four ints, which beats a
    // copy sized to the path; every record leaves this many ints of its chunk after it, so that
    // reading whole blocks never leaves the chunk.
    static constexpr std::size_t kBlock = 4;
    static constexpr std::size_t kSlack = kBlock;

    void NextTailChunk();
    void NextHeadChunk();
    [[noreturn]] static void TooDeep(int64_t depth);

    // A ring: the head's chunk, on to the tail's, then the free ones.
    std::vector<Chunk> chunks_;
    std::size_t headChunk_ = 0;
    std::size_t tailChunk_ = 0;
    const int32_t* head_ = nullptr;
    int32_t* tail_ = nullptr;
    int32_t* tailLimit_ = nullptr;     // kSlack before the tail's chunk ends
    const int32_t* popped_ = nullptr;  // the record popped last, read until the next Pop
    std::size_t count_ = 0;
};

// Inline: the link-time optimiser left it a call, which cost a tenth of the searches that make
// three children a node (710 us against 650 us for 3 coins, 2 per move).
inline void NodeQueue::Push(const TPathtohere& parent, const int32_t* firstMove,
                            const int32_t* lastMove)
{
    if (popped_ == nullptr || parent.Path != popped_ + 2)
        throw std::invalid_argument("NodeQueue::Push: children only of the node popped last");
    const int32_t* from = popped_;
    const int32_t depth = from[1];
    if (depth >= kMaxDepth)
        TooDeep(int64_t{depth} + 1);
    const int32_t arrangement = from[0];
    const std::size_t size = 3 + static_cast<std::size_t>(depth);
    const std::size_t blocks = (size + kBlock - 1) / kBlock;
    // Locals, as the copies could otherwise alias the members; they are written back before a
    // chunk is opened, so that the children made before a failing allocation stay queued. A
    // child's record starts where its parent's ends when the parent was the last node queued, so
    // the blocks may overlap it; they only ever overlap the part past the parent's record.
    int32_t* tail = tail_;
    const int32_t* limit = tailLimit_;
    const int32_t* counted = firstMove;
    for (const int32_t* move = firstMove; move != lastMove; ++move) {
        if (static_cast<std::size_t>(limit - tail) < blocks * kBlock) {
            tail_ = tail;
            count_ += static_cast<std::size_t>(move - counted);
            counted = move;
            NextTailChunk();
            tail = tail_;
            limit = tailLimit_;
        }
        for (std::size_t block = 0; block < blocks; ++block)
            std::memmove(tail + block * kBlock, from + block * kBlock, kBlock * sizeof(int32_t));
        tail[0] = *move ^ arrangement;
        tail[1] = depth + 1;
        tail[size - 1] = *move;
        tail += size;
    }
    tail_ = tail;
    count_ += static_cast<std::size_t>(lastMove - counted);
}

}  // namespace engine
