// Every menu of Propwright takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "propwright/propwright_resources.h"
#include "platform/testing/menu_letters.h"

TEST(PropwrightMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("Propwright", propwright::Resources()), 0);
}
