#pragma once
// The Damage page: the six damage types of a projectile, each with its blast radius, the damage
// at ground zero and at the edge of the blast (shown in whole units, kept in thousandths) and
// what the damage takes away.
#include <array>
#include <cstdint>

#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class DamagePropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 143 "Damage"
    static constexpr int kTypes = 6;
    struct TypeControls {
        const char* group;
        int blastRadius;
        int innerDamage;
        int outerDamage;
        int mode;
    };
    static constexpr TypeControls kTypeControls[kTypes] = {
        {"Kinetic Damage", 1087, 1088, 1089, 1285},       {"Explosive Damage", 1091, 1090, 1092, 1286},
        {"Electronic Damage", 1094, 1093, 1095, 1287},    {"Psionic Damage", 1097, 1096, 1098, 1288},
        {"Bypass Shield Damage", 1100, 1099, 1101, 1289}, {"Energy Drain Damage", 1103, 1102, 1104, 1290},
    };
    static constexpr int kHelpLine = 1085;

    DamagePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

protected:
    void RefillLists() override;

private:
    struct Entry {
        int16_t blastRadius = 0;
        double innerDamage = 0;
        double outerDamage = 0;
        int mode = 0;
    };
    std::array<Entry, kTypes> entries_{};
};

} // namespace gearsmith
