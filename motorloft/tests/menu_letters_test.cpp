// Every menu of Motorloft takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "motorloft/motorloft_resources.h"
#include "platform/testing/menu_letters.h"

TEST(MotorloftMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("Motorloft", motorloft::Resources()), 0);
}
