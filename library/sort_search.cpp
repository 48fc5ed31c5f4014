/*
 * Searches and sorts plain arrays through a caller's compare callback, moving elements as raw
 * bytes, so they must be trivially copyable. SortElements and SortPointers both go through one
 * quicksort template, which works on the addresses of the first and last element and shares a
 * single scratch buffer between its recursion levels. The search and the exchange sort stand alone
 * and allocate nothing.
 */
#include "library/sort_search.h"

#include <cstring>
#include <utility>
#include <vector>

namespace library {

void* BinarySearch(const void* key, void* array, size_t count, size_t size, CompareElements compare, bool& found)
{
    found = false;
    char* base = static_cast<char*>(array);
    if (count == 0)
        return base;
    size_t low = 0;
    size_t high = count - 1;
    // Holds the insertion index while the range narrows. For key 25 in {10, 20, 30}, middle 1 sets
    // it to 2, then middle 2 compares lower and keeps it at 2. A key above every element leaves it
    // equal to count.
    size_t answer = 0;
    for (;;) {
        size_t middle = low + (high - low) / 2;
        int r = compare(key, base + middle * size);
        if (r == 0) {
            found = true;
            // A hit may land anywhere in a run of equal elements, so step back to the first, at a
            // cost that grows with the run.
            while (middle > 0 && compare(key, base + (middle - 1) * size) == 0)
                --middle;
            return base + middle * size;
        }
        if (r > 0) {
            low = middle + 1;
            answer = middle + 1;
        } else {
            answer = middle;
            // The index is unsigned: middle - 1 would wrap to a huge value here.
            if (middle == 0)
                break;
            high = middle - 1;
        }
        if (high < low)
            break;
    }
    return base + answer * size;
}

namespace {

// The quicksort shared by SortElements and SortPointers. `Compare` compares two element
// addresses; `swap` and `copy` move whole elements.
template <class Compare>
class QuickSorter {
public:
    QuickSorter(size_t size, Compare compare) : size_(size), compare_(compare), scratch_(2 * size) {}

    void Sort(char* first, char* last)
    {
        while (first < last && !InOrder(first, last)) {
            // The pivot is a copy because the swaps may move the element it came from. Recursive
            // calls overwrite it, but only after partitioning is done, and each round copies a new
            // one.
            char* pivot = scratch_.data();
            std::memcpy(pivot, first + ((last - first) / Step() / 2) * Step(), size_);
            char* left = first;
            char* right = last;
            while (left < right) {
                while (compare_(left, pivot) < 0)
                    left += Step();
                while (compare_(right, pivot) > 0)
                    right -= Step();
                if (left < right) {
                    Swap(left, right);
                    left += Step();
                    right -= Step();
                }
            }
            // The pointers can meet on one element; it joins the left part unless it is greater
            // than the pivot.
            if (left == right && compare_(left, pivot) <= 0)
                left += Step();
            // Both parts hold at least one element. Recursing into the smaller one keeps the
            // stack shallow; the larger one goes round the loop.
            char* leftLast = left - Step();
            if (leftLast - first < last - left) {
                Sort(first, leftLast);
                first = left;
            } else {
                Sort(left, last);
                last = leftLast;
            }
        }
    }

private:
    std::ptrdiff_t Step() const { return static_cast<std::ptrdiff_t>(size_); }

    bool InOrder(const char* first, const char* last) const
    {
        for (const char* p = first; p < last; p += Step())
            if (compare_(p, p + Step()) > 0)
                return false;
        return true;
    }

    void Swap(char* a, char* b)
    {
        char* tmp = scratch_.data() + size_;
        std::memcpy(tmp, a, size_);
        std::memcpy(a, b, size_);
        std::memcpy(b, tmp, size_);
    }

    size_t size_;
    Compare compare_;
    std::vector<char> scratch_;
};

template <class Compare>
void QuickSort(void* array, size_t count, size_t size, Compare compare)
{
    // With no elements count - 1 would wrap, and a zero size would make Step() a zero divisor.
    if (count < 2 || size == 0)
        return;
    char* first = static_cast<char*>(array);
    QuickSorter<Compare> sorter(size, compare);
    sorter.Sort(first, first + (count - 1) * size);
}

} // namespace

void SortElements(void* array, size_t count, size_t size, CompareElements compare)
{
    QuickSort(array, count, size, compare);
}

void SortPointers(void** array, size_t count, ComparePointers compare)
{
    auto byValue = [compare](const void* a, const void* b) {
        void* pa;
        void* pb;
        std::memcpy(&pa, a, sizeof pa);
        std::memcpy(&pb, b, sizeof pb);
        return compare(pa, pb);
    };
    QuickSort(array, count, sizeof(void*), byValue);
}

void ExchangeSort(void* array, size_t count, size_t size, CompareElements compare)
{
    char* base = static_cast<char*>(array);
    // Writing i + 1 < count instead of i < count - 1 keeps an empty array from wrapping.
    for (size_t i = 0; i + 1 < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            char* a = base + i * size;
            char* b = base + j * size;
            if (compare(a, b) > 0)
                for (size_t k = 0; k < size; ++k)
                    std::swap(a[k], b[k]);
        }
    }
}

} // namespace library
