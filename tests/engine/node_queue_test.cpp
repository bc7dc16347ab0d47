// SPDX-License-Identifier: MIT
// The node queue's contract: first in first out, count, Clear, paths, and running out of room.

#include "engine/find_solutions.h"
#include "engine/node_queue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::NodeQueue;
using engine::TPathtohere;

// Room from the heap, counted, and refused once more than budget bytes would be live at once.
class BudgetResource : public std::pmr::memory_resource {
public:
    explicit BudgetResource(std::size_t bytes)
        : budget(bytes)
    {
    }

    std::size_t budget;
    int allocations = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (live_ + bytes > budget)
            throw std::bad_alloc();
        live_ += bytes;
        ++allocations;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override
    {
        live_ -= bytes;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    std::size_t live_ = 0;
};

struct Node {
    int32_t arrangement = 0;
    std::vector<int32_t> path;
};

// A queue beside a plain model of it: children of any popped node, in batches of any size.
class Model {
public:
    explicit Model(NodeQueue& queue)
        : queue_(queue)
    {
        queue_.PushStart();
        waiting_.push_back({});
    }

    // Pops one node from both and checks that they agree; false when the queue is empty.
    bool Pop()
    {
        if (waiting_.empty()) {
            EXPECT_THROW(queue_.Pop(), std::out_of_range);
            return false;
        }
        const TPathtohere node = queue_.Pop();
        const Node& expected = waiting_.front();
        EXPECT_EQ(node.Arrangement, expected.arrangement);
        EXPECT_EQ(queue_.Path(node), expected.path);
        EXPECT_EQ(queue_.Depth(node), static_cast<int32_t>(expected.path.size()));
        popped_.push_back({node, expected});
        waiting_.pop_front();
        return true;
    }

    // Queues the children by moves of the popped node at index; throws as the queue does.
    void Push(std::size_t index, const std::vector<int32_t>& moves)
    {
        const auto& [node, expected] = popped_.at(index);
        queue_.Push(node, moves.data(), moves.data() + moves.size());
        for (int32_t move : moves) {
            Node child = expected;
            child.arrangement ^= move;
            child.path.push_back(move);
            waiting_.push_back(child);
        }
    }

    std::size_t Popped() const { return popped_.size(); }

    void ExpectCount() const { EXPECT_EQ(queue_.Count(), static_cast<int32_t>(waiting_.size())); }

private:
    NodeQueue& queue_;
    std::deque<Node> waiting_;
    std::vector<std::pair<TPathtohere, Node>> popped_;
};

TEST(NodeQueueTest, FirstInFirstOutWithPathsOfAnyPoppedNode)
{
    std::mt19937 random(8);
    NodeQueue queue;
    Model model(queue);
    model.Pop();
    for (int step = 0; step < 20000; ++step) {
        if (random() % 3 == 0) {
            model.Pop();
        } else {
            std::vector<int32_t> moves(random() % 5);
            for (int32_t& move : moves)
                move = static_cast<int32_t>(random() % 1024);
            // Any node popped so far, the first and the latest more often.
            const std::size_t popped = model.Popped();
            const std::size_t pick = random() % 4 == 0   ? 0
                                     : random() % 2 == 0 ? popped - 1
                                                         : random() % popped;
            model.Push(pick, moves);
        }
        model.ExpectCount();
        if (::testing::Test::HasFailure())
            FAIL() << "at step " << step;
    }
    while (model.Pop()) {
    }
    model.ExpectCount();
}

TEST(NodeQueueTest, ClearEmptiesAtOnceAndKeepsTheRoom)
{
    BudgetResource heap(SIZE_MAX);
    NodeQueue queue(&heap);
    const auto fill = [&] {
        Model model(queue);
        for (int i = 0; i < 1000; ++i) {
            model.Pop();
            model.Push(model.Popped() - 1, {1, 2, 3});
        }
        model.ExpectCount();
    };
    fill();
    const int allocations = heap.allocations;
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    fill();
    EXPECT_EQ(heap.allocations, allocations) << "the room is allocated again after a Clear";
}

TEST(NodeQueueTest, RefusesParentsNotYetPopped)
{
    NodeQueue queue;
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    const int32_t move = 1;
    EXPECT_THROW(queue.Push(TPathtohere{}, &move, &move + 1), std::invalid_argument);
    queue.PushStart();
    queue.PushStart();
    const TPathtohere first = queue.Pop();
    const TPathtohere waiting{0, first.Record + 1};
    EXPECT_THROW(queue.Push(waiting, &move, &move + 1), std::invalid_argument);
    EXPECT_THROW(queue.Path(waiting), std::out_of_range);
    EXPECT_EQ(queue.Count(), 1);
}

// Out of room, a push or a search throws and queues nothing; what was counted stays readable, and
// Clear empties the queue for the next search.
TEST(NodeQueueTest, StaysWholeWhenRoomRunsOut)
{
    // The first two rounds of room (64 records, then 128 while the 64 are copied) and no more.
    BudgetResource heap(192 * 12);
    NodeQueue queue(&heap);
    Model model(queue);
    bool refused = false;
    while (!refused) {
        ASSERT_TRUE(model.Pop());
        try {
            model.Push(model.Popped() - 1, {1, 2, 4});
        } catch (const std::bad_alloc&) {
            refused = true;
        }
        model.ExpectCount();
    }
    EXPECT_GT(queue.Count(), 0);
    while (model.Pop()) {
    }

    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(
        engine::FindSolutions(3, 2, engine::kShortestSolution, queue, [](const std::string&) {}),
        std::bad_alloc);
    EXPECT_EQ(queue.Count(), 0);
    heap.budget = SIZE_MAX;
    std::vector<std::string> lines;
    engine::FindSolutions(4, 2, engine::kShortestSolution, queue,
                          [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"Solution found in 2 steps",
                                               "Coins to flip: (1,2),(3,4),"}));
    EXPECT_EQ(queue.Count(), 11);
}

}  // namespace
