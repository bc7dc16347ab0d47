#include "engine/node_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using engine::NodeQueue;
using engine::TPathtohere;

struct Node {
    int32_t arrangement = 0;
    std::vector<int32_t> path;
};

TPathtohere View(const Node& node)
{
    return {node.arrangement, node.path.data(), static_cast<int32_t>(node.path.size())};
}

Node Copy(const TPathtohere& node)
{
    return {node.Arrangement, std::vector<int32_t>(node.Path, node.Path + node.Depth)};
}

Node LongNode(int32_t depth)
{
    Node node;
    for (int32_t i = 0; i < depth; ++i) {
        node.path.push_back(1000 + i);
        node.arrangement ^= 1000 + i;
    }
    return node;
}

void ExpectChildren(NodeQueue& queue, const Node& parent, const std::vector<int32_t>& moves)
{
    for (int32_t move : moves) {
        const Node child = Copy(queue.Pop());
        ASSERT_EQ(child.path.size(), parent.path.size() + 1) << "child by " << move;
        EXPECT_TRUE(std::equal(parent.path.begin(), parent.path.end(), child.path.begin()))
            << "child by " << move;
        EXPECT_EQ(child.path.back(), move);
        EXPECT_EQ(child.arrangement, parent.arrangement ^ move);
    }
}

// Against a plain deque: copies, and batches of children of the node popped last, with paths
// long and short enough that records end at, and wrap around, many chunk boundaries.
TEST(NodeQueueTest, FirstInFirstOutAcrossChunks)
{
    std::mt19937 random(8);
    NodeQueue queue;
    std::deque<Node> expected;
    Node last;
    TPathtohere lastView{};
    bool popped = false;
    for (int step = 0; step < 200000; ++step) {
        const unsigned draw = random() % 8;
        if (draw < 3 && !expected.empty()) {
            lastView = queue.Pop();
            popped = true;
            last = expected.front();
            expected.pop_front();
            ASSERT_EQ(Copy(lastView).path, last.path) << "step " << step;
            ASSERT_EQ(lastView.Arrangement, last.arrangement) << "step " << step;
        } else if (draw < 7 && popped && last.path.size() < 600) {
            std::vector<int32_t> moves(random() % 4);
            for (int32_t& move : moves) {
                move = static_cast<int32_t>(random() % 1024);
                Node child = last;
                child.path.push_back(move);
                child.arrangement ^= move;
                expected.push_back(child);
            }
            queue.Push(lastView, moves.data(), moves.data() + moves.size());
        } else {
            const Node node = LongNode(static_cast<int32_t>(random() % 40));
            queue.Push(View(node));
            expected.push_back(node);
        }
        ASSERT_EQ(queue.Count(), static_cast<int32_t>(expected.size()));
    }
}

// The children of a node that took half a chunk fill the ring past the chunk holding it; its
// moves must still be read intact for every child.
TEST(NodeQueueTest, ChildrenOfTheNodePoppedLastFillNewChunks)
{
    NodeQueue queue;
    const Node parent = LongNode(static_cast<int32_t>(NodeQueue::kChunkInts / 2) - 6);
    queue.Push(View(parent));
    const std::vector<int32_t> moves = {1, 2, 3, 4, 5};
    queue.Push(queue.Pop(), moves.data(), moves.data() + moves.size());
    EXPECT_EQ(queue.Count(), 5);
    ExpectChildren(queue, parent, moves);
}

TEST(NodeQueueTest, ClearEmptiesAtOnceAndKeepsTheRoom)
{
    NodeQueue queue;
    const Node node = LongNode(20);
    for (int i = 0; i < 5000; ++i)  // several chunks
        queue.Push(View(node));
    const int32_t* first = queue.Pop().Path;
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Pop(), std::out_of_range);

    // The start node and its children, which follow it directly.
    queue.Push(TPathtohere{});
    const TPathtohere start = queue.Pop();
    EXPECT_EQ(start.Path, first) << "the room that the queue had is not used again";
    const std::vector<int32_t> moves = {3, 5, 6};
    queue.Push(start, moves.data(), moves.data() + moves.size());
    EXPECT_EQ(queue.Count(), 3);
    ExpectChildren(queue, Node{}, moves);
}

TEST(NodeQueueTest, RefusesWhatItCannotHold)
{
    NodeQueue queue;
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    const int32_t move = 1;
    EXPECT_THROW(queue.Push(TPathtohere{}, &move, &move + 1), std::invalid_argument);

    const Node longest = LongNode(NodeQueue::kMaxDepth);
    queue.Push(View(longest));
    queue.Push(View(longest));
    const TPathtohere popped = queue.Pop();
    EXPECT_EQ(Copy(popped).path, longest.path);
    EXPECT_THROW(queue.Push(popped, &move, &move + 1), std::length_error);
    EXPECT_THROW(queue.Push(View(longest), &move, &move + 1), std::invalid_argument)
        << "only the node popped last has children";
    EXPECT_THROW(queue.Push(TPathtohere{0, nullptr, -1}), std::length_error);
    EXPECT_EQ(queue.Count(), 1);

    queue.Clear();
    EXPECT_THROW(queue.Push(popped, &move, &move + 1), std::invalid_argument)
        << "nothing popped since the reset";
}

}  // namespace
