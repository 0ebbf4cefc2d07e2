#pragma once
// A growable array of values: the lists the tools build at run time. Arrays are values (a copy
// owns its own block). Elements are copied by assignment; every slot of the block, used or
// not, holds a value-initialised E until an element is stored there.
//
// Growth: when setCount needs more room than the block has, the grow step is doubled (unless
// the block is empty) and the block becomes the next multiple of the step above the count,
// (n / step + 1) × step; each reallocation then sets the step to 10 below 40 elements and to a
// quarter of the new capacity from there. Appending one by one to a (0, 10) array gives the
// capacities 10, 20, 40, 60, 90, 132, 198, 294, 438, ...
//
// An allocation that fails throws std::bad_alloc and leaves the elements, the count, the block
// and the grow step as they were; so does a copy of an element that throws while the block is
// being replaced. Indices are not checked (debug builds assert them).

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace strata {

template <typename E>
class GrowArray {
  public:
    // A block of initialCapacity slots when it is above 0, else none.
    GrowArray(int initialCapacity, int growStep)
        : items_(allocate(initialCapacity)), capacity_(initialCapacity), growStep_(growStep) {}

    // A block of exactly the other's count, holding copies of its elements.
    GrowArray(const GrowArray& other)
        : items_(allocate(other.count_)),
          count_(std::max(other.count_, 0)),
          capacity_(other.count_),
          growStep_(other.growStep_) {
        std::copy(other.begin(), other.end(), items_.get());
    }

    GrowArray& operator=(const GrowArray& other) {
        GrowArray copy(other);
        std::swap(items_, copy.items_);
        std::swap(count_, copy.count_);
        std::swap(capacity_, copy.capacity_);
        std::swap(growStep_, copy.growStep_);
        return *this;
    }

    ~GrowArray() = default;

    int count() const { return count_; }
    int capacity() const { return capacity_; }
    int growStep() const { return growStep_; }

    E& item(int index) {
        assert(index >= 0 && index < count_);
        return items_[static_cast<std::size_t>(index)];
    }
    const E& item(int index) const {
        assert(index >= 0 && index < count_);
        return items_[static_cast<std::size_t>(index)];
    }

    E* begin() { return items_.get(); }
    E* end() { return items_.get() + count_; }
    const E* begin() const { return items_.get(); }
    const E* end() const { return items_.get() + count_; }

    // Stores a copy after the last element and returns its index. The element may be one of
    // this array's own: it is copied before the block is replaced.
    int append(const E& element) {
        if (count_ < capacity_) {
            items_[static_cast<std::size_t>(count_)] = element;
            return count_++;
        }
        E copy = element;
        grow(count_ + 1);
        items_[static_cast<std::size_t>(count_)] = std::move(copy);
        return count_++;
    }

    // Grows the block by the growth rule when n exceeds the capacity; a smaller n only lowers
    // the count and keeps the block.
    void setCount(int n) {
        if (capacity_ < n) grow(n);
        count_ = n;
    }

    // Reallocates to exactly n slots, keeping the elements; nothing happens when n is below
    // the count or equal to the capacity.
    void reserve(int n) {
        if (n < count_ || n == capacity_) return;
        std::unique_ptr<E[]> block = allocate(n);
        std::copy(begin(), end(), block.get());
        items_ = std::move(block);
        capacity_ = n;
        growStep_ = n < 40 ? 10 : n / 4;
    }

    void shrinkToFit() { reserve(count_); }

    // Removes n elements from first on, moving the later ones down; with shrink the block
    // then shrinks to the count.
    void removeAt(int first, int n, bool shrink) {
        assert(first >= 0 && n >= 0 && first + n <= count_);
        count_ -= n;
        E* items = items_.get();
        for (int i = first; i < count_; ++i) {
            items[i] = items[i + n];
        }
        if (shrink) shrinkToFit();
    }

    // Empties the array; the block and the capacity stay.
    void clear() { count_ = 0; }

  private:
    static std::unique_ptr<E[]> allocate(int n) {
        if (n <= 0) return nullptr;
        return std::make_unique<E[]>(static_cast<std::size_t>(n));
    }

    // Makes room for n > capacity elements. The doubled step is only kept by the reallocation
    // (which sets a new step), so a failure leaves the step as it was. A step below 1 counts
    // as 1; a capacity beyond the count type is an impossible size.
    void grow(int n) {
        std::int64_t step = std::max(growStep_, 1);
        if (capacity_ > 0) step *= 2;
        const std::int64_t target = (n / step + 1) * step;
        if (target > std::numeric_limits<std::int32_t>::max()) throw std::bad_array_new_length();
        reserve(static_cast<int>(target));
    }

    std::unique_ptr<E[]> items_;
    std::int32_t count_ = 0;
    std::int32_t capacity_ = 0;
    std::int32_t growStep_ = 10;
};

using IndexArray = GrowArray<std::int32_t>;
using RealArray = GrowArray<double>;

}  // namespace strata
