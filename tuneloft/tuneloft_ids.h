#pragma once
// Numbers of Tuneloft's resources, commands and controls.
#include "platform/ui/layout/template_table.h"

namespace tuneloft::tl {

// Document template, main menu and accelerators.
inline constexpr int kMainResource = 128;

// The Special menu.
inline constexpr int kChangeItemFile = 32771;
inline constexpr int kChangeHelpFile = 32772;
inline constexpr int kChangeVehicleFile = 32773;
inline constexpr int kChangeSkillFile = 32774;
inline constexpr int kCommandIds[] = {kChangeItemFile, kChangeHelpFile, kChangeVehicleFile, kChangeSkillFile};
static_assert(platform::IdsDistinct(kCommandIds));

// Dialogs: the About box and one pane per value kind.
inline constexpr int kAboutDialog = 100;
inline constexpr int kBlankPane = 130;
inline constexpr int kStringPane = 131;
inline constexpr int kYesNoPane = 132;
inline constexpr int kIntPane = 133;
inline constexpr int kFloatPane = 134;
inline constexpr int kColorPane = 135;
inline constexpr int kChoicePane = 136;
inline constexpr int kItemIdPane = 137;
inline constexpr int kVehicleIdPane = 138;
inline constexpr int kSkillIdPane = 139;
inline constexpr int kBongPane = 140;
inline constexpr int kSkillLogicPane = 141;
inline constexpr int kSoundPane = 142;
inline constexpr int kGraphicPane = 143;

// Controls shared by the panes.
inline constexpr int kHelpStatic = 1001;
inline constexpr int kStringEdit = 1000;
inline constexpr int kYesRadio = 1002;
inline constexpr int kNoRadio = 1003;
inline constexpr int kIntEdit = 1003;
inline constexpr int kFloatEdit = 1005;
inline constexpr int kChoiceCombo = 1007;
inline constexpr int kSwatch = 1006;

// The bong and sound panes.
inline constexpr int kPlayBong = 1017;
inline constexpr int kSoundArchiveCombo = 1012;
inline constexpr int kSoundCombo = 1013;
inline constexpr int kPlaySound = 1014;

// The skill-logic pane (the tree, the operators and the two forms are the shared editor's).
inline constexpr int kSkillFileLabel = 1010;
inline constexpr int kSkillLogicHelp = 1011;

// The graphic pane (the preview's other controls are the shared preview's).
inline constexpr int kArchiveCombo = 1015;
inline constexpr int kGraphicCombo = 1016;
inline constexpr int kGraphicFrame = 1124;
inline constexpr int kGraphicReadout = 1021;

// The parameter tree in the view.
inline constexpr int kTree = 5000;

} // namespace tuneloft::tl
