/*
 * Checks that each seed function restarts std::rand at its own sequence, by drawing eight numbers
 * after each seed, seeding again and comparing; the two sequences must also differ.
 */
#include "library/random_seed.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace library;

namespace {

std::vector<int> Draw()
{
    std::vector<int> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(std::rand());
    return v;
}

TEST(RandomSeed, EachSeedRepeatsItsOwnSequence)
{
    SeedRandomFirst();
    std::vector<int> first = Draw();
    SeedRandomSecond();
    std::vector<int> second = Draw();
    SeedRandomFirst();
    EXPECT_EQ(Draw(), first);
    SeedRandomSecond();
    EXPECT_EQ(Draw(), second);
    EXPECT_NE(first, second);
}

} // namespace
