#include "editorui/skill_logic_controls.h"

#include "platform/core/c_locale.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_text.h"
#include "platform/ui/multi_line_edit.h"
#include "platform/ui/services.h"
#include "platform/ui/tree_control.h"

#include <algorithm>

using platform::Notification;

SkillLogicControls::SkillLogicControls(platform::Dialog& dialog, std::string& numeric, std::string& text,
                                       SkillLogicRules rules, size_t tableSize)
    : dialog_(dialog), numeric_(numeric), text_(text), rules_(rules), tableSize_(tableSize)
{
    const char* operators[] = {"& ", "| ", "! ", "( ", ") "};
    for (int i = 0; i < 5; ++i)
        dialog_.On(1003 + i, Notification::kClicked, [this, op = operators[i]] { InsertOperator(op); });
    // Every change, and leaving either box, converts it into the other.
    for (Notification code : {Notification::kChange, Notification::kKillFocus}) {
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

void SkillLogicControls::FillSkillTree()
{
    auto* tree = dialog_.ItemAs<platform::TreeControl>(kTree);
    if (!tree || !skills_)
        return;
    using Insert = platform::TreeControl::Insert;
    tree->DeleteAllItems();
    table_.clear();
    std::vector<std::pair<platform::TreeItem*, std::string>> categories;
    const size_t specials = rules_.classId ? 3 : 2;
    const size_t skillRoom = tableSize_ - specials; // the special cases always fit
    bool unknown = false;
    for (size_t i = 0; i < skills_->Count() && table_.size() < skillRoom; ++i) {
        SkillRecord* skill = skills_->At(i);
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
    if (rules_.classId)
        table_.emplace_back(tree->InsertItem(QStringLiteral("*ClassId"), special, Insert::kSort), kSkillLogicClassId);
}

void SkillLogicControls::TextToNumeric()
{
    if (!skills_)
        return;
    numeric_ = SkillLogicTextToNumeric(text_, *skills_, rules_);
    dialog_.ItemAs<platform::MultiLineEdit>(kNumeric)->SetText(platform::FromFileText(numeric_));
}

void SkillLogicControls::NumericToText()
{
    if (!skills_)
        return;
    text_ = SkillLogicNumericToText(numeric_, *skills_, rules_);
    dialog_.ItemAs<platform::MultiLineEdit>(kText)->SetText(platform::FromFileText(text_));
}

void SkillLogicControls::Replace(const QString& text)
{
    dialog_.ItemAs<platform::MultiLineEdit>(kText)->ReplaceSel(text);
}

void SkillLogicControls::InsertOperator(const char* text)
{
    Replace(QString::fromLatin1(text));
    dialog_.UpdateData(true);
    TextToNumeric();
}

void SkillLogicControls::OnTreeDoubleClick()
{
    auto* tree = dialog_.ItemAs<platform::TreeControl>(kTree);
    platform::TreeItem* item = tree->GetSelectedItem();
    auto found = std::find_if(table_.begin(), table_.end(), [&](const auto& p) { return p.first == item; });
    if (!item || found == table_.end())
        return;
    const int id = found->second;
    const QString text = tree->GetItemText(item);
    const QString level = dialog_.ItemText(kLevel);
    if (id == kSkillLogicExperienceId || id == kSkillLogicPointsId) {
        Replace(text + " >= " + level + " ");
    } else if (id == kSkillLogicClassId) {
        Replace(text + " = " + level);
    } else if (id < 0) {
        int value = platform::ParseLeadingInt(level.toStdString());
        if (value < 0 || value > kMaxAttributeLevel) {
            platform::ShowMessage(dialog_.Window(),
                                  QStringLiteral("The attribute level is out of range, min = 0, max = %1").arg(kMaxAttributeLevel),
                                  QString());
            return;
        }
        Replace(text.mid(6) + " >= " + level + " ");
    } else {
        Replace(text.mid(6) + " ");
    }
}
