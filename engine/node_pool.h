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

    void* Allocate();
    void Release(void* block) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kBlocksPerChunk = 4096;

    std::size_t blockSize_;
    std::size_t live_ = 0;
    FreeBlock* free_ = nullptr;
    std::size_t chunk_ = 0;        // chunks below this one are handed out
    std::byte* unused_ = nullptr;  // the rest of the chunk before that, never handed out since the last reset
    std::byte* unusedEnd_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

}  // namespace engine
