/*
 * Checks how the vehicle pages turn typed text into record fields, and where they refuse it. Most
 * cases are table rows: ExpectStored types a text, validates, writes and reads the field back
 * through a Getter, while ExpectRefused types a text and expects the check to fail with a given
 * message. Getters widen fields of different types to long long, so one row type serves different
 * pages. The last tests cover quotes and the way stored values are shown. A new numeric field
 * usually needs a row in both kinds of table.
 */
#include <gtest/gtest.h>

#include <functional>

#include "motorloft/armor_prop_page.h"
#include "motorloft/car_prop_page.h"
#include "motorloft/comp_prop_page.h"
#include "motorloft/dep_prop_page.h"
#include "motorloft/produce_prop_page.h"
#include "motorloft/soccer_prop_page.h"
#include "motorloft/tick_mark_prop_page.h"
#include "motorloft/v_item_gen3_prop_page.h"
#include "motorloft/v_item_gen4_prop_page.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "vehicle_page_fixture.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using Getter = std::function<long long(const VehicleRecord&)>;

// Turns a member pointer into a Getter. The downcast is unchecked, so the Getter may only be given
// a record that really is a Kind; ExpectStored must therefore be instantiated with a fitting
// record type.
template <typename Kind>
Getter Of(auto Kind::*field)
{
    return [field](const VehicleRecord& r) { return static_cast<long long>(static_cast<const Kind&>(r).*field); };
}

// A row for ExpectStored. The stored number stands apart from the text because pages may scale,
// round or limit what is typed: "-2.5" can be stored as -2500.
struct Typed {
    int control;
    QString text;
    Getter field;
    long long stored;
};

// A row for ExpectRefused. The message is compared as well, so a row also pins down the limits
// that the user is told.
struct Refused {
    int control;
    QString text;
    QString message;
};

// Adds the two table runners. Both pass `more` on to the page's constructor after the host, which
// VItemGenPropPage needs for its last argument.
class VehicleFieldPagesTest : public VehiclePageTest {
protected:
    // What is typed into a box is what the record takes, converted where the page converts; the
    // record then compares unchanged.
    template <typename P, typename Kind, typename... More>
    void ExpectStored(std::initializer_list<Typed> cases, More... more)
    {
        // Every row gets a new record and a new sheet, so a value typed for one row cannot
        // influence the next. The trace names the text and control of a failing row.
        for (const Typed& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.text) + " into " + std::to_string(c.control));
            Kind record;
            Open<P>(record, more...);
            // Merely opening the page must not count as a change; otherwise the comparison after
            // the write would prove nothing about the typed value.
            EXPECT_EQ(Store(kStoreCompare), 0);
            Type(c.control, c.text);
            // Validation comes before writing, and the answer 1 means two things here: the check
            // passed, then the write found a change. A row whose text equals the fresh record's
            // value would fail at the write.
            EXPECT_EQ(Store(kStoreValidate), 1);
            EXPECT_EQ(Store(kStoreWrite), 1);
            EXPECT_EQ(c.field(record), c.stored);
            // The text in the box must still compare equal after conversion, for instance 0.0016
            // against a stored 2.
            EXPECT_EQ(Store(kStoreCompare), 0);
        }
    }

    // A value beyond the check, or beyond the field where that is narrower, is refused.
    template <typename P, typename Kind, typename... More>
    void ExpectRefused(std::initializer_list<Refused> cases, More... more)
    {
        // Nothing is written here, so the rows need no Getter; the record only has to exist for
        // the page to load it.
        for (const Refused& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.text) + " into " + std::to_string(c.control));
            Kind record;
            Open<P>(record, more...);
            Type(c.control, c.text);
            // The qualification is needed because this template hides the fixture's function of
            // the same name, which takes the message alone.
            VehiclePageTest::ExpectRefused(c.message);
            services.Verify();
        }
    }
};

// Reads one field of one terrain entry. Index and member pointer are captured by value, since the
// Getter is called long after this function has returned. The record must be a CarVehicle.
Getter Terrain(size_t terrain, int32_t CarTerrain::*field)
{
    return
        [=](const VehicleRecord& r) { return (long long)(static_cast<const CarVehicle&>(r).terrains[terrain].*field); };
}
// Reads one of four armor values: `which` is 0 for selfIgnoreDamage, 1 for passIgnoreDamage, 2 for
// selfReductionPercent and 3 for passDamagePercent. Neither index is checked, so the rows must
// stay in range.
Getter Armor(size_t type, int which)
{
    return [=](const VehicleRecord& r) {
        const VehicleArmor& a = r.armor[type];
        long long values[] = {a.selfIgnoreDamage, a.passIgnoreDamage, a.selfReductionPercent, a.passDamagePercent};
        return values[which];
    };
}

TEST_F(VehicleFieldPagesTest, GeneralOneConvertsWhatItStores)
{
    using P = VItemGenPropPage;
    using V = VehicleRecord;
    // Weights are stored in thousandths and rounded: 0.0016 becomes 1.6 and then 2, and -2.5
    // becomes -2500. Colours are accepted in decimal or with 0x, so 255 and 0xff store the same
    // number. The flag turns 5 into 1. The closing `false` goes to the page's constructor and
    // selects the embedded page, not the wizard's.
    ExpectStored<P, CarVehicle>(
        {
            {P::kShareSiblingKillsEdit, "5", Of(&V::shareSiblingKills), 1},
            {P::kNormalWeightEdit, "-1", Of(&V::normalWeight), -1},
            {P::kStopWeightEdit, "0.0016", Of(&V::stopWeight), 2},
            {P::kWeightEdit, "-2.5", Of(&V::weight), -2500},
            {P::kFriendlyColorEdit, "255", Of(&V::friendlyRadarColor), 255},
            {P::kFriendlyColorEdit, "0xff", Of(&V::friendlyRadarColor), 255},
            {P::kEnemyColorEdit, "0x00ff00", Of(&V::enemyRadarColor), 65280},
            {P::kTriggerRadiusEdit, "32767", Of(&V::triggerRadius), 32767},
            {P::kIdEdit, "-12", Of(&V::id), -12},
            {P::kHitPointsEdit, "65535", Of(&V::hitPoints), 65535},
        },
        false);
}

TEST_F(VehicleFieldPagesTest, KindPagesStoreTypedValues)
{
    using C = CarVehicle;
    // No terrain is chosen, so the terrain edits act on entry 0. The position in kTerrainEdits
    // decides the field: 2 is rollThrust and 9 is backwardHyperThrust. 32565 is the largest thrust
    // effect speed accepted.
    ExpectStored<CarPropPage, C>({
        {CarPropPage::kPortalGravityEdit, "5", Of(&C::portalGravity), 1},
        {CarPropPage::kThrustEffectSpeedEdit, "32565", Of(&C::thrustEffectSpeed), 32565},
        {CarPropPage::kGravityEdit, "-25", Of(&C::gravityAcceleration), -25},
        {CarPropPage::kHyperEnergyCostEdit, "1000000", Of(&C::hyperEnergyCost), 1000000},
        {CarPropPage::kTerrainEdits[2], "77", Terrain(0, &CarTerrain::rollThrust), 77},
        {CarPropPage::kTerrainEdits[9], "-100000", Terrain(0, &CarTerrain::backwardHyperThrust), -100000},
    });
    using D = DependentVehicle;
    ExpectStored<DepPropPage, D>({
        {DepPropPage::kLowAngleEdit, "30", Of(&D::lowAngle), 30},
        {DepPropPage::kDisableDeadEdit, "100", Of(&D::disableWhenParentDead), 100},
        {DepPropPage::kRotateLeftEdit, "-65535", Of(&D::rotateLeft), -65535},
    });
    using K = ComputerVehicle;
    // Tracking weights are also kept in thousandths: 1.2346 becomes 1234.6 and is rounded to 1235.
    // The id and the limit per player are stored as typed.
    ExpectStored<CompPropPage, K>({
        {CompPropPage::kTrackingWeightLowEdit, "2.5", Of(&K::trackingWeightLow), 2500},
        {CompPropPage::kTrackingWeightHighEdit, "1.2346", Of(&K::trackingWeightHigh), 1235},
        {CompPropPage::kChainTurretIdEdit, "12", Of(&K::chainTurretId), 12},
        {CompPropPage::kMaxTypePerPlayerEdit, "-7", Of(&K::maxTypePerPlayer), -7},
    });
    using V = VehicleRecord;
    // The proximity edits have consecutive control ids, so the first id plus 15 belongs to
    // soccerProximity[15]. Renumbering them would break this link.
    ExpectStored<SoccerPropPage, C>({
        {SoccerPropPage::kFirstProximityEdit + 15, "32767", [](const V& r) { return (long long)r.soccerProximity[15]; },
         32767},
        {SoccerPropPage::kThrowTimeEdit, "32767", Of(&V::ballThrowTime), 32767},
        {SoccerPropPage::kSpeed2Edit, "-32768", Of(&V::ballSpeed2), -32768},
    });
    // Tick colours are read as hexadecimal without a prefix. A character that is no hex digit
    // counts as 0 but keeps its place, so 12g4 becomes 0x1204.
    ExpectStored<TickMarkPropPage, C>({
        {TickMarkPropPage::kGroundColorEdit, "FF8000", Of(&V::groundTickDotColor), 0xff8000},
        {TickMarkPropPage::kFiringColorEdit, "12g4", Of(&V::firingTickDotColor), 0x1204},
        {TickMarkPropPage::kFiringFrequencyEdit, "32767", Of(&V::firingTickDotFrequency), 32767},
    });
    // The index into kTypeControls is also the armor type in the record. The two ignore values are
    // scaled by 1000, while reduction and percentage are stored unscaled.
    ExpectStored<ArmorPropPage, C>({
        {ArmorPropPage::kTypeControls[0].selfIgnore, "0.0016", Armor(0, 0), 2},
        {ArmorPropPage::kTypeControls[5].passIgnore, "-2.5", Armor(5, 1), -2500},
        {ArmorPropPage::kTypeControls[2].selfReduction, "1000", Armor(2, 2), 1000},
        {ArmorPropPage::kTypeControls[3].passPercent, "-32768", Armor(3, 3), -32768},
    });
    // The edits are numbered from 1 and the arrays from 0, so LimitEdit(1) belongs to element 0
    // and ExtendedLimitEdit(30) to element 29.
    ExpectStored<VItemGen4PropPage, C>({
        {VItemGen4PropPage::LimitEdit(1), "32767", [](const V& r) { return (long long)r.heldCategoryLimits[0]; },
         32767},
        {VItemGen4PropPage::ExtendedLimitEdit(30), "7",
         [](const V& r) { return (long long)r.heldCategoryExtendedLimits[29]; }, 7},
    });
}

TEST_F(VehicleFieldPagesTest, ChecksStopAtTheFieldsRange)
{
    using platform::DataExchange;
    // One character more than the 39 that the name and title edits accept.
    const QString name40(40, 'n');
    // 32768 is the first value above the trigger radius limit; that field's lower limit is -1000
    // and not the -32768 of its neighbours.
    ExpectRefused<VItemGenPropPage, CarVehicle>(
        {
            {VItemGenPropPage::kNameEdit, name40, DataExchange::TooLongMessage(39)},
            {VItemGenPropPage::kControllableEdit, "40000", IntRange(-32768, 32767)},
            {VItemGenPropPage::kWarpableEdit, "-40000", IntRange(-32768, 32767)},
            {VItemGenPropPage::kTriggerRadiusEdit, "32768", IntRange(-1000, 32767)},
            {VItemGenPropPage::kVisualHeightEdit, "-40000", IntRange(-32768, 32767)},
        },
        false);
    // The limits differ between fields of one page. Thrust effect speed stops at 32565 on both
    // sides, so 32566 is refused there although it would pass the other edits' upper limit of
    // 32767.
    ExpectRefused<CarPropPage, CarVehicle>({
        {CarPropPage::kBouncePercentEdit, "40000", IntRange(-32768, 32767)},
        {CarPropPage::kSmokeCountEdit, "-40000", IntRange(-32768, 32767)},
        {CarPropPage::kThrustEffectSpeedEdit, "32566", IntRange(-32565, 32565)},
        {CarPropPage::kRemoveDeadEdit, "32768", IntRange(0, 32767)},
        {CarPropPage::kThrustDelayEdit, "40000", IntRange(0, 32767)},
        {CarPropPage::kThrustWhileFlyingEdit, "70000", IntRange(-32768, 32767)},
        {CarPropPage::kTerrainEdits[0], "40000", IntRange(-32768, 32767)},
    });
    ExpectRefused<DepPropPage, DependentVehicle>({
        {DepPropPage::kAngleStartEdit, "40000", IntRange(-32768, 32767)},
        {DepPropPage::kParentRelativeEdit, "40000", IntRange(-32768, 32767)},
        {DepPropPage::kDisableDeadEdit, "101", IntRange(0, 100)},
    });
    // Tracking weights are checked as typed, before scaling: 65535.5 is beyond 65535 by only a
    // half. The logic text is one character over its 63.
    ExpectRefused<CompPropPage, ComputerVehicle>({
        {CompPropPage::kRepairRateEdit, "40000", IntRange(0, 32767)},
        {CompPropPage::kDensityRadiusEdit, "32768", IntRange(0, 32767)},
        {CompPropPage::kChainRadiusEdit, "40000", IntRange(-32768, 32767)},
        {CompPropPage::kTrackingWeightLowEdit, "65535.5", DataExchange::NumberRangeMessage(-65535, 65535)},
        {CompPropPage::kTakeLogicEdit, QString(64, '1'), DataExchange::TooLongMessage(63)},
    });
    ExpectRefused<ProducePropPage, ComputerVehicle>({
        {ProducePropPage::kQuantityEdit, "40000", IntRange(-32768, 32767)},
        {ProducePropPage::kConfirmEdit, "40000", IntRange(-32768, 32767)},
        {ProducePropPage::kPlayerAmountEdit, "-101", IntRange(-100, 65535)},
        {ProducePropPage::kTitleEdit, name40, DataExchange::TooLongMessage(39)},
        {ProducePropPage::kTeamLogicEdit, QString(64, '1'), DataExchange::TooLongMessage(63)},
    });
    ExpectRefused<SoccerPropPage, CarVehicle>({
        {SoccerPropPage::kFirstProximityEdit, "32768", IntRange(-100, 32767)},
        {SoccerPropPage::kFriction1Edit, "40000", IntRange(-1, 32767)},
        {SoccerPropPage::kThrowTimeEdit, "-2", IntRange(-1, 32767)},
    });
    ExpectRefused<TickMarkPropPage, CarVehicle>({
        {TickMarkPropPage::kGroundFrequencyEdit, "32768", IntRange(0, 32767)},
        {TickMarkPropPage::kGroundColorEdit, QString(21, 'f'), DataExchange::TooLongMessage(20)},
    });
    ExpectRefused<ArmorPropPage, CarVehicle>({
        {ArmorPropPage::kTypeControls[0].selfReduction, "40000", IntRange(-32768, 32767)},
        {ArmorPropPage::kTypeControls[1].selfIgnore, "65535.5", DataExchange::NumberRangeMessage(-65535, 65535)},
    });
    // -1 has to stay acceptable because it is the default of these limits, so -2 is the first
    // value refused.
    ExpectRefused<VItemGen4PropPage, CarVehicle>({
        {VItemGen4PropPage::LimitEdit(5), "-2", IntRange(-1, 32767)},
        {VItemGen4PropPage::ExtendedLimitEdit(30), "32768", IntRange(-1, 32767)},
    });
    ExpectRefused<VItemGen3PropPage, CarVehicle>({
        {VItemGen3PropPage::kStringEdits[0], QString(256, 'e'), DataExchange::TooLongMessage(255)},
    });
}

TEST_F(VehicleFieldPagesTest, TextsAreWrittenAsTheRecordLineHoldsThem)
{
    CarVehicle record;
    Open<VItemGen3PropPage>(record);
    Type(VItemGen3PropPage::kStringEdits[1], "say \"go\"");
    // 255 characters is the longest text accepted; one more is refused in the range test above.
    Type(VItemGen3PropPage::kStringEdits[2], QString(255, 'e'));
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record.eventStrings[0], "");
    // Double quotes become single quotes on the way into the record.
    EXPECT_EQ(record.eventStrings[1], "say 'go'");
    EXPECT_EQ(record.eventStrings[2], std::string(255, 'e'));
    // The comparison must apply the same quote conversion, or a text typed with double quotes
    // would look changed right after it was written.
    EXPECT_EQ(Store(kStoreCompare), 0);
}

// A fresh record holds -1 (the configuration's defaults) in every limit; they show and stay.
TEST_F(VehicleFieldPagesTest, HeldCategoryDefaultsShowAndCompareUnchanged)
{
    CarVehicle record;
    record.heldCategoryLimits[6] = 32767;
    Open<VItemGen4PropPage>(record);
    EXPECT_EQ(Text(VItemGen4PropPage::LimitEdit(1)), "-1");
    EXPECT_EQ(Text(VItemGen4PropPage::ExtendedLimitEdit(30)), "-1");
    EXPECT_EQ(Text(VItemGen4PropPage::LimitEdit(7)), "32767");
    EXPECT_EQ(Store(kStoreCompare), 0);

    Type(VItemGen4PropPage::ExtendedLimitEdit(30), "3");
    // The copy is taken after typing but before the write, so it still holds the old limit; typing
    // alone does not touch the record.
    CarVehicle before = record;
    EXPECT_EQ(Store(kStoreWrite), 1);
    before.heldCategoryExtendedLimits[29] = 3;
    // With the one expected change made by hand in the copy, equal lines show that the write
    // altered no other value in the line.
    EXPECT_EQ(record.Line(), before.Line());
}

TEST_F(VehicleFieldPagesTest, ArmorShowsThousandthsAsNumbers)
{
    CarVehicle record;
    // Display divides by 1000 and drops trailing zeros: 1500 shows as 1.5, while 1001 needs all
    // its decimals and shows as 1.001.
    record.armor[0].selfIgnoreDamage = 1500;
    record.armor[1].passIgnoreDamage = 1001;
    Open<ArmorPropPage>(record);
    EXPECT_EQ(Text(ArmorPropPage::kTypeControls[0].selfIgnore), "1.5");
    EXPECT_EQ(Text(ArmorPropPage::kTypeControls[1].passIgnore), "1.001");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(VehicleFieldPagesTest, TickColorsShowAsSixHexDigits)
{
    CarVehicle record;
    // Small colours are padded with zeros to six digits. -1 shows the eight digits of its 32-bit
    // pattern, and that text must read back as -1 for the comparison to find no change.
    record.groundTickDotColor = 0x000123;
    record.firingTickDotColor = -1;
    Open<TickMarkPropPage>(record);
    EXPECT_EQ(Text(TickMarkPropPage::kGroundColorEdit), "000123");
    EXPECT_EQ(Text(TickMarkPropPage::kFiringColorEdit), "ffffffff");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

} // namespace

} // namespace motorloft
