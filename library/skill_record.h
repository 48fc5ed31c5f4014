#pragma once
// One skill (id 0 or more) or attribute (negative id) of a skill file. A skill line has no type
// code: it begins with "v" and its version, or, in the oldest files, directly with the id.
#include "library/graphic_ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace library {

class SkillSet;

class SkillRecord {
public:
    static constexpr int32_t kVersion = 6;
    static constexpr size_t kNameWidth = 32;
    static constexpr size_t kCategoryWidth = 24;
    static constexpr size_t kLogicWidth = 128;
    static constexpr size_t kInventorySlots = 16;

    // Prices that are not amounts.
    static constexpr int32_t kPricePredefined = -1; // a character priced from the skills in its logic
    static constexpr int32_t kPriceNotForSale = -2;

    // Every field at its default.
    SkillRecord() = default;
    // Reads one skill line of any version.
    explicit SkillRecord(std::string_view line);
    SkillRecord(const SkillRecord&) = default;
    SkillRecord& operator=(const SkillRecord&) = default;
    SkillRecord(SkillRecord&&) = default;
    SkillRecord& operator=(SkillRecord&&) = default;
    virtual ~SkillRecord() = default;

    // The version-6 line without its line end, never longer than kMaxRecordLine: the description
    // is shortened where the line would be.
    virtual std::string WriteLine() const;
    // A checksum of the record's data mixed with the caller's key; the description and the
    // version do not count.
    virtual int32_t Checksum(uint32_t key) const;
    // The archive the thumbnail comes from.
    virtual std::string WriteFileNames() const;
    // A skill has nothing that can be wrong with it: answers 1 and reports nothing.
    virtual int Validate(const SkillSet& set, std::ostream& out = std::cout) const;

    bool operator==(const SkillRecord&) const = default;

    // Declaration order is the record's data order, description and version aside.
    std::string description;
    int32_t id = 0;
    int32_t price = 0; // experience points; an attribute's price factor; or kPricePredefined, kPriceNotForSale
    std::string name;
    std::string category;
    std::string logic;             // numeric skill logic the buyer must satisfy; a predefined character's parts
    int16_t defaultVehicleId = -1; // -1 = none
    int32_t resetSkills = 0;       // 0 none, 1 all skills, 2 only skills, 3 only attributes
    int16_t resetInventory = 0;
    std::array<int16_t, kInventorySlots> inventoryItemIds{};
    std::array<int16_t, kInventorySlots> inventoryQuantities{}; // negative = taken away
    int32_t cashAdjustment = 0;
    GraphicRef thumbnail;
    int32_t version = 0; // of the line the record was read from
};

} // namespace library
