/*
 * Checks the object viewer's model in two parts. A ViewerCategory lays its entries out in columns,
 * scrolls by whole columns and maps clicks to entries; Layout must run first, because the other
 * calls work on the rows and columns it sets. ObjectCategories sorts sprites into such categories
 * by name, with one entry for each sprite row, up to fixed table sizes.
 */
#include "editor/model/object_categories.h"
#include "editor/model/viewer_category.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace editor::model;

namespace {

ViewerCategory WithEntries(int count)
{
    ViewerCategory c;
    c.entries.resize(static_cast<size_t>(count));
    return c;
}

TEST(ViewerCategoryTest, EntriesRunDownTheColumnsAndClicksHitWholeCells)
{
    // Three rows of 40-pixel cells fit 125 pixels; five columns 205.
    ViewerCategory c = WithEntries(10);
    // Cells lie 41 pixels apart, one more than their size: 125 / 41 gives 3 rows and 205 / 41
    // gives 5 columns. Ten entries fill 4 columns, the last holding only entry 9.
    c.Layout(205, 125, 40);
    EXPECT_EQ(c.rows, 3);
    EXPECT_EQ(c.columns, 4);
    EXPECT_EQ(c.visibleColumns, 5);
    EXPECT_EQ(c.ColumnOf(9), 3);
    EXPECT_EQ(c.RowOf(9), 0);
    struct Hit {
        int x, y, entry;
    };
    // The point (123, 41) is column 3, row 1, which would be entry 3 * 3 + 1 = 10, one past the
    // last.
    for (const Hit& h : {Hit{0, 0, 0}, Hit{40, 0, 0}, Hit{41, 0, 3}, Hit{41, 41, 4}, Hit{123, 0, 9}, Hit{123, 41, -1},
                         Hit{0, 123, -1}, Hit{400, 0, -1}})
        EXPECT_EQ(c.HitTest(h.x, h.y), h.entry) << h.x << "," << h.y;
}

TEST(ViewerCategoryTest, ScrollingAndTheSelectionStayWithinTheColumns)
{
    // One row of 30 entries, four visible columns.
    ViewerCategory c = WithEntries(30);
    c.Layout(4 * 21 + 3, 25, 20);
    ASSERT_EQ(c.rows, 1);
    ASSERT_EQ(c.columns, 30);
    ASSERT_EQ(c.visibleColumns, 4);
    struct Step {
        int by, first;
        bool moved;
    };
    // Each step starts where the one before ended. The first column stops at 30 - 4 = 26, so
    // scrolling by 100 from 5 still counts as a move, but one more does not.
    for (const Step& s : {Step{-1, 0, false}, Step{1, 1, true}, Step{4, 5, true}, Step{100, 26, true},
                          Step{1, 26, false}, Step{-4, 22, true}}) {
        EXPECT_EQ(c.ScrollBy(s.by), s.moved);
        EXPECT_EQ(c.firstColumn, s.first);
        EXPECT_EQ(c.endColumn, std::min(s.first + 4, 30));
    }
    // With one row, an entry's index is also its column. Entry 10 is out of view and lands third
    // of the four columns 8 to 11; entry 29 is held at the last start, 26.
    for (auto [selected, first] : std::vector<std::pair<int, int>>{{0, 0}, {10, 8}, {29, 26}}) {
        c.selected = selected;
        c.BringSelectionIntoView();
        EXPECT_EQ(c.firstColumn, first) << selected;
    }
    // A wider pane pulls the first column back so that the last column ends the view.
    c.Layout(10 * 21, 25, 20);
    EXPECT_EQ(c.firstColumn, 20);
    EXPECT_EQ(c.endColumn, 30);
}

PaletteSprite Named(const std::string& name, int rows = 1)
{
    PaletteSprite s;
    s.exists = true;
    s.name = name;
    // Row r gets frame r * 10, so an entry that pairs a row with the wrong frame is noticed.
    for (int r = 0; r < rows; ++r)
        s.rowFrames.push_back(r * 10);
    return s;
}

TEST(ObjectCategoriesTest, NamesAgreeingOnSixteenCharactersShareACategory)
{
    ObjectCategories c;
    // "Trees and bushes" is exactly 16 characters long, so sprites 0 and 4 share a category named
    // after the first of them. Sprite 3 differs in case and gets its own, and sprite 2 does not
    // exist and appears nowhere.
    c.Build({Named("Trees and bushes one", 2), Named(""), PaletteSprite{}, Named("trees and bushes"),
             Named("Trees and bushes two"), Named("Rocks", 3)});
    EXPECT_EQ(c.Names(),
              (std::vector<std::string>{"Unnamed Objects", "Used Objects", "Rocks", "Trees and bushes one",
                                        "trees and bushes"}));
    const auto entries = [&](int category) { return c.Categories()[static_cast<size_t>(category)].entries; };
    EXPECT_EQ(entries(0), (std::vector<ViewerEntry>{{1, 0, 0}}));
    EXPECT_TRUE(entries(1).empty());
    EXPECT_EQ(entries(2), (std::vector<ViewerEntry>{{5, 0, 0}, {5, 1, 10}, {5, 2, 20}}));
    EXPECT_EQ(entries(3), (std::vector<ViewerEntry>{{0, 0, 0}, {0, 1, 10}, {4, 0, 0}}));
    EXPECT_EQ(entries(4), (std::vector<ViewerEntry>{{3, 0, 0}}));
    EXPECT_FALSE(c.NamesTruncated());

    c.Build({Named(""), Named("")});
    EXPECT_EQ(c.Names(), (std::vector<std::string>{"Unnamed Objects", "Used Objects"}));
}

TEST(ObjectCategoriesTest, TheTablesStopAtTheirSizes)
{
    std::vector<PaletteSprite> sprites;
    // Counting from 1000 keeps four digits in each name, so text order is number order. The two
    // fixed categories leave room for 498 names, 1000 to 1497.
    for (int i = 0; i < 510; ++i)
        sprites.push_back(Named("name " + std::to_string(1000 + i)));
    // This sprite comes after the category table is full, yet its entries are still taken because
    // unnamed sprites go to a fixed category.
    sprites.push_back(Named("", 10001));
    ObjectCategories c;
    c.Build(sprites);
    EXPECT_EQ(c.Names().size(), ObjectCategories::kMaxCategories);
    EXPECT_TRUE(c.NamesTruncated());
    EXPECT_EQ(c.Names().back(), "name 1497");
    EXPECT_EQ(c.CategoryOf("name 1500"), -1);
    EXPECT_EQ(c.Categories()[0].entries.size(), ViewerCategory::kMaxEntries);
    EXPECT_TRUE(c.EntriesTruncated());
}

} // namespace
