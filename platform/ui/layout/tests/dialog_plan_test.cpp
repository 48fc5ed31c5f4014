#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/ui/layout/column_widths.h"
#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/dialog_plan.h"

namespace platform::dialog_plan_test {
namespace {

using namespace dlg;

// Text of `w` pixels a character and `h` a line, wrapped the simple way.
LayoutFont Font(int w, int h)
{
    auto measure = [w, h](const QString& text, int wrapWidth) {
        const int width = int(text.size()) * w;
        if (wrapWidth <= 0 || width <= wrapWidth) {
            return QSize(width, h);
        }
        const int perLine = std::max(wrapWidth / w, 1);
        return QSize(wrapWidth, h * int((text.size() + perLine - 1) / perLine));
    };
    return LayoutFont{DialogUnits(w, h), measure, 4 * w, 2 * w};
}

// A dense page of 32-bit numbers with long labels, as an item's projectile page.
constexpr ControlSpec kDenseControls[] = {
    Edit(1, "Start Height Adjust"),
    Edit(2, "Inherit Speed %"),
    Edit(3, "Friction Horiz %"),
    Edit(4, "Bounce Horiz. Speed %"),
    Edit(5, "Muzzle Velocity"),
    Edit(6, "Alive Time"),
    Edit(7, "Gravity Acceleration"),
    Edit(8, "Floor Bounce Vert. Speed %"),
    Edit(9, "Bounce Count"),
    Edit(10, "Floor Bounce Count"),
    Edit(11, "Proximity Radius"),
    Edit(12, "High Fire Angle"),
    Edit(13, "Low Fire Angle"),
    Edit(14, "Rotational Start Time"),
    Edit(15, "Rotational Speed"),
    Edit(16, "Floor Bounce Horiz. Speed %"),
    Edit(17, "High Rotation Angle"),
    Edit(18, "Low Rotation Angle"),
    Edit(19, "Rotational End Time"),
    Edit(20, "Rotational Acceleration"),
    Edit(21, "Inactive Time"),
    Edit(22, "Trail Delay"),
    Edit(23, "Trigger Weight"),
    Edit(24, "Max. Live Per Level"),
    Edit(25, "Max. Live Category Code"),
    Edit(26, "Max. Live Per Player"),
    Edit(27, "Max.Live Per Team"),
    Edit(28, "Portal Gravity?"),
    Group("Damage"),
    Edit(29, "Inner Damage"),
    Edit(30, "Outer Damage"),
    EndGroup(),
    HelpLine(99),
};
constexpr DialogTemplate kDense{139, "Projectile - 1", 360, 341, kChild, kDenseControls};

QString Widest(int id)
{
    return id == 23 ? QStringLiteral("-2147483.648") : QStringLiteral("-2147483648");
}

// At either font every number keeps room for its widest value, inside its column and the page;
// a label beside its field stays on its left, one over it above it.
TEST(DialogPlanTest, NoNumberIsPlannedNarrowerThanItsWidestValue)
{
    for (const LayoutFont& font : {Font(6, 13), Font(8, 16)}) {
        SCOPED_TRACE(font.units.BaseX());
        const DialogMeasures m(kDense, font, Widest);
        const DialogPlan plan = DecideLayout(m);
        const QRect page(QPoint(0, 0), plan.client);
        std::set<int> seen;
        for (const PlannedBlock& b : plan.blocks) {
            for (const RowShape& row : b.rows) {
                SCOPED_TRACE(row.field);
                seen.insert(row.field);
                EXPECT_GE(row.fieldRect.width(), m[row.field].content);
                EXPECT_LE(row.fieldRect.right(), b.width - 1);
                EXPECT_TRUE(page.contains(row.fieldRect.translated(b.at)));
                ASSERT_FALSE(row.label.isNull());
                EXPECT_TRUE(row.label.right() < row.fieldRect.left() || row.label.bottom() < row.fieldRect.top());
                EXPECT_LE(row.label.height(), 3 * font.units.BaseY()) << "a label of three lines at most";
            }
        }
        EXPECT_EQ(seen.size(), 30u);
        EXPECT_LE(plan.client.height(), font.units.ToPixelsY(341)) << "the page holds its rows";
    }
}

// The numbers of one label column stand alike: one width, one left edge, as wide as the widest
// of them where the column has the room.
TEST(DialogPlanTest, NumbersOfOneColumnShareOneWidth)
{
    const DialogMeasures m(kDense, Font(6, 13),
                           [](int id) { return id % 2 ? QStringLiteral("-32768") : QStringLiteral("-2147483648"); });
    const DialogPlan plan = DecideLayout(m);
    std::set<int> widths;
    std::map<int, std::set<int>> lefts; // by column
    for (const PlannedBlock& b : plan.blocks) {
        for (const RowShape& row : b.rows) {
            if (b.group < 0) {
                widths.insert(row.fieldRect.width());
                lefts[b.column].insert(b.at.x() + row.fieldRect.left());
            }
        }
    }
    EXPECT_EQ(widths, std::set<int>{m[1].content});
    for (const auto& [column, at] : lefts) {
        EXPECT_EQ(at.size(), 1u) << column;
    }
}

// A field with a rectangle of its own narrower than what it holds widens into the free room at
// its right: a number to its widest value, and the numbers of its column with it, a text to its
// limit in ordinary letters; where another control is in the way it keeps its rectangle.
constexpr ControlSpec kFixedControls[] = {
    Edit(1, "Id").At(40, 7, 20, 14),      Edit(2, "Name").At(40, 25, 40, 14),  Edit(3, "Category").At(40, 43, 40, 14),
    Button(4, "Next").At(85, 43, 50, 14), Edit(5, "Notes").At(40, 61, 40, 14), Edit(6, "Capacity").At(40, 79, 20, 14),
};
constexpr DialogTemplate kFixed{2, "Fixed", 200, 100, kChild, kFixedControls};

TEST(DialogPlanTest, AFixedFieldWidensIntoFreeRoomForWhatItHolds)
{
    const LayoutFont font = Font(6, 13);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW");
    const DialogMeasures m(kFixed, font, [&](int id) {
        return id == 1 ? QStringLiteral("-2147483648")
            : id == 6  ? QStringLiteral("-32768")
            : id == 5  ? letters + letters + letters
                       : letters;
    });
    const DialogPlan plan = DecideLayout(m);
    std::map<int, QRect> at(plan.fixed.begin(), plan.fixed.end());
    const DialogUnits& u = font.units;
    struct Case {
        int index;
        int width;
    };
    // The Notes, held by the margin alone, grow the page.
    for (const Case& c : {Case{0, 11 * 6 + 12}, Case{1, 23 * 6 + 12}, Case{2, u.ToPixelsX(80) - u.ToPixelsX(40)},
                          Case{4, 69 * 6 + 12}, Case{5, 11 * 6 + 12}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(at[c.index].width(), c.width);
        EXPECT_EQ(at[c.index].left(), u.ToPixelsX(40));
    }
}

// Where each control of the plan's blocks stands.
std::map<int, QRect> FieldsOf(const DialogPlan& plan)
{
    std::map<int, QRect> fields;
    for (const PlannedBlock& b : plan.blocks) {
        for (const RowShape& row : b.rows) {
            fields[row.field] = row.fieldRect.translated(b.at);
        }
    }
    return fields;
}

// A text field narrower than what it holds widens its column where the column beside keeps its
// labels on one line and its fields at their least width: whole where all of it fits, else
// with what the other column leaves.
constexpr ControlSpec kTextColumnsControls[] = {
    Edit(1, "Name"), Edit(2, "Id"), ColumnBreak(), Edit(3, "Hue"), Edit(4, "Value"),
};
constexpr DialogTemplate kTextColumns{3, "Texts", 200, 100, kChild, kTextColumnsControls};

TEST(DialogPlanTest, ATextWidensItsColumnWhereTheOtherHasRoomToSpare)
{
    for (const int letters : {16, 60}) {
        SCOPED_TRACE(letters);
        const DialogMeasures m(kTextColumns, Font(6, 13), [letters](int id) {
            return id == 1 ? QString(letters, QLatin1Char('A')) : QStringLiteral("-32768");
        });
        const DialogPlan plan = DecideLayout(m);
        std::map<int, QRect> fields = FieldsOf(plan);
        const int half = (plan.client.width() - 2 * 10 - 18) / 2;
        if (letters == 16) {
            EXPECT_EQ(fields[0].width(), m[0].content) << "whole";
        } else {
            EXPECT_GT(fields[0].right(), 10 + half) << "wider than half the page";
        }
        for (int i : {1, 3, 4}) {
            SCOPED_TRACE(i);
            EXPECT_GE(fields[i].width(), m[i].content);
        }
        EXPECT_LT(fields[0].right(), fields[3].left());
        EXPECT_LE(fields[3].right(), plan.client.width() - 10);
    }
}

// A page too narrow for a text at its limit grows, as far as the room its window leaves it: a fixed
// name pushes the control beside it against the margin aside, what else stands against the margin
// stretches with the page; a flowing name widens its column. Without room for it whole the page
// keeps its template's width and the name its rectangle.
constexpr ControlSpec kGrowingControls[] = {
    Edit(1, "Id").At(40, 7, 30, 14),
    Edit(2, "Name").At(100, 7, 40, 14),
    Edit(3, "Class").At(173, 7, 20, 14),
    Edit(4, "Notes", kMultiLine).At(40, 25, 153, 30),
    Static(5, "", kBorder | kHelpLine).At(7, 70, 186, 20),
    DefButton(6, "OK").At(83, 57, 50, 12),
    Button(7, "Cancel").At(143, 57, 50, 12),
};
constexpr DialogTemplate kGrowing{4, "Growing", 200, 100, kChild, kGrowingControls};

TEST(DialogPlanTest, APageGrowsForATextAtItsLimitWithinItsRoom)
{
    const QString name(31, QLatin1Char('A'));
    auto content = [&](int id) { return id == 2 ? name : QStringLiteral("99"); };
    LayoutFont font = Font(6, 13);
    const int template_ = font.units.ToPixelsX(200);
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room);
        font.room = room ? 1 << 24 : template_;
        const DialogMeasures m(kGrowing, font, content);
        const DialogPlan plan = DecideLayout(m);
        std::map<int, QRect> at(plan.fixed.begin(), plan.fixed.end());
        const QRect narrow = font.units.ToPixels(QRect(100, 7, 40, 14));
        const int grown = plan.client.width() - template_;
        const int margin = font.units.ToPixelsX(193);
        if (!room) {
            EXPECT_EQ(grown, 0);
            EXPECT_EQ(at[1], narrow);
            continue;
        }
        EXPECT_GT(grown, 0);
        EXPECT_EQ(at[1].width(), m[1].content) << "the name whole";
        EXPECT_LT(at[1].right(), at[2].left() - m[2].label.width()) << "clear of Class and its label";
        EXPECT_EQ(at[2].width(), font.units.ToPixelsX(193) - font.units.ToPixelsX(173)) << "Class moved, not widened";
        for (int i : {2, 3, 4}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(at[i].right() + 1, margin + grown) << "against the page's margin";
        }
        EXPECT_EQ(at[3].left(), font.units.ToPixelsX(40));
        EXPECT_EQ(at[0], font.units.ToPixels(QRect(40, 7, 30, 14)));
        // OK and Cancel keep to the margin, as wide as they were.
        EXPECT_EQ(at[5], font.units.ToPixels(QRect(83, 57, 50, 12)).translated(grown, 0));
        EXPECT_EQ(at[6], font.units.ToPixels(QRect(143, 57, 50, 12)).translated(grown, 0));
    }
    // A flowing name widens its column where the room holds the page it needs; where it does not,
    // the name would be cut still and the page keeps its width.
    auto plan = [&](int room) {
        font.room = room;
        const DialogMeasures m(kTextColumns, font, [](int id) {
            return id == 1 ? QString(60, QLatin1Char('A')) : QStringLiteral("-32768");
        });
        const DialogPlan decided = DecideLayout(m);
        return std::pair(decided.client.width(), decided.blocks.front().rows.front().fieldRect.width() - m[0].content);
    };
    const int needed = plan(1 << 24).first;
    EXPECT_GT(needed, template_);
    EXPECT_EQ(plan(needed), std::pair(needed, 0));
    const auto [width, cut] = plan(needed - 1);
    EXPECT_EQ(width, template_);
    EXPECT_LT(cut, 0);
}

// A name beside a picture and a number: the picture is drawn at its own size, whatever the font.
constexpr ControlSpec kNameBesidePictureControls[] = {
    Edit(1, "Name"),
    ColumnBreak(),
    Frame(2).Size(120, 40),
    Edit(3, "Hue"),
};
constexpr DialogTemplate kNameBesidePicture{5, "Picture", 200, 100, kChild, kNameBesidePictureControls};

TEST(DialogPlanTest, TheColumnsBesideATextGiveWhatTheyDoNotNeedBeforeThePageGrows)
{
    // The numbers' column gives its spare room first: what the page lacks for the name is the
    // same however its columns share it now, less than the name's column lacks at half of it.
    LayoutFont font = Font(6, 13);
    const int template_ = font.units.ToPixelsX(200);
    const DialogMeasures texts(
        kTextColumns, font, [](int id) { return id == 1 ? QString(60, QLatin1Char('A')) : QStringLiteral("-32768"); });
    const layout::Page p(texts);
    std::vector<int> column;
    for (int at = 0; const layout::Block& b : p.blocks) {
        at += b.kind == layout::Block::kBreak ? 1 : 0;
        column.push_back(at);
    }
    const std::vector<int> halves{131, 131};
    const std::vector<int> given = layout::WidthsForTexts(p, column, halves, 262);
    ASSERT_GT(given[0], halves[0]);
    const int lacks = layout::TextsShortfall(p, column, halves, 1000);
    EXPECT_GT(lacks, 0);
    EXPECT_EQ(layout::TextsShortfall(p, column, given, 1000), lacks);
    EXPECT_LT(lacks, texts[0].content - (halves[0] - texts[0].label.width()));
    const std::vector<int> grown = layout::WidthsForTexts(p, column, halves, 262 + lacks);
    EXPECT_GE(grown[1], texts[3].content) << "the numbers keep their room";

    // A picture gives what it grew by with a larger font, only for a name the room cannot hold
    // with the picture at its size, and only after the page has taken all the room.
    const QString longer(30, QLatin1Char('A'));
    auto content = [&](int id) { return id == 1 ? longer : QStringLiteral("-32768"); };
    font.room = template_ + 100;
    for (const double larger : {1.0, 1.5}) {
        SCOPED_TRACE(larger);
        font.grown = larger;
        const DialogMeasures m(kNameBesidePicture, font, content);
        const DialogPlan plan = DecideLayout(m);
        std::map<int, QRect> at = FieldsOf(plan);
        const int picture = m[2].natural.width();
        if (larger == 1.0) {
            EXPECT_EQ(plan.client.width(), template_) << "the name would be cut still";
            EXPECT_EQ(at[2].width(), picture);
            EXPECT_LT(at[0].width(), m[0].content);
            continue;
        }
        EXPECT_EQ(plan.client.width(), template_ + 100) << "all the room first";
        EXPECT_EQ(at[0].width(), m[0].content) << "the name whole";
        EXPECT_LT(at[2].width(), picture);
        EXPECT_GE(at[2].width(), picture - m[2].gives);
        EXPECT_GE(at[3].width(), m[3].content) << "the number whole";
    }
}

} // namespace
} // namespace platform::dialog_plan_test
