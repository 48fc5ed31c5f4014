#pragma once
// The skills of a skill file (.rpg), one per line, in file order. Duplicate ids are kept as they
// stand: lookups by id answer the first.
#include "library/message_sink.h"
#include "library/record_add_result.h"
#include "library/record_file.h"
#include "library/skill_pricing.h"
#include "library/skill_record.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace library {

struct SkillFileTraits {
    using Record = SkillRecord;
    using Ids = ListedIds<SkillRecord>;
    static constexpr int32_t kCapacity = 2000;
    static constexpr const char* kKind = "skill";
    static constexpr const char* kRecords = "skills";
    static constexpr const char* kLine = "skill";
    static constexpr bool kReportsBadId = false;
    static constexpr bool kNamedByCategory = true;
    // A line beginning with a digit, "-" or "v".
    static bool IsRecordLine(std::string_view line)
    {
        return StartsWithDigit(line) || line.starts_with('-') || line.starts_with('v');
    }
    static std::unique_ptr<SkillRecord> Create(std::string_view line) { return std::make_unique<SkillRecord>(line); }
};

class SkillSet : private library::RecordFile<library::SkillFileTraits> {
public:
    static constexpr int32_t kCapacity = library::SkillFileTraits::kCapacity;
    using AddResult = RecordAddResult;
    // What ComputePrice answers when it has no price to give.
    static constexpr int32_t kNoPrice = 9999999;

    SkillSet() = default;
    explicit SkillSet(const std::filesystem::path& path, std::ostream& report = ReportStream());
    SkillSet(const SkillSet&) = delete;
    SkillSet& operator=(const SkillSet&) = delete;

    // Appends every skill line of the file (a line beginning with a digit, "-" or "v"); a file
    // that cannot be opened adds nothing. Lines beyond the capacity are not kept, and how many
    // were dropped is reported on `report`.
    using RecordFile::ReadFile;
    // Writes every record's line in set order, safely: false, with `error` filled, when the file
    // could not be written, which then stays as it was.
    using RecordFile::WriteFile;

    // Appends the record; a full set refuses it and the record is deleted.
    using RecordFile::Add;
    // Deletes the first record with the id; later records move down.
    using RecordFile::RemoveById;
    // Deletes that very record (the file may hold its id twice); a record of another set is left.
    void Remove(const SkillRecord* record) { Erase(record); }

    using RecordFile::Count;
    using RecordFile::IsFull;
    using RecordFile::MarkUnread;
    using RecordFile::Unread;
    const SkillRecord* At(int32_t index) const { return RecordFile::At(index); }
    SkillRecord* At(int32_t index) { return RecordFile::At(index); }

    // The first record with the id, or null.
    const SkillRecord* FindById(int32_t id) const { return RecordFile::FindById(id); }
    SkillRecord* FindById(int32_t id) { return RecordFile::FindById(id); }
    // Letter case ignored; "category:name" matches both parts, anything else the name alone.
    const SkillRecord* FindByName(std::string_view text) const { return RecordFile::FindByName(text); }
    SkillRecord* FindByName(std::string_view text) { return RecordFile::FindByName(text); }
    // An operand of numeric skill logic: a skill id (level 0), or an attribute at a level coded as
    // attribute id * 1000 - level. The level goes to `level` when given, also when nothing is found.
    const SkillRecord* FindByLogicOperand(int32_t operand, int32_t* level = nullptr) const;
    SkillRecord* FindByLogicOperand(int32_t operand, int32_t* level = nullptr)
    {
        return Mutable(std::as_const(*this).FindByLogicOperand(operand, level));
    }

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    using RecordFile::Checksum;

    // Every record's Validate, none skipped: 1 when all answered nonzero.
    int ValidateAll(std::ostream& report = ReportStream()) const;

    // The price of `skill` for a player who owns the skills and attribute levels in `owned`
    // (logic operands). -1 for a skill that cannot be bought. A predefined character costs what
    // the skills and attribute levels of its logic cost bought one after another; one that is
    // already being priced further up counts 0, so characters naming themselves or each other
    // still have a price.
    int32_t ComputePrice(const SkillPricing& pricing, const SkillRecord& skill, std::span<const int16_t> owned) const;

private:
    static SkillRecord* Mutable(const SkillRecord* record) { return const_cast<SkillRecord*>(record); }
};

} // namespace library
