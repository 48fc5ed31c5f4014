#pragma once
// Fires a list of child weapons.
#include "library/usable_item_record.h"

#include <array>

namespace library {

class MultiUseChild {
public:
    int16_t childItemId = 0; // 0 or less ends the list
    int16_t deltaX = 0;
    int16_t deltaY = 0;
    int16_t deltaZ = 0;
    int16_t deltaAngle = 0; // degrees
    int32_t linkMode = 0;   // 0 None, 1 Disappear, 2 Explode
};

class MultiUseItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 8;
    static constexpr int kMaxChildren = 33;

    MultiUseItem() = default;
    explicit MultiUseItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;
    int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                 std::ostream& report = std::cout) const override;

    // The children in firing order, up to the first whose childItemId is 0 or less.
    int ChildCount() const;

    SoundRef firingSound;
    std::array<MultiUseChild, kMaxChildren> children{};

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
