/*
 * Opens chunks for Allocate to cut into blocks, and rewinds to the first chunk, keeping them all,
 * once no block is live.
 */
#include "engine/node_pool.h"

#include <algorithm>

namespace engine {

// A released block stores the free-list link in its own bytes.
NodePool::NodePool(std::size_t blockSize)
    : blockSize_(std::max(blockSize, sizeof(FreeBlock)))
{
}

void NodePool::OpenNextChunk()
{
    const std::size_t chunkBytes = blockSize_ * kBlocksPerChunk;
    if (nextChunk_ == chunks_.size())
        chunks_.emplace_back(new std::byte[chunkBytes]);  // left uninitialised: every block is written before use
    unused_ = chunks_[nextChunk_++].get();
    unusedEnd_ = unused_ + chunkBytes;
}

void NodePool::StartOver() noexcept
{
    free_ = nullptr;
    unused_ = unusedEnd_ = nullptr;
    nextChunk_ = 0;
}

}  // namespace engine
