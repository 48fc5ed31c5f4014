// Every dialog of the level editor, laid out at the default font and a quarter larger; the main
// window as it starts on its sample, with its tool windows, at both fonts on two screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "editor/default_flags_dialog.h"
#include "editor/editor_resources.h"
#include "editor/erase_map_dialog.h"
#include "editor/flag_heights_dialog.h"
#include "editor/floor_physics_dialog.h"
#include "editor/grid_options_dialog.h"
#include "editor/group_hsv_dialog.h"
#include "editor/group_settings_dialog.h"
#include "editor/object_dialog.h"
#include "editor/physics_height_dialog.h"
#include "editor/preferences_dialog.h"
#include "editor/terrain_dialog.h"
#include "editor_fixture.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/settings_store.h"

namespace editor {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(EditorLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&EditorResources());
    GroupSettingsDialog groupSettings;
    GroupHsvDialog groupHsv;
    TerrainDialog terrain;
    FlagHeightsDialog flagHeights{FlagMapAccess{}};
    FloorPhysicsDialog floorPhysics{0, FlagMapAccess{}};
    EraseMapDialog eraseMap;
    GridOptionsDialog gridOptions{GridOptionsDialog::SetGrid{}};
    PhysicsHeightDialog physicsHeight;
    DefaultFlagsDialog defaultFlags{0, 0, DefaultFlagsSources{}, FlagMapAccess{}};
    PreferencesDialog preferences;
    platform::Dialog* dialogs[] = {&groupSettings, &groupHsv,    &terrain,       &flagHeights,  &floorPhysics,
                                   &eraseMap,      &gridOptions, &physicsHeight, &defaultFlags, &preferences};
    // The object window as the program makes it, so its edits are laid out for what their bindings hold.
    ObjectDialog object;
    std::vector<CheckedTemplate> all =
        platform::testing_support::WithOwners(platform::testing_support::DialogsOf(EditorResources()), {&object});
    for (platform::Dialog* dialog : dialogs) {
        all.push_back(platform::testing_support::Checked(*dialog));
    }
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/editor"), int(std::size(dialogs)))
        << "a template of the level editor is missing from this list";
    platform::testing_support::ExpectLayoutsFit("editor", all);
}

// The editor maximised on its sample with fresh settings, the palette showing the objects and
// the Object Characteristics window showing the crate: every tool window whole on the screen,
// none over another's controls.
class EditorMainWindowLayout : public EditorTest {};

TEST_F(EditorMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    CopySample();
    platform::testing_support::ExpectMainWindowFits("editor", [&]() -> QWidget* {
        StartAfresh();
        if (!View())
            return nullptr;
        QCoreApplication::processEvents();
        QTest::mouseClick(Frame()->Palette()->Button(CFSViewerPane::kObjects), Qt::LeftButton);
        Click(View()->Geometry().MapToClient(QRect(800, 624, 1, 1)).topLeft());
        QCoreApplication::processEvents();
        EXPECT_TRUE(Frame()->ObjectSettingsDialog()->Window()->isVisible()) << "the crate is not selected";
        return Frame();
    });
}

} // namespace
} // namespace editor
