#pragma once
// Binary search and sorts over plain arrays driven by compare callbacks that answer negative,
// zero or positive.
#include <cstddef>

namespace library {

// compare(key, element) for BinarySearch; compare(element a, element b) for the sorts.
using CompareElements = int (*)(const void* a, const void* b);
// Receives the two pointer values themselves.
using ComparePointers = int (*)(void* a, void* b);

// Searches `count` elements of `size` bytes, sorted by `compare`, for `key`. Answers the first
// element equal to the key (found = true), or else the place where the key would be inserted
// to keep the order (found = false; the end of the array when the key is larger than every
// element). An empty array answers its start.
void* BinarySearch(const void* key, void* array, size_t count, size_t size, CompareElements compare, bool& found);

// Quicksort into ascending order of `compare`; a range already in order is recognised by one
// pass over its neighbouring pairs and left alone. Equal elements keep no particular order.
void SortElements(void* array, size_t count, size_t size, CompareElements compare);

// The same quicksort over an array of pointers.
void SortPointers(void** array, size_t count, ComparePointers compare);

// Sorts in place by exchanging every out-of-order pair (a quadratic number of comparisons).
void ExchangeSort(void* array, size_t count, size_t size, CompareElements compare);

} // namespace library
