#include <gtest/gtest.h>

#include "editorui/testing/companion_ask.h"
#include "tuneloft/tests/tuneloft_fixture.h"

namespace tuneloft {
namespace {

using TuneloftCompanionAskTest = TuneloftTest;

// Without the item file beside the configuration, an item id's pane asks for it once, after the
// layout, lists the items of the file chosen, and then offers to record it in the configuration.
TEST_F(TuneloftCompanionAskTest, APaneAsksForItsFileOnceAfterTheLayout)
{
    const QString chosen = dir.filePath(QStringLiteral("chosen.itm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"), chosen));
    editorui::testing::ExpectAskedOnceAfterLayout(
        services,
        {"an item id's pane",
         [this]() -> QWidget* {
             Start();
             return Frame();
         },
         [this] { Select(QStringLiteral("Player"), QStringLiteral("StartItem")); }, chosen,
         QStringLiteral("Select an item file (.itm) to open"),
         [this]() -> QWidget* { return View()->ShownPane() ? View()->ShownPane()->Window() : nullptr; }, chosen,
         [this] {
             services.messages.Expect(
                 QStringLiteral("Would you like this new item file added to the current cfg file?"), platform::kIdNo);
         }});
}

} // namespace
} // namespace tuneloft
