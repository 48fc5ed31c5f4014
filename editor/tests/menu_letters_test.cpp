// Every menu of the level editor takes each letter once, and the letters run their items.
#include <gtest/gtest.h>

#include "editor/editor_resources.h"
#include "platform/testing/menu_letters.h"

TEST(EditorMenus, EachLetterRunsOneItem)
{
    EXPECT_GT(platform::testing_support::ExpectEachMenuLetterRunsOneItem("the level editor", editor::EditorResources()),
              0);
}
