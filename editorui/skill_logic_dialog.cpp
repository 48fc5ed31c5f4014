/*
 * Lays out the modal skill-logic editor and connects it to the shared logic controls. A variant
 * picks the template, the conversion rules, the tree capacity and whether the title names the
 * item. The caller sets numericLogic, and itemName where the title uses it, before the dialog
 * runs; OnInitDialog then fills the tree and derives the text form from the numeric one. From
 * there the controls update both strings, and the caller reads the result from numericLogic.
 */
#include "editorui/skill_logic_dialog.h"

#include <QDialog>

#include "platform/ui/app/standard_menus.h"

using namespace library;
using namespace editorui::logic;

namespace editorui {

namespace {

using namespace platform::dlg;

constexpr int kText = SkillLogicControls::kText;
constexpr int kNumeric = SkillLogicControls::kNumeric;
constexpr int kTree = SkillLogicControls::kTree;
constexpr int kLevel = SkillLogicControls::kLevel;
constexpr int kTreeLabel = 1175;
constexpr int kHelp = 1098;

// The tree down the left; the operators over the two logic boxes, which share the right side.
constexpr platform::ControlSpec kTreeControls[] = {
    Static(kTreeLabel, "Available Skills/Attributes").At(7, 7, 190, 16),
    Tree(kTree, "", kBorder | kHasButtons | kHasLines | kLinesAtRoot).At(7, 25, 190, 262),
    Group("Logic Operators").At(204, 7, 267, 32),
};
constexpr platform::ControlSpec kLogicControls[] = {
    EndGroup(),
    Label("Text Logic Display - used to make editing easier").At(204, 45, 267, 8),
    Edit(kText, "", kMultiLine | kVScroll).At(204, 55, 267, 110),
    Label("Numeric Logic Display - actual version used by game. (ADVANCED)").At(204, 171, 267, 8),
    Edit(kNumeric, "", kMultiLine | kVScroll).At(204, 181, 267, 106),
    HelpLine(kHelp, 293),
    DefButton(1, "Done").At(367, 293, 50, 14),
    Button(2, "Cancel").At(421, 293, 50, 14),
};
// The operator row is joined in between the two arrays so that it follows its group box. Placed at
// (211, 19) and 168 by 14 units, it ends at (379, 33), inside the group, which reaches (471, 39).
constexpr auto kControls =
    platform::menu::Join(kTreeControls, SkillLogicControls::OperatorRow(211, 19), kLogicControls);
constexpr uint64_t kStyle = kPopup | kCaption | kModalFrame | kCentered;
constexpr platform::DialogTemplate kGearsmith{150, "Edit current skill logic", 478, 338, kStyle, kControls};
constexpr platform::DialogTemplate kMotorloft{155, "Edit current vehicles skill logic", 478, 338, kStyle, kControls};
constexpr platform::DialogTemplate kPropwright{155, "Edit current lio's skill logic", 478, 338, kStyle, kControls};

} // namespace

SkillLogicVariant SkillLogicVariant::Gearsmith()
{
    // The last two values are the tree capacity, which includes the special cases, and the switch
    // that replaces the template's caption with one naming the item.
    return {&kGearsmith, SkillLogicRules::RecordEditor(), 2500, true};
}

SkillLogicVariant SkillLogicVariant::Motorloft()
{
    return {&kMotorloft, SkillLogicRules::RecordEditor(), 2000, false};
}

SkillLogicVariant SkillLogicVariant::Propwright()
{
    // This variant converts with the LevelEditor rules where the other two use RecordEditor, so
    // the same expression need not be treated alike. Its caption stays the template's.
    return {&kPropwright, SkillLogicRules::LevelEditor(), 2000, false};
}

// logic_ keeps references to numericLogic and textLogic, so both must be declared before it in the
// class: members are constructed in declaration order and destroyed in reverse. The 5 is the id
// width of the leaves, as in "00042 Axe".
SkillLogicDialog::SkillLogicDialog(const QString& skillFileName, SkillSet& skills, const SkillLogicVariant& variant)
    : Dialog(*variant.dialog)
    , skillFileName_(skillFileName)
    , variant_(variant)
    , logic_(*this, SkillLogicControls::Style{variant.rules, variant.tableSize, 5}, numericLogic, textLogic)
{
    logic_.SetSkills(&skills);
    SetHelpLine(kHelp);
    SwallowDialogKeys();
    Help(kTree, "Double-Click on a skill to insert it at the current cursor location in the Text Logic Display.");
    Help(kText,
         "Enter the skill logic here. You can type or just press buttons to enter this. (double-clicking on an "
         "already existing skill in the tree control will insert that skill at the current cursor location.)");
    Help(kNumeric, "This is advanced don't use it unless you know what you are doing. (id&id!id|id)");
    ToolTip(1, "Saves changes to the items skill logic");
    ToolTip(2, "Cancels changes to the items skill logic");
    ToolTip(1020, "Adjusts automatic number level");
}

void SkillLogicDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    CenterWindow();
    if (variant_.titleFromItem)
        Window()->setWindowTitle(QStringLiteral("Editing item '%1' skill logic").arg(itemName));
    // The level box starts at 10, so a double click on an attribute has a valid level before the
    // user types one.
    SetItemText(kLevel, QStringLiteral("10"));
    logic_.FillTree();
    SetItemText(kTreeLabel, QStringLiteral("Available skills/attributes in file -- %1").arg(skillFileName_));
    // The numeric form is the source here, so whatever the caller put into textLogic is replaced.
    // The skills were set in the constructor, which this conversion depends on.
    logic_.NumericToText();
}

} // namespace editorui
