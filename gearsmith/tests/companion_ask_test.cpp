#include <gtest/gtest.h>

#include "editorui/testing/companion_ask.h"
#include "gearsmith_fixture.h"

namespace gearsmith {
namespace {

using GearsmithCompanionAskTest = GearsmithTest;

// Without the skill file beside the items, a skill item's Skill page asks for it once, after the
// sheets were laid out again for the window's new width, and lists the skills of the file chosen.
TEST_F(GearsmithCompanionAskTest, APageAsksForItsFileOnceAfterTheLayout)
{
    CopySamples({QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.veh")});
    const QString chosen = dir.filePath(QStringLiteral("chosen.rpg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.rpg"), chosen));
    const auto shown = [this] { return view->Embedded().Window(view->Embedded().Shown()); };
    editorui::testing::ExpectAskedOnceAfterLayout(
        services,
        {"a skill item's Skill page",
         [this]() -> QWidget* { return StartOnSample(QStringLiteral("kestrion.itm")) ? frame : nullptr; },
         [&] {
             ASSERT_TRUE(Tree().SelectItem(Node({"Skill Items", "Training", "Pilot Manual"})));
             editorui::testing::ClickTab(shown(), QStringLiteral("Skill"));
         },
         chosen, QStringLiteral("Select the skill file (.rpg) to open"), shown, QStringLiteral("Driving")});
}

} // namespace
} // namespace gearsmith
