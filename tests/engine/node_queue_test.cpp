// SPDX-License-Identifier: MIT
// The node queue's contract: first in first out, count, Clear, paths, expansions up to a target,
// and running out of room.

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

// The moves that led to a popped node, first move first.
std::vector<int32_t> PathOf(const NodeQueue& queue, const TPathtohere& node)
{
    std::vector<int32_t> path;
    queue.WalkBack(node, [&](int32_t move) { path.insert(path.begin(), move); });
    return path;
}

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
        EXPECT_EQ(PathOf(queue_, node), expected.path);
        popped_.push_back({node, expected});
        waiting_.pop_front();
        return true;
    }

    // Expands through both until a child would show target or a whole expansion leaves the
    // queue empty or above cap, and checks that they stop at the same node and move; false when
    // the queue was empty. Throws as the queue does.
    bool ExpandUntil(const std::vector<int32_t>& moves, int32_t target, std::size_t cap)
    {
        if (waiting_.empty()) {
            EXPECT_THROW(queue_.ExpandUntil(moves.data(), moves.data() + moves.size(), target, cap),
                         std::out_of_range);
            return false;
        }
        const NodeQueue::Expansion at =
            queue_.ExpandUntil(moves.data(), moves.data() + moves.size(), target, cap);
        for (;;) {
            const Node parent = waiting_.front();
            waiting_.pop_front();
            std::size_t hit = 0;
            while (hit < moves.size() && (parent.arrangement ^ moves[hit]) != target)
                ++hit;
            for (std::size_t i = 0; i < hit; ++i)
                waiting_.push_back({parent.arrangement ^ moves[i], Append(parent.path, moves[i])});
            if (hit < moves.size() || waiting_.empty() || waiting_.size() > cap) {
                EXPECT_EQ(at.parent.Arrangement, parent.arrangement);
                EXPECT_EQ(PathOf(queue_, at.parent), parent.path);
                EXPECT_EQ(at.hit - moves.data(), static_cast<std::ptrdiff_t>(hit));
                popped_.push_back({at.parent, parent});
                return true;
            }
        }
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

    std::size_t Waiting() const { return waiting_.size(); }
    const Node& Head() const { return waiting_.front(); }
    const Node& PoppedNode(std::size_t index) const { return popped_.at(index).second; }

    void ExpectCount() const { EXPECT_EQ(queue_.Count(), static_cast<int32_t>(waiting_.size())); }

private:
    static std::vector<int32_t> Append(std::vector<int32_t> path, int32_t move)
    {
        path.push_back(move);
        return path;
    }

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
        if (random() % 8 == 0) {
            // No, two, three or four moves: a single move would keep the queue's length for
            // ever. The target is a child of the head half the time, so that hits come.
            std::vector<int32_t> moves(random() % 4);
            if (!moves.empty())
                moves.push_back(0);
            for (int32_t& move : moves)
                move = static_cast<int32_t>(random() % 1024);
            int32_t target = static_cast<int32_t>(random() % 1024);
            if (model.Waiting() > 0 && !moves.empty() && random() % 2 == 0)
                target = model.Head().arrangement ^ moves[random() % moves.size()];
            model.ExpandUntil(moves, target, model.Waiting() + random() % 40);
        } else if (random() % 3 == 0) {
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
    const TPathtohere waiting{0, first.Index + 1};
    EXPECT_THROW(queue.Push(waiting, &move, &move + 1), std::invalid_argument);
    EXPECT_THROW(queue.WalkBack(waiting, [](int32_t) {}), std::out_of_range);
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

// Room that runs out in the middle of a run of expansions leaves the queue as the whole
// expansions before it made it, in order, and the next one unmade.
TEST(NodeQueueTest, ExpansionsStayWholeWhenRoomRunsOut)
{
    BudgetResource heap(192 * 12);
    NodeQueue queue(&heap);
    queue.PushStart();
    const std::vector<int32_t> moves{1, 2, 4};
    const int32_t* first = moves.data();
    EXPECT_THROW(queue.ExpandUntil(first, first + moves.size(), -1, SIZE_MAX), std::bad_alloc);
    const int32_t left = queue.Count();
    ASSERT_EQ((left - 1) % 2, 0) << left << " nodes left";
    ASSERT_GT(left, 1);

    // The same expansions, one at a time, on a queue with room enough.
    NodeQueue roomy;
    Model model(roomy);
    for (int32_t expansion = 0; expansion < (left - 1) / 2; ++expansion)
        ASSERT_TRUE(model.ExpandUntil(moves, -1, model.Waiting()));
    model.ExpectCount();
    for (int32_t i = 0; i < left; ++i) {
        ASSERT_TRUE(model.Pop());
        const TPathtohere node = queue.Pop();
        const Node& expected = model.PoppedNode(model.Popped() - 1);
        EXPECT_EQ(node.Arrangement, expected.arrangement) << "node " << i;
        EXPECT_EQ(PathOf(queue, node), expected.path) << "node " << i;
    }
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
