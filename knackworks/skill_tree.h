#pragma once
// Knackworks' skill tree: a root node per category (always "Unknown"), below each the skills as
// "%06d %s". A skill file may hold one id twice, so each node names its own record.
#include <QString>
#include <memory>
#include <string>

#include "editorui/record_tree_host.h"
#include "library/skill_set.h"

namespace knackworks {

class SkillTree : public RecordTreeHost<SkillSet> {
public:
    static constexpr const char* kUnknownCategory = "Unknown";

    SkillTree(platform::TreeControl& tree, EmbeddedSheets& sheets);

    static QString Label(const SkillRecord& record);
    // What the tree shows a record as, applied to the record itself: a numeric logic without
    // blanks and "Unknown" for an empty category.
    static void Tidy(SkillRecord& record);

protected:
    std::unique_ptr<SkillRecord> Copy(const SkillRecord& record) const override;
    QString NodeText(const SkillRecord& record) const override { return Label(record); }
    std::string GroupOf(const SkillRecord& record) const override { return record.category; }
    void SetGroup(SkillRecord& record, const std::string& group) const override { record.category = group; }
};

} // namespace knackworks
