/*
 * Lays out a crowded property page inside a three-page sheet embedded in a plain widget, and
 * measures what comes out. The templates give the controls, the page's constructor binds members
 * to the edits, and its initialization fills the combos, sliders and swatches. The test then
 * creates the sheet, activates the page by index, shows everything, and compares widget rectangles
 * in pairs. The page has no window to measure until the sheet has activated it.
 */
#include <gtest/gtest.h>

#include <QGroupBox>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/controls/slider_control.h"
#include "platform/ui/controls/up_down.h"

namespace platform::page_look_test {
namespace {

using namespace dlg;

// A page as crowded as the graphics page: combos, edits with up-downs, a preview frame, a
// read-out, swatches, sliders and check boxes, and the help line.
constexpr ControlSpec kGraphicControls[] = {
    Combo(1032, "Select Graphic Type"),
    Combo(1125, "Blob Name", kDropDownList | kSort),
    Combo(1126, "ID", kDropDownList | kSort),
    Edit(1278, "Animation Time"),
    Edit(1279, "Animation time from CFS", kReadOnly | kDisabled),
    Group("HSV Palette Settings"),
    Edit(1260, "Hue"),
    Spin(1264, kWrap),
    Edit(1261, "Saturation"),
    Spin(1265, kWrap),
    Edit(1262, "Value"),
    Spin(1266, kWrap),
    EndGroup(),
    Edit(1007, "Light Permutation"),
    Edit(1008, "Palette Offset"),
    Group("Background Color - display only"),
    Slider(1151, "Red"),
    Slider(1152, "Green"),
    Slider(1153, "Blue"),
    Check(1154, "Link Sliders?"),
    EndGroup(),
    ColumnBreak(),
    dlg::Frame(1124, kSunken).Size(164, 110),
    Static(1017, "Relative Coordinates ( xxxx, xxxx )"),
    Edit(1020, "Current Frame", kReadOnly),
    Spin(1019, kWrap),
    Check(1014, "Display Graphics?"),
    Check(1016, "Stop Animation?"),
    Check(1015, "Display Graphic Origin?"),
    Group("Light Color - display only"),
    dlg::Frame(1024, kSunken | kNotify, "White Light").Size(20, 10),
    dlg::Frame(1025, kSunken | kNotify, "Red Light").Size(20, 10),
    dlg::Frame(1026, kSunken | kNotify, "Green Light").Size(20, 10),
    dlg::Frame(1027, kSunken | kNotify, "Blue Light").Size(20, 10),
    EndGroup(),
    HelpLine(1058),
};
constexpr DialogTemplate kGraphicPage{136, "Graphics", 360, 341, kChild, kGraphicControls};

class GraphicPage : public PropertyPage {
public:
    // Only bindings and help text belong here: the controls don't exist until the sheet creates
    // the page's window, so filling them waits for OnInitDialog.
    GraphicPage() : PropertyPage(kGraphicPage, "Graphics")
    {
        Bind().Int(1278, animationTime).Range(0, 65535);
        Bind().Int(1260, hue).Range(0, 100);
        Bind().Int(1261, saturation).Range(-100, 100);
        Bind().Int(1262, value).Range(-100, 100);
        Bind().Int(1007, lightPermutation).Range(-32565, 32565);
        Bind().Int(1008, paletteOffset).Range(-32565, 32565);
        SetHelpLine(1058);
        Help(1278, "Animation time in ticks. ( Not used for all graphics. ) ( 0 = use cfs specified value )");
    }
    void OnInitDialog() override
    {
        for (QString s : {"Icon", "Firing", "Projectile"}) {
            ItemAs<ComboBox>(1032)->AddString(s);
        }
        // An index can be selected only once the entries are in, so the strings go first.
        ItemAs<ComboBox>(1032)->SetCurSel(0);
        ItemAs<ComboBox>(1125)->AddString("None");
        ItemAs<ComboBox>(1125)->SetCurSel(0);
        ItemAs<UpDown>(1264)->SetRange(0, 100);
        for (int id : {1151, 1152, 1153}) {
            // The range is set before the position, so that 128, about the middle, lies inside it.
            ItemAs<SliderControl>(id)->SetRange(0, 255);
            ItemAs<SliderControl>(id)->SetPos(128);
        }
        // Red is the low byte: 0x0000FF goes to 1025, the red light, and 0xFF0000 to 1027, the
        // blue one. The loop relies on the four ids running on from 1024 in this order.
        uint32_t colors[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000};
        for (int i = 0; i < 4; ++i) {
            ItemAs<ColorSwatch>(1024 + i)->SetColor(colors[i]);
        }
        PropertyPage::OnInitDialog();
        // Fills the help line with the text registered for 1278 without the focus having to be
        // there.
        SetHelpText("Animation time in ticks. ( Not used for all graphics. ) ( 0 = use cfs specified value )");
    }
    // Each default lies inside the range bound to it. The test looks for the 12 of hue in its
    // edit.
    int animationTime = 0, hue = 12, saturation = -4, value = 0, lightPermutation = 0, paletteOffset = 0;
};

class BlankPage : public PropertyPage {
public:
    BlankPage(const char* caption) : PropertyPage(kBlank, caption) {}
    // Static, because the base constructor takes it before any non-static member of this class is
    // initialized.
    static constexpr DialogTemplate kBlank{135, "N/A", 360, 341, kChild, {}};
};

class ItemSheet : public PropertySheet {
public:
    ItemSheet() : PropertySheet("Projectile")
    {
        // The order of these calls sets the page indexes: the graphics page is 1, which the test
        // activates.
        AddPage(&general);
        AddPage(&graphics);
        AddPage(&sounds);
    }
    BlankPage general{"General"};
    GraphicPage graphics;
    BlankPage sounds{"Sounds"};
};

class PageLookTest : public testing_support::UiTest {};

// Every control of the crowded page lies inside it, apart from the others (group boxes frame
// theirs), each spin beside its buddy; the picture is saved when KES_GRAB_DIR names a folder.
TEST_F(PageLookTest, ACrowdedPageInAnEmbeddedSheetIsTidy)
{
    // Declared before the sheet, so it is destroyed after it and outlives the sheet it hosts.
    QWidget view;
    view.resize(700, 700);
    ItemSheet sheet;
    sheet.Create(&view);
    sheet.SetActivePage(1);
    sheet.ShowWindow(true);
    ShowActive(view);
    ShowAndGrab(*sheet.Window(), "graphics-page");
    QWidget* page = sheet.graphics.Window();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(sheet.Window()->rect().contains(page->geometry()));
    // Direct children share the page's coordinates, and the inner widgets of a combo box are not
    // compared with their own combo.
    QList<QWidget*> widgets = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : widgets) {
        EXPECT_TRUE(page->rect().contains(a->geometry())) << ControlIdOf(a);
        for (QWidget* b : widgets) {
            // A pair is excused only when one is a group box holding the other entirely; a control
            // that crosses its group's edge still counts as an overlap.
            bool framed = (qobject_cast<QGroupBox*>(a) && a->geometry().contains(b->geometry())) ||
                (qobject_cast<QGroupBox*>(b) && b->geometry().contains(a->geometry()));
            // Comparing the pointers takes each pair once and leaves out a widget paired with
            // itself, which would always intersect.
            if (a < b && !framed) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry())) << ControlIdOf(a) << " and " << ControlIdOf(b);
            }
        }
    }
    for (auto [spin, buddy] : {std::pair{1264, 1260}, {1265, 1261}, {1266, 1262}, {1019, 1020}}) {
        auto* up = FindControlAs<UpDown>(page, spin);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->Buddy(), FindControl(page, buddy));
        // QRect::right() is the last column inside the rectangle, so a spin that touches its buddy
        // differs by 1: an edit at 10, 40 wide, ends at 49 and the spin starts at 50. The limit of
        // 2 leaves room for one pixel between them.
        EXPECT_LE(std::abs(up->x() - FindControl(page, buddy)->geometry().right()), 2) << spin;
    }
    EXPECT_EQ(ControlText(FindControl(page, 1260)), "12");
}

} // namespace
} // namespace platform::page_look_test
