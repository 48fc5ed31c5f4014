#pragma once
// The common part of every vehicle record: one line of a vehicle file (.veh). A kind reads its own
// fields after the common part of the line and writes them after the common text.
#include "library/graphic_ref.h"
#include "library/record_line.h"
#include "library/sound_ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>

namespace vehicles {

// Armour against one damage type.
class VehicleArmor {
public:
    int32_t selfIgnoreDamage = 0;     // thousandths
    int32_t passIgnoreDamage = 0;     // thousandths, ignored before passing to the occupants
    int16_t selfReductionPercent = 0; // per mille of the rest stopped by the vehicle
    int16_t passDamagePercent = 0;    // per mille passed on to the occupants
};

class VehicleRecord {
public:
    static constexpr int kCurrentVersion = 53;
    static constexpr size_t kNameWidth = 40;
    static constexpr size_t kLogicWidth = 64;
    static constexpr size_t kEventStringWidth = 256;
    static constexpr int32_t kMaxItemId = 5100;

    VehicleRecord(const VehicleRecord&) = default;
    VehicleRecord& operator=(const VehicleRecord&) = default;
    virtual ~VehicleRecord() = default;

    virtual int TypeCode() const = 0;
    // A checksum of the record's data mixed with the caller's key; the description and the
    // version do not count.
    virtual int32_t Checksum(uint32_t key) const;
    // The record's line at the current version, without a line end, at most kMaxRecordLine
    // characters: when it would be longer, the description is shortened.
    void WriteLine(std::string& out) const;
    std::string Line() const;
    // The archives (or, for a nested vehicle, the file) the record names, comma-separated.
    virtual void WriteFileNames(std::string& out) const;

    // Declaration order, which is the order of the checksum block (description and version aside).
    std::string description;
    int32_t version = 0; // of the line the record was read from
    int32_t id = 0;
    std::string name;          // kNameWidth
    std::string positionLogic; // kLogicWidth: skill logic the vehicle position depends on
    int32_t hitPoints = 0;
    int32_t weight = 0; // thousandths; -1 = the parent's
    int32_t classId = 0;
    // Kinetic, explosive, electronic, psionic, bypass shield, energy drain.
    std::array<VehicleArmor, 6> armor{};
    int16_t barrelLength = 0;
    int16_t fireHeight = 0;
    int16_t physicsRadius = 0;
    int16_t triggerRadius = 0;
    // 0 enemy collisions only, 1 no collisions, 2 always collide.
    int16_t vehiclePhysicsOwned = 1;
    int16_t vehiclePhysicsUnowned = 1;
    int16_t weaponPhysicsOwned = 0;
    int16_t weaponPhysicsUnowned = 1;
    int16_t visualHeight = 0;
    int16_t lowZ = 0;
    int16_t highZ = 0;
    int16_t pickupItemId = 0;
    int16_t controllable = 1;
    int16_t warpable = 1;
    int32_t energyCostPerTick = 0;
    int32_t normalWeight = 0;        // thousandths; -1 = from strength
    int32_t stopWeight = 0;          // thousandths; -1 = from strength
    int32_t radarPrizeDistance = -1; // -1 = configuration default
    int16_t displayHealthMode = 0;   // 0 never, 1 always, 2 to team-mates
    int32_t getInMode = 0;           // 0 Menu, 1 First Available
    int16_t explodeItemId = 0;       // 0 = none
    int16_t dropItemId = 0;          // 0 = none
    int16_t dropItemQuantity = 0;
    std::array<int32_t, 6> weaponItemIds{};
    std::array<int32_t, 8> childVehicleIds{}; // dependent vehicles mounted on this one; 0 = none
    int16_t groundTickDistance = 0;
    int16_t firingTickDistance = 0;
    int16_t groundTickDotFrequency = 0;
    int16_t firingTickDotFrequency = 0;
    int16_t groundTickDotSpeed = 0;
    int16_t firingTickDotSpeed = 0;
    int32_t groundTickDotColor = 0; // 0x00RRGGBB
    int32_t firingTickDotColor = 0;
    library::GraphicRef groundTickGraphic;
    library::GraphicRef firingTickGraphic;
    int32_t energyMax = -1;   // -1 = configuration default
    int32_t energyRate = -1;  // -1 = default
    int32_t energyStart = -1; // -1 = default
    int32_t sightDistance = 0;
    int32_t sightAngle = 0;
    int32_t xRay = 0;                // 0 default, 1 no, 2 yes
    int32_t combatAwarenessTime = 0; // ticks; 0 = default
    int16_t shareSiblingKills = 0;
    int16_t ballThrowTime = -1;
    int16_t ballFriction1 = -1;
    int16_t ballFriction2 = -1;
    int16_t ballSpeed1 = 0;
    int16_t ballSpeed2 = 0;
    int16_t ballLowFireAngle1 = 45;
    int16_t ballLowFireAngle2 = 0;
    int16_t ballHighFireAngle1 = 45;
    int16_t ballHighFireAngle2 = 0;
    int16_t ballThrowKey1 = 1;
    int16_t ballThrowKey2 = 0;
    int16_t allowWeaponsWithBall = 1;
    std::array<int16_t, 16> soccerProximity = Filled<16>(-1); // per terrain type
    int16_t soccerCarryRollId = 0;
    int16_t soccerCarryArmorId = 0;
    int16_t flagCarryRollId = 0;
    int16_t flagCarryArmorId = 0;
    int16_t relativeId = 0;
    int32_t friendlyRadarDisplay = 1;
    int32_t enemyRadarDisplay = 1;
    int32_t friendlyRadarColor = -1; // 0x00RRGGBB; -1 = default
    int32_t enemyRadarColor = -1;
    std::array<int16_t, 30> heldCategoryLimits = Filled<30>(-1);         // most different item types held
    std::array<int16_t, 30> heldCategoryExtendedLimits = Filled<30>(-1); // most items held
    std::array<std::string, 3> eventStrings;                             // kEventStringWidth each

protected:
    // Every field at its default, empty description.
    VehicleRecord() = default;
    // Reads the common part from the line that follows the type code.
    explicit VehicleRecord(library::RecordLine& line);

    // Appends the record's line: the common part here, a kind's fields after it in overrides.
    virtual void AppendLine(std::string& out) const;

    // A graphic or sound reference in the form lines of the record's version hold: graphics in
    // full from 30, without animation time from 12, short before; lines older than version 3
    // held numbers where the member names now stand.
    void ReadGraphic(library::GraphicRef& ref, library::RecordLine& line) const;
    void ReadSound(library::SoundRef& ref, library::RecordLine& line) const;
    // WriteFileNames of a kind: the archive names, comma-separated.
    static void JoinBlobNames(std::string& out, std::initializer_list<std::string_view> blobNames);

private:
    template <size_t N>
    static constexpr std::array<int16_t, N> Filled(int16_t value)
    {
        std::array<int16_t, N> values{};
        values.fill(value);
        return values;
    }

    // The common part up to the opening quote of the description.
    void AppendHead(std::string& out) const;
};

} // namespace vehicles
