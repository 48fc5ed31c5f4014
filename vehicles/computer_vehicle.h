#pragma once
// A computer-controlled turret (type code 5).
#include "vehicles/vehicle_record.h"

#include <array>

namespace vehicles {

// One thing a turret produces.
class ProductionEntry {
public:
    static constexpr size_t kTitleWidth = 40;

    std::string title;
    int16_t producedId = 0; // an item id (positive), minus a vehicle id (negative); 0 = nothing
    int16_t quantity = 0;
    int32_t forTeam = 0;     // 0 for the player, 1 for the player's team
    int32_t produceTime = 0; // ticks
    int16_t playerItemId = 0;
    int32_t playerItemAmount = 0;
    int32_t cashCost = 0;
    std::string skillLogic; // VehicleRecord::kLogicWidth
    int16_t teamItemId = 0;
    int32_t teamItemAmount = 0;
    std::string teamLogic; // VehicleRecord::kLogicWidth
    int32_t teamQueueRequest = 0;
    int16_t confirm = 0;
};

class ComputerVehicle : public VehicleRecord {
public:
    static constexpr int kTypeCode = 5;
    static constexpr int kProductionEntries = 16;

    ComputerVehicle() = default;
    explicit ComputerVehicle(library::RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int32_t Checksum(uint32_t key) const override;
    // The two graphics' archives.
    void WriteFileNames(std::string& out) const override;

    int32_t rotateSpeed = 0;
    int16_t angleStart = 0; // rotation arc
    int16_t angleLength = 0;
    int16_t trackingTime = 0;
    int16_t trackingRadius = 0;
    int32_t trackingWeightLow = 0; // thousandths
    int32_t trackingWeightHigh = 100000;
    int16_t fireRadius = 0;
    int16_t repairRate = 0;
    int16_t hitPointsToOperate = 0;
    int16_t destroyable = 0;
    int16_t removeTimerGlobal = 0;
    int16_t randomizeAim = 0;
    int16_t obeyLineOfSight = 0;
    int16_t energyMax = 0;
    int16_t energyRate = 0;
    // How many turrets may stand near each other.
    int16_t densityRadius = 800;
    int16_t densityMaxType = 2;
    int16_t densityMaxActive = 2;
    int16_t densityMaxInactive = -1;
    int16_t maxTypePerPlayer = -1;
    // Limits per team, and per team and area.
    int16_t frequencyMaxType = 10;
    int16_t frequencyMaxActive = 10;
    int16_t frequencyMaxInactive = -1;
    int16_t frequencyDensityMaxType = -1;
    int16_t frequencyDensityMaxActive = -1;
    int16_t frequencyDensityMaxInactive = -1;
    int16_t turretGraphicZAdjust = 0;
    std::string takeOwnershipLogic = "1&!1"; // kLogicWidth
    std::string stealOwnershipLogic = "1&!1";
    library::GraphicRef baseGraphic;   // bottom piece
    library::GraphicRef turretGraphic; // top spinning piece
    int32_t chainBuildingRequired = 0;
    int32_t chainOperationRequired = 0;
    int16_t chainTurretId = -1;
    int16_t chainRadius = 0;
    int16_t chainCount = 0;
    std::array<ProductionEntry, kProductionEntries> production;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace vehicles
