/*
 * Checks a binary search and three sorts that work on untyped memory through a comparison
 * callback. The search must return the first equal element or the place to insert one, and the
 * sorts are compared with std::sort over several input shapes and sizes. Two of the callbacks add
 * to the shared counter g_compares, which lets the tests check how much work ordered or tiny input
 * causes. A test that reads the counter has to reset it first, because the other sort tests leave
 * it at whatever they reached.
 */
#include "library/sort_search.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace library;

namespace {

// Compares instead of subtracting, because x - y can overflow for ints far apart and give the
// wrong sign.
int CompareInts(const void* a, const void* b)
{
    int x = *static_cast<const int*>(a);
    int y = *static_cast<const int*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

TEST(BinarySearch, FirstEqualElementOrInsertionPlace)
{
    int values[] = {1, 3, 5, 5, 7};
    struct Case {
        int key;
        size_t index;
        bool found;
    } cases[] = {
        {5, 2, true}, {4, 2, false}, {9, 5, false}, {0, 0, false}, {1, 0, true},
        {3, 1, true}, {7, 4, true},  {6, 4, false}, {2, 1, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a search that never writes the flag
        // fails.
        bool found = !c.found;
        void* at = BinarySearch(&c.key, values, 5, sizeof(int), CompareInts, found);
        // The result points into the array even when the key is absent: 4 gives index 2, in front
        // of the two fives, and 9 gives 5, one past the end.
        EXPECT_EQ(static_cast<int*>(at) - values, static_cast<ptrdiff_t>(c.index)) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
}

TEST(BinarySearch, EmptyArrayAndRunsOfEqualElements)
{
    int key = 5;
    bool found = true;
    // C++ has no arrays of length zero, so one unused element provides an address. A search over 0
    // elements must hand that address back and clear the flag.
    int none[1] = {0};
    EXPECT_EQ(BinarySearch(&key, none, 0, sizeof(int), CompareInts, found), none);
    EXPECT_FALSE(found);

    // The first of a run, wherever the halving first lands in it.
    for (size_t n = 1; n <= 40; ++n) {
        for (size_t start = 0; start < n; ++start) {
            // The array is first `start` ones followed by nines, so the absent key 5 belongs at
            // `start`. The nines then become fives, and the same index must come back as the first
            // of the run. With n = 4 and start = 1 that is 1 9 9 9, then 1 5 5 5, and index 1 both
            // times.
            std::vector<int> v(n, 9);
            for (size_t i = 0; i < start; ++i)
                v[i] = 1;
            void* at = BinarySearch(&key, v.data(), n, sizeof(int), CompareInts, found);
            ASSERT_FALSE(found);
            ASSERT_EQ(static_cast<int*>(at) - v.data(), static_cast<ptrdiff_t>(start));
            std::fill(v.begin() + static_cast<ptrdiff_t>(start), v.end(), 5);
            at = BinarySearch(&key, v.data(), n, sizeof(int), CompareInts, found);
            ASSERT_TRUE(found);
            ASSERT_EQ(static_cast<int*>(at) - v.data(), static_cast<ptrdiff_t>(start)) << n << " " << start;
        }
    }
}

// An element whose tag tells whether it was moved.
struct Tagged {
    int key;
    int tag;
};

int g_compares = 0;
int CompareTagged(const void* a, const void* b)
{
    ++g_compares;
    // Only the key takes part, so elements with equal keys count as equal and the tag can show
    // whether they changed places.
    return CompareInts(&static_cast<const Tagged*>(a)->key, &static_cast<const Tagged*>(b)->key);
}

// Receives the stored pointers themselves, not the addresses of the array slots that hold them, so
// it can pass them straight on to CompareInts.
int CompareIntPointers(void* a, void* b)
{
    ++g_compares;
    return CompareInts(a, b);
}

std::vector<int> Pattern(int kind, int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    // A fixed seed that depends only on n repeats the same data in every run. The unsigned
    // arithmetic below wraps around by definition.
    uint32_t seed = 12345u + static_cast<uint32_t>(n);
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        switch (kind) {
        // Uses the upper 16 bits because the low bits of such a generator repeat in short cycles.
        // The shifted value is at most 65535, so the cast cannot turn negative.
        case 0: v[static_cast<size_t>(i)] = static_cast<int>(seed >> 16) % 1000; break; // random
        case 1: v[static_cast<size_t>(i)] = static_cast<int>(seed >> 16) % 3; break;    // many equal
        case 2: v[static_cast<size_t>(i)] = n - i; break;                               // reversed
        case 3: v[static_cast<size_t>(i)] = std::min(i, n - i); break;                  // organ pipe
        case 4: v[static_cast<size_t>(i)] = i == n / 2 ? -1 : i; break;                 // one outlier
        default: v[static_cast<size_t>(i)] = 7; break;                                  // all equal
        }
    }
    return v;
}

TEST(Sorts, SortIntoAscendingOrder)
{
    using SortFn = std::function<void(std::vector<int>&)>;
    std::vector<std::pair<const char*, SortFn>> sorts = {
        {"SortElements", [](std::vector<int>& v) { SortElements(v.data(), v.size(), sizeof(int), CompareInts); }},
        {"ExchangeSort", [](std::vector<int>& v) { ExchangeSort(v.data(), v.size(), sizeof(int), CompareInts); }},
        {"SortPointers",
         [](std::vector<int>& v) {
             std::vector<void*> p;
             for (int& x : v)
                 p.push_back(&x);
             SortPointers(p.data(), p.size(), CompareIntPointers);
             // The sorted pointers still point into v, so the values are gathered in a second
             // vector before v is overwritten.
             std::vector<int> out;
             for (void* q : p)
                 out.push_back(*static_cast<int*>(q));
             v = out;
         }},
    };
    for (auto& [name, sort] : sorts) {
        for (int kind = 0; kind <= 5; ++kind) {
            for (int n : {0, 1, 2, 3, 5, 16, 17, 100, 1000}) {
                std::vector<int> v = Pattern(kind, n);
                std::vector<int> expected = v;
                std::sort(expected.begin(), expected.end());
                sort(v);
                ASSERT_EQ(v, expected) << name << " kind " << kind << " n " << n;
            }
        }
    }
}

TEST(Sorts, OrderedInputComparesEachNeighbourOnceAndMovesNothing)
{
    for (int n : {2, 3, 10, 257}) {
        std::vector<Tagged> v;
        // The keys run 0, 0, 1, 1, 2 and so on while each tag is the starting index, so even a
        // swap of two equal neighbours shows up.
        for (int i = 0; i < n; ++i)
            v.push_back({i / 2, i}); // neighbouring equal keys stay in place too
        g_compares = 0;
        SortElements(v.data(), v.size(), sizeof(Tagged), CompareTagged);
        // One pass over the neighbours is enough to see that the input is ordered: 10 elements
        // cost 9 comparisons.
        EXPECT_EQ(g_compares, n - 1) << n;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(v[static_cast<size_t>(i)].tag, i);
    }
    std::vector<int> values = {1, 2, 2, 8};
    std::vector<void*> pointers;
    for (int& x : values)
        pointers.push_back(&x);
    std::vector<void*> before = pointers;
    g_compares = 0;
    SortPointers(pointers.data(), pointers.size(), CompareIntPointers);
    EXPECT_EQ(g_compares, 3);
    EXPECT_EQ(pointers, before);
}

TEST(Sorts, FewerThanTwoElementsAreNotCompared)
{
    Tagged one{3, 0};
    g_compares = 0;
    SortElements(&one, 1, sizeof one, CompareTagged);
    // A null array is allowed as long as the count is 0.
    SortElements(nullptr, 0, sizeof one, CompareTagged);
    SortPointers(nullptr, 0, CompareIntPointers);
    EXPECT_EQ(g_compares, 0);
}

TEST(Sorts, WideElementsMoveWhole)
{
    struct Wide {
        int key;
        char payload[37];
    };
    std::vector<Wide> v;
    for (int k : {5, 1, 4, 1, 3, 9, 2, 6}) {
        Wide w{};
        w.key = k;
        std::fill(std::begin(w.payload), std::end(w.payload), static_cast<char>('a' + k));
        v.push_back(w);
    }
    // CompareInts reads an int at the start of each element, so key has to remain the first member
    // of Wide.
    SortElements(v.data(), v.size(), sizeof(Wide), CompareInts);
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(v[i - 1].key, v[i].key);
        }
        // The payload was filled from the key, for example 'f' for 5, so an element whose bytes
        // were moved only in part no longer matches its own key.
        for (char c : v[i].payload)
            ASSERT_EQ(c, static_cast<char>('a' + v[i].key));
    }
}

} // namespace
