/*
 * Checks that validation answers 1 for a record whose references are found and 0 otherwise, with a
 * report line for each missing id. The first test validates single records against small sets
 * filled by SetWith, comparing the answer, the report text and the record's own line. The second
 * lets a set validate its own records, first into a stream and then through the message sink.
 */
#include "item_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace item_test;
using namespace library;

namespace {

// A set holding records with these ids.
std::unique_ptr<ItemSet> SetWith(std::initializer_list<int32_t> ids)
{
    auto set = std::make_unique<ItemSet>();
    for (int32_t id : ids) {
        auto a = std::make_unique<AmmoItem>();
        a->id = id;
        set->Add(std::move(a));
    }
    return set;
}

} // namespace

TEST(ItemValidate, ChecksTheIdsEachKindRefersTo)
{
    // Id 0 is in one set and not in the other. This separates fields where 0 refers to nothing,
    // such as an ammo id or an upgrade pair, from makeItemId, where 0 is looked up: maker(0)
    // passes with `items` and fails with `noZero`.
    auto items = SetWith({0, 7, 40, 5100});
    auto noZero = SetWith({7, 40});
    Vehicles vehicles({3});

    // 6000 and 41 are reported as unknown, while -3 and 0 pass although the sets they are tried
    // with do not hold them.
    auto ammo = [](int16_t ammoId) {
        auto r = std::make_unique<ControlItem>();
        r->id = 12;
        r->useAmmoId = ammoId;
        return r;
    };
    auto vehicle = [](int32_t vehicleId, int16_t ammoId) {
        auto r = std::make_unique<VehicleMakerItem>();
        r->id = 13;
        r->vehicleId = vehicleId;
        r->useAmmoId = ammoId;
        return r;
    };
    // A negative id is looked up by its magnitude: -7 finds item 7, and -5101 is reported with its
    // sign kept. The lowest int32_t has no positive counterpart and must come out as missing.
    auto maker = [](int32_t makeId) {
        auto r = std::make_unique<ItemMakerItem>();
        r->id = 14;
        r->makeItemId = makeId;
        return r;
    };
    // Signs are ignored here too, so -7 matches item 7 on either side of a pair. -32768 negated
    // does not fit int16_t, and it has to be reported, not matched.
    auto upgrade = [](std::vector<std::pair<int16_t, int16_t>> pairs) {
        auto r = std::make_unique<UpgradeItem>();
        r->id = 15;
        for (size_t i = 0; i < pairs.size(); ++i)
            r->translations[i] = {pairs[i].first, pairs[i].second};
        return r;
    };
    auto multi = [](std::vector<int16_t> children, int16_t ammoId) {
        auto r = std::make_unique<MultiUseItem>();
        r->id = 16;
        r->useAmmoId = ammoId;
        for (size_t i = 0; i < children.size(); ++i)
            r->children[i].childItemId = children[i];
        return r;
    };
    // 999 is not in the set, yet the expected answer is 1 with no text: these two fields are not
    // checked.
    auto projectile = [] {
        auto r = std::make_unique<ProjectileItem>();
        r->id = 17;
        r->explodeItemId = 999;
        r->repairItemId = 999;
        return r;
    };

    struct Case {
        std::unique_ptr<ItemRecord> record;
        const ItemSet* set;
        int result;
        std::string report;
    } cases[] = {
        {ammo(40), items.get(), 1, ""},
        {ammo(6000), items.get(), 0, "ITM ERROR(12): Unknown AmmoId(6000)\n"},
        {ammo(41), items.get(), 0, "ITM ERROR(12): Unknown AmmoId(41)\n"},
        {ammo(-3), items.get(), 1, ""},
        {ammo(0), noZero.get(), 1, ""},
        {vehicle(3, 0), items.get(), 1, ""},
        {vehicle(0, 0), items.get(), 0, "ITM ERROR(13): No such vehicle(0)\n"},
        {vehicle(3, 41), items.get(), 0, "ITM ERROR(13): Unknown AmmoId(41)\n"},
        {vehicle(4, 41), items.get(), 0, "ITM ERROR(13): Unknown AmmoId(41)\nITM ERROR(13): No such vehicle(4)\n"},
        {maker(0), items.get(), 1, ""},
        {maker(0), noZero.get(), 0, "ITM ERROR(14): No such item(0)\n"},
        {maker(-7), items.get(), 1, ""},
        {maker(5100), items.get(), 1, ""},
        {maker(-5101), items.get(), 0, "ITM ERROR(14): No such item(-5101)\n"},
        {maker(-2147483647 - 1), items.get(), 0, "ITM ERROR(14): No such item(-2147483648)\n"},
        {upgrade({{-7, 0}}), noZero.get(), 1, ""},
        {upgrade({{0, 0}, {40, -7}}), noZero.get(), 1, ""},
        {upgrade({{8, 9}, {-32768, 40}}), items.get(), 0,
         "ITM ERROR(15): No such input item(8)\nITM ERROR(15): No such output item(9)\n"
         "ITM ERROR(15): No such input item(-32768)\n"},
        {multi({7, 40}, 0), items.get(), 1, ""},
        {multi({7, 6000, 41}, 0), items.get(), 0,
         "ITM ERROR(16): Missing Child Weapon(6000)\nITM ERROR(16): Missing Child Weapon(41)\n"},
        {multi({7, 0, 41}, 0), items.get(), 1, ""}, // the list ends at the second child
        {multi({41}, 41), items.get(), 0,
         "ITM ERROR(16): Unknown AmmoId(41)\nITM ERROR(16): Missing Child Weapon(41)\n"},
        {projectile(), items.get(), 1, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream report;
        // Taken before the call so that the last check can show that validation left the record's
        // line as it was.
        const std::string before = c.record->Line();
        EXPECT_EQ(c.record->Validate(vehicles, *c.set, report), c.result) << before;
        EXPECT_EQ(report.str(), c.report) << before;
        EXPECT_EQ(c.record->Line(), before);
    }
}

TEST(ItemValidate, ValidateAllRunsEveryRecord)
{
    ItemSet set;
    for (int i = 1; i <= 3; ++i) {
        auto r = std::make_unique<ControlItem>();
        r->id = i;
        // Record 2 refers to item 1, which is in this set, and passes; records 1 and 3 ask for 901
        // and 903. The report on record 3 shows that an earlier failure does not stop the run.
        r->useAmmoId = static_cast<int16_t>(i == 2 ? 1 : 900 + i);
        set.Add(std::move(r));
    }
    std::ostringstream report;
    EXPECT_EQ(set.ValidateAll(Vehicles(), report), 0);
    EXPECT_EQ(report.str(), "ITM ERROR(1): Unknown AmmoId(901)\nITM ERROR(3): Unknown AmmoId(903)\n");

    std::ostringstream none;
    EXPECT_EQ(ItemSet().ValidateAll(Vehicles(), none), 1);
    EXPECT_EQ(none.str(), "");

    // Without a stream the lines go to the message sink, as every reader's do.
    std::vector<std::string> sunk;
    MessageSink previous = SetMessageSink([&](const char* text) {
        sunk.emplace_back(text);
        return 0;
    });
    EXPECT_EQ(set.ValidateAll(Vehicles()), 0);
    // The sink captures `sunk` by reference, so it has to be replaced before that vector goes out
    // of scope.
    SetMessageSink(previous);
    EXPECT_EQ(sunk,
              (std::vector<std::string>{"ITM ERROR(1): Unknown AmmoId(901)", "ITM ERROR(3): Unknown AmmoId(903)"}));
}
