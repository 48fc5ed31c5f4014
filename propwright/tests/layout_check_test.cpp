// Every page and dialog of Propwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "editorui/blank_prop_page.h"
#include "propwright/lio_kind.h"
#include "editorui/blob_dir_dialog.h"
#include "editorui/skill_logic_dialog.h"
#include "propwright/tests/checked_templates.h"
#include "editorui/testing/record_view_pages.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/shown_as_running.h"
#include "platform/testing/ui_test.h"
#include "propwright/lio_long_prop_page.h"
#include "propwright/propwright_resources.h"
#include "propwright/tests/propwright_fixture.h"

using namespace editorui;

namespace propwright {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(PropwrightLayout, EveryTemplateFitsAtBothFonts)
{
    InstallResources();      // as the program starts: the About box shows the program's icon
    CheckedFiles companions; // read by what `made` holds
    platform::testing_support::MadeDialogs made;
    const std::vector<CheckedTemplate> own = PropwrightTemplates(made, companions);
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/propwright"), int(own.size()))
        << "a template of Propwright is missing from this list";

    // With the kit's that Propwright shows.
    BlobDirDialog blobDir;
    std::vector<CheckedTemplate> all = own;
    all.insert(all.end(),
               {{&BlankPropPage::kTemplate, kRecordSheet},
                SheetPage(made, LioPageKind::kSounds, records::DoorLio::kTypeCode, companions),
                {SkillLogicVariant::Propwright().dialog, {}},
                platform::testing_support::Checked(blobDir)});
    platform::testing_support::ExpectLayoutsFit(
        "propwright", editorui::testing::InRecordView(all, kRecordSheet, editorui::testing::TopFolders(LioKinds())));
}

// The gallery's coordinate editor is the one the general page opens: the level, its objects and
// the edited door in the same places, pixel for pixel, at both fonts.
class CheckedCoordinateEditorTest : public platform::testing_support::UiTest {};

TEST_F(CheckedCoordinateEditorTest, IsWhatTheProgramShows)
{
    CheckedFiles files; // read by what `made` holds
    platform::testing_support::MadeDialogs made;
    const CheckedTemplate checked = CheckedCoordinateEditor(made, files);
    for (const bool large : {false, true}) {
        const QFont font =
            large ? platform::testing_support::LargeDialogFont() : platform::testing_support::DefaultDialogFont();
        const platform::testing_support::ScopedApplicationFont started(font);
        coord::CoordinateRequest request = CheckedCoordinateRequest(files);
        QSize size = *request.windowSize; // the running editor's own, which it writes back
        request.windowSize = &size;
        bool shown = false;
        services.modal.Expect(
            QStringLiteral("Current objects coordinates - ( %1, %2 )").arg(request.x).arg(request.y), [&](QDialog& d) {
                shown = true;
                platform::testing_support::ExpectBuiltAsRunning(
                    checked, d, large ? QStringLiteral("propwright-0-large") : QStringLiteral("propwright-0"));
                QTest::keyClick(&d, Qt::Key_Escape);
            });
        coord::EditCoordinates(request, nullptr);
        EXPECT_TRUE(shown);
    }
}

// The main window as it starts on the samples, the first door's sheet shown, holds the page
// whole at both fonts.
class PropwrightMainWindowLayout : public PropwrightTest {};

TEST_F(PropwrightMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    ExpectMainWindowFitsOnSamples(
        "propwright", QStringLiteral("kestrion.lio"),
        {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")});
}

// A name at its limit, 31 letters, shows whole in the first door's field wherever a screen 1024
// logical pixels wide leaves the window its room: the tree gives the page the room.
TEST_F(PropwrightMainWindowLayout, TheNameShowsWholeInTheLeastRoom)
{
    ExpectNameWholeOnSamples(
        QStringLiteral("kestrion.lio"),
        {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")},
        {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down}, LioLongPropPage::kNameEdit);
}

// On each screen and font of the table, started on the samples, the tree keeps its names whole
// where the screen allows, and the window is no wider than the tree and the pages need.
TEST_F(PropwrightMainWindowLayout, TheTreeKeepsItsNamesOnEveryScreenAndFont)
{
    ExpectTheTreeKeepsItsNamesOnSamples(
        QStringLiteral("kestrion.lio"),
        {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")});
}

} // namespace
} // namespace propwright
