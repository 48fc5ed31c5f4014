/*
 * Runs the checks shared by the record files on the level objects file: its capacity, lines that
 * share an id, and failures. The table below tells those checks how to make a set and a line.
 */
#include "library/testing/record_family.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"

#include <gtest/gtest.h>

namespace lio_file_test {

using record_family::Family;

// The words here are parts of the reports a set makes, such as "holds more than 2000 objects".
const Family kLevelObjects{
    .name = "level objects",
    .extension = ".lio",
    .capacity = propwright::records::LioSet::kCapacity,
    .line = record_family::LineOf<propwright::records::DoorLio>,
    .make = [] { return std::make_unique<record_family::ProbeOf<propwright::records::LioSet>>(); },
    .records = "objects",
    .lines = "object",
    .kind = "The level objects file",
    .keepsSharedIds = false,
    .sharedIdOrder = {7, 3}};

TEST(LioFile, BehavesAsEveryRecordFile)
{
    record_family::CheckCapacity(kLevelObjects);
    record_family::CheckSharedId(kLevelObjects);
    record_family::CheckFailures(kLevelObjects);
}

} // namespace lio_file_test
