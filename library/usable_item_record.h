/*
 * Declares the common layer between ItemRecord and the concrete usable kinds. The defaults below
 * count beyond default construction: they are also the values left in place when a line is too old
 * to hold a field. A change to one therefore changes how old lines load.
 */
#pragma once
// The block of fields shared by the item kinds a player fires or uses.
#include "library/item_record.h"
#include "library/sound_ref.h"

#include <array>

namespace library {

class UsableItemRecord : public ItemRecord {
public:
    int IsUsable() const override { return 1; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;
    int Validate(const VehicleLookup& vehicles, const ItemLookup& items,
                 std::ostream& report = std::cout) const override;

    // Declaration order; the line swaps routeFriendly and routeSpare.
    int16_t useAmmoId = 0;
    int16_t ammoUsedPerShot = 0;
    int16_t ammoCapacity = 0;
    int16_t requiredItemId = 0;
    int16_t requiredItemAmount = 0;
    std::array<int32_t, 16> energyCosts{}; // per terrain type
    int32_t secondShotEnergy = 0;
    int32_t secondShotTimeout = 0;
    int32_t fireDelay = 50;
    int32_t fireDelayOther = 30;
    // Stays -1 for lines before version 43.
    int32_t maxFireDelay = -1;
    int32_t entryFireDelay = 0;
    int32_t reloadDelayNormal = 0;
    // Copied from reloadDelayNormal for lines before version 40, so this 0 lasts only in a
    // default-constructed record.
    int32_t reloadDelayPartial = 0;
    int32_t reloadDelayAsync = 0;
    int32_t reloadDelayAsyncPartial = 0;
    int32_t routeRange = 0;
    int32_t routeRotationalRange = 0;
    int32_t routeFriendly = 0;
    int32_t routeSpare = 0;
    int16_t recoil = 0;
    int16_t verticalRecoil = 0;
    int16_t prefireDelay = 0;
    int16_t reliability = 0;
    int16_t reliabilityFireDelay = 0;
    GraphicRef prefireGraphic;
    SoundRef prefireSound;
    int16_t movementCancelsPrefire = 0;
    int16_t notifyOthersOfPrefire = 0;
    int32_t cashCost = 0;
    // This and the flag member start at 1, which lines before version 19 keep.
    int16_t useWhileCarryingBall = 1;
    int16_t useWhileCarryingFlag = 1;
    int32_t soccerThrowMode = 0;
    int16_t soccerBallFriction = 0;
    int16_t soccerBallSpeed = 0;
    int16_t soccerLowFireAngle = 0;
    int16_t soccerHighFireAngle = 0;

protected:
    // Both constructors are protected because the class serves only as a base; a derived kind
    // passes its line up and then reads its own fields.
    UsableItemRecord() = default;
    explicit UsableItemRecord(RecordLine& line);
    void AppendLine(std::string& out) const override;
};

} // namespace library
