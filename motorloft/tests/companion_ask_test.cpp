#include <gtest/gtest.h>

#include "editorui/testing/companion_ask.h"
#include "motorloft_fixture.h"
#include "platform/testing/layout_check.h"

namespace motorloft {
namespace {

using MotorloftCompanionAskTest = MotorloftTest;

// Without the item file beside the vehicles, the first vehicle's page asks for it once, after the
// sheets were laid out again for the window's new width, and lists the items of the file chosen.
TEST_F(MotorloftCompanionAskTest, APageAsksForItsFileOnceAfterTheLayout)
{
    CopySamples({QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")});
    const QString chosen = dir.filePath(QStringLiteral("chosen.itm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion.itm"), chosen));
    editorui::testing::ExpectAskedOnceAfterLayout(
        services,
        {"General - 1 of a car",
         [this]() -> QWidget* { return StartOnSample(QStringLiteral("kestrion.veh")) ? frame : nullptr; },
         [this] {
             platform::testing_support::PressKeys(Tree(), {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down});
         },
         chosen, QStringLiteral("Select the item file (.itm) to open"),
         [this] { return view->Embedded().Window(view->Embedded().Shown()); }, QStringLiteral("Coin Purse")});
}

} // namespace
} // namespace motorloft
