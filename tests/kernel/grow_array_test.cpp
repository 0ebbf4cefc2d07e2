/*
 * Checks GrowArray, with IndexArray, RealArray and other element types. It covers the capacity
 * sequence as appends grow the block, and how setCount, reserve, removeAt and clear change count,
 * capacity and step. It also checks that copies are independent and sized to their count, that
 * appending an element of the array itself works while the block is replaced, and that a failed or
 * impossible allocation leaves the array unchanged.
 */
#include "kernel/grow_array.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <string>
#include <vector>

namespace strata {
namespace {

std::vector<int> contents(const IndexArray& a) {
    return {a.begin(), a.end()};
}

IndexArray numbered(int n) {
    IndexArray a(0, 10);
    for (int i = 0; i < n; ++i) {
        a.append(i);
    }
    return a;
}

TEST(GrowArray, NewArrayHasNoBlock) {
    const IndexArray a(0, 10);
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.capacity(), 0);
    EXPECT_EQ(a.begin(), nullptr);
}

TEST(GrowArray, AppendingGrowsByTheGrowthRule) {
    IndexArray a(0, 10);
    std::vector<int> capacities;
    for (int i = 0; i < 438; ++i) {
        EXPECT_EQ(a.append(i), i);
        // A capacity is recorded only when it changes, giving one entry per growth.
        if (capacities.empty() || capacities.back() != a.capacity()) {
            capacities.push_back(a.capacity());
        }
    }
    EXPECT_EQ(capacities, (std::vector<int>{10, 20, 40, 60, 90, 132, 198, 294, 438}));
    // The step after the last growth is 109; the other tests show 60 giving 15 and 45 giving 11.
    EXPECT_EQ(a.growStep(), 109);
    for (int i = 0; i < 438; ++i) {
        ASSERT_EQ(a.item(i), i);
    }
}

TEST(GrowArray, SetCountOnAnEmptyBlockDoesNotDoubleTheStep) {
    RealArray a(0, 10);
    // Filling an empty block jumps straight to 30 for 25 items, and the step stays at 10.
    a.setCount(25);
    EXPECT_EQ(a.count(), 25);
    EXPECT_EQ(a.capacity(), 30);
    EXPECT_EQ(a.growStep(), 10);
    // Lowering the count keeps the block.
    a.setCount(5);
    EXPECT_EQ(a.count(), 5);
    EXPECT_EQ(a.capacity(), 30);
}

TEST(GrowArray, ReserveBelowTheCountOrAtTheCapacityChangesNothing) {
    IndexArray a = numbered(41);  // capacity 60, step 15
    // 40 is below the count of 41 and 60 equals the capacity, so neither call changes anything.
    for (const int n : {40, 60}) {
        a.reserve(n);
        EXPECT_EQ(a.capacity(), 60) << n;
        EXPECT_EQ(a.growStep(), 15) << n;
    }
    // A reserve between the count and the capacity shrinks the block to exactly 45, and the step
    // follows to 11.
    a.reserve(45);
    EXPECT_EQ(a.capacity(), 45);
    EXPECT_EQ(a.growStep(), 11);
    EXPECT_EQ(contents(a), contents(numbered(41)));
}

TEST(GrowArray, RemoveAtMovesTheRestDownAndShrinksOnlyWhenAsked) {
    IndexArray a = numbered(8);
    // Removes the three items from index 2 (values 2, 3 and 4) and moves 5 to 7 down; the capacity
    // stays at 10.
    a.removeAt(2, 3, false);
    EXPECT_EQ(contents(a), (std::vector<int>{0, 1, 5, 6, 7}));
    EXPECT_EQ(a.capacity(), 10);
    // With shrinking asked for, the capacity drops to the new count of 4.
    a.removeAt(0, 1, true);
    EXPECT_EQ(contents(a), (std::vector<int>{1, 5, 6, 7}));
    EXPECT_EQ(a.capacity(), 4);
    // Clearing empties the array but keeps the block.
    a.clear();
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.capacity(), 4);
}

TEST(GrowArray, CopiesAreIndependentValuesSizedToTheCount) {
    GrowArray<std::string> a(0, 10);
    a.append("one");
    a.append("two");
    // The copy's capacity is its count of 2, not the source's 10.
    GrowArray<std::string> b = a;
    EXPECT_EQ(b.count(), 2);
    EXPECT_EQ(b.capacity(), 2);
    b.item(0) = "changed";
    EXPECT_EQ(a.item(0), "one");

    GrowArray<std::string> c(0, 10);
    c = a;
    EXPECT_EQ(c.capacity(), 2);
    EXPECT_EQ(c.item(1), "two");
    const GrowArray<std::string>& same = c;
    // Assigning the array to itself leaves its contents intact.
    c = same;
    EXPECT_EQ(c.item(1), "two");
    a = GrowArray<std::string>(0, 10);
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(c.count(), 2);
}

TEST(GrowArray, AppendingAnOwnElementWhileGrowingCopiesItFirst) {
    GrowArray<std::string> a(0, 10);
    for (int i = 0; i < 10; ++i) {
        a.append("element " + std::to_string(i));
    }
    ASSERT_EQ(a.count(), a.capacity());
    // The argument refers into the old block, so it must be copied before that block is freed.
    a.append(a.item(3));  // the block it lives in is replaced
    EXPECT_EQ(a.item(10), "element 3");
}

// An element whose construction can be made to fail, as an allocation would.
struct Fragile {
    // Counts down on each default construction and throws bad_alloc once it reaches zero. Copies
    // are not counted.
    static inline int constructionsLeft = std::numeric_limits<int>::max();
    int value = 0;
    Fragile() {
        if (constructionsLeft-- <= 0) throw std::bad_alloc();
    }
    Fragile(const Fragile&) = default;
    Fragile& operator=(const Fragile&) = default;
};

TEST(GrowArray, FailedAllocationLeavesTheArrayAsItWas) {
    GrowArray<Fragile> a(0, 10);
    Fragile f;
    for (int i = 0; i < 10; ++i) {
        f.value = i;
        a.append(f);
    }
    const Fragile* block = a.begin();
    Fragile::constructionsLeft = 5;  // the new block of 20 cannot be filled
    EXPECT_THROW(a.append(f), std::bad_alloc);
    // setCount(11) needs the same new block of 20 and fails the same way.
    EXPECT_THROW(a.setCount(11), std::bad_alloc);
    Fragile::constructionsLeft = std::numeric_limits<int>::max();
    // The old block, count, capacity and step all survive both failures.
    EXPECT_EQ(a.begin(), block);
    EXPECT_EQ(a.count(), 10);
    EXPECT_EQ(a.capacity(), 10);
    EXPECT_EQ(a.growStep(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.item(i).value, i);
    }
}

TEST(GrowArray, CapacityBeyondTheCountTypeIsAnImpossibleSize) {
    IndexArray a = numbered(3);
    // Growing for a count of INT_MAX would need a capacity past the int range, so it throws, and
    // the array keeps its three items and its capacity.
    EXPECT_THROW(a.setCount(std::numeric_limits<int>::max()), std::bad_alloc);
    EXPECT_EQ(contents(a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(a.capacity(), 10);
}

}  // namespace
}  // namespace strata
