/*
 * Holds a path inside the object up to kInlineMoves and in an owned heap array beyond that.
 * capacity_ alone tells which union member is in use. Growth goes through reserve, while both move
 * operations hand the storage over through take.
 */
#include "engine/move_path.h"

#include <algorithm>
#include <utility>

namespace engine {

MovePath::MovePath(const MovePath& prefix, int32_t move)
{
    if (prefix.size_ < kInlineMoves) {
        // The whole inline block in one fixed-size copy, cheaper than one sized to the path; every
        // inline block is fully written, so nothing indeterminate is read.
        inline_ = prefix.inline_;
    } else {
        reserve(prefix.size_ + 1);
        std::copy(prefix.begin(), prefix.end(), data());
    }
    data()[prefix.size_] = move;
    size_ = prefix.size_ + 1;
}

MovePath::MovePath(const MovePath& other) : MovePath()
{
    *this = other;
}

MovePath::MovePath(MovePath&& other) noexcept : MovePath()
{
    take(other);
}

MovePath& MovePath::operator=(const MovePath& other)
{
    if (this != &other) {
        // At size 0, reserve copies none of the old moves, and a failed allocation leaves a valid
        // empty path.
        size_ = 0;
        reserve(other.size_);
        std::copy(other.begin(), other.end(), data());
        size_ = other.size_;
    }
    return *this;
}

MovePath& MovePath::operator=(MovePath&& other) noexcept
{
    if (this != &other) {
        // take overwrites heap_ without freeing it, so the old array must go first.
        if (onHeap())
            delete[] heap_;
        capacity_ = kInlineMoves;
        take(other);
    }
    return *this;
}

MovePath::~MovePath()
{
    if (onHeap())
        delete[] heap_;
}

void MovePath::push_back(int32_t move)
{
    if (size_ == capacity_)
        reserve(capacity_ * 2);
    data()[size_++] = move;
}

void MovePath::reserve(int32_t capacity)
{
    if (capacity <= capacity_)
        return;
    auto* grown = new int32_t[static_cast<size_t>(capacity)];
    // Copied before heap_ is set, because heap_ shares its bytes with inline_.
    std::copy(begin(), end(), grown);
    if (onHeap())
        delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
}

void MovePath::take(MovePath& other) noexcept
{
    size_ = other.size_;
    capacity_ = other.capacity_;
    if (other.onHeap())
        heap_ = std::exchange(other.heap_, nullptr);
    else
        inline_ = other.inline_;
    other.size_ = 0;
    // Back to inline, so other's destructor does not delete the array now owned here.
    other.capacity_ = kInlineMoves;
}

bool operator==(const MovePath& a, const MovePath& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace engine
