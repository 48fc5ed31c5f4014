/*
 * Describes a page whose contents come from two constant tables, one of single values and one of
 * damage types. The source file walks the same tables to lay out the dialog and to bind the
 * controls, so a row added here brings its edit box, its label and its help text with it. Between
 * loading and storing, the values live in member arrays indexed by table row, and the record
 * itself is touched only by LoadRecord and StoreRecord.
 */
#pragma once
// The Utility page: every field of a utility item but its sound: energy capacity and recharge,
// cloak, stealth and anti-warp ranges, slotting, changes to the vehicle's speed, thrust, line of
// sight, weight and soccer handling, the start mode, and armour against the six damage types
// (amounts ignored shown in whole units, kept in thousandths).
#include <array>
#include <cstdint>

#include "gearsmith/item_sheet_table.h"
#include "library/utility_item.h"

namespace gearsmith {

// The tables and control ids are public because the free function that builds the dialog template
// reads them from outside the class.
class UtilityPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 155 "Utility"
    // One edit box and its field, of 16 or of 32 bits (the other pointer null).
    struct Value {
        // Must differ from every other control id on the page; the source file asserts this at
        // compile time over the finished control list.
        int control;
        const char* label;
        // Exactly one of the two pointers is set in each row. The constructor tests this one first
        // and takes a null here to mean that wideField is valid, so a row with neither would hand
        // a null member pointer to Field.
        int16_t library::UtilityItem::*shortField;
        int32_t library::UtilityItem::*wideField;
        const char* help;
    };
    // Has to equal the number of rows below. Extra rows do not compile, but missing ones would be
    // filled with zeros and null pointers and still be walked by the constructor.
    static constexpr int kValues = 29;
    // Row order is both the order on the page and the index into the member arrays: Extra
    // Capacity, row 0, is a wide value held in wide_[0], while Stealth Distance, row 2, is a short
    // one held in short_[2]. Percentages count 1000 as 100%, so 250 stands for a quarter more.
    static constexpr Value kValueControls[kValues] = {
        {1124, "Extra Capacity", nullptr, &library::UtilityItem::extraCapacity,
         "Amount of additional energy capacity it provides."},
        {1125, "Recharge Rate", nullptr, &library::UtilityItem::rechargeRate,
         "Amount of energy produced per tick. ( negative = uses energy )"},
        {1198, "Stealth Distance", &library::UtilityItem::stealthDistance, nullptr,
         "How close somebody has to get to see through your stealth. ( 0 = always stealth, -1 = never stealth, "
         "otherwise pixel distance)"},
        {1199, "Cloak Distance", &library::UtilityItem::cloakDistance, nullptr,
         "How close somebody has to get to see through your cloak. ( 0 = always cloaked, -1 = never cloaked, otherwise "
         "pixel distance)"},
        {1128, "AntiStealth Distance", &library::UtilityItem::antiStealthDistance, nullptr,
         "How far away you see through stealth. ( 0 = never, -1 = infinite, otherwise pixel distance )"},
        {1129, "AntiCloak Distance", &library::UtilityItem::antiCloakDistance, nullptr,
         "How far away you see through cloak. ( 0 = never, -1 = infinite, otherwise pixel distance )"},
        {1215, "AntiWarp Distance", &library::UtilityItem::antiWarpDistance, nullptr,
         "How far away you anti-warp another player. ( 0 = no anti-warp effect )( note: anything over "
         "radar-distance. ( about 500 pixels won't work as expected ) )"},
        {1200, "Max Slotted", &library::UtilityItem::maxSlotted, nullptr,
         "The maximum number of items of this category that can be slotted at one time in order for us to be able to "
         "slot."},
        {1201, "Max Slotted Category Code", &library::UtilityItem::maxSlottedCategory, nullptr,
         "0 = no category ( maxSlotted refers to items of exact same type ), otherwise, the category number. ( must be "
         "less than 500 )"},
        {1216, "Cloak Dis. Time", &library::UtilityItem::cloakDisableTime, nullptr,
         "How long after firing a weapon this cloaking device is disabled. ( 0 = never ) ( in ticks )"},
        {1130, "Stealth Dis. Time", &library::UtilityItem::stealthDisableTime, nullptr,
         "How long after firing a weapon this stealth device is disabled. ( 0 = never ) ( in ticks )"},
        {1220, "Veh Top Speed %", &library::UtilityItem::topSpeedPercent, nullptr,
         "Percentage of change in vehicle top speed. ( 1000 = 100% ) ( negative = slow down )"},
        {1219, "Veh Hyper Top Speed %", &library::UtilityItem::hyperTopSpeedPercent, nullptr,
         "Percentage of change in vehicle hyper top speed. ( 1000 = 100% ) ( negative = slow down )"},
        {1131, "Veh Thrust %", &library::UtilityItem::thrustPercent, nullptr,
         "Percentage of change in vehicle thrust. ( All thrust types. ) ( 1000 = 100% ) ( negative = less )"},
        {1218, "Veh Rotate %", &library::UtilityItem::rotatePercent, nullptr,
         "Percentage of change in vehicle rotation rate. ( 1000 = 100% ) ( negative = slower )"},
        {1132, "Soccer Throw Timer %", &library::UtilityItem::soccerThrowTimerPercent, nullptr,
         "Percentage of change in soccer throw timer. ( 1000 = 100% )"},
        {1145, "Soccer Catch Radius %", &library::UtilityItem::soccerCatchRadiusPercent, nullptr,
         "percentage of change in soccer catch radius (1000=100%)"},
        {1133, "LOS Distance", &library::UtilityItem::losDistance, nullptr,
         "line of sight distance (in tiles)(-1=use vehicle/cfg default value)"},
        {1134, "LOS Angle", &library::UtilityItem::losAngle, nullptr,
         "line of sight angle (in degrees)(-1=use vehicle/cfg default value)"},
        {1135, "LOS X-Ray", &library::UtilityItem::losXRay, nullptr,
         "line of sight xray (-1=use vehicle/cfg default value, 0=no xray, 1=xray)"},
        {1136, "LOS Distance %", &library::UtilityItem::losDistancePercent, nullptr,
         "percent adjustment to los distance (0=none, 1000=100%=doubling)"},
        {1137, "LOS Angle %", &library::UtilityItem::losAnglePercent, nullptr,
         "percent adjustment to los angle (0=none, 1000=100%=doubling)"},
        {1138, "Combat Awareness Adj.", &library::UtilityItem::combatAwarenessAdjust, nullptr,
         "adjustment to combat awareness time (in ticks)"},
        {1139, "Radar Prize Dist. Adj.", &library::UtilityItem::radarPrizeDistanceAdjust, nullptr,
         "adjustment to how far away vehicles can see prizes on radar (in pixels)"},
        {1140, "Normal Weight Adj.", nullptr, &library::UtilityItem::normalWeightAdjust,
         "adjustment to normal weight carrying capacity"},
        {1141, "Stop Weight Adj.", nullptr, &library::UtilityItem::stopWeightAdjust, "adjustment to stop weight"},
        {1142, "Strafe Thrust Adj.", nullptr, &library::UtilityItem::strafeThrustAdjust,
         "absolute adjustment amount to strafing (effects vehicle currently driving)"},
        {1143, "Fwrd Thrust Adj.", nullptr, &library::UtilityItem::forwardThrustAdjust,
         "absolute adjustment to forward thrust"},
        {1144, "Rev. Thrust Adj.", nullptr, &library::UtilityItem::reverseThrustAdjust,
         "absolute adjustment to reverse thrust"},
    };
    // Kept out of the table because it is a combo bound by index, not an edit box.
    static constexpr int kStartModeCombo = 1273;
    // One damage type: the caption of its group and the ids of the two edits inside it.
    struct ArmorControls {
        const char* group;
        int ignoreDamage;
        int percent;
    };
    // Also the number of armor entries the load and store loops index in the record, so the
    // record's array must hold at least this many.
    static constexpr int kDamageTypes = 6;
    // Row i edits armor[i] of the record: Psionic Damage, row 3, shows armor[3]. Swapping rows
    // would put one type's numbers under another type's caption.
    static constexpr ArmorControls kArmorControls[kDamageTypes] = {
        {"Kinetic Damage", 1202, 1203}, {"Explosive Damage", 1204, 1205},     {"Electronic Damage", 1206, 1207},
        {"Psionic Damage", 1208, 1209}, {"Bypass Shield Damage", 1210, 1211}, {"Energy Drain Damage", 1212, 1213},
    };
    static constexpr int kHelpLine = 1214;

    UtilityPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    // The record must be a UtilityItem, since the cast is not checked. The armour is converted
    // here, then the base class loads the fields registered with Field.
    void LoadRecord(const library::ItemRecord& record) override;
    // With kStoreValidate the result is 1 when the controls read as valid, and the record is left
    // alone. In the other modes it is 1 when something differs from the record, and only
    // kStoreWrite copies the armour into it.
    int StoreRecord(library::ItemRecord& record, int mode) override;

protected:
    void RefillLists() override;

private:
    // Values of the 32-bit rows, by table row; slots of 16-bit rows stay zero.
    std::array<int, kValues> wide_{};
    // Values of the 16-bit rows, with the same indexing.
    std::array<int16_t, kValues> short_{};
    int startMode_ = 0;
    // In whole units as shown, so a stored 2500 is held as 2.5.
    std::array<double, kDamageTypes> ignoreDamage_{};
    // Kept in the record's own scale, where 1000 is 100%, and copied without conversion.
    std::array<int16_t, kDamageTypes> percent_{};
};

} // namespace gearsmith
