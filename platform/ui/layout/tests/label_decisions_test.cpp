// What the layout decides for a page, from the measures alone: each group's label policy and
// label column, each column's width.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/dialog_plan.h"

namespace platform::label_decisions_test {
namespace {

using namespace dlg;

// Text of 8 pixels a character and 16 a line (two pixels a dialog unit both ways), wrapped at
// spaces as a real font wraps: a word wider than the width stays whole.
LayoutFont Font()
{
    auto measure = [](const QString& text, int wrapWidth) {
        if (wrapWidth <= 0 || 8 * text.size() <= wrapWidth) {
            return QSize(8 * int(text.size()), 16);
        }
        int widest = 0;
        int lines = 0;
        int line = -8;
        for (const QString& word : text.split(QLatin1Char(' '))) {
            const int w = 8 * int(word.size());
            if (lines == 0 || line + 8 + w > wrapWidth) {
                ++lines;
                line = w;
            } else {
                line += 8 + w;
            }
            widest = std::max(widest, line);
        }
        return QSize(widest, 16 * lines);
    };
    // A screen no wider than the pages: none grows for its texts.
    LayoutFont font{DialogUnits(8, 16), measure, 32, 16};
    font.room = 400;
    return font;
}

constexpr const char* kThirteen[] = {"Thirteen char"};

constexpr ControlSpec kAloneControls[] = {
    Group("Place"),
    Edit(1, "Name"),
    Edit(2, "Category"),
    EndGroup(),
};
constexpr ControlSpec kBesideControls[] = {
    Group("Look"), Edit(1, "Name"), Edit(2, "Maximum Live Per Player Count"), EndGroup(), ColumnBreak(), Edit(3, "Hue"),
};
constexpr ControlSpec kWideLabelControls[] = {
    Group("Place"),
    Edit(1, "Name"),
    Edit(2, "Maximum Number Of Copies Alive In One Level"),
    EndGroup(),
};
constexpr ControlSpec kNoRoomControls[] = {
    Group("Look"),  Combo(1, "Kind", kDropDownList).Lines(kThirteen), Edit(2, "Name"), EndGroup(), ColumnBreak(),
    Edit(3, "Hue"),
};
constexpr ControlSpec kWordControls[] = {
    Group("Look"),
    Combo(1, "Kind", kDropDownList).Lines(kThirteen),
    Edit(2, "Extraordinarily Long Count"),
    EndGroup(),
    ColumnBreak(),
    Edit(3, "Hue"),
};
// A group whose labels go over two lines beside their fields, a row under it.
constexpr ControlSpec kStackedControls[] = {
    Group("Look"), Edit(1, "Name"), Edit(2, "Maximum Live Per Player Count"), EndGroup(), Edit(4, "Tint"),
    ColumnBreak(), Edit(3, "Hue"),
};
// A slider lower than a line of text with another beside it: the other's label, beside it,
// reaches below both.
constexpr ControlSpec kLowSliderControls[] = {
    Slider(1, "Pan").Size(60, 5),
    Slider(2, "Tilt", kSameRow).Size(60, 5),
    Edit(3, "Hue"),
};
constexpr ControlSpec kTextControls[] = {
    Edit(9, "Name"), Edit(2, "Id"), ColumnBreak(), Edit(3, "Hue"), Edit(4, "Value"),
};
// The Name's column has short labels, the other a long one, and no room to spare.
constexpr ControlSpec kSlackControls[] = {
    Edit(9, "Name"), Edit(2, "Id"), ColumnBreak(), Edit(3, "Maximum Hue"), Edit(4, "Value"),
};

struct Expected {
    LabelPolicy policy;
    int width;
};

struct Case {
    const char* what;
    DialogTemplate dialog;
    std::vector<Expected> blocks; // in the order the plan holds them
    std::vector<int> columns;
    int clientWidth;
    int sheetWidth = 0; // the width of the sheet that shows it; 0: its own
};

// Numbers of 6 characters ("-32768", 60 pixels with the edit's room); a Name of 31 letters (260).
QString Widest(int id)
{
    return id == 9 ? QString(31, QLatin1Char('A')) : QStringLiteral("-32768");
}

TEST(LabelDecisionsTest, EachGroupTakesOnePolicyAndWidthFromItsMeasures)
{
    // The pages are 400 pixels wide: margins of 14, a column gap of 24, a group's sides 12 each;
    // two columns share 348 where neither needs more.
    const Case cases[] = {
        // The widest label, beside its field, on one line.
        {"a group alone", {1, "", 200, 100, kChild, kAloneControls}, {{LabelPolicy::kEach, 64}}, {372}, 400},
        // Its long label would go over its narrow number while the column beside has labels at
        // their fields' left: every label of the group beside its field, the long one over lines,
        // in what the widest field leaves.
        {"a group beside another",
         {2, "", 200, 100, kChild, kBesideControls},
         {{LabelPolicy::kBeside, 82}, {LabelPolicy::kEach, 24}},
         {174, 174},
         400},
        // Alone in its column the long label goes over its field; the others keep a narrow column.
        {"a label wider than its column",
         {3, "", 200, 100, kChild, kWideLabelControls},
         {{LabelPolicy::kEach, 32}},
         {372},
         400},
        // The picker at its least leaves its label no room: that label over it, the others beside.
        {"a field that leaves no room",
         {4, "", 200, 100, kChild, kNoRoomControls},
         {{LabelPolicy::kEach, 32}, {LabelPolicy::kEach, 24}},
         {174, 174},
         400},
        // Beside another column, a word of a label wider than any room its group leaves: every
        // label of the page over its field.
        {"a word with no room beside another column",
         {6, "", 200, 100, kChild, kWordControls},
         {{LabelPolicy::kAllAbove, 0}, {LabelPolicy::kAllAbove, 0}},
         {174, 174},
         400},
        // The Name's column takes what the other, with room to spare, leaves, and the room its
        // own short labels leave.
        {"a text field cut beside a column with room to spare",
         {5, "", 200, 100, kChild, kTextControls},
         {{LabelPolicy::kEach, 32}, {LabelPolicy::kEach, 32}, {LabelPolicy::kEach, 40}, {LabelPolicy::kEach, 40}},
         {240, 108},
         400},
        // The page 520 wide on a screen 400 wide: the other column keeps its long label (over two
        // lines beside its number); the Name, cut in what the shared label column leaves it, takes
        // the room its own column's short labels leave and shows whole.
        {"a text cut at its limit takes the slack its column's labels leave",
         {9, "", 260, 100, kChild, kSlackControls},
         {{LabelPolicy::kEach, 32}, {LabelPolicy::kEach, 32}, {LabelPolicy::kEach, 68}, {LabelPolicy::kEach, 68}},
         {312, 156},
         520},
        // Widened to its sheet, it gives its labels the room it is laid out with: the long label,
        // over its field at the template's width, beside it on one line (43 characters).
        {"a page widened to its sheet",
         {3, "", 200, 100, kChild, kWideLabelControls},
         {{LabelPolicy::kEach, 344}},
         {772},
         800,
         800},
        // Beside another column it keeps the policy of its template's width, every label beside its
        // field, now on one line: 29 characters, no longer over two lines.
        {"a group beside another widened to its sheet",
         {2, "", 200, 100, kChild, kBesideControls},
         {{LabelPolicy::kBeside, 232}, {LabelPolicy::kEach, 24}},
         {374, 374},
         800,
         800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutFont font = Font();
        font.width = c.sheetWidth;
        const DialogMeasures m(c.dialog, font, Widest);
        const DialogPlan plan = DecideLayout(m);
        ASSERT_EQ(plan.blocks.size(), c.blocks.size());
        for (size_t b = 0; b < c.blocks.size(); ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(plan.labels[b].policy, c.blocks[b].policy);
            EXPECT_EQ(plan.labels[b].width, c.blocks[b].width);
        }
        EXPECT_EQ(plan.columnWidths, c.columns);
        EXPECT_EQ(plan.client.width(), c.clientWidth);
    }
}

// The rows are shaped as decided: a label beside its field stands in its group's label column,
// one over its field across the row; the Name takes what its column leaves it. Each block takes
// the height the flow placed it by, so the next one in its column stands a row gap below it.
TEST(LabelDecisionsTest, RowsAreShapedAsDecided)
{
    for (const DialogTemplate& dialog : {DialogTemplate{3, "", 200, 100, kChild, kWideLabelControls},
                                         DialogTemplate{2, "", 200, 100, kChild, kBesideControls},
                                         DialogTemplate{4, "", 200, 100, kChild, kNoRoomControls},
                                         DialogTemplate{5, "", 200, 100, kChild, kTextControls},
                                         DialogTemplate{9, "", 260, 100, kChild, kSlackControls},
                                         DialogTemplate{7, "", 200, 100, kChild, kStackedControls},
                                         DialogTemplate{8, "", 200, 100, kChild, kLowSliderControls}}) {
        SCOPED_TRACE(dialog.id);
        const DialogMeasures m(dialog, Font(), Widest);
        const DialogPlan plan = DecideLayout(m);
        const int rowGap = layout::Page(m).rowGap;
        for (size_t k = 0; k < plan.blocks.size(); ++k) {
            const PlannedBlock& b = plan.blocks[k];
            if (k + 1 < plan.blocks.size() && plan.blocks[k + 1].column == b.column) {
                EXPECT_EQ(plan.blocks[k + 1].at.y(), b.at.y() + b.height + rowGap);
            }
            for (const RowShape& row : b.rows) {
                SCOPED_TRACE(row.field);
                if (row.label.bottom() < row.fieldRect.top()) {
                    EXPECT_EQ(row.label.left(), row.fieldRect.left());
                } else {
                    EXPECT_EQ(row.label.width(), plan.labels[k].width);
                    EXPECT_EQ(row.fieldRect.left(), row.label.left() + plan.labels[k].width + 8);
                }
                if (dialog.id == 5 && row.field == 0) {
                    EXPECT_EQ(row.fieldRect.width(), 240 - 40);
                }
                if (dialog.id == 9 && row.field == 0) {
                    EXPECT_EQ(row.fieldRect.width(), 260);
                }
            }
        }
    }
}

} // namespace
} // namespace platform::label_decisions_test
