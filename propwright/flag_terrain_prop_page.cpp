/*
 * Edits a flag's effects on those around it, its line of sight rules and the terrains it drops on.
 * Controls come in runs of consecutive ids, so one index picks the label, edit, working value,
 * record field and help text together. The effects and terrains are registered with the base
 * class, which loads and compares them. The sight values are handled by LoadRecord and StoreRecord
 * instead, because typed values are reduced to yes or no while odd values already in the record
 * are kept.
 */
#include "propwright/flag_terrain_prop_page.h"
#include "platform/ui/layout/template_table.h"

#include <array>
#include <cstdint>

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = FlagTerrainPropPage;

// Placed as a grid: the two sets of specials side by side, line of sight under them, the
// sixteen terrains in four rows of four.
constexpr const char* kSpecialLabels[P::kSpecialCount] = {"Radius", "Heal Rate", "Energy Rate", "Repair Rate",
                                                          "Shield Percent"};
constexpr const char* kSightLabels[P::kSightCount] = {"Friendly", "Enemy", "Unowned"};
constexpr const char* kTerrainLabels[P::kTerrainCount] = {
    "Terrain 0", "Terrain 1", "Terrain 2",  "Terrain 3",  "Terrain 4",  "Terrain 5",  "Terrain 6",  "Terrain 7",
    "Terrain 8", "Terrain 9", "Terrain 10", "Terrain 11", "Terrain 12", "Terrain 13", "Terrain 14", "Terrain 15"};

// Runs at compile time, so the grid can be computed in loops and still give a constant table that
// the id check below can examine.
constexpr auto MakeControls()
{
    // The size counts each group's edits plus two entries for its start and end, and one for the
    // help line: 2 * (5 + 2) + (3 + 2) + (16 + 2) + 1 = 38. A control added below needs room here,
    // or the write past the end fails to compile.
    std::array<platform::ControlSpec, 2 * (P::kSpecialCount + 2) + P::kSightCount + 2 + P::kTerrainCount + 2 + 1>
        controls{};
    size_t n = 0;
    const char* specialGroups[] = {"Flag owner specials", "Non-flag owner specials"};
    const int specialEdits[] = {P::kOwnerRadiusEdit, P::kNonOwnerRadiusEdit};
    for (int g = 0; g < 2; ++g) {
        // The boxes start at 7 and 183; each is 170 wide, which leaves a gap of 6.
        int x = 7 + 176 * g;
        controls[n++] = Group(specialGroups[g]).At(x, 5, 170, 86);
        for (int i = 0; i < P::kSpecialCount; ++i) {
            controls[n++] = Edit(specialEdits[g] + i, kSpecialLabels[i]).At(x + 80, 17 + 14 * i, 80, 12);
        }
        controls[n++] = EndGroup();
    }
    controls[n++] = Group("Flag Line Of Site Settings").At(7, 96, 346, 30);
    for (int i = 0; i < P::kSightCount; ++i) {
        controls[n++] = Edit(P::kFriendlySightEdit + i, kSightLabels[i]).At(50 + 110 * i, 108, 50, 12);
    }
    controls[n++] = EndGroup();
    controls[n++] = Group("Flag Terrain Settings").At(7, 131, 346, 76);
    for (int i = 0; i < P::kTerrainCount; ++i) {
        // The remainder gives the column and the quotient the row. Terrain 6 is in column 2, row
        // 1, so it lands at x = 60 + 172 = 232 and y = 143 + 15 = 158.
        controls[n++] =
            Edit(P::kFirstTerrainEdit + i, kTerrainLabels[i]).At(60 + 86 * (i % 4), 143 + 15 * (i / 4), 30, 12);
    }
    controls[n++] = EndGroup();
    controls[n++] = HelpLine(P::kHelpLine);
    return controls;
}

constexpr auto kControls = MakeControls();

// The order must match kSpecialLabels and the run of edit ids, since only the index links them.
// Swapping two entries would store a value in the wrong field without any compile error.
constexpr int32_t FlagLio::*kOwnerFields[P::kSpecialCount] = {&FlagLio::ownerRadius, &FlagLio::ownerHealRate,
                                                              &FlagLio::ownerEnergyRate, &FlagLio::ownerRepairRate,
                                                              &FlagLio::ownerShieldPercent};
constexpr int32_t FlagLio::*kNonOwnerFields[P::kSpecialCount] = {
    &FlagLio::nonOwnerRadius, &FlagLio::nonOwnerHealRate, &FlagLio::nonOwnerEnergyRate, &FlagLio::nonOwnerRepairRate,
    &FlagLio::nonOwnerShieldPercent};
// These are signed bytes, unlike the 32-bit specials, while the page edits them as int.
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

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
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
    // The one-byte fields are signed.
    for (int i = 0; i < kSightCount; ++i) {
        // No Field call follows, so the base class doesn't know these values; LoadRecord and
        // StoreRecord move them.
        Bind().Int(kFriendlySightEdit + i, lineOfSight_[size_t(i)]).Range(INT8_MIN, INT8_MAX);
        Help(kFriendlySightEdit + i, kSightHelp[i]);
    }
    for (int i = 0; i < kTerrainCount; ++i) {
        Bind().Int(kFirstTerrainEdit + i, terrainDrops_[size_t(i)]).Range(INT8_MIN, INT8_MAX);
        // A member pointer can't name a single array element, so a function returns the reference.
        // It captures i by value because it is kept after the loop has ended.
        FieldAt(terrainDrops_[size_t(i)],
                [i](LioRecord& r) -> int8_t& { return As<FlagLio>(r).terrainDrops[size_t(i)]; });
        Help(kFirstTerrainEdit + i, "Whether the flag will drop on this terrain type. ( 0 = no, 1 = yes )");
    }
}

void FlagTerrainPropPage::LoadRecord(const LioRecord& record)
{
    const auto& flag = As<FlagLio>(record);
    for (int i = 0; i < kSightCount; ++i) {
        // Widening from int8_t keeps the sign, so a stored -1 is shown as -1.
        lineOfSight_[size_t(i)] = flag.*kSightFields[i];
    }
    RecordPropPage::LoadRecord(record);
}

int FlagTerrainPropPage::StoreRecord(LioRecord& record, int mode)
{
    // The controls are read first in every mode, so the comparison below sees what was typed last.
    bool valid = ReadControls();
    // The result depends on the mode: here 1 means the input is valid, while further down 1 means
    // the record differs. Validation leaves before the record is touched.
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
        if (sight != stored && sight != 0 && sight != 1) {
            sight = 1;
            // The page may be stored while it has no window; then only the working value is
            // corrected.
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
    // Covers both the registered fields and the sight values.
    return changed ? 1 : 0;
}

} // namespace propwright
