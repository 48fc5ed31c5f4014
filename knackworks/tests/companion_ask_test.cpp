#include <gtest/gtest.h>

#include "editorui/testing/companion_ask.h"
#include "knackworks_fixture.h"

namespace knackworks {
namespace {

using KnackworksCompanionAskTest = KnackworksTest;

// Without the item file beside the skills, the first skill's form asks for it once, after the
// layout, and lists the items of the file chosen.
TEST_F(KnackworksCompanionAskTest, TheFormAsksForItsFileOnceAfterTheLayout)
{
    const QString path = CopySample({QStringLiteral(".veh")});
    const QString chosen = dir.filePath(QStringLiteral("chosen.itm"));
    ASSERT_TRUE(QFile::copy(Sample(QStringLiteral("kestrion.itm")), chosen));
    editorui::testing::ExpectAskedOnceAfterLayout(services,
                                                  {"a skill's form",
                                                   [&]() -> QWidget* { return Start(path) ? frame : nullptr; },
                                                   [this] {
                                                       ASSERT_TRUE(Select({"Combat", "000002 Gunnery"}));
                                                   },
                                                   chosen, QStringLiteral("Select the item file (.itm) to open"),
                                                   [this] { return Form().Window(); }, QStringLiteral("Coin Purse")});
}

} // namespace
} // namespace knackworks
