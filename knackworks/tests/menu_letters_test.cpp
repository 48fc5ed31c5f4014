// Every menu of Knackworks takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "knackworks/knackworks_resources.h"
#include "platform/testing/menu_letters.h"

TEST(KnackworksMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("Knackworks", knackworks::Resources()), 0);
}
