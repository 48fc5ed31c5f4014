// Every menu of Gearsmith takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "gearsmith/gearsmith_resources.h"
#include "platform/testing/menu_letters.h"

TEST(GearsmithMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("Gearsmith", gearsmith::Resources()), 0);
}
