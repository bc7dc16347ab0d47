#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The moves that led to a node, first move first; each node owns its own copy.
// While more than one move exists, the queue cap keeps every path to a dozen moves or fewer, so
// paths live inside the node and a child costs no allocation of its own. Longer paths, which only
// a list of a single move reaches, move to the heap.
class MovePath {
public:
    static constexpr int32_t kInlineMoves = 12;

    MovePath() noexcept : inline_{} {}
    MovePath(const MovePath& prefix, int32_t move);  // prefix followed by move
    MovePath(const MovePath& other);
    MovePath(MovePath&& other) noexcept;
    MovePath& operator=(const MovePath& other);
    MovePath& operator=(MovePath&& other) noexcept;
    ~MovePath();

    void push_back(int32_t move);

    int32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int32_t* begin() const { return data(); }
    const int32_t* end() const { return data() + size_; }
    int32_t operator[](int32_t i) const { return data()[i]; }

    friend bool operator==(const MovePath& a, const MovePath& b);
    friend bool operator!=(const MovePath& a, const MovePath& b) { return !(a == b); }

private:
    bool onHeap() const { return capacity_ > kInlineMoves; }
    const int32_t* data() const { return onHeap() ? heap_ : inline_.data(); }
    int32_t* data() { return onHeap() ? heap_ : inline_.data(); }
    void reserve(int32_t capacity);
    void take(MovePath& other) noexcept;  // other's moves, leaving other empty; this holds none

    int32_t size_ = 0;
    int32_t capacity_ = kInlineMoves;
    union {
        std::array<int32_t, kInlineMoves> inline_;
        int32_t* heap_;
    };
};

}  // namespace engine
