#pragma once
// The skills of a skill file (.rpg), one per line, in file order. Duplicate ids are kept as they
// stand: lookups by id answer the first.
#include "library/record_add_result.h"
#include "library/skill_pricing.h"
#include "library/skill_record.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class SkillSet {
public:
    static constexpr size_t kCapacity = 2000;
    using AddResult = RecordAddResult;
    // What ComputePrice answers when it has no price to give.
    static constexpr int32_t kNoPrice = 9999999;

    SkillSet() = default;
    explicit SkillSet(const std::filesystem::path& path);
    SkillSet(const SkillSet&) = delete;
    SkillSet& operator=(const SkillSet&) = delete;

    // Appends every skill line of the file (a line beginning with a digit, "-" or "v"); a file
    // that cannot be opened adds nothing. Lines beyond the capacity are not kept, and how many
    // were dropped is reported.
    void ReadFile(const std::filesystem::path& path);
    // Writes every record's line in set order, safely: false when the file could not be
    // written, which then stays as it was.
    bool WriteFile(const std::filesystem::path& path) const;

    // Appends the record; a full set refuses it and the record is deleted.
    AddResult Add(std::unique_ptr<SkillRecord> record);
    // Deletes the first record with the id; later records move down.
    void RemoveById(int32_t id);
    // Deletes that very record (the file may hold its id twice); a record of another set is left.
    void Remove(const SkillRecord* record);

    size_t Count() const { return records_.size(); }
    bool IsFull() const { return Count() >= kCapacity; }
    const SkillRecord* At(size_t index) const { return records_[index].get(); }
    SkillRecord* At(size_t index) { return records_[index].get(); }

    // The first record with the id, or null.
    const SkillRecord* FindById(int32_t id) const;
    SkillRecord* FindById(int32_t id) { return Mutable(std::as_const(*this).FindById(id)); }
    // Letter case ignored; "category:name" matches both parts, anything else the name alone.
    const SkillRecord* FindByName(std::string_view text) const;
    SkillRecord* FindByName(std::string_view text) { return Mutable(std::as_const(*this).FindByName(text)); }
    // An operand of numeric skill logic: a skill id (level 0), or an attribute at a level coded as
    // attribute id * 1000 - level. The level goes to `level` when given, also when nothing is found.
    const SkillRecord* FindByLogicOperand(int32_t operand, int32_t* level = nullptr) const;
    SkillRecord* FindByLogicOperand(int32_t operand, int32_t* level = nullptr)
    {
        return Mutable(std::as_const(*this).FindByLogicOperand(operand, level));
    }

    // The sum of every record's Checksum with the key, wrapping at 32 bits; 0 for an empty set.
    int32_t Checksum(uint32_t key) const;

    // Every record's Validate, none skipped: 1 when all answered nonzero.
    int ValidateAll(std::ostream& out = std::cout) const;

    // The price of `skill` for a player who owns the skills and attribute levels in `owned`
    // (logic operands). -1 for a skill that cannot be bought. A predefined character costs what
    // the skills and attribute levels of its logic cost bought one after another; one that is
    // already being priced further up counts 0, so characters naming themselves or each other
    // still have a price.
    int32_t ComputePrice(const SkillPricing& pricing, const SkillRecord& skill, std::span<const int16_t> owned) const;

private:
    static SkillRecord* Mutable(const SkillRecord* record) { return const_cast<SkillRecord*>(record); }

    std::vector<std::unique_ptr<SkillRecord>> records_;
};
