#pragma once
// Creates items.
#include "library/usable_item_record.h"

namespace library {

class ItemMakerItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 14;

    ItemMakerItem() = default;
    explicit ItemMakerItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                 std::ostream& report = std::cout) const override;

    int32_t makeItemId = 0; // the item is found by the magnitude
    int32_t quantity = 0;   // negative = made in the player's inventory

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
