/*
 * Describes the editor's dialogs as constexpr data: a control array lists the contents of one
 * dialog, and kDialogs ties it to an id, title, size and style. EditorResources() puts the whole
 * table into the resource set, while TemplateFor() picks a single entry at compile time. The
 * arrays are inline, so the source files that include this header share one copy of each. A new
 * dialog needs its control array above kDialogs and then a row in it.
 */
#pragma once
// The level editor's dialog templates that its resource set lists; a dialog takes its own by id
// with TemplateFor<ids::kObjectDialog>(). The record dialogs keep theirs beside their class.
#include "editor/editor_ids.h"
#include "platform/ui/services/resource_set.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;
using platform::kProgramIcon;

using namespace platform::dlg;

inline constexpr ControlSpec kAboutControls[] = {
    Icon(kProgramIcon).At(11, 10, 20, 20),
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 50, 14),
};

// Positions go with the size in kDialogs: the text starts at 7 and is 306 wide, so it ends at 313
// and leaves a margin of 7 in the dialog's 320.
inline constexpr ControlSpec kCompileControls[] = {
    RichEdit(ids::kCompileText, "", kMultiLine | kReadOnly | kVScroll).At(7, 7, 306, 180),
    DefButton(1, "OK").At(135, 193, 50, 14),
};

// No control here has a position, and kDialogs gives this dialog a size of 0 by 0. The order of
// the entries carries the layout instead, with kSameRow for an entry that goes beside the one
// before it, as the extra data field does beside its label.
inline constexpr ControlSpec kObjectControls[] = {
    Edit(ids::kObjLocation, "Location (x,y)", kDisabled),
    Edit(ids::kObjAnimationTime, "Animation Time", kNumber),
    Edit(ids::kObjTimeDelta, "Time Delta", kNumber),
    Group("Extra Data Meaning"),
    Radio(ids::kObjLoopDelay, "Loop Delay", kGroupStart),
    Radio(ids::kObjZHeight, "Z Height Adjust"),
    EndGroup(),
    Static(ids::kObjExtraLabel, "Extra Data"),
    Edit(ids::kObjExtraData, "", kSameRow),
    Edit(ids::kObjPaletteShift, "Palette Shift"),
    Edit(ids::kObjMaxSolid, "", kDisabled | kSameRow),
    Edit(ids::kObjIntensity, "Light Intensity"),
    Spin(ids::kObjIntensitySpin),
    Combo(ids::kObjLightColor, "Light Color"),
    Edit(ids::kObjHue, "Hue"),
    Spin(ids::kObjHueSpin),
    Edit(ids::kObjSaturation, "Saturation"),
    Spin(ids::kObjSaturationSpin),
    Edit(ids::kObjValue, "Value"),
    Spin(ids::kObjValueSpin),
    Combo(ids::kObjTranslucency, "Translucency"),
    Combo(ids::kObjDrawOrder, "Draw Order"),
    Combo(ids::kObjDetail, "Detail Level"),
    Check(ids::kObjSmartTranslucency, "Smart Translucency"),
    Check(ids::kObjSetAsDefault, "Set As Default"),
    Button(ids::kObjSet, "Set"),
    Button(ids::kObjReset, "Reset", kSameRow),
    Button(ids::kObjDefaultFlags, "Set objects default flags..."),
};

// The answers differ by id: 1 goes with stripping the objects and 2 with leaving them.
// kClearAreaControls likewise gives 1 to the answer that goes ahead.
inline constexpr ControlSpec kCfsErrorControls[] = {
    RichEdit(ids::kCfsErrorText, "", kMultiLine | kReadOnly | kVScroll).At(7, 7, 306, 150),
    Label("Stip All Bad Objects will remove all the cfs objects listed above from the map.\n\nLeave All Bad "
          "Objects will keep all the cfs objects listed above in the map.")
        .At(7, 162, 306, 34),
    DefButton(1, "Strip All Bad Objects?").At(60, 200, 90, 14),
    Button(2, "Leave All Bad Objects?").At(170, 200, 90, 14),
};

inline constexpr ControlSpec kClearAreaControls[] = {
    Label("This operation clears all floor, physics, vision and objects from the upper left corner of the current "
          "selection to the lower right corner of the map.")
        .At(7, 7, 226, 26),
    Label("Theres is NO undo for this operation, once you use it everything will be erased. \n\nAre you sure you "
          "want to do this?")
        .At(7, 38, 226, 34),
    DefButton(1, "Yes").At(60, 78, 50, 14),
    Button(2, "No").At(130, 78, 50, 14),
};

inline constexpr DialogTemplate kDialogs[] = {
    {ids::kAboutDialog, "About Kestrion Editor", 235, 40, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kAboutControls},
    {ids::kObjectDialog, "Object Characteristics", 0, 0, kPopup | kCaption, kObjectControls},
    {ids::kCompileInfoDialog, "Compilation Information", 320, 214,
     kPopup | kCaption | kSysMenu | kModalFrame | kCentered, kCompileControls},
    {ids::kCfsErrorDialog, "CFS Error Listing", 320, 221, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kCfsErrorControls},
    {ids::kClearAreaDialog, "WARNING!!!", 240, 99, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kClearAreaControls},
};

// Evaluated by the compiler, so a table that fails the check stops the build.
static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    // The table is a template argument here, which requires an object of static storage duration;
    // kDialogs, a namespace-level array, is one.
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace editor
