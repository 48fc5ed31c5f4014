// Every pane and dialog of Tuneloft, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <algorithm>

#include "editorui/display/graphic_display_profile.h"
#include "platform/testing/desktop.h"
#include "platform/testing/layout_check.h"
#include "editorui/testing/tree_names_table.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/layout/control_lookup.h"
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
        StartAgain(first);
        platform::testing_support::PressKeys(Tree(),
                                             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
        return Frame();
    });
}

// At the larger font on a screen 1024 logical pixels wide the window holds the tree and the pane
// with no sideways scroll, the tree giving way, then the space beside the panes: on the screen
// itself, and in the least room such a screen leaves inside a frame, short enough that the view
// scrolls down (as under a window manager with a taskbar). Tab through the graphic key's pane
// brings each control it reaches into sight, the Blue slider among them.
TEST_F(TuneloftMainWindowLayout, AtTheLargerFontTheWindowFitsAScreen1024WideAndTabShowsEachControl)
{
    using namespace platform::testing_support;
    if (RunAgainOnScreen(QSize(1024, 768))) {
        RunAgainOnScreen(QSize(kLeastRoom, 700));
        return;
    }
    const ScopedApplicationFont large(LargeDialogFont());
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    // The room the window takes once shown, and the view's share of it, come in a few turns.
    ASSERT_TRUE(Settle());
    PressKeys(Tree(), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down});
    auto* area = qobject_cast<QScrollArea*>(Frame()->centralWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
        << "the view, " << area->widget()->width() << " wide, in " << area->viewport()->width() << ", the tree "
        << Tree().width();
    ASSERT_TRUE(View()->Graphic() && View()->Graphic()->Window() && View()->Graphic()->Window()->isVisible());
    bool blue = false;
    for (int step = 0; step < 40 && !blue; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (!area->widget()->isAncestorOf(focus)) {
            continue;
        }
        const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
        const QRect room = area->viewport()->rect();
        // Whole, or from its start where it is larger than the view.
        const QRect wanted(shown.topLeft(), shown.size().boundedTo(room.size()));
        EXPECT_TRUE(room.contains(wanted))
            << focus->metaObject()->className() << " " << platform::ControlIdOf(focus) << " at "
            << ::testing::PrintToString(shown) << " in " << ::testing::PrintToString(room);
        blue = qobject_cast<QSlider*>(focus) && platform::ControlIdOf(focus) == 1153;
    }
    EXPECT_TRUE(blue) << "Tab never reached the Blue slider";
}

// On each screen and font of the table, started on the sample configuration, the tree keeps its
// names whole where the screen allows, and the window is no wider than the tree and the panes need.
TEST_F(TuneloftMainWindowLayout, TheTreeKeepsItsNamesOnEveryScreenAndFont)
{
    editorui::testing::ExpectTheTreeKeepsItsNames(
        [&] {
            Start();
            return Frame() ? editorui::testing::StartedTreeView{Frame(), &Tree()}
                           : editorui::testing::StartedTreeView{};
        },
        CTuneloftView::kTreeWidth);
}

} // namespace
} // namespace tuneloft
