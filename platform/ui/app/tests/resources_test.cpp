/*
 * Fills small constant tables with strings, dialogs, a menu, accelerator keys, images and data,
 * joins them in one resource set, and checks both the lookups by id and what is built from them.
 * The fixture installs the set before each test and puts the former one back after it, because
 * Resources answers from a single installed set that all code in the process shares. The later
 * tests pass a looked-up table on to the dialog, menu or accelerator builder and then inspect the
 * resulting widgets, or trigger actions and keys and compare the commands that arrive.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include "platform/testing/ui_test.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/services/resources.h"

namespace platform::resources_test {
namespace {

using testing_support::UiTest;

// The ids are not in ascending order: 5050 stands after 32786 and still has to be found, so a
// lookup may not count on sorted entries.
constexpr StringEntry kStrings[] = {
    {5000, "General - 1"},
    {32786, "Import Items from a .itm file.\nImport"},
    {5050, "N/A"},
};

constexpr ControlSpec kFindControls[] = {
    dlg::Edit(1050, "Find what:"),
    dlg::DefButton(1, "OK"),
    dlg::Button(2, "Cancel"),
};
constexpr DialogTemplate kDialogs[] = {
    {151, "Find item", 187, 83, dlg::kPopup | dlg::kCaption, kFindControls},
    {135, "N/A", 360, 341, dlg::kChild, {}},
};

using namespace menu;
// Popup and EndPopup bracket nested menus in a flat table. "Recent" opens and closes inside
// "&File", so the 12 entries make two top menus, and the first of them holds five actions.
constexpr MenuEntry kMenu[] = {
    Popup("&File"),
    Item(57600, "&New\tCtrl+N"),
    Item(57603, "&Save\tCtrl+S"),
    Separator(),
    Popup("Recent"),
    Item(57616, "Recent File"),
    EndPopup(),
    Item(57665, "E&xit"),
    EndPopup(),
    Popup("&Help"),
    Item(57664, "&About Gearsmith..."),
    EndPopup(),
};
constexpr MenuResource kMenus[] = {{128, kMenu}};

// A modifier joined to a key is already a QKeyCombination; the bare F6 is wrapped to give the same
// type.
constexpr AccelEntry kKeys[] = {
    Accel(Qt::CTRL | Qt::Key_N, 57600),
    Accel(Qt::CTRL | Qt::Key_Insert, 57634),
    Accel(Qt::SHIFT | Qt::Key_Delete, 57635),
    Accel(QKeyCombination(Qt::Key_F6), 57680),
};
constexpr AccelResource kAccels[] = {{128, kKeys}};

// The two numbers after the path of 193 come back as the cursor's hot spot. Image 200 names a file
// that is not there and has to load as a null pixmap.
constexpr ImageResource kImages[] = {
    {132, ":/platform_testing/strip.bmp"},
    {193, ":/platform_testing/strip.bmp", 8, 7},
    {200, ":/platform_testing/missing.bmp"},
};
constexpr DataResource kData[] = {
    {"CFS", 1000, ":/platform_testing/strip.bmp"},
};

// Install takes the address of this set and later hands the same pointer back, so the set must
// live as long as it is installed.
constexpr ResourceSet kSet{kStrings, kDialogs, kMenus, kAccels, kImages, kData, {}};

class ResourcesTest : public UiTest {
protected:
    void SetUp() override { previous_ = Resources::Install(&kSet); }
    void TearDown() override
    {
        Resources::Install(previous_);
        UiTest::TearDown();
    }

private:
    const ResourceSet* previous_ = nullptr;
};

TEST_F(ResourcesTest, StringsAndDialogsAreFoundByIdAndMissingOnesAreEmpty)
{
    EXPECT_EQ(Resources::String(5000), "General - 1");
    EXPECT_EQ(Resources::String(32786), "Import Items from a .itm file.\nImport");
    EXPECT_TRUE(Resources::HasString(5050));
    EXPECT_FALSE(Resources::HasString(5001));
    // A missing string reads as empty text; only HasString tells that an id is absent.
    EXPECT_EQ(Resources::String(5001), "");
    ASSERT_NE(Resources::Dialog(151), nullptr);
    EXPECT_STREQ(Resources::Dialog(151)->caption, "Find item");
    EXPECT_EQ(Resources::Dialog(152), nullptr);
    EXPECT_EQ(Resources::Menu(128).size(), std::size(kMenu));
    EXPECT_TRUE(Resources::Menu(129).empty());
    EXPECT_EQ(Resources::Accelerators(128).size(), std::size(kKeys));

    // With no set installed, lookups still answer with empty results. Install returns the set it
    // replaces, which is put back at the end.
    const ResourceSet* mine = Resources::Install(nullptr);
    EXPECT_EQ(mine, &kSet);
    EXPECT_EQ(Resources::String(5000), "");
    EXPECT_EQ(Resources::Dialog(151), nullptr);
    Resources::Install(mine);
}

TEST_F(ResourcesTest, DialogBuiltFromTheSetIsFoundById)
{
    QWidget dialog;
    DialogBuilder::Build(&dialog, *Resources::Dialog(151));
    EXPECT_EQ(dialog.windowTitle(), "Find item");
    EXPECT_NE(Control<QLineEdit>(&dialog, 1050), nullptr);
    EXPECT_NE(Control<QPushButton>(&dialog, 2), nullptr);
}

TEST_F(ResourcesTest, ImagesCursorsAndDataComeFromTheQtResourceSystem)
{
    QPixmap strip = Resources::Image(132);
    EXPECT_EQ(strip.size(), QSize(80, 15));
    QCursor cursor = Resources::Cursor(193);
    EXPECT_EQ(cursor.hotSpot(), QPoint(8, 7));
    EXPECT_EQ(cursor.pixmap().size(), QSize(80, 15));
    EXPECT_TRUE(Resources::Image(200).isNull());
    EXPECT_TRUE(Resources::Image(999).isNull());
    QByteArray data = Resources::Data("CFS", 1000);
    EXPECT_EQ(data.left(2), "BM");
    // A bitmap header takes 54 bytes. Each of the 15 rows takes 80 pixels of 3 bytes, 240 in all,
    // which is a multiple of four and needs no padding: 3654 bytes.
    EXPECT_EQ(data.size(), 54 + 15 * 240);
    // The type is part of the key: id 1000 exists, but under "CFS".
    EXPECT_TRUE(Resources::Data("WAVE", 1000).isEmpty());
}

TEST_F(ResourcesTest, MenuTableBuildsNestedMenusWhoseItemsGiveTheirCommands)
{
    QMenuBar bar;
    std::vector<int> commands;
    MenuBuilder::Fill(&bar, Resources::Menu(128), [&](int id) { commands.push_back(id); });
    QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), "&Help");
    QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 5);
    EXPECT_EQ(file[0]->text(), "&New\tCtrl+N");
    EXPECT_EQ(MenuBuilder::CommandOf(file[1]), 57603);
    EXPECT_TRUE(file[2]->isSeparator());
    ASSERT_NE(file[3]->menu(), nullptr);
    EXPECT_EQ(file[3]->menu()->actions()[0]->text(), "Recent File");
    EXPECT_EQ(file[4]->text(), "E&xit");

    // The search goes down into submenus, as 57616 lies two levels deep. The commands are recorded
    // in the order of the triggers, not of the menu.
    MenuBuilder::FindAction(&bar, 57616)->trigger();
    MenuBuilder::FindAction(&bar, 57664)->trigger();
    file[0]->trigger();
    EXPECT_EQ(commands, (std::vector<int>{57616, 57664, 57600}));
    EXPECT_EQ(MenuBuilder::FindAction(&bar, 12345), nullptr);
}

TEST_F(ResourcesTest, AcceleratorKeysGiveTheirCommandsInTheirWindow)
{
    QWidget window;
    std::vector<int> commands;
    QList<QShortcut*> shortcuts =
        AcceleratorTable::Install(&window, Resources::Accelerators(128), [&](int id) { commands.push_back(id); });
    EXPECT_EQ(shortcuts.size(), 4);
    window.show();
    window.activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so keys sent earlier could
    // be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_F6);
    QTest::keyClick(&window, Qt::Key_N); // no modifier: no command
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(commands, (std::vector<int>{57600, 57635, 57680, 57634}));
}

} // namespace
} // namespace platform::resources_test
