#include <gtest/gtest.h>

#include <map>

#include "platform/ui/layout/dialog_placement.h"
#include "platform/ui/layout/dialog_result.h"

namespace platform::dialog_placement_test {
namespace {

using namespace dlg;

QSize FakeMeasure(const QString& text, int)
{
    return QSize(int(text.size()) * 6, 13);
}

constexpr ControlSpec kControls[] = {
    Edit(1, "Name").At(7, 7, 60, 14), // 0: fixed
    Group("Colours"),                 // 1
    Edit(2, "Notes", kMultiLine),     // 2: grows
    Edit(3, "Red"),                   // 3
    Spin(4),                          // 4
    EndGroup(),                       // 5
    Edit(5, "Green"),                 // 6: a loose row in another column
    DefButton(kIdOk, "OK"),           // 7
    Button(kIdCancel, "Cancel"),      // 8
};
constexpr DialogTemplate kPage{1, "Page", 200, 150, kPopup, kControls};

// A plan made by hand: the fixed edit and its label, a group box of two rows in the first column,
// a loose row in the second, the notes taking 20 pixels of room, the bar across the foot.
DialogPlan HandPlan()
{
    DialogPlan plan;
    plan.client = QSize(300, 240);
    plan.fixed = {{0, QRect(40, 10, 90, 23)}};
    plan.fixedLabels = {{0, QRect(10, 15, 24, 13)}};
    RowShape notes{2, {}, QRect(40, 20, 100, 65), QRect(9, 20, 30, 13), {}, {}, 65};
    RowShape red{3, {4}, QRect(40, 92, 50, 23), QRect(9, 97, 30, 13), {QRect(90, 92, 17, 23)}, {QRect()}, 23};
    plan.blocks.push_back({1, {notes, red}, QPoint(10, 40), 150, 130, 0});
    RowShape green{6, {}, QRect(40, 0, 50, 23), QRect(0, 5, 36, 13), {}, {}, 23};
    plan.blocks.push_back({-1, {green}, QPoint(170, 40), 120, 23, 1});
    plan.growth = {{2, 20}};
    plan.bar = {7, 8};
    plan.barButton = QSize(75, 23);
    return plan;
}

TEST(DialogPlacementTest, EveryControlGoesWhereThePlanSays)
{
    const DialogMeasures m(kPage, LayoutFont{DialogUnits(6, 13), FakeMeasure, 24, 14}, {});
    const DialogLayoutResult r = PlaceControls(HandPlan(), m);
    EXPECT_EQ(r.size, QSize(300, 240));
    std::map<int, QRect> at;
    std::map<int, QRect> label;
    std::vector<int> order;
    for (const PlacedControl& p : r.controls) {
        (p.index >= 0 ? at[p.index] : label[p.labelOf]) = p.rect;
        order.push_back(p.index >= 0 ? p.index : -100 - p.labelOf);
    }
    // Template order, each label just before its control, the group's end mark left out.
    EXPECT_EQ(order, (std::vector<int>{-100, 0, 1, -102, 2, -103, 3, 4, -106, 6, 7, 8}));
    EXPECT_EQ(at[0], QRect(40, 10, 90, 23));
    EXPECT_EQ(label[0], QRect(10, 15, 24, 13));
    // The rows from their block's corner; the notes grow by their share, and what lies below
    // them in their column moves down, the group box growing round them.
    EXPECT_EQ(at[2], QRect(50, 60, 100, 85));
    EXPECT_EQ(label[2], QRect(19, 60, 30, 13));
    EXPECT_EQ(at[3], QRect(50, 152, 50, 23));
    EXPECT_EQ(label[3], QRect(19, 157, 30, 13));
    EXPECT_EQ(at[4], QRect(100, 152, 17, 23));
    EXPECT_EQ(at[1], QRect(10, 40, 150, 150));
    // Another column keeps its place.
    EXPECT_EQ(at[6], QRect(210, 40, 50, 23));
    EXPECT_EQ(label[6], QRect(170, 45, 36, 13));
    // The bar at the foot's right, the buttons apart by a label's gap.
    const int margin = DialogUnits(6, 13).ToPixelsX(7);
    EXPECT_EQ(at[8], QRect(300 - margin - 75, 240 - DialogUnits(6, 13).ToPixelsY(7) - 23, 75, 23));
    EXPECT_EQ(at[7].right() + 1 + DialogUnits(6, 13).ToPixelsX(4), at[8].left());
    EXPECT_EQ(at[7].top(), at[8].top());
}

} // namespace
} // namespace platform::dialog_placement_test
