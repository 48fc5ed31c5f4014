// Every pane and dialog of Tuneloft, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>

#include "editorui/display/graphic_display_profile.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/bong_pane.h"
#include "tuneloft/choice_pane.h"
#include "tuneloft/color_pane.h"
#include "tuneloft/float_pane.h"
#include "tuneloft/graphic_pane.h"
#include "tuneloft/int_pane.h"
#include "tuneloft/skill_logic_pane.h"
#include "tuneloft/sound_pane.h"
#include "tuneloft/string_pane.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_resources.h"
#include "tuneloft/tests/tuneloft_fixture.h"
#include "tuneloft/yes_no_pane.h"

namespace tuneloft {
namespace {

TEST(TuneloftLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&TuneloftResources());
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/tuneloft"), 0)
        << "a template of Tuneloft lies outside its resource set";
    // The panes as the view makes them, so their edits are laid out for what their bindings hold.
    editorui::display::GraphicDisplaySettings display = editorui::display::DefaultGraphicDisplaySettings();
    const editorui::BlobMemberList archives;
    tuneloft::model::ConfigModel* const model = nullptr;
    StringPane string;
    FloatPane floating;
    IntPane integer;
    ChoicePane choice;
    YesNoPane yesNo;
    ColorPane color;
    SkillLogicPane skillLogic;
    // No archive holds a sprite or a sound yet.
    GraphicPane graphic(display, archives, [](const std::string&, const std::string&) { return nullptr; });
    SoundPane sound(archives, [](const std::string&, const std::string&) { return nullptr; });
    BongPane bong(model, [](const std::string&, const std::string&) { return nullptr; });
    platform::testing_support::ExpectLayoutsFit(
        "tuneloft",
        platform::testing_support::WithOwners(
            platform::testing_support::DialogsOf(TuneloftResources()),
            {&string, &floating, &integer, &choice, &yesNo, &color, &skillLogic, &graphic, &sound, &bong}));
}

// The panes take turns in one place of the form: the control that holds the value stands at the
// same spot in each, whatever the pane says under it.
TEST(TuneloftLayout, EveryValuePaneHoldsItsValueAtOnePlace)
{
    for (int id : {tl::kYesNoPane, tl::kIntPane, tl::kFloatPane, tl::kColorPane, tl::kChoicePane, tl::kItemIdPane,
                   tl::kVehicleIdPane, tl::kSkillIdPane, tl::kBongPane}) {
        const platform::DialogTemplate* pane = nullptr;
        for (const platform::DialogTemplate& t : TuneloftResources().dialogs) {
            pane = t.id == id ? &t : pane;
        }
        ASSERT_TRUE(pane) << id;
        const auto value =
            std::find_if(pane->controls.begin(), pane->controls.end(),
                         [](const platform::ControlSpec& c) { return c.kind != platform::ControlKind::kStatic; });
        ASSERT_NE(value, pane->controls.end()) << id;
        EXPECT_EQ(QPoint(value->x, value->y), QPoint(20, 24)) << "pane " << id;
    }
}

// The main window as it starts on the sample configuration, the Player section's graphic key
// shown in its pane, holds the pane whole at both fonts.
class TuneloftMainWindowLayout : public TuneloftTest {};

TEST_F(TuneloftMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    bool first = true;
    platform::testing_support::ExpectMainWindowFits("tuneloft", [&]() -> QWidget* {
        // The help file chosen at the first start is kept for the next.
        if (first) {
            Start();
        } else {
            Stop();
            ProgramTest::Start({configPath});
        }
        first = false;
        platform::testing_support::PressKeys(Tree(),
                                             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
        return Frame();
    });
}

} // namespace
} // namespace tuneloft
