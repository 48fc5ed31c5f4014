/*
 * Keeps a text form and a numeric form of one skill-logic expression in step, and lets the user
 * build the text from a tree and operator buttons. A change in either box reads both boxes into
 * the bound strings, converts the changed form and writes the result into the other box. FillTree
 * records the id behind each leaf in table_, and a double click looks the selected leaf up there
 * to decide what to insert. The skills must be set before the tree is filled or a form converted,
 * since without them a conversion gives an empty string.
 */
#include "editorui/skill_logic_controls.h"

#include <algorithm>

#include "library/skill_set.h"
#include "platform/core/c_locale.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/tree_control.h"

using namespace library;
using namespace editorui::logic;

namespace editorui {

namespace {

constexpr int kMaxAttributeLevel = 999;

} // namespace

SkillLogicControls::SkillLogicControls(platform::Dialog& dialog, const Style& style, std::string& numeric,
                                       std::string& text)
    : dialog_(dialog)
    , style_(style)
    , numeric_(numeric)
    , text_(text)
{
    using platform::Notification;
    dialog_.Bind().Text(kNumeric, numeric_).MaxChars(static_cast<int>(style_.rules.numericLimit));
    dialog_.Bind().Text(kText, text_).MaxChars(static_cast<int>(style_.rules.textLimit));
    dialog_.ToolTip(1003, "Inserts '&&' symbol in Text Logic Display");
    dialog_.ToolTip(1004, "Inserts '|' symbol in Text Logic Display");
    dialog_.ToolTip(1005, "Inserts '!' symbol in Text Logic Display");
    dialog_.ToolTip(1006, "Inserts '(' symbol in Text Logic Display");
    dialog_.ToolTip(1007, "Inserts ')' symbol in Text Logic Display");
    dialog_.ToolTip(kLevel, "Used for various automatic number entries");
    // The array is local, but each handler copies its pointer, which refers to a string literal
    // and so stays valid after the constructor returns.
    const char* operators[] = {"& ", "| ", "! ", "( ", ") "};
    for (int i = 0; i < 5; ++i) {
        dialog_.On(kFirstOperator + i, Notification::kClicked, [this, op = operators[i]] { InsertOperator(op); });
    }
    // Every change, and leaving either box, converts it into the other.
    for (Notification code : {Notification::kChange, Notification::kKillFocus}) {
        // UpdateData(true) has to come first: the conversion reads the bound string, which would
        // otherwise still hold the text from before the change.
        dialog_.On(kText, code, [this] {
            dialog_.UpdateData(true);
            TextToNumeric();
        });
        dialog_.On(kNumeric, code, [this] {
            dialog_.UpdateData(true);
            NumericToText();
        });
    }
    dialog_.On(kTree, Notification::kDoubleClicked, [this] { OnTreeDoubleClick(); });
}

void SkillLogicControls::FillTree()
{
    auto* tree = dialog_.ItemAs<platform::TreeControl>(kTree);
    if (!tree) {
        return;
    }
    using Insert = platform::TreeControl::Insert;
    tree->DeleteAllItems();
    // table_ holds pointers to tree items, so it is emptied together with the tree; an entry left
    // behind would refer to a deleted item.
    table_.clear();
    std::vector<std::pair<platform::TreeItem*, std::string>> categories;
    const size_t specials = style_.rules.classId ? 3 : 2;
    // With a tableSize of 2500 and no class id, 2498 skills at most are listed and two places stay
    // for the special cases. The subtraction is unsigned, so tableSize must not be smaller than
    // specials.
    const size_t skillRoom = style_.tableSize - specials; // the special cases always fit
    bool unknown = false;
    for (int32_t i = 0; skills_ && i < skills_->Count() && table_.size() < skillRoom; ++i) {
        SkillRecord* skill = skills_->At(i);
        if (skill->category.empty()) {
            // This writes to the caller's skill set, not to a copy, so the new category outlasts
            // the tree.
            skill->category = "Unknown";
        }
        // A category gets its node when its first skill turns up, and later skills reuse it. The
        // names are compared exactly, so a difference in case makes a second node.
        auto found = std::find_if(categories.begin(), categories.end(),
                                  [&](const auto& c) { return c.second == skill->category; });
        platform::TreeItem* node = found != categories.end() ? found->first : nullptr;
        if (!node) {
            node = tree->InsertItem(platform::FromFileText(skill->category), nullptr, Insert::kSort);
            categories.emplace_back(node, skill->category);
        }
        // OnTreeDoubleClick cuts the id off again by its width, so the two must agree. With
        // idDigits 5, id 42 named "Axe" reads "00042 Axe", and dropping 5 + 1 characters leaves
        // "Axe". A minus sign counts towards the width, so -3 becomes "-0003".
        QString leaf = QString::asprintf("%0*d ", style_.idDigits, skill->id) + platform::FromFileText(skill->name);
        table_.emplace_back(tree->InsertItem(leaf, node, Insert::kSort), skill->id);
        unknown = unknown || skill->category == "Unknown";
    }
    // The "Unknown" category is shown even when no listed skill belongs to it. Category nodes are
    // not put into table_, so a double click on one inserts nothing.
    if (!unknown) {
        tree->InsertItem(QStringLiteral("Unknown"), nullptr, Insert::kSort);
    }
    platform::TreeItem* special = tree->InsertItem(QStringLiteral("-- Special Cases --"), nullptr, Insert::kSort);
    table_.emplace_back(tree->InsertItem(QStringLiteral("*Experience"), special, Insert::kSort),
                        kSkillLogicExperienceId);
    table_.emplace_back(tree->InsertItem(QStringLiteral("*Points"), special, Insert::kSort), kSkillLogicPointsId);
    if (style_.rules.classId) {
        table_.emplace_back(tree->InsertItem(QStringLiteral("*ClassId"), special, Insert::kSort), kSkillLogicClassId);
    }
}

void SkillLogicControls::TextToNumeric()
{
    numeric_ = skills_ ? SkillLogicTextToNumeric(text_, *skills_, style_.rules) : std::string();
    if (auto* edit = dialog_.ItemAs<platform::MultiLineEdit>(kNumeric)) {
        edit->SetText(platform::FromFileText(numeric_));
    }
}

void SkillLogicControls::NumericToText()
{
    text_ = skills_ ? SkillLogicNumericToText(numeric_, *skills_, style_.rules) : std::string();
    if (auto* edit = dialog_.ItemAs<platform::MultiLineEdit>(kText)) {
        edit->SetText(platform::FromFileText(text_));
    }
}

void SkillLogicControls::Replace(const QString& text)
{
    dialog_.ItemAs<platform::MultiLineEdit>(kText)->ReplaceSel(text);
}

void SkillLogicControls::InsertOperator(const char* text)
{
    // The operator goes in at the selection of the text box, so the box must be read back into
    // text_ before the conversion can see it.
    Replace(QString::fromLatin1(text));
    dialog_.UpdateData(true);
    TextToNumeric();
}

void SkillLogicControls::OnTreeDoubleClick()
{
    auto* tree = dialog_.ItemAs<platform::TreeControl>(kTree);
    platform::TreeItem* item = tree->GetSelectedItem();
    auto found = std::find_if(table_.begin(), table_.end(), [&](const auto& p) { return p.first == item; });
    if (!item || found == table_.end()) {
        return;
    }
    const int id = found->second;
    const QString text = tree->GetItemText(item);
    const QString level = dialog_.ItemText(kLevel);
    const QString name = text.mid(style_.idDigits + 1);
    // The special ids are compared before the sign is tested, so none of them can be taken for an
    // attribute. Their leaves carry no id, which is why the whole leaf text is inserted instead of
    // name.
    if (id == kSkillLogicExperienceId || id == kSkillLogicPointsId) {
        Replace(text + " >= " + level + " ");
    } else if (id == kSkillLogicClassId) {
        Replace(text + " = " + level);
    } else if (id < 0) {
        // Negative ids are attributes, and only their level is checked: 999 is accepted, while
        // 1000 brings up the message and leaves the logic text as it was.
        int value = platform::ParseLeadingInt(platform::ToFileText(level));
        if (value < 0 || value > kMaxAttributeLevel) {
            platform::ShowMessage(
                dialog_.Window(),
                QStringLiteral("The attribute level is out of range, min = 0, max = %1").arg(kMaxAttributeLevel),
                platform::ProgramTitle());
            return;
        }
        Replace(name + " >= " + level + " ");
    } else {
        Replace(name + " ");
    }
}

} // namespace editorui
