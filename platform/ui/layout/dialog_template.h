#pragma once
// Dialog templates as C++ tables: a caption, a size in dialog units where one is known, and the
// controls in order (their order is the tab order) with id, kind, text and styles. A control
// gets a rectangle (At) or only a size (Size) where one is known; every other control is laid
// out by the layer: a labelled row each, grouped in group boxes, in as many columns as the page
// needs. A page is written compactly with the builders of namespace dlg:
//
//     using namespace platform::dlg;
//     constexpr ControlSpec kGeneralControls[] = {
//         Edit(1038, "Item ID#"),
//         Combo(1167, "Category", kDropDown | kSort),
//         Edit(1120, "Description", kMultiLine | kVScroll),
//         Group("Radar Color"), Frame(1280, kSunken | kNotify).Size(20, 20), EndGroup(),
//         HelpLine(1057),
//     };
//     constexpr DialogTemplate kGeneralPage{130, "General", 360, 341, kChild, kGeneralControls};
#include <cstdint>
#include <span>

#include "platform/ui/layout/control_lookup.h"

namespace platform {

enum class ControlKind : uint8_t {
    kStatic,   // text; its own text is shown
    kFrame,    // a rectangle (swatch, preview area); its text, if any, labels it
    kGroupBox, // frames the controls up to the matching kGroupEnd
    kEdit,
    kComboBox,
    kListBox,
    kListView,
    kTree,
    kButton,
    kCheckBox,
    kRadio,
    kUpDown, // sits at the right of the control before it, its buddy
    kSlider,
    kRichEdit,
    kCustom, // a control of the program's own, made by its control factory
    // Layout marks, not controls.
    kGroupEnd,
    kColumnBreak,
};

namespace dlg {

// Control styles.
inline constexpr uint64_t kGroupStart = 1ull << 0; // first of a radio group or tab group
inline constexpr uint64_t kDisabled = 1ull << 1;
inline constexpr uint64_t kHidden = 1ull << 2;
inline constexpr uint64_t kBorder = 1ull << 3;
inline constexpr uint64_t kNoTabStop = 1ull << 4;
inline constexpr uint64_t kReadOnly = 1ull << 5;  // edit
inline constexpr uint64_t kNumber = 1ull << 6;    // edit: digits only
inline constexpr uint64_t kMultiLine = 1ull << 7; // edit
inline constexpr uint64_t kVScroll = 1ull << 8;
inline constexpr uint64_t kHScroll = 1ull << 9;
inline constexpr uint64_t kAutoHScroll = 1ull << 10;   // edit
inline constexpr uint64_t kWantReturn = 1ull << 11;    // edit
inline constexpr uint64_t kDropDown = 1ull << 12;      // combo: an edit field over the list
inline constexpr uint64_t kDropDownList = 1ull << 13;  // combo: choose from the list only
inline constexpr uint64_t kSort = 1ull << 14;          // combo, list box, tree
inline constexpr uint64_t kMultiSelect = 1ull << 15;   // list box, list view
inline constexpr uint64_t kDefault = 1ull << 16;       // push button
inline constexpr uint64_t kSunken = 1ull << 17;        // static, frame
inline constexpr uint64_t kNotify = 1ull << 18;        // static, frame: reports clicks
inline constexpr uint64_t kCenter = 1ull << 19;        // static text
inline constexpr uint64_t kRight = 1ull << 20;         // static text
inline constexpr uint64_t kWrap = 1ull << 21;          // up-down
inline constexpr uint64_t kHasButtons = 1ull << 22;    // tree
inline constexpr uint64_t kHasLines = 1ull << 23;      // tree
inline constexpr uint64_t kLinesAtRoot = 1ull << 24;   // tree
inline constexpr uint64_t kShowSelAlways = 1ull << 25; // tree, list view
inline constexpr uint64_t kEditLabels = 1ull << 26;    // tree, list view
inline constexpr uint64_t kReport = 1ull << 27;        // list view
inline constexpr uint64_t kVertical = 1ull << 28;      // slider
inline constexpr uint64_t kAutoTicks = 1ull << 29;     // slider
inline constexpr uint64_t kGreyFrame = 1ull << 30;     // frame
inline constexpr uint64_t kEtched = 1ull << 31;        // frame
inline constexpr uint64_t kOwnerDraw = 1ull << 33;     // push button: drawn by its dialog (kDrawItem)
// Layout hints.
inline constexpr uint64_t kSameRow = 1ull << 40;    // at the right of the control before it
inline constexpr uint64_t kLabelAbove = 1ull << 41; // the label over the control instead of at its left
inline constexpr uint64_t kInBar = 1ull << 42;      // push button: in the button bar with OK and Cancel
inline constexpr uint64_t kPixelSize = 1ull << 43;  // Size() is in pixels: a canvas whose picture has a set size
inline constexpr uint64_t kHelpLine = 1ull << 44;   // static: shows the help sentence of the focused control
inline constexpr uint64_t kIcon = 1ull << 45;       // static: shows the image resource `image`, as large as it is

// Dialog styles.
inline constexpr uint64_t kChild = 1ull << 0; // a page or pane inside another window: no button bar
inline constexpr uint64_t kPopup = 1ull << 1;
inline constexpr uint64_t kCaption = 1ull << 2;
inline constexpr uint64_t kSysMenu = 1ull << 3;
inline constexpr uint64_t kModalFrame = 1ull << 4;
inline constexpr uint64_t kCentered = 1ull << 5;
inline constexpr uint64_t kButtonsRight = 1ull << 6; // the button bar stands at the top right, not across the foot
inline constexpr uint64_t kResizable = 1ull << 7;    // a sizing border: the user resizes the window
inline constexpr uint64_t kHScrollBar = 1ull << 8;   // a scroll bar of the window itself across its foot
inline constexpr uint64_t kVScrollBar = 1ull << 9;   // and one down its right side
inline constexpr uint64_t kPixels = 1ull << 10;      // the size and every rectangle are in pixels, not dialog units

constexpr int kAuto = -32768;

} // namespace dlg

struct ControlSpec {
    int id = kNoControlId;
    ControlKind kind = ControlKind::kStatic;
    const char* text = "";
    uint64_t style = 0;
    // kCustom: the kind of control the program registered (ControlKinds); empty for a plain
    // custom control that leaves its drawing and input to its dialog.
    const char* className = "";
    int x = dlg::kAuto;
    int y = dlg::kAuto;
    int width = dlg::kAuto;
    int height = dlg::kAuto;
    // The texts the program puts into the control: a drop-down's fixed lines (it is laid out wide
    // enough for the longest; none for a list filled from files, a picker), the texts a static
    // or a group box is retitled with, or the widest values the program shows in an edit that no
    // binding fills.
    std::span<const char* const> lines = {};
    // kIcon: the image resource the static shows.
    int image = 0;

    // Placed where the template says, in dialog units; a size left out is the kind's own.
    constexpr ControlSpec At(int ax, int ay, int aw = dlg::kAuto, int ah = dlg::kAuto) const
    {
        ControlSpec c = *this;
        c.x = ax;
        c.y = ay;
        c.width = aw;
        c.height = ah;
        return c;
    }
    // Laid out by the layer, at this size in dialog units.
    constexpr ControlSpec Size(int w, int h) const
    {
        ControlSpec c = *this;
        c.width = w;
        c.height = h;
        return c;
    }
    constexpr ControlSpec Lines(std::span<const char* const> fixed) const
    {
        ControlSpec c = *this;
        c.lines = fixed;
        return c;
    }
    constexpr ControlSpec With(uint64_t more) const
    {
        ControlSpec c = *this;
        c.style |= more;
        return c;
    }
    constexpr bool HasPosition() const { return x != dlg::kAuto && y != dlg::kAuto; }
    constexpr bool Has(uint64_t s) const { return (style & s) != 0; }
};

struct DialogTemplate {
    int id = 0;
    const char* caption = "";
    int width = 0;  // dialog units; 0: as wide as the controls need
    int height = 0; // dialog units; 0: as tall as the controls need
    uint64_t style = 0;
    std::span<const ControlSpec> controls;
};

namespace dlg {

constexpr ControlSpec Control(ControlKind kind, int id, const char* text, uint64_t style)
{
    ControlSpec c;
    c.id = id;
    c.kind = kind;
    c.text = text;
    c.style = style;
    return c;
}

// A text without an id of its own.
constexpr ControlSpec Label(const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kStatic, kNoControlId, text, style);
}
constexpr ControlSpec Static(int id, const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kStatic, id, text, style);
}
constexpr ControlSpec Frame(int id, uint64_t style = 0, const char* label = "")
{
    return Control(ControlKind::kFrame, id, label, style);
}
constexpr ControlSpec Group(const char* text, int id = kNoControlId)
{
    return Control(ControlKind::kGroupBox, id, text, 0);
}
constexpr ControlSpec EndGroup()
{
    return Control(ControlKind::kGroupEnd, kNoControlId, "", 0);
}
constexpr ControlSpec ColumnBreak()
{
    return Control(ControlKind::kColumnBreak, kNoControlId, "", 0);
}
// The labelled controls take their label as their text.
constexpr ControlSpec Edit(int id, const char* label = "", uint64_t style = 0)
{
    return Control(ControlKind::kEdit, id, label, style);
}
constexpr ControlSpec Combo(int id, const char* label = "", uint64_t style = kDropDownList)
{
    return Control(ControlKind::kComboBox, id, label, style);
}
constexpr ControlSpec List(int id, const char* label = "", uint64_t style = 0)
{
    return Control(ControlKind::kListBox, id, label, style);
}
constexpr ControlSpec ListView(int id, const char* label = "", uint64_t style = kReport)
{
    return Control(ControlKind::kListView, id, label, style);
}
constexpr ControlSpec Tree(int id, const char* label = "", uint64_t style = 0)
{
    return Control(ControlKind::kTree, id, label, style);
}
constexpr ControlSpec Slider(int id, const char* label = "", uint64_t style = 0)
{
    return Control(ControlKind::kSlider, id, label, style);
}
constexpr ControlSpec RichEdit(int id, const char* label = "", uint64_t style = 0)
{
    return Control(ControlKind::kRichEdit, id, label, style);
}
constexpr ControlSpec Custom(int id, const char* className = "", uint64_t style = 0, const char* label = "")
{
    ControlSpec c = Control(ControlKind::kCustom, id, label, style);
    c.className = className;
    return c;
}
constexpr ControlSpec Spin(int id, uint64_t style = 0)
{
    return Control(ControlKind::kUpDown, id, "", style);
}
// Controls that show their own text.
constexpr ControlSpec Button(int id, const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kButton, id, text, style);
}
constexpr ControlSpec DefButton(int id, const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kButton, id, text, style | kDefault);
}
constexpr ControlSpec Check(int id, const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kCheckBox, id, text, style);
}
constexpr ControlSpec Radio(int id, const char* text, uint64_t style = 0)
{
    return Control(ControlKind::kRadio, id, text, style);
}
// A picture without an id of its own: the image resource `imageId` (an About box's program icon).
constexpr ControlSpec Icon(int imageId)
{
    ControlSpec c = Control(ControlKind::kStatic, kNoControlId, "", kIcon);
    c.image = imageId;
    return c;
}
// The bordered help line across the foot of a record page; elsewhere placed with At().
constexpr ControlSpec HelpLine(int id, int y = 302)
{
    return Static(id, "", kBorder | kHelpLine).At(7, y, 346, 31);
}

} // namespace dlg

} // namespace platform
