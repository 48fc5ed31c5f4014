// Every page and dialog of Gearsmith, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "editorui/blank_prop_page.h"
#include "gearsmith/item_kind.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/graphic_slots.h"
#include "editorui/skill_logic_dialog.h"
#include "editorui/sound_slots.h"
#include "gearsmith/about_dialog.h"
#include "gearsmith/cash_prop_page.h"
#include "gearsmith/control_prop_page.h"
#include "gearsmith/damage_prop_page.h"
#include "gearsmith/item_maker_prop_page.h"
#include "gearsmith/item_prop_page.h"
#include "gearsmith/item_sheet_table.h"
#include "gearsmith/main_frame.h"
#include "gearsmith/multi_use_prop_page.h"
#include "gearsmith/nested_item_style.h"
#include "gearsmith/nrg_cost_prop_page.h"
#include "gearsmith/projectile1_prop_page.h"
#include "gearsmith/projectile2_prop_page.h"
#include "gearsmith/repair_prop_page.h"
#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/upgrade_prop_page.h"
#include "gearsmith/use_item_prop_page.h"
#include "gearsmith/utility_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"
#include "gearsmith/warp_prop_page.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/tests/checked_templates.h"
#include "editorui/testing/record_view_pages.h"
#include "platform/testing/layout_check.h"
#include "gearsmith/tests/gearsmith_fixture.h"

using namespace editorui;

namespace gearsmith {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(GearsmithLayout, EveryTemplateFitsAtBothFonts)
{
    InstallResources(); // as the program starts: the About box shows the program's icon
    AboutDialog about;
    // The record pages as the sheets make them, so that their bindings say what each edit holds.
    platform::testing_support::MadeDialogs made;
    std::vector<CheckedTemplate> own = GearsmithRecordPages(made);
    own.push_back(platform::testing_support::Checked(about));
    for (const platform::DialogTemplate* dialog : CMainFrame::Dialogs()) {
        own.push_back({dialog, {}});
    }
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/gearsmith"), int(own.size()))
        << "a template of Gearsmith is missing from this list";

    // With the kit's that Gearsmith shows, the graphics page as a projectile's sheet makes it.
    BlobDirDialog blobDir;
    std::vector<CheckedTemplate> all = own;
    all.push_back(ProjectileGraphicsPage(made));
    all.insert(all.end(),
               {{&BlankPropPage::kTemplate, kRecordSheet},
                {SkillLogicVariant::Gearsmith().dialog, {}},
                platform::testing_support::Checked(blobDir)});
    platform::testing_support::ExpectLayoutsFit(
        "gearsmith",
        editorui::testing::InRecordView(all, kRecordSheet, editorui::testing::TopFolders(ItemKinds(), kUnknownFolder)));
}

// The main window as it starts on the samples, the first record's sheet shown, holds the page
// whole at both fonts.
class GearsmithMainWindowLayout : public GearsmithTest {};

TEST_F(GearsmithMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    // The first kind's folders hold categories: the first category opened.
    ExpectMainWindowFitsOnSamples("gearsmith", QStringLiteral("kestrion.itm"),
                                  {QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")},
                                  {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
}

// A name at its limit, 31 letters, shows whole in the first item's field wherever a screen 1024
// logical pixels wide leaves the window its room: the tree gives the page the room.
TEST_F(GearsmithMainWindowLayout, TheNameShowsWholeInTheLeastRoom)
{
    ExpectNameWholeOnSamples(
        QStringLiteral("kestrion.itm"), {QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")},
        {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}, ItemPropPage::kNameEdit);
}

// On each screen and font of the table, started on the samples, the tree keeps its names whole
// where the screen allows, and the window is no wider than the tree and the pages need.
TEST_F(GearsmithMainWindowLayout, TheTreeKeepsItsNamesOnEveryScreenAndFont)
{
    ExpectTheTreeKeepsItsNamesOnSamples(QStringLiteral("kestrion.itm"),
                                        {QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")});
}

} // namespace
} // namespace gearsmith

namespace gearsmith {
namespace {

// The tree and the sheets follow the width the view's viewport has as the window takes another:
// the tree gives way first, down to its top-level names whole, then the sheets, which reach the
// viewport's far side or scroll where their pages cannot be narrower; the name the user was
// typing stays in its field with the focus.
TEST_F(GearsmithMainWindowLayout, TheTreeAndTheSheetsFollowTheViewportsWidth)
{
    CopySamples({QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")});
    ASSERT_TRUE(StartOnSample(QStringLiteral("kestrion.itm")));
    // The name typed keeps the focus: the window has it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    platform::testing_support::PressKeys(Tree(),
                                         {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
    auto* area = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_NE(area, nullptr);
    auto shownSheet = [&] { return view->Embedded().Window(view->Embedded().Shown()); };
    auto* nameEdit = platform::FindControl(shownSheet(), ItemPropPage::kNameEdit);
    ASSERT_NE(nameEdit, nullptr);
    QTest::mouseClick(nameEdit, Qt::LeftButton);
    QTest::keyClick(nameEdit, Qt::Key_End);
    QTest::keyClicks(nameEdit, "Typed");
    const QString typed = static_cast<QLineEdit*>(nameEdit)->text();
    ASSERT_TRUE(typed.endsWith("Typed"));
    const QSize started = frame->size();
    const int least = TopLevelNamesWidth(Tree());
    ASSERT_LT(least, kRecordViewTreeWidth);

    // Narrower step by step from a window with room to spare, then back as it started.
    int own = 0; // the sheet's width while the tree gives way
    for (const int wider : {600, 150, 0, -100, -200, -300, -450, -650, 0}) {
        SCOPED_TRACE(wider);
        frame->setFixedSize(started + QSize(wider, 0));
        // The sheet reaches the viewport's far side, or is as wide as its pages at their least
        // beside the tree at its least.
        auto scrolls = [&] {
            return Tree().width() + shownSheet()->width() + kRecordViewMargins > area->viewport()->width();
        };
        auto settled = [&] {
            return area->horizontalScrollBar()->isVisible() == scrolls() &&
                (scrolls() ? Tree().width() == least
                           : view->width() == area->viewport()->width() &&
                         Tree().width() + shownSheet()->width() + kRecordViewMargins == view->width());
        };
        EXPECT_TRUE(QTest::qWaitFor(settled)) << "the tree " << Tree().width() << ", the sheet "
                                              << shownSheet()->width() << " in " << area->viewport()->width();
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), scrolls())
            << "the view " << view->width() << " (least " << view->minimumWidth() << "), the tree " << Tree().width()
            << ", the sheet " << shownSheet()->width() << " in " << area->viewport()->width();
        EXPECT_EQ(view->Embedded().Size().width(), shownSheet()->width());
        EXPECT_GE(Tree().width(), least);
        if (wider == 600) {
            EXPECT_EQ(Tree().width(), kRecordViewTreeWidth);
        }
        if (wider == -650) {
            EXPECT_TRUE(scrolls());
        }
        // The tree gives way first: between its widest and its least the sheet keeps its own width.
        if (Tree().width() > least && Tree().width() < kRecordViewTreeWidth) {
            if (own == 0) {
                own = shownSheet()->width();
            }
            EXPECT_EQ(shownSheet()->width(), own) << "the tree " << Tree().width();
        }
        auto* shownName = qobject_cast<QLineEdit*>(platform::FindControl(shownSheet(), ItemPropPage::kNameEdit));
        ASSERT_NE(shownName, nullptr);
        EXPECT_EQ(shownName->text(), typed);
        EXPECT_TRUE(shownName->hasFocus());
    }
}

} // namespace
} // namespace gearsmith
