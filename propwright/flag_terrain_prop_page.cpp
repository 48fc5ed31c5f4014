#include "propwright/flag_terrain_prop_page.h"

namespace propwright {

namespace {

using namespace platform::dlg;
using P = FlagTerrainPropPage;

constexpr platform::ControlSpec kControls[] = {
    Group("Flag owner specials"),
    Edit(P::kOwnerRadiusEdit, "Radius"),
    Edit(P::kOwnerRadiusEdit + 1, "Heal Rate"),
    Edit(P::kOwnerRadiusEdit + 2, "Energy Rate"),
    Edit(P::kOwnerRadiusEdit + 3, "Repair Rate"),
    Edit(P::kOwnerRadiusEdit + 4, "Shield Percent"),
    EndGroup(),
    Group("Non-flag owner specials"),
    Edit(P::kNonOwnerRadiusEdit, "Radius"),
    Edit(P::kNonOwnerRadiusEdit + 1, "Heal Rate"),
    Edit(P::kNonOwnerRadiusEdit + 2, "Energy Rate"),
    Edit(P::kNonOwnerRadiusEdit + 3, "Repair Rate"),
    Edit(P::kNonOwnerRadiusEdit + 4, "Shield Percent"),
    EndGroup(),
    Group("Flag Line Of Site Settings"),
    Edit(P::kFriendlySightEdit, "Friendly"),
    Edit(P::kFriendlySightEdit + 1, "Enemy"),
    Edit(P::kFriendlySightEdit + 2, "Unowned"),
    EndGroup(),
    ColumnBreak(),
    Group("Flag Terrain Settings"),
    Edit(P::kFirstTerrainEdit, "Terrain 0"),
    Edit(P::kFirstTerrainEdit + 1, "Terrain 1"),
    Edit(P::kFirstTerrainEdit + 2, "Terrain 2"),
    Edit(P::kFirstTerrainEdit + 3, "Terrain 3"),
    Edit(P::kFirstTerrainEdit + 4, "Terrain 4"),
    Edit(P::kFirstTerrainEdit + 5, "Terrain 5"),
    Edit(P::kFirstTerrainEdit + 6, "Terrain 6"),
    Edit(P::kFirstTerrainEdit + 7, "Terrain 7"),
    Edit(P::kFirstTerrainEdit + 8, "Terrain 8"),
    Edit(P::kFirstTerrainEdit + 9, "Terrain 9"),
    Edit(P::kFirstTerrainEdit + 10, "Terrain 10"),
    Edit(P::kFirstTerrainEdit + 11, "Terrain 11"),
    Edit(P::kFirstTerrainEdit + 12, "Terrain 12"),
    Edit(P::kFirstTerrainEdit + 13, "Terrain 13"),
    Edit(P::kFirstTerrainEdit + 14, "Terrain 14"),
    Edit(P::kFirstTerrainEdit + 15, "Terrain 15"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

constexpr int32_t FlagLio::*kOwnerFields[P::kSpecialCount] = {&FlagLio::ownerRadius, &FlagLio::ownerHealRate,
                                                              &FlagLio::ownerEnergyRate, &FlagLio::ownerRepairRate,
                                                              &FlagLio::ownerShieldPercent};
constexpr int32_t FlagLio::*kNonOwnerFields[P::kSpecialCount] = {
    &FlagLio::nonOwnerRadius, &FlagLio::nonOwnerHealRate, &FlagLio::nonOwnerEnergyRate, &FlagLio::nonOwnerRepairRate,
    &FlagLio::nonOwnerShieldPercent};
constexpr int8_t FlagLio::*kSightFields[P::kSightCount] = {&FlagLio::friendlyLineOfSight, &FlagLio::enemyLineOfSight,
                                                           &FlagLio::unownedLineOfSight};

constexpr const char* kOwnerHelp[P::kSpecialCount] = {
    "Radius of influence for the flag special effects. ( -1 = carrier only )",
    "Amount of healing flag provides to flag-owner.",
    "Amount of energy flag provides to flag-owner.",
    "Amount of repair flag provides to flag-owner.",
    "Amount of shielding from damage flag provides to flag-owner.",
};
constexpr const char* kNonOwnerHelp[P::kSpecialCount] = {
    "Radius of influence for the flag enemy special effects.",
    "Amount of healing flag provides to non-flag-owner.",
    "Amount of energy flag provides to non-flag-owner.",
    "Amount of repair flag provides to non-flag-owner.",
    "Amount of shielding from damage flag provides to non-flag-owner.",
};
constexpr const char* kSightHelp[P::kSightCount] = {
    "Whether you have to be in line of sight to see friendly flags. ( 0 = no, 1 = yes )",
    "Whether you have to be in line of sight to see enemy flags. ( 0 = no, 1 = yes )",
    "Whether you have to be in line of sight to see unowned flags. ( 0 = no, 1 = yes )",
};

// A byte shown as 0 to 255 (a file's -1 is 255).
int Unsigned(int8_t value)
{
    return uint8_t(value);
}

} // namespace

const platform::DialogTemplate FlagTerrainPropPage::kTemplate{147, "Flag - 2", 360, 341, kChild, kControls};

FlagTerrainPropPage::FlagTerrainPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    SetHelpLine(kHelpLine);
    for (int i = 0; i < kSpecialCount; ++i) {
        Bind().Int(kOwnerRadiusEdit + i, owner_[size_t(i)]).Range(-10000, 10000);
        Field(owner_[size_t(i)], kOwnerFields[i]);
        Help(kOwnerRadiusEdit + i, kOwnerHelp[i]);
    }
    for (int i = 0; i < kSpecialCount; ++i) {
        Bind().Int(kNonOwnerRadiusEdit + i, nonOwner_[size_t(i)]).Range(-10000, 10000);
        Field(nonOwner_[size_t(i)], kNonOwnerFields[i]);
        Help(kNonOwnerRadiusEdit + i, kNonOwnerHelp[i]);
    }
    // The one-byte fields take 0 to 255.
    for (int i = 0; i < kSightCount; ++i) {
        Bind().Int(kFriendlySightEdit + i, lineOfSight_[size_t(i)]).Range(0, 255);
        Help(kFriendlySightEdit + i, kSightHelp[i]);
    }
    for (int i = 0; i < kTerrainCount; ++i) {
        Bind().Int(kFirstTerrainEdit + i, terrainDrops_[size_t(i)]).Range(0, 255);
        Help(kFirstTerrainEdit + i, "Whether the flag will drop on this terrain type. ( 0 = no, 1 = yes )");
    }
}

void FlagTerrainPropPage::LoadRecord(const LioRecord& record)
{
    const auto& flag = As<FlagLio>(record);
    for (int i = 0; i < kSightCount; ++i) {
        lineOfSight_[size_t(i)] = Unsigned(flag.*kSightFields[i]);
    }
    for (int i = 0; i < kTerrainCount; ++i) {
        terrainDrops_[size_t(i)] = Unsigned(flag.terrainDrops[size_t(i)]);
    }
    RecordPropPage::LoadRecord(record);
}

int FlagTerrainPropPage::StoreRecord(LioRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool write = mode == kStoreWrite;
    bool changed = CompareFields(record, write);
    auto& flag = As<FlagLio>(record);
    for (int i = 0; i < kSightCount; ++i) {
        int& sight = lineOfSight_[size_t(i)];
        int8_t& stored = flag.*kSightFields[i];
        // A value typed becomes a yes or no; one the file holds stays, so an unedited record
        // compares equal.
        if (sight != Unsigned(stored) && sight > 1) {
            sight = 1;
            if (HasWindow()) {
                SetItemInt(kFriendlySightEdit + i, sight);
            }
        }
        if (int8_t(sight) != stored) {
            changed = true;
            if (write) {
                stored = int8_t(sight);
            }
        }
    }
    for (int i = 0; i < kTerrainCount; ++i) {
        int8_t value = int8_t(uint8_t(terrainDrops_[size_t(i)]));
        int8_t& stored = flag.terrainDrops[size_t(i)];
        if (value != stored) {
            changed = true;
            if (write) {
                stored = value;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace propwright
