#pragma once
// Numbers of Tuneloft's resources, commands and controls.

namespace tuneloft::tl {

// Document template, main menu and accelerators.
constexpr int kMainResource = 128;

// The Special menu.
constexpr int kChangeItemFile = 32771;
constexpr int kChangeHelpFile = 32772;
constexpr int kChangeVehicleFile = 32773;
constexpr int kChangeSkillFile = 32774;

// Dialogs: the About box and one pane per value kind.
constexpr int kAboutDialog = 100;
constexpr int kBlankPane = 130;
constexpr int kStringPane = 131;
constexpr int kYesNoPane = 132;
constexpr int kIntPane = 133;
constexpr int kFloatPane = 134;
constexpr int kColorPane = 135;
constexpr int kChoicePane = 136;
constexpr int kItemIdPane = 137;
constexpr int kVehicleIdPane = 138;
constexpr int kSkillIdPane = 139;
constexpr int kBongPane = 140;
constexpr int kSkillLogicPane = 141;
constexpr int kSoundPane = 142;
constexpr int kGraphicPane = 143;

// Controls shared by the panes.
constexpr int kHelpStatic = 1001;
constexpr int kStringEdit = 1000;
constexpr int kYesRadio = 1002;
constexpr int kNoRadio = 1003;
constexpr int kIntEdit = 1003;
constexpr int kFloatEdit = 1005;
constexpr int kChoiceCombo = 1007;
constexpr int kSwatch = 1006;

// The bong and sound panes.
constexpr int kPlayBong = 1017;
constexpr int kSoundArchiveCombo = 1012;
constexpr int kSoundCombo = 1013;
constexpr int kPlaySound = 1014;

// The skill-logic pane (the tree, the operators and the two forms are the shared editor's).
constexpr int kSkillFileLabel = 1010;
constexpr int kSkillLogicHelp = 1011;

// The graphic pane (the preview's other controls are the shared preview's).
constexpr int kArchiveCombo = 1015;
constexpr int kGraphicCombo = 1016;
constexpr int kGraphicFrame = 1124;
constexpr int kGraphicReadout = 1021;

// The parameter tree in the view.
constexpr int kTree = 5000;

} // namespace tuneloft::tl
