// Every menu of Tuneloft takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "tuneloft/tuneloft_resources.h"
#include "platform/testing/menu_letters.h"

TEST(TuneloftMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("Tuneloft", tuneloft::TuneloftResources()), 0);
}
