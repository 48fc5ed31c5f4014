#include "editorui/skill_logic_dialog.h"

#include "platform/core/c_locale.h"
#include "platform/ui/file_text.h"
#include "platform/ui/multi_line_edit.h"
#include "platform/ui/services.h"

#include <QDialog>
#include <algorithm>

namespace {

using namespace platform::dlg;
using platform::Notification;

constexpr int kText = 1002;
constexpr int kNumeric = 1001;
constexpr int kTree = 1014;
constexpr int kLevel = 1021;
constexpr int kTreeLabel = 1175;
constexpr int kHelp = 1098;
constexpr int kMaxAttributeLevel = 999;

constexpr platform::ControlSpec kControls[] = {
    Static(kTreeLabel, "Available Skills/Attributes"),
    Tree(kTree, "", kBorder),
    Group("Logic Operators"),
    Button(1003, "and (&&)"),
    Button(1004, "or ( | )"),
    Button(1005, "not ( ! )"),
    Button(1006, "("),
    Button(1007, ")"),
    Edit(kLevel, ""),
    EndGroup(),
    Edit(kText, "Text Logic Display - used to make editing easier", kMultiLine | kVScroll),
    Edit(kNumeric, "Numeric Logic Display - actual version used by game. (ADVANCED)", kMultiLine | kVScroll),
    HelpLine(kHelp, 300),
    DefButton(1, "Done"),
    Button(2, "Cancel"),
};
constexpr uint64_t kStyle = kPopup | kCaption | kModalFrame | kCentered;
constexpr platform::DialogTemplate kGearsmith{150, "Edit current skill logic", 478, 338, kStyle, kControls};
constexpr platform::DialogTemplate kMotorloft{155, "Edit current vehicles skill logic", 478, 338, kStyle, kControls};
constexpr platform::DialogTemplate kPropwright{155, "Edit current lio's skill logic", 478, 338, kStyle, kControls};

} // namespace

SkillLogicVariant SkillLogicVariant::Gearsmith()
{
    return {&kGearsmith, SkillLogicRules::RecordEditor(), 2500, true};
}

SkillLogicVariant SkillLogicVariant::Motorloft()
{
    return {&kMotorloft, SkillLogicRules::RecordEditor(), 2000, false};
}

SkillLogicVariant SkillLogicVariant::Propwright()
{
    return {&kPropwright, SkillLogicRules::LevelEditor(), 2000, false};
}

SkillLogicDialog::SkillLogicDialog(const QString& skillFileName, SkillSet& skills, const SkillLogicVariant& variant)
    : Dialog(*variant.dialog), skillFileName_(skillFileName), skills_(skills), variant_(variant)
{
    Bind().Text(kNumeric, numericLogic).MaxChars(static_cast<int>(variant.rules.numericLimit));
    Bind().Text(kText, textLogic).MaxChars(static_cast<int>(variant.rules.textLimit));
    SetHelpLine(kHelp);
    SwallowDialogKeys();
    Help(kTree, "Double-Click on a skill to insert it at the current cursor location in the Text Logic Display.");
    Help(kText, "Enter the skill logic here. You can type or just press buttons to enter this. (double-clicking on an "
                "already existing skill in the tree control will insert that skill at the current cursor location.)");
    Help(kNumeric, "This is advanced don't use it unless you know what you are doing. (id&id!id|id)");
    ToolTip(1, "Saves changes to the items skill logic");
    ToolTip(2, "Cancels changes to the items skill logic");
    ToolTip(1003, "Inserts '&&' symbol in Text Logic Display");
    ToolTip(1004, "Inserts '|' symbol in Text Logic Display");
    ToolTip(1005, "Inserts '!' symbol in Text Logic Display");
    ToolTip(1006, "Inserts '(' symbol in Text Logic Display");
    ToolTip(1007, "Inserts ')' symbol in Text Logic Display");
    ToolTip(kLevel, "Used for various automatic number entries");
    ToolTip(1020, "Adjusts automatic number level");
    const char* operators[] = {"& ", "| ", "! ", "( ", ") "};
    for (int i = 0; i < 5; ++i)
        On(1003 + i, Notification::kClicked, [this, op = operators[i]] { InsertOperator(op); });
    // Every change, and leaving either box, converts it into the other.
    for (Notification code : {Notification::kChange, Notification::kKillFocus}) {
        On(kText, code, [this] {
            UpdateData(true);
            TextToNumeric();
        });
        On(kNumeric, code, [this] {
            UpdateData(true);
            NumericToText();
        });
    }
    On(kTree, Notification::kDoubleClicked, [this] { OnTreeDoubleClick(); });
}

void SkillLogicDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    CenterWindow();
    if (variant_.titleFromItem)
        Window()->setWindowTitle(QStringLiteral("Editing item '%1' skill logic").arg(itemName));
    SetItemText(kLevel, QStringLiteral("10"));
    FillSkillTree();
    SetItemText(kTreeLabel, QStringLiteral("Available skills/attributes in file -- %1").arg(skillFileName_));
    NumericToText();
}

void SkillLogicDialog::FillSkillTree()
{
    auto* tree = ItemAs<platform::TreeControl>(kTree);
    using Insert = platform::TreeControl::Insert;
    std::vector<std::pair<platform::TreeItem*, std::string>> categories;
    const size_t skillRoom = variant_.tableSize - 3; // the special cases always fit
    bool unknown = false;
    for (size_t i = 0; i < skills_.Count() && table_.size() < skillRoom; ++i) {
        SkillRecord* skill = skills_.At(i);
        if (skill->category.empty())
            skill->category = "Unknown";
        auto found = std::find_if(categories.begin(), categories.end(),
                                  [&](const auto& c) { return c.second == skill->category; });
        platform::TreeItem* node = found != categories.end() ? found->first : nullptr;
        if (!node) {
            node = tree->InsertItem(platform::FromFileText(skill->category), nullptr, Insert::kSort);
            categories.emplace_back(node, skill->category);
        }
        QString leaf = QString::asprintf("%05d ", skill->id) + platform::FromFileText(skill->name);
        table_.emplace_back(tree->InsertItem(leaf, node, Insert::kSort), skill->id);
        unknown = unknown || skill->category == "Unknown";
    }
    if (!unknown)
        tree->InsertItem(QStringLiteral("Unknown"), nullptr, Insert::kSort);
    platform::TreeItem* special = tree->InsertItem(QStringLiteral("-- Special Cases --"), nullptr, Insert::kSort);
    table_.emplace_back(tree->InsertItem(QStringLiteral("*Experience"), special, Insert::kSort), kSkillLogicExperienceId);
    table_.emplace_back(tree->InsertItem(QStringLiteral("*Points"), special, Insert::kSort), kSkillLogicPointsId);
    table_.emplace_back(tree->InsertItem(QStringLiteral("*ClassId"), special, Insert::kSort), kSkillLogicClassId);
}

void SkillLogicDialog::TextToNumeric()
{
    numericLogic = SkillLogicTextToNumeric(textLogic, skills_, variant_.rules);
    ItemAs<platform::MultiLineEdit>(kNumeric)->SetText(platform::FromFileText(numericLogic));
}

void SkillLogicDialog::NumericToText()
{
    textLogic = SkillLogicNumericToText(numericLogic, skills_, variant_.rules);
    ItemAs<platform::MultiLineEdit>(kText)->SetText(platform::FromFileText(textLogic));
}

void SkillLogicDialog::Replace(const QString& text)
{
    ItemAs<platform::MultiLineEdit>(kText)->ReplaceSel(text);
}

void SkillLogicDialog::InsertOperator(const char* text)
{
    Replace(QString::fromLatin1(text));
    UpdateData(true);
    TextToNumeric();
}

void SkillLogicDialog::OnTreeDoubleClick()
{
    auto* tree = ItemAs<platform::TreeControl>(kTree);
    platform::TreeItem* item = tree->GetSelectedItem();
    auto found = std::find_if(table_.begin(), table_.end(), [&](const auto& p) { return p.first == item; });
    if (!item || found == table_.end())
        return;
    const int id = found->second;
    const QString text = tree->GetItemText(item);
    const QString level = ItemText(kLevel);
    if (id == kSkillLogicExperienceId || id == kSkillLogicPointsId) {
        Replace(text + " >= " + level + " ");
    } else if (id == kSkillLogicClassId) {
        Replace(text + " = " + level);
    } else if (id < 0) {
        int value = platform::ParseLeadingInt(level.toStdString());
        if (value < 0 || value > kMaxAttributeLevel) {
            platform::ShowMessage(Window(),
                                  QStringLiteral("The attribute level is out of range, min = 0, max = %1").arg(kMaxAttributeLevel),
                                  QString());
            return;
        }
        Replace(text.mid(6) + " >= " + level + " ");
    } else {
        Replace(text.mid(6) + " ");
    }
}
