// Item lines of every older version become the version-57 lines the table gives, and a version-57
// line is written back as it was read.
#include "item_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

using namespace library;

using item_test::DataLines;

TEST(ItemUpgrade, OldLinesBecomeVersion57Lines)
{
    const auto lines = DataLines("upgrade_lines.txt");
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 2, 0u);
    std::set<std::pair<int, int>> seen; // (kind, version)
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string& old = lines[i];
        const std::string& expected = lines[i + 1];
        auto record = ItemSet::CreateRecord(old);
        ASSERT_NE(record, nullptr) << old;
        EXPECT_EQ(record->Line(), expected) << "from: " << old;
        seen.emplace(record->TypeCode(), record->version);

        auto again = ItemSet::CreateRecord(expected);
        ASSERT_NE(again, nullptr) << expected;
        EXPECT_EQ(again->version, ItemRecord::kCurrentVersion);
        EXPECT_EQ(again->Line(), expected);
    }
    // Every usable kind and every kind with a version gate of its own is in the table.
    for (int kind : {1, 4, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_TRUE(seen.count({kind, 57})) << kind;
}

TEST(ItemUpgrade, FileOfEveryKindComesBackByteForByte)
{
    const std::string path = std::string(KES_TEST_DATA) + "/every_kind.itm";
    ItemSet set(path);
    std::set<int> kinds;
    for (int i = 0; i < set.Count(); ++i)
        kinds.insert(set.At(i)->TypeCode());
    EXPECT_EQ(kinds, (std::set<int>{1, 4, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}));

    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(set.FileText(), bytes);
}
