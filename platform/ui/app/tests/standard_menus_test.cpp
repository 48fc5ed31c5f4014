#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/app/standard_menus.h"

namespace platform::standard_menus_test {
namespace {

using namespace menu;

constexpr MenuEntry kOwn[] = {Popup("&Help"), Item(cmd::kAppAbout, "&About..."), EndPopup()};
constexpr auto kJoined = Join(kFileMenuHead, kFileMenuTail, kOwn);

// The joined menu holds every piece whole and in order, and each popup it opens it closes.
TEST(StandardMenusTest, JoinKeepsThePiecesInOrder)
{
    static_assert(kJoined.size() == std::size(kFileMenuHead) + std::size(kFileMenuTail) + std::size(kOwn));
    std::string texts;
    int depth = 0;
    for (const MenuEntry& e : kJoined) {
        texts += std::string(e.text) + "|";
        depth += e.kind == MenuEntryKind::kPopup ? 1 : e.kind == MenuEntryKind::kEndPopup ? -1 : 0;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(texts,
              "&File|&New\tCtrl+N|&Open...\tCtrl+O|&Save\tCtrl+S|Save &As...||Recent File||E&xit||"
              "&Help|&About...||");
    EXPECT_EQ(kJoined[1].id, cmd::kFileNew);
    EXPECT_EQ(kJoined[8].id, cmd::kAppExit);
}

// Joined key tables keep every key once; a key given twice would make both shortcuts ambiguous.
TEST(StandardMenusTest, StandardKeysJoinWithoutRepeats)
{
    constexpr AccelEntry kFind[] = {Accel(Qt::CTRL | Qt::Key_F, cmd::kEditFind)};
    constexpr auto keys = Join(kFileKeys, kClipboardKeys, kFind);
    static_assert(keys.size() == 10);
    std::set<int> seen;
    for (const AccelEntry& k : keys) {
        EXPECT_TRUE(seen.insert(k.key).second) << QKeyCombination::fromCombined(k.key).toCombined();
    }
    EXPECT_EQ(keys[0].command, cmd::kFileNew);
    EXPECT_EQ(keys[9].command, cmd::kEditFind);
}

} // namespace
} // namespace platform::standard_menus_test
