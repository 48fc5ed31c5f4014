/*
 * Declares an item record with a fixed table of item pairs, which is read, written and checked
 * after the base fields.
 */
#pragma once
// Turns inventory items into other items.
#include "library/item_record.h"

#include <array>

namespace library {

class UpgradeTranslation {
public:
    int16_t inputItemId = 0;
    int16_t outputItemId = 0; // 0 takes the input away
};

class UpgradeItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 15;

    UpgradeItem() = default;
    explicit UpgradeItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                 std::ostream& report = std::cout) const override;

    // A line carries all 16 pairs, 32 numbers; an unused id is 0, which Validate skips.
    std::array<UpgradeTranslation, 16> translations{};

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
