/*
 * An item record of type code 7 that adds one vehicle id to the shared usable-item fields and
 * checks that id against the vehicle set handed to Validate.
 */
#pragma once
// Makes a vehicle of the vehicle file.
#include "library/usable_item_record.h"

namespace library {

class VehicleMakerItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 7;

    VehicleMakerItem() = default;
    explicit VehicleMakerItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                 std::ostream& report = std::cout) const override;

    int32_t vehicleId = 0;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
