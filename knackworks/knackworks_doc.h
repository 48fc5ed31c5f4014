#pragma once
// Knackworks' document: the skill set of one skill file.
#include "editorui/record_set_document.h"
#include "library/skill_set.h"

namespace knackworks {

class CKnackworksDoc : public editorui::RecordSetDocument<library::SkillSet> {
public:
    library::SkillSet* GetSkillSet() const { return GetSet(); }
};

} // namespace knackworks
