// Every menu of Packwright takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "packwright/packwright_resources.h"
#include "platform/testing/menu_letters.h"

TEST(PackwrightMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(
        platform::testing_support::ExpectEachMenuLetterRunsOneItem("Packwright", packwright::PackwrightResources()), 0);
}
