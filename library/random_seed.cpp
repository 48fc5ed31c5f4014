/*
 * Each function restarts the single sequence that std::rand draws from.
 */
#include "library/random_seed.h"

#include <cstdlib>

namespace library {

void SeedRandomFirst()
{
    std::srand(12345);
}

void SeedRandomSecond()
{
    std::srand(0x2545F491u);
}

} // namespace library
