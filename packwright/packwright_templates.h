/*
 * Lays out the dialogs and panes at compile time: an array of controls for each window, and a row
 * in kDialogs that joins it to an id, a title, a size and styles. At takes x, y, width and height
 * in dialog units. A new window needs its id, its array and its row before TemplateFor can find
 * it.
 */
#pragma once
// Packwright's dialog templates, one table that its resource set lists; a window takes its own
// by id with TemplateFor<pw::kExtractDialog>().
#include "packwright/packwright_ids.h"
#include "platform/ui/layout/template_table.h"

namespace packwright {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;

using namespace platform::dlg;

inline constexpr ControlSpec kAboutControls[] = {
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 50, 14),
};

// The buttons start at 0, 65 and 130 and are 60 wide, so the last ends at 190, the pane's width.
// Extract and Remove start disabled, as nothing is selected yet. kEditLabels permits the label
// edits that end in the view's RenameMember, and kMultiSelect allows selections for which the view
// shows the blank pane.
inline constexpr ControlSpec kListPaneControls[] = {
    ListView(pw::kMemberList, "", kReport | kMultiSelect | kSort | kEditLabels | kShowSelAlways | kBorder)
        .At(0, 0, pw::kListPaneWidth, 226),
    Button(pw::kAddButton, "Add File(s)").At(0, 234, 60, 14),
    Button(pw::kExtractButton, "Extract File(s)", kDisabled).At(65, 234, 60, 14),
    Button(pw::kRemoveButton, "Remove File(s)", kDisabled).At(130, 234, 60, 14),
};

// The two buttons carry no position of their own; the dialog's row has kButtonsRight instead. The
// other controls end at 7 + 181 = 188 of 255 units, which leaves the right side free.
inline constexpr ControlSpec kExtractControls[] = {
    DefButton(1, "Extract"),
    Button(2, "Cancel"),
    Edit(1007, "", kReadOnly | kAutoHScroll).At(7, 16, 181, 14),
    Label("Extract To:").At(7, 6, 181, 8),
};

// ConfirmOverwrite takes button 1 as consent, so the numbers matter more than the captions. The
// buttons span 45 to 165 of 210 units, leaving 45 on either side.
inline constexpr ControlSpec kOverwriteControls[] = {
    Label("You are about to overwrite an existing file.\nDo you want to continue?").At(10, 8, 190, 20),
    DefButton(1, "Overwrite").At(45, 34, 55, 14),
    Button(2, "Cancel").At(110, 34, 55, 14),
};

// Ranges, positions and the check mark are not part of the template;
// SoundPreviewPane::OnInitDialog sets them.
inline constexpr ControlSpec kSoundControls[] = {
    Label("Volume").At(10, 10, 120, 8),
    Slider(pw::kVolumeSlider, "", kAutoTicks).At(10, 20, 120, 18),
    Label("Balance").At(10, 46, 120, 8),
    Slider(pw::kBalanceSlider, "", kAutoTicks).At(10, 56, 120, 18),
    Check(pw::kPlayOnSelect, "Play sounds when selected?").At(10, 84, 150, 10),
    Button(pw::kPlayButton, "Play").At(10, 102, 50, 14),
};

// The right column ends at 294 for its number fields: an edit at 258 is 26 wide and its spin
// button follows flush at 284, 10 wide. Edits without a spin button are 36 wide to reach the same
// edge. Rows are 15 units apart, with each label 2 below the top of its edit.
inline constexpr ControlSpec kGraphicControls[] = {
    Frame(pw::kPreviewFrame, kSunken).At(5, 5, 180, 160),
    Static(pw::kCoordinates, "Relative Coordinates ( xxxx, xxxx )").At(5, 168, 180, 8),
    Frame(pw::kWhiteSwatch, kSunken | kNotify).At(5, 180, 12, 12),
    Label("White Light").At(20, 182, 60, 8),
    Frame(pw::kRedSwatch, kSunken | kNotify).At(95, 180, 12, 12),
    Label("Red Light").At(110, 182, 60, 8),
    Frame(pw::kGreenSwatch, kSunken | kNotify).At(5, 196, 12, 12),
    Label("Green Light").At(20, 198, 60, 8),
    Frame(pw::kBlueSwatch, kSunken | kNotify).At(95, 196, 12, 12),
    Label("Blue Light").At(110, 198, 60, 8),
    Label("Red").At(192, 7, 28, 8),
    Slider(pw::kRedSlider).At(220, 4, 75, 14),
    Label("Green").At(192, 22, 28, 8),
    Slider(pw::kGreenSlider).At(220, 19, 75, 14),
    Label("Blue").At(192, 37, 28, 8),
    Slider(pw::kBlueSlider).At(220, 34, 75, 14),
    Check(pw::kLinkSliders, "Link Sliders?").At(192, 52, 100, 10),
    Check(pw::kDisplayGraphics, "Display Graphics?").At(192, 65, 100, 10),
    Check(pw::kStopAnimation, "Stop Animation?").At(192, 78, 100, 10),
    Check(pw::kDisplayOrigin, "Display Graphic Origin?").At(192, 91, 100, 10),
    Label("Current Frame").At(192, 108, 64, 8),
    Edit(pw::kFrameEdit).At(258, 106, 26, 12),
    Spin(pw::kFrameSpin).At(284, 106, 10, 12),
    Label("Hue").At(192, 123, 64, 8),
    Edit(pw::kHueEdit).At(258, 121, 26, 12),
    Spin(pw::kHueSpin).At(284, 121, 10, 12),
    Label("Saturation").At(192, 138, 64, 8),
    Edit(pw::kSaturationEdit).At(258, 136, 26, 12),
    Spin(pw::kSaturationSpin).At(284, 136, 10, 12),
    Label("Value").At(192, 153, 64, 8),
    Edit(pw::kValueEdit).At(258, 151, 26, 12),
    Spin(pw::kValueSpin).At(284, 151, 10, 12),
    Label("Light Permutation").At(192, 170, 64, 8),
    Edit(pw::kLightPermutation).At(258, 168, 36, 12),
    Label("Palette Shift").At(192, 185, 64, 8),
    Edit(pw::kPaletteShift).At(258, 183, 36, 12),
    Static(kNoControlId,
           "These parameters are for display purposes only.\nThe actual cfs inside the blob is unaffected by any "
           "changes you make here.")
        .At(5, 216, 290, 28),
};

// C++ has no arrays of length zero, so even the pane with nothing to show lists one tiny label.
inline constexpr ControlSpec kBlankControls[] = {
    Label("").At(0, 0, 1, 1),
};

// The three preview panes must keep equal sizes: the view measures the blank one alone when it
// reports its layout size, and puts all three at the same spot.
inline constexpr DialogTemplate kDialogs[] = {
    {pw::kAboutDialog, "About Packwright", 235, 40, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kAboutControls},
    {pw::kBlobListPaneDialog, "", pw::kListPaneWidth, pw::kPaneHeight, kChild, kListPaneControls},
    {pw::kExtractDialog, "Extract Files From blob", 255, 180, kPopup | kCaption | kButtonsRight, kExtractControls},
    {pw::kOverwriteDialog, "Overwrite Warning", 210, 56, kPopup | kCaption | kModalFrame | kCentered,
     kOverwriteControls},
    {pw::kGraphicPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kGraphicControls},
    {pw::kSoundPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kSoundControls},
    {pw::kBlankPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kBlankControls},
};

// Lookup goes by id, so two rows must not share one.
static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    // The table can be a template argument because an inline constexpr array has static storage
    // and one address in the whole program.
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace packwright
