// Every pane and dialog of Knackworks, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "knackworks/tests/checked_templates.h"
#include "editorui/graphic_slots.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/tests/knackworks_fixture.h"
#include "knackworks/thumb_graphic_dialog.h"
#include "platform/testing/layout_check.h"
#include "editorui/testing/tree_names_table.h"

using namespace editorui;

namespace knackworks {
namespace {

using platform::testing_support::CheckedTemplate;

TEST(KnackworksLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    InstallResources();
    CheckedTemplates made;
    ThumbGraphicDialog thumb(nullptr);
    std::vector<CheckedTemplate> all = made.All();
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/knackworks"), int(all.size()))
        << "a template of Knackworks is missing from this list";
    // With the kit's thumbnail dialog.
    all = platform::testing_support::WithOwners(std::move(all), {&thumb});
    platform::testing_support::ExpectLayoutsFit("knackworks", all);
}

// The main window as it starts on the samples, the first skill's form shown, holds the form
// whole at both fonts.
class KnackworksMainWindowLayout : public KnackworksTest {};

TEST_F(KnackworksMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    const QString path = CopySample();
    platform::testing_support::ExpectMainWindowFits("knackworks", [&]() -> QWidget* {
        if (!Start(path)) {
            return nullptr;
        }
        platform::testing_support::PressKeys(Tree(), {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down});
        return frame;
    });
}

// On each screen and font of the table, started on the sample, the tree keeps its names whole
// where the screen allows, and the window is no wider than the tree and the form need.
TEST_F(KnackworksMainWindowLayout, TheTreeKeepsItsNamesOnEveryScreenAndFont)
{
    const QString path = CopySample();
    editorui::testing::ExpectTheTreeKeepsItsNames(
        [&] {
            if (!Start(path)) {
                return editorui::testing::StartedTreeView{};
            }
            return editorui::testing::StartedTreeView{frame, &Tree(),
                                                      [this] { return view->Embedded().Size().width(); }};
        },
        CKnackworksView::kTreeWidth);
}

} // namespace
} // namespace knackworks
