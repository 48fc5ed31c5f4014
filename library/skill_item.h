#pragma once
// Sells skills: sixteen slots of a skill and the logic its buyer must satisfy.
#include "library/item_record.h"

#include <array>
#include <string>

namespace library {

class SkillItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 16;

    SkillItem() = default;
    explicit SkillItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }

    std::array<std::string, 16> skillLogics; // kSkillLogicWidth each
    std::array<int32_t, 16> skillIds{};

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
