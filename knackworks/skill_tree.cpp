/*
 * Supplies the policy, node text and clean-up with which the shared record tree host shows skills;
 * the policy reaches the host through the constructor.
 */
#include "knackworks/skill_tree.h"

#include <algorithm>

#include "platform/ui/controls/file_text.h"

using namespace library;
using namespace editorui;

namespace knackworks {

namespace {

RecordTreePolicy SkillPolicy()
{
    RecordTreePolicy policy;
    policy.kinds = {RecordTreeKind{0, nullptr, 1}};
    policy.defaultGroup = SkillTree::kUnknownCategory;
    policy.takenIdMessage = QStringLiteral("The id %1 is already used by the skill \"%2\".\nPlease choose another id.");
    return policy;
}

} // namespace

SkillTree::SkillTree(platform::TreeControl& tree, EmbeddedSheets& sheets) : RecordTreeHost(tree, sheets, SkillPolicy())
{
}

QString SkillTree::Label(const SkillRecord& record)
{
    // Id 2 named Gunnery reads "000002 Gunnery"; an id longer than six digits is not cut.
    return QString::asprintf("%06d ", record.id) + platform::FromFileText(record.name);
}

void SkillTree::Tidy(SkillRecord& record)
{
    // Drops blanks wherever they stand, but no other white space.
    std::erase(record.logic, ' ');
    if (record.category.empty()) {
        record.category = kUnknownCategory;
    }
}

} // namespace knackworks
