#include <gtest/gtest.h>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/notification_sink.h"
#include "tuneloft/graphic_pane.h"
#include "tuneloft/tests/tuneloft_fixture.h"

namespace tuneloft {
namespace {

using GraphicPaneTest = TuneloftTest;

// The value text of a graphic key read into the pane and written back: trailing zero numbers are
// left out, "None" names write nothing.
TEST_F(GraphicPaneTest, TheValueTextComesBackWithoutTrailingZeroNumbers)
{
    Start();
    Select("Player", "Cursor");
    auto* pane = dynamic_cast<GraphicPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    struct Case {
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"items,coin", "items,coin"},
        {"items,coin,5", "items,coin,5"},
        {"items,coin,0,0,0,0,3", "items,coin,0,0,0,0,3"},
        {"items,coin,0,7,0,0,0", "items,coin,0,7"},
        {"items,None", "items"},
        {"items", "items"},
        {"", ""},
        {"elsewhere,ghost,1,2", "elsewhere,ghost,1,2"}, // names the folder lacks are kept
    };
    for (const Case& c : cases) {
        pane->Load("", c.stored);
        pane->UpdateData(false);
        ASSERT_TRUE(pane->UpdateData(true));
        EXPECT_EQ(pane->ValueText(), c.written) << c.stored;
    }
    // An empty value shows "None" in both lists.
    pane->Load("", "");
    EXPECT_EQ(pane->ItemAs<platform::ComboBox>(1015)->currentText(), "None");
    EXPECT_EQ(pane->ItemAs<platform::ComboBox>(1016)->currentText(), "None");
}

TEST_F(GraphicPaneTest, ChoosingAnotherGraphicResetsTheNumbersAndLeavingStoresTheText)
{
    Start();
    Select("Player", "Cursor");
    auto* pane = dynamic_cast<GraphicPane*>(View()->ShownPane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->value, 5);
    auto* graphics = pane->ItemAs<platform::ComboBox>(1016);
    // The list holds the archive's sprites (none here: the archives live elsewhere) and the name.
    graphics->SetCurSel(graphics->AddString(QStringLiteral("cell")));
    platform::SendNotification(graphics, platform::Notification::kSelChange);
    EXPECT_EQ(pane->value, 0);
    EXPECT_EQ(pane->ItemText(1262), "0");
    Select("Player");
    EXPECT_EQ(Stored("Player", "Cursor"), "items,cell");
    EXPECT_TRUE(Doc()->IsModified());
}

} // namespace
} // namespace tuneloft
