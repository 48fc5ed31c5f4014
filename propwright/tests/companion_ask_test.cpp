#include <gtest/gtest.h>

#include "editorui/testing/companion_ask.h"
#include "propwright_fixture.h"

namespace propwright {
namespace {

using PropwrightCompanionAskTest = PropwrightTest;

// Without the item file beside the objects, a hide's Hide page asks for it once, after the sheets
// were laid out again for the window's new width, and lists the items of the file chosen.
TEST_F(PropwrightCompanionAskTest, APageAsksForItsFileOnceAfterTheLayout)
{
    CopySamples({QStringLiteral("kestrion.lio"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")});
    const QString chosen = dir.filePath(QStringLiteral("chosen.itm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"), chosen));
    const auto shown = [this] { return view->Embedded().Window(view->Embedded().Shown()); };
    editorui::testing::ExpectAskedOnceAfterLayout(
        services,
        {"a hide's Hide page",
         [this]() -> QWidget* {
             return Start({QStringLiteral("-b:" KES_SOURCE_DIR "/samples/blobs"),
                           dir.filePath(QStringLiteral("kestrion.lio"))})
                 ? frame
                 : nullptr;
         },
         [&] {
             ASSERT_TRUE(Tree().SelectItem(Node({"Hides", "Coin Cache"})));
             editorui::testing::ClickTab(shown(), QStringLiteral("Hide"));
         },
         chosen, QStringLiteral("Select the item file (.itm) to open"), shown, QStringLiteral("I Coin Purse")});
}

} // namespace
} // namespace propwright
