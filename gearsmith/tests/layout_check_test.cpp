// Every page and dialog of Gearsmith, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "editorui/blank_prop_page.h"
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
    platform::testing_support::ExpectLayoutsFit("gearsmith", editorui::testing::InRecordView(all, kRecordSheet));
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

} // namespace
} // namespace gearsmith

namespace gearsmith {
namespace {

// The sheets follow the width the view's viewport has as the window takes another: they reach its
// far side, or scroll where their pages cannot be narrower; the name the user was typing stays
// in its field with the focus.
TEST_F(GearsmithMainWindowLayout, TheSheetsFollowTheViewportsWidth)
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
    // Its pages as they start, no wider than they need.
    const int natural = shownSheet()->width();

    struct Step {
        int wider;
        bool scrolls;
    };
    for (const Step& s : {Step{150, false}, Step{-400, true}, Step{0, false}}) {
        SCOPED_TRACE(s.wider);
        frame->setFixedSize(started + QSize(s.wider, 0));
        const int room = RecordViewSheetRoom(area->viewport()->width());
        // The sheet as wide as the room, or as its pages at their least where that is wider.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const int sheet = shownSheet()->width();
            return s.scrolls ? sheet > room && sheet <= natural
                             : sheet == RecordViewSheetRoom(area->viewport()->width());
        })) << shownSheet()->width()
            << " in " << room;
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), s.scrolls);
        EXPECT_EQ(view->Embedded().Size().width(), shownSheet()->width());
        auto* shownName = qobject_cast<QLineEdit*>(platform::FindControl(shownSheet(), ItemPropPage::kNameEdit));
        ASSERT_NE(shownName, nullptr);
        EXPECT_EQ(shownName->text(), typed);
        EXPECT_TRUE(shownName->hasFocus());
    }
}

} // namespace
} // namespace gearsmith
