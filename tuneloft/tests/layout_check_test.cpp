// Every pane and dialog of Tuneloft, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "editorui/display/graphic_display_profile.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/resources.h"
#include "tuneloft/bong_pane.h"
#include "tuneloft/choice_pane.h"
#include "tuneloft/color_pane.h"
#include "tuneloft/float_pane.h"
#include "tuneloft/graphic_pane.h"
#include "tuneloft/int_pane.h"
#include "tuneloft/skill_logic_pane.h"
#include "tuneloft/sound_pane.h"
#include "tuneloft/string_pane.h"
#include "tuneloft/tuneloft_resources.h"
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
    GraphicPane graphic(display, archives, {});
    SoundPane sound(archives, {});
    BongPane bong(model, {});
    platform::testing_support::ExpectLayoutsFit(
        "tuneloft",
        platform::testing_support::WithOwners(
            platform::testing_support::DialogsOf(TuneloftResources()),
            {&string, &floating, &integer, &choice, &yesNo, &color, &skillLogic, &graphic, &sound, &bong}));
}

} // namespace
} // namespace tuneloft
