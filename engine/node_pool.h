#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Fixed-size blocks for search nodes. A search makes and frees a hundred thousand nodes of one
// size; recycling them through a free list costs a fraction of the general allocator. Once every
// block is back, the list is dropped and blocks are handed out in address order again, so the
// next search walks memory forwards instead of chasing a scrambled list.
// Single-threaded, like the rest of the engine.
class NodePool {
public:
    explicit NodePool(std::size_t blockSize);
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    void* Allocate()
    {
        ++live_;
        if (free_ != nullptr) {
            FreeBlock* block = free_;
            free_ = block->next;
            return block;
        }
        if (unused_ == unusedEnd_)
            OpenNextChunk();
        void* block = unused_;
        unused_ += blockSize_;
        return block;
    }

    void Release(void* block) noexcept
    {
        if (--live_ == 0) {
            StartOver();
            return;
        }
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_;
        free_ = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kBlocksPerChunk = 4096;

    void OpenNextChunk();
    void StartOver() noexcept;

    std::size_t blockSize_;
    std::size_t live_ = 0;
    FreeBlock* free_ = nullptr;
    std::byte* unused_ = nullptr;  // the part of the open chunk not handed out since the last start
    std::byte* unusedEnd_ = nullptr;
    std::size_t nextChunk_ = 0;    // chunks below it have been opened since the last start
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

}  // namespace engine
