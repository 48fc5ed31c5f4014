// Vehicle lines of older versions become the version-53 lines the table gives, and a version-53
// file is written back as it was read.
#include "vehicle_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using namespace vehicles;

using vehicle_test::DataLines;

TEST(VehicleUpgrade, OldLinesBecomeVersion53Lines)
{
    const auto lines = DataLines("upgrade_lines.txt");
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 2, 0u);
    std::set<std::pair<int, int>> seen; // (kind, version)
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string& old = lines[i];
        const std::string& expected = lines[i + 1];
        auto record = VehicleSet::CreateRecord(old);
        ASSERT_NE(record, nullptr) << old;
        EXPECT_EQ(record->Line(), expected) << "from: " << old;
        seen.emplace(record->TypeCode(), record->version);

        auto again = VehicleSet::CreateRecord(expected);
        ASSERT_NE(again, nullptr) << expected;
        EXPECT_EQ(again->version, VehicleRecord::kCurrentVersion);
        EXPECT_EQ(again->Line(), expected);
    }
    // Every version of the common part, and every kind at the current version.
    for (int v = 0; v <= 53; ++v)
        EXPECT_TRUE(seen.count({4, v})) << v;
    for (int kind : {2, 3, 5})
        EXPECT_TRUE(seen.count({kind, 53})) << kind;
}

TEST(VehicleUpgrade, FileOfEveryKindComesBackByteForByte)
{
    const std::string path = std::string(KES_TEST_DATA) + "/every_kind.veh";
    VehicleSet set(path);
    std::set<int> kinds;
    for (int i = 0; i < set.Count(); ++i)
        kinds.insert(set.At(i)->TypeCode());
    EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6}));

    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(set.FileText(), bytes);
}
