#pragma once
// The Armor page: for each of six damage types, how much damage the vehicle ignores (shown in
// whole units, stored in thousandths) and reduces, and how much reaches the occupant.
#include <array>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class ArmorPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 146 "Armor"
    static constexpr int kTypes = 6;
    static constexpr int kHelpLine = 1119;

    // The edits of one damage type, kinetic to drain.
    struct TypeControls {
        const char* group;
        int selfIgnore;
        int passIgnore;
        int selfReduction;
        int passPercent;
    };
    static constexpr TypeControls kTypeControls[kTypes] = {
        {"Kinetic Damage", 1109, 1110, 1111, 1112},    {"Explosive Damage", 1113, 1114, 1115, 1116},
        {"Electronic Damage", 1117, 1118, 1120, 1121}, {"Psionic Damage", 1122, 1123, 1124, 1125},
        {"Bypass Damage", 1126, 1127, 1128, 1129},     {"Drain Damage", 1130, 1131, 1132, 1133},
    };

    ArmorPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

private:
    struct Entry {
        double selfIgnore = 0;
        double passIgnore = 0;
        int selfReduction = 0;
        int passPercent = 0;
    };
    std::array<Entry, kTypes> entries_{};
};

} // namespace motorloft
