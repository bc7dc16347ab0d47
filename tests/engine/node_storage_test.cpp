/*
 * Checks the storage behind the search nodes from two sides. The path tests build move lists of
 * lengths on both sides of the inline capacity and put each through copy, move, assignment and
 * growth, comparing contents every time. The pool test takes thousands of blocks, looks for
 * overlaps, then releases them to see the order of reuse.
 */
#include "engine/move_path.h"
#include "engine/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::MovePath;

// Grows the path one move at a time, so longer lengths pass through every shorter size first. Move
// i is 100 + i, so a lost or shifted move shows as a wrong value.
MovePath PathOf(int32_t length)
{
    MovePath path;
    for (int32_t i = 0; i < length; ++i)
        path = MovePath(path, 100 + i);
    return path;
}

void ExpectMoves(const MovePath& path, int32_t length)
{
    ASSERT_EQ(path.size(), length);
    for (int32_t i = 0; i < length; ++i)
        EXPECT_EQ(path[i], 100 + i) << "move " << i << " of " << length;
}

// Lengths around the inline room, where the storage changes hands.
class MovePathTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(MovePathTest, KeepsItsMovesThroughCopiesAndMoves)
{
    const int32_t length = GetParam();
    const MovePath original = PathOf(length);
    ExpectMoves(original, length);

    MovePath copy(original);
    ExpectMoves(copy, length);
    MovePath moved(std::move(copy));
    ExpectMoves(moved, length);
    EXPECT_TRUE(copy.empty());

    // The targets already hold 7 and 20 moves, so assignment has to replace old contents, longer
    // or shorter than the new ones.
    MovePath assigned = PathOf(7);
    assigned = original;
    ExpectMoves(assigned, length);
    MovePath moveAssigned = PathOf(20);
    moveAssigned = std::move(assigned);
    ExpectMoves(moveAssigned, length);

    // A child copies, never shares: growing it leaves the parent as it was.
    const MovePath child(original, 7);
    ExpectMoves(original, length);
    EXPECT_EQ(child.size(), length + 1);
    EXPECT_EQ(child[length], 7);
    EXPECT_NE(child, original);
    EXPECT_EQ(MovePath(child), child);

    MovePath pushed = original;
    pushed.push_back(7);
    EXPECT_EQ(pushed, child);
}

INSTANTIATE_TEST_SUITE_P(Lengths, MovePathTest,
                         ::testing::Values(0, 1, MovePath::kInlineMoves - 1, MovePath::kInlineMoves,
                                           MovePath::kInlineMoves + 1, 3 * MovePath::kInlineMoves),
                         ::testing::PrintToStringParamName());

TEST(NodePoolTest, HandsOutDistinctBlocksAndStartsOverWhenAllAreBack)
{
    constexpr std::size_t kBlock = 64;
    engine::NodePool pool(kBlock);
    std::vector<void*> blocks;
    for (int i = 0; i < 10000; ++i)  // more than one chunk
        blocks.push_back(pool.Allocate());
    std::set<std::uintptr_t> starts;
    for (void* block : blocks) {
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        // Two 64-byte blocks overlap when their starts differ by less than 64. For a start at 1000
        // the scan covers 937 to 1063; the conditional keeps the subtraction from wrapping below
        // zero.
        for (auto it = starts.lower_bound(start > kBlock ? start - kBlock + 1 : 0);
             it != starts.end() && *it < start + kBlock; ++it)
            ADD_FAILURE() << "blocks overlap";
        starts.insert(start);
    }

    // While some are out, a released block is the next one handed out.
    pool.Release(blocks[5]);
    EXPECT_EQ(pool.Allocate(), blocks[5]);

    // Block 5 was taken out again above, so this loop returns each block exactly once.
    for (void* block : blocks)
        pool.Release(block);
    EXPECT_EQ(pool.Allocate(), blocks[0]) << "an empty pool hands out blocks in address order again";
}

}  // namespace
