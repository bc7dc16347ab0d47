#include "engine/node_pool.h"

#include <algorithm>

namespace engine {

NodePool::NodePool(std::size_t blockSize)
    : blockSize_(std::max(blockSize, sizeof(FreeBlock)))
{
}

void* NodePool::Allocate()
{
    if (free_ != nullptr) {
        FreeBlock* block = free_;
        free_ = block->next;
        ++live_;
        return block;
    }
    if (unused_ == unusedEnd_) {
        if (chunk_ == chunks_.size())
            chunks_.push_back(std::make_unique<std::byte[]>(blockSize_ * kBlocksPerChunk));
        unused_ = chunks_[chunk_++].get();
        unusedEnd_ = unused_ + blockSize_ * kBlocksPerChunk;
    }
    void* block = unused_;
    unused_ += blockSize_;
    ++live_;
    return block;
}

void NodePool::Release(void* block) noexcept
{
    if (--live_ == 0) {
        free_ = nullptr;
        chunk_ = 0;
        unused_ = unusedEnd_ = nullptr;
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
}

}  // namespace engine
