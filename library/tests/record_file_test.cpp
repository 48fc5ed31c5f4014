/*
 * Runs the same checks on item files and skill files, which are read and written by different set
 * classes. Each Family describes one of them by its limits, its wording, a way to make a line and
 * a way to make an empty set, and the record_family functions do the checking. A behaviour that
 * differs between the two belongs in the Family, not in the tests.
 */
#include "library/ammo_item.h"
#include "library/item_set.h"
#include "library/nested_item.h"
#include "library/skill_set.h"
#include "library/testing/record_family.h"

#include <gtest/gtest.h>

namespace record_file_test {

using record_family::Family;
using record_family::ProbeOf;

// Designated initialisers have to follow the order in which Family declares its members. Items
// drop a later line that repeats an id, so only 7 and 3 remain.
const Family kItems{.name = "items",
                    .extension = ".itm",
                    .capacity = library::ItemSet::kCapacity,
                    .line = record_family::LineOf<AmmoItem>,
                    .make = [] { return std::make_unique<ProbeOf<library::ItemSet>>(); },
                    .records = "items",
                    .lines = "item",
                    .kind = "The item file",
                    .keepsSharedIds = false,
                    .sharedIdOrder = {7, 3}};
// Skills keep the line with the repeated id, so 7 appears twice.
const Family kSkills{.name = "skills",
                     .extension = ".rpg",
                     .capacity = static_cast<int>(library::SkillSet::kCapacity),
                     .line = record_family::LineOf<SkillRecord>,
                     .make = [] { return std::make_unique<ProbeOf<library::SkillSet>>(); },
                     .records = "skills",
                     .lines = "skill",
                     .kind = "The skill file",
                     .keepsSharedIds = true,
                     .sharedIdOrder = {7, 3, 7}};

TEST(RecordFile, FillsToTheCapacityAndReportsTheRestOnce)
{
    for (const Family* family : {&kItems, &kSkills})
        record_family::CheckCapacity(*family);
}

TEST(RecordFile, FirstLineWithAnIdKeepsIt)
{
    for (const Family* family : {&kItems, &kSkills})
        record_family::CheckSharedId(*family);
}

TEST(RecordFile, MissingFileAndFailedWrite)
{
    for (const Family* family : {&kItems, &kSkills})
        record_family::CheckFailures(*family);
}

TEST(RecordFile, NestedFilesAreWalkedOnceEach)
{
    // Only items are walked, with lines made from NestedItem.
    record_family::CheckNestedWalk(kItems, record_family::NestedLineOf<NestedItem>);
}

} // namespace record_file_test
