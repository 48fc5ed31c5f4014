/*
 * Lays out the About box and the panes as constexpr control tables, which kDialogs pairs with an
 * id, a size and a style. The resource set takes that whole table, while TemplateFor picks a
 * single entry at compile time. Most panes end in the same help rows, written once as a macro.
 * Control ids repeat between panes: 1014 is the Play Sound button, the skill tree and a check box,
 * so a number means something only together with its template.
 */
#pragma once
// Tuneloft's dialog templates, one table that its resource set lists; a pane takes its own by
// id with TemplateFor<tl::kIntPane>().
#include "tuneloft/tuneloft_ids.h"
#include "editorui/skill_logic_controls.h"
#include "platform/ui/app/standard_menus.h"
#include "platform/ui/layout/template_table.h"

namespace tuneloft {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;
using platform::kProgramIcon;

using namespace platform::dlg;
using platform::menu::Join;

inline constexpr ControlSpec kAboutControls[] = {
    Icon(kProgramIcon).At(11, 10, 20, 20),
    Label("Tuneloft Version 1.0").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 50, 14),
};

// Every pane: the value's controls in a group at the top, the help sentence under them.
#define TL_PANE_HELP Label("Parameter Description").At(10, 200, 360, 8), HelpLine(tl::kHelpStatic).At(10, 210, 360, 80)

// One empty label of one unit. The pane looks bare but has the full pane size, so it can fill the
// panes' place when no key is selected.
inline constexpr ControlSpec kBlankControls[] = {
    Label("").At(0, 0, 1, 1),
};

// The edit ends at 20 + 170 = 190, which leaves 10 units above the help label at 200.
inline constexpr ControlSpec kStringControls[] = {
    Label("Current Value").At(10, 10, 360, 8),
    Edit(tl::kStringEdit, "", kMultiLine | kVScroll | kWantReturn).At(10, 20, 360, 170),
    TL_PANE_HELP,
};

// The group starts at Yes, so the two buttons exclude each other. kNoRadio and kIntEdit are both
// 1003, which works because they belong to different templates.
inline constexpr ControlSpec kYesNoControls[] = {
    Label("Change this parameters value").At(10, 10, 360, 8),
    Radio(tl::kYesRadio, "Yes", kGroupStart).At(20, 24, 60, 10),
    Radio(tl::kNoRadio, "No").At(20, 38, 60, 10),
    TL_PANE_HELP,
};

inline constexpr ControlSpec kIntControls[] = {
    Label("Change this parameters value").At(10, 10, 360, 8),
    Edit(tl::kIntEdit, "", kAutoHScroll).At(20, 24, 120, 14),
    TL_PANE_HELP,
};

inline constexpr ControlSpec kFloatControls[] = {
    Label("Change this parameters value").At(10, 10, 360, 8),
    Edit(tl::kFloatEdit, "", kAutoHScroll).At(20, 24, 120, 14),
    TL_PANE_HELP,
};

// kNotify lets the frame report clicks, which the instruction above it depends on.
inline constexpr ControlSpec kColorControls[] = {
    Label("Click on the color below to change it").At(10, 10, 360, 8),
    Frame(tl::kSwatch, kGreyFrame | kSunken | kNotify).At(20, 24, 60, 40),
    TL_PANE_HELP,
};

// No kSort here, unlike the id lists below, so the choices keep the order in which they are added.
inline constexpr ControlSpec kChoiceControls[] = {
    Label("Select the value to use for this parameter").At(10, 10, 360, 8),
    Combo(tl::kChoiceCombo, "", kDropDownList | kVScroll).At(20, 24, 200, 14),
    TL_PANE_HELP,
};

// Stamps out an id pane from its table name, its prompt and the id of the centred line under the
// combo. That last id has to agree with the number in the matching IdPane::Kind in the view: 1008
// for items, 1009 for vehicles, 1010 for skills.
#define TL_ID_PANE(name, group, source)                                                                                \
    inline constexpr ControlSpec name[] = {                                                                            \
        Label(group).At(10, 10, 360, 8),                                                                               \
        Combo(tl::kChoiceCombo, "", kDropDownList | kSort | kVScroll).At(20, 24, 340, 14),                             \
        Static(source, "", kCenter).At(20, 42, 340, 8),                                                                \
        TL_PANE_HELP,                                                                                                  \
    }
TL_ID_PANE(kItemIdControls, "Select the Item to use for this parameter", 1008);
TL_ID_PANE(kVehicleIdControls, "Select the vehicle to use for this parameter", 1009);
// 1010 is also kSkillFileLabel, which sits in the skill-logic template and so does not clash.
TL_ID_PANE(kSkillIdControls, "Select the skill to use for this parameter", 1010);
#undef TL_ID_PANE

// The combo ends at 20 + 280 = 300 and the button spans 310 to 360, the same right edge as the 340
// wide combos of the id panes.
inline constexpr ControlSpec kBongControls[] = {
    Label("Select the bong to use for this parameter").At(10, 10, 360, 8),
    Combo(tl::kChoiceCombo, "", kDropDownList | kSort | kVScroll).At(20, 24, 280, 14),
    Button(tl::kPlayBong, "Play Bong").At(310, 24, 50, 14),
    Label("All defined bongs from the current CFG file.").At(20, 42, 340, 8),
    TL_PANE_HELP,
};

// The row runs 20 to 170, 180 to 300 and 310 to 360, with gaps of 10 units.
inline constexpr ControlSpec kSoundControls[] = {
    Label("Blob File Name").At(20, 10, 150, 8),
    Combo(tl::kSoundArchiveCombo, "", kDropDownList | kSort | kVScroll).At(20, 20, 150, 14),
    Label("Sound File").At(180, 10, 120, 8),
    Combo(tl::kSoundCombo, "", kDropDownList | kSort | kVScroll).At(180, 20, 120, 14),
    Button(tl::kPlaySound, "Play Sound").At(310, 20, 50, 14),
    TL_PANE_HELP,
};

#undef TL_PANE_HELP

// The skill file's label names the file on a second line.
inline constexpr const char* kSkillFileLines[] = {"Available skills/attributes in file:\n/home/designer/kestrion.rpg"};
inline constexpr ControlSpec kSkillTreeControls[] = {
    Static(tl::kSkillFileLabel, "Available Skills/Attributes").At(10, 6, 170, 16).Lines(kSkillFileLines),
    Tree(1014, "", kBorder | kHasButtons | kHasLines | kLinesAtRoot | kShowSelAlways).At(10, 24, 170, 186),
    Label("Logic Operators").At(190, 6, 180, 8),
};
// 1002 and 1001 are numbers of the shared logic editor. Since 1001 is also kHelpStatic, the help
// line here has its own id, kSkillLogicHelp; with the usual one the pane would hold two controls
// of the same number.
inline constexpr ControlSpec kSkillLogicFormControls[] = {
    Label("Text Logic Display - used to make editing easier").At(190, 52, 180, 16),
    Edit(1002, "", kMultiLine | kVScroll).At(190, 68, 180, 62),
    Label("Numeric Logic Display - actual version used by game. (ADVANCED)").At(190, 134, 180, 16),
    Edit(1001, "", kMultiLine | kVScroll).At(190, 150, 180, 60),
    HelpLine(tl::kSkillLogicHelp).At(10, 216, 360, 76),
};
// The shared editor supplies the operator buttons. Their row starts at 18, between the heading at
// 6 and the text form's label at 52, so a taller row would run into that form.
inline constexpr auto kSkillLogicControls =
    Join(kSkillTreeControls, editorui::SkillLogicControls::OperatorRow(190, 18), kSkillLogicFormControls);

// The bare numbers belong to the shared preview. The Current Frame row ends at 187 + 12 = 199, so
// the help label sits at 204 instead of the usual 200, and the help text ends at 214 + 78 = 292,
// inside the pane's 300.
inline constexpr ControlSpec kGraphicControls[] = {
    Label("Blob File Name").At(10, 6, 118, 8),
    Combo(tl::kArchiveCombo, "", kDropDownList | kSort | kVScroll).At(10, 16, 118, 14),
    Label("Graphic File").At(10, 34, 118, 8),
    Combo(tl::kGraphicCombo, "", kDropDownList | kSort | kVScroll).At(10, 44, 118, 14),
    Label("Light Permutation").At(10, 62, 64, 8),
    Edit(1007, "", kNumber).At(76, 60, 52, 12),
    Label("Palette Offset").At(10, 77, 64, 8),
    Edit(1008, "", kNumber).At(76, 75, 52, 12),
    Label("HSV Palette Settings").At(10, 92, 110, 8),
    Label("Hue").At(10, 104, 50, 8),
    Edit(1260).At(64, 102, 52, 12),
    Spin(1264, kWrap).At(116, 102, 10, 12),
    Label("Saturation").At(10, 119, 50, 8),
    Edit(1261).At(64, 117, 52, 12),
    Spin(1265, kWrap).At(116, 117, 10, 12),
    Label("Value").At(10, 134, 50, 8),
    Edit(1262).At(64, 132, 52, 12),
    Spin(1266, kWrap).At(116, 132, 10, 12),
    Check(1014, "Display Graphics?").At(10, 150, 110, 10),
    Check(1017, "Stop Animation?").At(10, 162, 110, 10),
    Check(1018, "Display Graphic Origin?").At(10, 174, 110, 10),
    Label("Current Frame").At(10, 189, 55, 8),
    Edit(1020, "", kReadOnly).At(65, 187, 45, 12),
    Spin(1019).At(110, 187, 10, 12),
    Frame(tl::kGraphicFrame, kGreyFrame).At(133, 6, 164, 164),
    Static(tl::kGraphicReadout, "Relative Coordinates ( xxxx, xxxx )", kCenter).At(133, 172, 164, 8),
    Label("Background Color - display only").At(302, 6, 68, 16),
    Label("Red").At(302, 26, 68, 8),
    Slider(1151).At(302, 36, 68, 14),
    Label("Green").At(302, 54, 68, 8),
    Slider(1152).At(302, 64, 68, 14),
    Label("Blue").At(302, 82, 68, 8),
    Slider(1153).At(302, 92, 68, 14),
    Check(1154, "Link Sliders?").At(302, 110, 68, 10),
    Label("Parameter Description").At(10, 204, 360, 8),
    HelpLine(tl::kHelpStatic).At(10, 214, 360, 78),
};

// The pane layouts reach 370 at the right, as in 10 + 360 or 302 + 68, which leaves a margin of
// 10.
inline constexpr int kPaneWidth = 380;
// The view sizes the tree by the blank pane's height, so the blank and the real panes have to
// share one size.
inline constexpr int kPaneHeight = 300;

// A new pane needs an id, a control table and a row here. Panes are kChild because the view
// creates them inside itself; the About box is a popup with its own caption.
inline constexpr DialogTemplate kDialogs[] = {
    {tl::kAboutDialog, "About Tuneloft", 235, 40, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kAboutControls},
    {tl::kBlankPane, "", kPaneWidth, kPaneHeight, kChild, kBlankControls},
    {tl::kStringPane, "", kPaneWidth, kPaneHeight, kChild, kStringControls},
    {tl::kYesNoPane, "", kPaneWidth, kPaneHeight, kChild, kYesNoControls},
    {tl::kIntPane, "", kPaneWidth, kPaneHeight, kChild, kIntControls},
    {tl::kFloatPane, "", kPaneWidth, kPaneHeight, kChild, kFloatControls},
    {tl::kColorPane, "", kPaneWidth, kPaneHeight, kChild, kColorControls},
    {tl::kChoicePane, "", kPaneWidth, kPaneHeight, kChild, kChoiceControls},
    {tl::kItemIdPane, "", kPaneWidth, kPaneHeight, kChild, kItemIdControls},
    {tl::kVehicleIdPane, "", kPaneWidth, kPaneHeight, kChild, kVehicleIdControls},
    {tl::kSkillIdPane, "", kPaneWidth, kPaneHeight, kChild, kSkillIdControls},
    {tl::kBongPane, "", kPaneWidth, kPaneHeight, kChild, kBongControls},
    {tl::kSoundPane, "", kPaneWidth, kPaneHeight, kChild, kSoundControls},
    {tl::kSkillLogicPane, "", kPaneWidth, kPaneHeight, kChild, kSkillLogicControls},
    {tl::kGraphicPane, "", kPaneWidth, kPaneHeight, kChild, kGraphicControls},
};

static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    // The table is itself a template argument, which calls for static storage; an inline constexpr
    // variable has it.
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace tuneloft
