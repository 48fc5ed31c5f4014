#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>

#include "platform/ui/layout/dialog_layout.h"

namespace platform::dialog_layout_test {
namespace {

using namespace dlg;

// Text of 6 pixels a character and 13 a line, wrapped at word boundaries the simple way.
QSize FakeMeasure(const QString& text, int wrapWidth)
{
    int width = int(text.size()) * 6;
    if (wrapWidth <= 0 || width <= wrapWidth) {
        return QSize(width, 13);
    }
    int perLine = std::max(wrapWidth / 6, 1);
    int lines = int((text.size() + perLine - 1) / perLine);
    return QSize(wrapWidth, 13 * lines);
}

DialogLayout Layout()
{
    return DialogLayout(DialogUnits(6, 13), FakeMeasure);
}

// Every control lies inside the dialog and none overlaps another, except the rows a group
// box frames, which lie wholly inside it.
void ExpectTidy(const DialogTemplate& dialog, const DialogLayoutResult& r)
{
    QRect client(QPoint(0, 0), r.size);
    for (size_t i = 0; i < r.controls.size(); ++i) {
        const PlacedControl& a = r.controls[i];
        SCOPED_TRACE(testing::Message() << "item " << i << " (control " << a.index << ", label of " << a.labelOf
                                        << ")");
        EXPECT_FALSE(a.rect.isEmpty());
        EXPECT_TRUE(client.contains(a.rect))
            << a.rect.x() << "," << a.rect.y() << " " << a.rect.width() << "x" << a.rect.height();
        for (size_t j = i + 1; j < r.controls.size(); ++j) {
            const PlacedControl& b = r.controls[j];
            bool aGroup = a.index >= 0 && dialog.controls[a.index].kind == ControlKind::kGroupBox;
            bool bGroup = b.index >= 0 && dialog.controls[b.index].kind == ControlKind::kGroupBox;
            if (!a.rect.intersects(b.rect)) {
                continue;
            }
            EXPECT_TRUE((aGroup && a.rect.contains(b.rect)) || (bGroup && b.rect.contains(a.rect)))
                << "overlaps item " << j << " (control " << b.index << ")";
        }
    }
}

std::map<int, QRect> ById(const DialogTemplate& dialog, const DialogLayoutResult& r)
{
    std::map<int, QRect> rects;
    for (const PlacedControl& p : r.controls) {
        if (p.index >= 0 && dialog.controls[p.index].id != kNoControlId) {
            rects[dialog.controls[p.index].id] = p.rect;
        }
    }
    return rects;
}

QRect LabelOf(const DialogTemplate& dialog, const DialogLayoutResult& r, int id)
{
    for (const PlacedControl& p : r.controls) {
        if (p.labelOf >= 0 && dialog.controls[p.labelOf].id == id) {
            return p.rect;
        }
    }
    return QRect();
}

constexpr ControlSpec kRowsControls[] = {
    Edit(100, "Name"),
    Edit(101, "A much longer label"),
    Combo(102, "Kind"),
    Check(103, "Enabled"),
    Edit(104, "Count", kNumber),
    Spin(105),
    Edit(106, "Skill Logic"),
    Button(107, "Edit", kSameRow),
    Group("Colours"),
    Edit(110, "Red"),
    Edit(111, "Green"),
    EndGroup(),
    HelpLine(120),
};
constexpr DialogTemplate kRows{1, "Rows", 360, 341, kChild, kRowsControls};

constexpr ControlSpec kManyControls[] = {
    Edit(1, "F1"),   Edit(2, "F2"),   Edit(3, "F3"),   Edit(4, "F4"),   Edit(5, "F5"),   Edit(6, "F6"),
    Edit(7, "F7"),   Edit(8, "F8"),   Edit(9, "F9"),   Edit(10, "F10"), Edit(11, "F11"), Edit(12, "F12"),
    Edit(13, "F13"), Edit(14, "F14"), Edit(15, "F15"), Edit(16, "F16"), Edit(17, "F17"), Edit(18, "F18"),
    Edit(19, "F19"), Edit(20, "F20"), Edit(21, "F21"), Edit(22, "F22"), Edit(23, "F23"), Edit(24, "F24"),
    Edit(25, "F25"), Edit(26, "F26"), Edit(27, "F27"), Edit(28, "F28"), Edit(29, "F29"), Edit(30, "F30"),
    Edit(31, "F31"), Edit(32, "F32"), Edit(33, "F33"), Edit(34, "F34"), Edit(35, "F35"), Edit(36, "F36"),
    HelpLine(99),
};
constexpr DialogTemplate kMany{2, "Many", 360, 341, kChild, kManyControls};
constexpr DialogTemplate kFew{3, "Few", 360, 341, kChild, std::span(kManyControls).subspan(30)};

constexpr ControlSpec kBreakControls[] = {
    Edit(1, "A"), Edit(2, "B"), ColumnBreak(), Edit(3, "C"), ColumnBreak(), Check(4, "D"),
};
constexpr DialogTemplate kBreaks{4, "Breaks", 300, 100, kChild, kBreakControls};

constexpr ControlSpec kBarControls[] = {
    Edit(1000, "Start Index:", kNumber),
    Edit(1001, "Max Frames (0 = all):"),
    Edit(1002, "Columns (0 = auto):", kNumber),
    DefButton(1, "OK"),
    Button(2, "Cancel"),
};
constexpr DialogTemplate kBarBottom{101, "Settings", 199, 90, kPopup | kCaption, kBarControls};
constexpr DialogTemplate kBarRight{101, "Settings", 199, 73, kPopup | kCaption | kButtonsRight, kBarControls};
constexpr DialogTemplate kAutoSized{101, "Settings", 0, 0, kPopup | kCaption, kBarControls};

constexpr ControlSpec kFixedControls[] = {
    Edit(1, "First"), dlg::Frame(50).At(100, 30, 120, 40),   Edit(2, "Second"), Edit(3, "Third"), Edit(4, "Fourth"),
    Edit(5, "Fifth"), Edit(60, "Beside").At(150, 5, 60, 14),
};
constexpr DialogTemplate kFixed{5, "Fixed", 230, 200, kChild, kFixedControls};

TEST(DialogLayoutTest, EveryTemplateComesOutTidy)
{
    const DialogTemplate* templates[] = {&kRows,      &kMany,     &kFew,       &kBreaks,
                                         &kBarBottom, &kBarRight, &kAutoSized, &kFixed};
    for (const DialogTemplate* t : templates) {
        SCOPED_TRACE(t->caption);
        ExpectTidy(*t, Layout().Lay(*t));
    }
}

TEST(DialogLayoutTest, RowsPutLabelsLeftOfOneFieldColumn)
{
    DialogLayoutResult r = Layout().Lay(kRows);
    std::map<int, QRect> at = ById(kRows, r);
    EXPECT_EQ(r.size, QSize(540, 554));
    // One column of fields, the check box aligned with them, the rows in template order.
    for (int id : {101, 102, 103, 104, 106}) {
        EXPECT_EQ(at[id].left(), at[100].left()) << id;
        EXPECT_GT(at[id].top(), at[id == 101 ? 100 : id - 1].bottom()) << id;
    }
    for (int id : {100, 101, 102, 104}) {
        QRect label = LabelOf(kRows, r, id);
        EXPECT_LT(label.right(), at[id].left()) << id;
        EXPECT_LE(std::abs(label.center().y() - at[id].center().y()), 1) << id;
    }
    EXPECT_EQ(LabelOf(kRows, r, 103), QRect()); // a check box shows its own text
    // The spin sits against its edit, as tall as it; the button on its edit's row.
    EXPECT_EQ(at[105].left(), at[104].right() + 1);
    EXPECT_EQ(at[105].top(), at[104].top());
    EXPECT_EQ(at[105].height(), at[104].height());
    EXPECT_EQ(at[107].top(), at[106].top());
    EXPECT_GT(at[107].left(), at[106].right());
    EXPECT_EQ(at[107].right(), at[100].right());
    // The fields end together at the right margin.
    EXPECT_EQ(at[100].right(), at[101].right());
    EXPECT_EQ(at[100].right(), 540 - DialogUnits(6, 13).ToPixelsX(7) - 1);
}

TEST(DialogLayoutTest, GroupBoxFramesItsRows)
{
    DialogLayoutResult r = Layout().Lay(kRows);
    std::map<int, QRect> at = ById(kRows, r);
    QRect group;
    for (const PlacedControl& p : r.controls) {
        if (p.index >= 0 && kRows.controls[p.index].kind == ControlKind::kGroupBox) {
            group = p.rect;
        }
    }
    ASSERT_FALSE(group.isEmpty());
    for (int id : {110, 111}) {
        EXPECT_TRUE(group.contains(at[id])) << id;
        EXPECT_TRUE(group.contains(LabelOf(kRows, r, id))) << id;
    }
    EXPECT_GT(at[110].top(), group.top() + 13); // below the title
    EXPECT_GT(group.top(), at[106].bottom());
}

TEST(DialogLayoutTest, GivenRectanglesAreHonouredAndTheRowsPassBy)
{
    DialogLayoutResult r = Layout().Lay(kRows);
    EXPECT_EQ(ById(kRows, r)[120], DialogUnits(6, 13).ToPixels(QRect(7, 302, 346, 31)));

    DialogLayoutResult f = Layout().Lay(kFixed);
    std::map<int, QRect> at = ById(kFixed, f);
    DialogUnits du(6, 13);
    EXPECT_EQ(at[50], du.ToPixels(QRect(100, 30, 120, 40)));
    EXPECT_EQ(at[60], du.ToPixels(QRect(150, 5, 60, 14)));
    // A fixed edit's label stands at its left; the rows flow round both.
    QRect label = LabelOf(kFixed, f, 60);
    EXPECT_EQ(label.right() + 1 + du.ToPixelsX(4), at[60].left());
    for (int id = 1; id <= 5; ++id) {
        EXPECT_FALSE(at[id].intersects(at[50])) << id;
        EXPECT_FALSE(at[id].intersects(label)) << id;
    }
    EXPECT_GT(at[2].top(), at[50].bottom());
}

TEST(DialogLayoutTest, RowsSpreadOverBalancedColumnsOnlyWhenTheyMustAndAtBreaks)
{
    auto columns = [](const DialogTemplate& t, const DialogLayoutResult& r) {
        std::map<int, std::vector<int>> byLeft;
        for (const auto& [id, rect] : ById(t, r)) {
            if (id != 99) {
                byLeft[rect.left()].push_back(id);
            }
        }
        std::vector<size_t> counts;
        for (const auto& [left, ids] : byLeft) {
            counts.push_back(ids.size());
        }
        return counts;
    };
    EXPECT_EQ(columns(kFew, Layout().Lay(kFew)), (std::vector<size_t>{6}));
    // 36 rows of 23 pixels and 7 between them; 16 fit above the help line: three columns of 12.
    EXPECT_EQ(columns(kMany, Layout().Lay(kMany)), (std::vector<size_t>{12, 12, 12}));
    // The first column keeps the first rows, in order.
    DialogLayoutResult r = Layout().Lay(kMany);
    std::map<int, QRect> at = ById(kMany, r);
    EXPECT_LT(at[12].left(), at[13].left());
    EXPECT_EQ(at[13].top(), at[1].top());
    EXPECT_GT(at[12].top(), at[11].top());

    DialogLayoutResult b = Layout().Lay(kBreaks);
    std::map<int, QRect> bt = ById(kBreaks, b);
    EXPECT_EQ(bt[1].left(), bt[2].left());
    EXPECT_LT(bt[2].right(), LabelOf(kBreaks, b, 3).left());
    EXPECT_LT(bt[3].right(), bt[4].left());
    EXPECT_EQ(bt[3].top(), bt[1].top());
}

TEST(DialogLayoutTest, OkAndCancelFormTheButtonBar)
{
    DialogUnits du(6, 13);
    DialogLayoutResult bottom = Layout().Lay(kBarBottom);
    std::map<int, QRect> at = ById(kBarBottom, bottom);
    EXPECT_EQ(at[2].right(), bottom.size.width() - du.ToPixelsX(7) - 1);
    EXPECT_EQ(at[2].bottom(), bottom.size.height() - du.ToPixelsY(7) - 1);
    EXPECT_EQ(at[1].top(), at[2].top());
    EXPECT_LT(at[1].right(), at[2].left());
    EXPECT_EQ(at[1].size(), at[2].size());
    EXPECT_GT(at[1].top(), at[1002].bottom());

    DialogLayoutResult right = Layout().Lay(kBarRight);
    std::map<int, QRect> rt = ById(kBarRight, right);
    EXPECT_EQ(rt[1].top(), du.ToPixelsY(7));
    EXPECT_EQ(rt[2].left(), rt[1].left());
    EXPECT_GT(rt[2].top(), rt[1].bottom());
    EXPECT_LT(rt[1000].right(), rt[1].left());
}

TEST(DialogLayoutTest, DialogWithoutASizeTakesTheSizeOfItsControls)
{
    DialogUnits du(6, 13);
    DialogLayoutResult r = Layout().Lay(kAutoSized);
    std::map<int, QRect> at = ById(kAutoSized, r);
    EXPECT_EQ(at[2].right(), r.size.width() - du.ToPixelsX(7) - 1);
    EXPECT_EQ(at[2].bottom(), r.size.height() - du.ToPixelsY(7) - 1);
    EXPECT_EQ(LabelOf(kAutoSized, r, 1000).left(), du.ToPixelsX(7));
    EXPECT_EQ(at[1000].top(), du.ToPixelsY(7));
    EXPECT_GE(r.size.width(), du.ToPixelsX(150));
}

TEST(DialogLayoutTest, LabelsComeJustBeforeTheirControlsAndMarksAreLeftOut)
{
    DialogLayoutResult r = Layout().Lay(kRows);
    std::vector<int> order;
    for (const PlacedControl& p : r.controls) {
        order.push_back(p.index >= 0 ? p.index : -100 - p.labelOf);
    }
    // 0..13 are the template's entries; -100 - i is the label of entry i; 11 (EndGroup) is gone.
    EXPECT_EQ(order,
              (std::vector<int>{-100, 0, -101, 1, -102, 2, 3, -104, 4, 5, -106, 6, 7, 8, -109, 9, -110, 10, 12}));
}

// A control set beside another keeps its label, between the two.
constexpr ControlSpec kBesideControls[] = {
    Edit(1, "Armour"),
    Edit(2, "Percent", kSameRow).Size(30, 12),
};
constexpr DialogTemplate kBeside{1, "Beside", 300, 100, kChild, kBesideControls};

TEST(DialogLayoutTest, AControlBesideAnotherKeepsItsLabelBetweenThem)
{
    DialogLayoutResult r = Layout().Lay(kBeside);
    std::map<int, QRect> at = ById(kBeside, r);
    QRect label = LabelOf(kBeside, r, 2);
    ASSERT_FALSE(label.isNull());
    EXPECT_GT(label.left(), at[1].right());
    EXPECT_LT(label.right(), at[2].left());
    EXPECT_EQ(at[1].top(), at[2].top());
    ExpectTidy(kBeside, r);
}

// More rows than a fixed height holds above its help line, at an explicit break into one
// column: the dialog grows so the last row can still be reached.
constexpr ControlSpec kTallControls[] = {
    Edit(1, "One"), Edit(2, "Two"),   Edit(3, "Three"), Edit(4, "Four"), Edit(5, "Five"),
    Edit(6, "Six"), Edit(7, "Seven"), Edit(8, "Eight"), ColumnBreak(),   Edit(9, "Nine"),
};
constexpr DialogTemplate kTall{1, "Tall", 360, 60, kChild, kTallControls};

TEST(DialogLayoutTest, AFixedDialogWhoseRowsRunPastItsFootGrowsToHoldThem)
{
    DialogLayoutResult r = Layout().Lay(kTall);
    std::map<int, QRect> at = ById(kTall, r);
    EXPECT_GT(r.size.height(), DialogUnits(6, 13).ToPixelsY(60));
    EXPECT_GE(r.size.height(), at[8].bottom() + 1);
    EXPECT_EQ(r.size.width(), DialogUnits(6, 13).ToPixelsX(360));
    ExpectTidy(kTall, r);
}

// A canvas of a set pixel size beside a column of rows, in a dialog that takes its controls' size.
constexpr ControlSpec kCanvasControls[] = {
    Custom(4, "Canvas").Size(320, 320).With(kPixelSize), ColumnBreak(),        Edit(2, "Beside"),
    Slider(3, "Red").Size(100, 15).With(kPixelSize),     DefButton(1, "Done"),
};
constexpr DialogTemplate kCanvas{1, "Canvas", 0, 0, kPopup | kCaption, kCanvasControls};

TEST(DialogLayoutTest, PixelSizesAreKeptAtAnyFont)
{
    for (const DialogUnits units : {DialogUnits(6, 13), DialogUnits(9, 20)}) {
        DialogLayoutResult r = DialogLayout(units, FakeMeasure).Lay(kCanvas);
        std::map<int, QRect> at = ById(kCanvas, r);
        EXPECT_EQ(at[4].size(), QSize(320, 320));
        EXPECT_EQ(at[3].size(), QSize(100, 15));
        // The second column starts just past the canvas, not half way across.
        const QRect label = LabelOf(kCanvas, r, 2);
        EXPECT_GT(label.left(), at[4].right());
        EXPECT_LT(label.left(), at[4].right() + units.ToPixelsX(20));
        EXPECT_GE(r.size.height(), at[4].bottom() + 1);
        ExpectTidy(kCanvas, r);
    }
}

// Fields that must show their content: a drop-down as wide as its longest line, a picker 24
// characters, a multi-line edit 30; a label that leaves its field too little room goes over it.
constexpr const char* kPhysics[] = {"Enemy Collisions Only", "No Collisions", "Always collide"};
constexpr ControlSpec kContentControls[] = {
    Edit(1, "Hit Points"),
    Combo(2, "Vehicle Physics Unowned").Lines(kPhysics),
    Combo(3, "Pickup Item ID", kDropDownList | kSort),
    Edit(4, "Description", kMultiLine | kVScroll),
};
constexpr DialogTemplate kContent{1, "Content", 140, 200, kChild, kContentControls};

TEST(DialogLayoutTest, FieldsKeepTheWidthTheirContentNeedsAndTheirLabelsMakeWay)
{
    const DialogUnits units(6, 13);
    DialogLayoutResult r = Layout().Lay(kContent);
    std::map<int, QRect> at = ById(kContent, r);
    const int extra = units.ToPixelsX(16);
    EXPECT_GE(at[2].width(), int(std::strlen("Enemy Collisions Only")) * 6 + extra);
    EXPECT_GE(at[3].width(), 24 * units.BaseX() + extra);
    EXPECT_GE(at[4].width(), 30 * units.BaseX());
    // The short label stays beside its field; the others went over theirs.
    EXPECT_EQ(LabelOf(kContent, r, 1).top(), at[1].top() + std::max(0, (units.ToPixelsY(14) - 13) / 2));
    for (int id : {2, 3, 4}) {
        SCOPED_TRACE(id);
        EXPECT_LE(LabelOf(kContent, r, id).bottom(), at[id].top());
    }
    ExpectTidy(kContent, r);
}

// The template's own columns: the one holding a picker takes the width it needs, and a button
// row keeps both its buttons inside the page even when they cannot line up with the fields.
constexpr ControlSpec kColumnsControls[] = {
    Edit(1, "Frequency Overrides Logic"),
    Edit(2, "Logic Overrides Ammo"),
    ColumnBreak(),
    Combo(3, "Use Ammo Id", kDropDownList | kSort),
    Button(4, "Add >>"),
    Button(5, "<< Del", kSameRow),
};
constexpr DialogTemplate kColumns{1, "Columns", 200, 120, kChild, kColumnsControls};

TEST(DialogLayoutTest, TheTemplatesColumnsWidenForWhatTheyHold)
{
    const DialogUnits units(6, 13);
    DialogLayoutResult r = Layout().Lay(kColumns);
    std::map<int, QRect> at = ById(kColumns, r);
    EXPECT_GE(at[3].width(), 24 * units.BaseX() + units.ToPixelsX(16));
    EXPECT_GT(at[3].width(), (r.size.width() - units.ToPixelsX(7 * 2 + 12)) / 2);
    EXPECT_LT(at[1].right(), at[3].left());
    ExpectTidy(kColumns, r);
}

// Columns the layer makes itself: the one a picker lands in widens for it, the others share
// what is left.
constexpr ControlSpec kPickerColumnsControls[] = {
    Combo(40, "Use Ammo Id", kDropDownList | kSort | kLabelAbove),
    Edit(1, "F1"),
    Edit(2, "F2"),
    Edit(3, "F3"),
    Edit(4, "F4"),
    Edit(5, "F5"),
    Edit(6, "F6"),
    Edit(7, "F7"),
    Edit(8, "F8"),
    Edit(9, "F9"),
    Edit(10, "F10"),
    Edit(11, "F11"),
    Edit(12, "F12"),
    Edit(13, "F13"),
    Edit(14, "F14"),
    Edit(15, "F15"),
    Edit(16, "F16"),
    Edit(17, "F17"),
    Edit(18, "F18"),
    Edit(19, "F19"),
    Edit(20, "F20"),
    Edit(21, "F21"),
    Edit(22, "F22"),
    Edit(23, "F23"),
    Edit(24, "F24"),
    Edit(25, "F25"),
    Edit(26, "F26"),
    Edit(27, "F27"),
    Edit(28, "F28"),
    Edit(29, "F29"),
    Edit(30, "F30"),
    Edit(31, "F31"),
    Edit(32, "F32"),
    Edit(33, "F33"),
    Edit(34, "F34"),
    Edit(35, "F35"),
    HelpLine(99),
};
constexpr DialogTemplate kPickerColumns{6, "Picker", 360, 341, kChild, kPickerColumnsControls};

TEST(DialogLayoutTest, TheLayersColumnsWidenForAPicker)
{
    const DialogUnits units(6, 13);
    DialogLayoutResult r = Layout().Lay(kPickerColumns);
    std::map<int, QRect> at = ById(kPickerColumns, r);
    const int picker = 24 * units.BaseX() + units.ToPixelsX(16);
    // Three equal columns of this page would be narrower than the picker.
    ASSERT_LT(units.ToPixelsX(360 - 2 * 7 - 2 * 12) / 3, picker);
    EXPECT_GE(at[40].width(), picker);
    std::set<int> lefts;
    for (int id = 1; id <= 35; ++id) {
        lefts.insert(at[id].left());
    }
    EXPECT_EQ(lefts.size(), 3u) << "three columns still";
    ExpectTidy(kPickerColumns, r);
}

// A field that needs much room does not squeeze every other label of its column onto two lines:
// its own label goes over it instead.
constexpr ControlSpec kSqueezeControls[] = {
    Edit(1, "Frequency Overrides Logic"),           Edit(2, "Frequency Overrides Ammo"),
    Edit(3, "Logic Overrides Frequency"),           Edit(4, "Ammo Overrides Frequency"),
    Combo(5, "Use Ammo Id", kDropDownList | kSort),
};
constexpr DialogTemplate kSqueeze{7, "Squeeze", 200, 200, kChild, kSqueezeControls};

TEST(DialogLayoutTest, APickerDoesNotSqueezeTheOtherLabels)
{
    DialogLayoutResult r = Layout().Lay(kSqueeze);
    std::map<int, QRect> at = ById(kSqueeze, r);
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LabelOf(kSqueeze, r, id).height(), 13) << "one line";
        EXPECT_LT(LabelOf(kSqueeze, r, id).right(), at[id].left());
    }
    EXPECT_LE(LabelOf(kSqueeze, r, 5).bottom(), at[5].top());
    ExpectTidy(kSqueeze, r);
}

// Two fixed drop-downs side by side: the right one's label cannot stand at its left without
// covering the left one, so it goes over it.
constexpr ControlSpec kSideBySideControls[] = {
    Combo(1, "Flag Carry Roll Vehicle Item").At(7, 30, 140, 14),
    Combo(2, "Flag Carry Armor Vehicle Item").At(153, 30, 140, 14),
};
constexpr DialogTemplate kSideBySide{8, "Side", 300, 60, kChild, kSideBySideControls};

TEST(DialogLayoutTest, AFixedControlsLabelGoesOverItWhereItsLeftIsTaken)
{
    DialogLayoutResult r = Layout().Lay(kSideBySide);
    std::map<int, QRect> at = ById(kSideBySide, r);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_LE(LabelOf(kSideBySide, r, id).bottom(), at[id].top());
        EXPECT_EQ(LabelOf(kSideBySide, r, id).left(), at[id].left());
    }
    ExpectTidy(kSideBySide, r);
}

// Every label sits on its field's centre line, whether the template places it beside or over
// its field, the layer makes it, or it is a text with a field beside it in a row.
constexpr ControlSpec kSeatedFixedControls[] = {
    Label("Hit Points").At(7, 7, 40, 16),
    Edit(1).At(49, 8, 40, 14),
    Label("Combat Time Limit").At(7, 25, 40, 16), // two lines in its box
    Edit(2).At(49, 26, 40, 14),
    Label("Text Logic Display").At(100, 7, 80, 16),
    Edit(3, "", kMultiLine).At(100, 25, 80, 30),
};
constexpr DialogTemplate kSeatedFixed{9, "Seated", 200, 70, kChild, kSeatedFixedControls};
constexpr ControlSpec kSeatedRowControls[] = {
    Static(4, "Extra Data"),
    Edit(5, "", kSameRow),
    Edit(6, "A label long enough to take two lines, or more"),
    Edit(7, "Short"),
};
constexpr DialogTemplate kSeatedRows{10, "Seated", 200, 0, kChild, kSeatedRowControls};

TEST(DialogLayoutTest, LabelsSitOnTheirFieldsCentreLine)
{
    DialogLayoutResult fixed = Layout().Lay(kSeatedFixed);
    DialogLayoutResult rows = Layout().Lay(kSeatedRows);
    auto rectsOf = [](const DialogLayoutResult& r, size_t n) {
        std::vector<QRect> rects(n);
        for (const PlacedControl& p : r.controls) {
            if (p.index >= 0) {
                rects[size_t(p.index)] = p.rect;
            }
        }
        return rects;
    };
    std::vector<QRect> f = rectsOf(fixed, std::size(kSeatedFixedControls));
    std::vector<QRect> w = rectsOf(rows, std::size(kSeatedRowControls));
    auto centre = [](const QRect& q) { return q.top() + q.bottom(); }; // twice the centre line
    const std::pair<QRect, QRect> beside[] = {
        {f[0], f[1]},
        {f[2], f[3]},
        {w[0], w[1]},
        {LabelOf(kSeatedRows, rows, 6), w[2]},
        {LabelOf(kSeatedRows, rows, 7), w[3]},
    };
    for (const auto& [label, field] : beside) {
        SCOPED_TRACE(testing::Message() << label.y() << "+" << label.height() << " beside " << field.y() << "+"
                                        << field.height());
        EXPECT_LE(std::abs(centre(label) - centre(field)), 2);
        EXPECT_LT(label.right(), field.left());
    }
    EXPECT_EQ(f[0].height(), 13) << "one line of text, not its box";
    EXPECT_EQ(f[2].height(), 26);
    // Over its field: its foot just above the field, not the top of its box.
    EXPECT_LE(f[4].bottom(), f[5].top());
    EXPECT_GE(f[4].bottom(), f[5].top() - Layout().Units().ToPixelsY(2) - 1);
    EXPECT_GT(LabelOf(kSeatedRows, rows, 6).height(), 13) << "the long label takes two lines";
    ExpectTidy(kSeatedFixed, fixed);
    ExpectTidy(kSeatedRows, rows);
}

// A one-line edit whose widest content is known is laid out as wide as it and no wider; one of
// unknown content fills its row, as before.
constexpr ControlSpec kEditContentControls[] = {
    Edit(1, "Id"),
    Edit(2, "Name"),
    Edit(3, "Notes", kMultiLine),
};
constexpr DialogTemplate kEditContent{11, "Content", 300, 160, kChild, kEditContentControls};

TEST(DialogLayoutTest, AnEditOfKnownContentIsAsWideAsItsContent)
{
    DialogLayout layout = Layout();
    layout.WithContent([](int id) { return id == 1 ? QStringLiteral("5100") : QString(); });
    DialogLayoutResult r = layout.Lay(kEditContent);
    std::map<int, QRect> at = ById(kEditContent, r);
    EXPECT_EQ(at[1].width(), 4 * 6 + 12) << "four digits, the frame and margins";
    EXPECT_EQ(at[1].left(), at[2].left()) << "still in the fields' column";
    EXPECT_EQ(at[2].right(), at[3].right()) << "the name fills the row";
    EXPECT_EQ(ById(kEditContent, Layout().Lay(kEditContent))[1].width(), at[2].width()) << "unknown content fills";
    ExpectTidy(kEditContent, r);
}

// At a real font an edit is laid out as wide as the style's own line edit needs to show its value
// from the first character with the cursor after the last: one pixel less and it scrolls.
TEST(DialogLayoutTest, AnEditAtARealFontShowsItsValueWholeInTheStylesLineEdit)
{
    const QString value = QStringLiteral("-2147483648");
    for (double points : {9.0, 11.25}) {
        SCOPED_TRACE(points);
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        DialogLayout layout = DialogLayout::ForFont(font);
        layout.WithContent([&](int id) { return id == 1 ? value : QString(); });
        const int width = ById(kEditContent, layout.Lay(kEditContent))[1].width();
        // The text's first character stays at the edit's left unless the edit scrolls it away.
        auto firstCharacterLeft = [&](int editWidth) {
            QLineEdit edit;
            edit.setFont(font);
            edit.resize(editWidth, 2 * QFontMetrics(font).height());
            edit.setText(value);
            edit.grab();
            edit.setCursorPosition(0);
            return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        EXPECT_EQ(firstCharacterLeft(width), firstCharacterLeft(4 * width)) << "shown whole at " << width;
        EXPECT_LT(firstCharacterLeft(width - 1), firstCharacterLeft(4 * width)) << "scrolls one pixel narrower";
    }
}

// A field as wide as the help line in units ends where it ends, at units whose roundings of a
// width and of a rectangle's corners differ by a pixel.
constexpr ControlSpec kFullWidthControls[] = {
    Edit(1, "Event", kLabelAbove).Size(346, 14),
    HelpLine(2),
};
constexpr DialogTemplate kFullWidth{13, "Full Width", 360, 341, kChild, kFullWidthControls};

TEST(DialogLayoutTest, AFieldAsWideAsTheHelpLineEndsWhereItEnds)
{
    for (int baseX : {6, 7, 9}) {
        SCOPED_TRACE(baseX);
        const DialogUnits units(baseX, 2 * baseX);
        std::map<int, QRect> at = ById(kFullWidth, DialogLayout(units, FakeMeasure).Lay(kFullWidth));
        EXPECT_EQ(at[1].left(), at[2].left());
        EXPECT_EQ(at[1].right(), at[2].right());
    }
}

// A control beside a field whose label stands over it may ask for its own label over it: both
// labels on the same line, each over its control, the controls side by side under them.
constexpr ControlSpec kOverControls[] = {
    Group("Kinetic Damage"),
    Edit(1, "Ignore Damage", kLabelAbove),
    Edit(2, "Percent", kSameRow | kLabelAbove),
    EndGroup(),
};
constexpr DialogTemplate kOver{14, "Over", 200, 100, kChild, kOverControls};

TEST(DialogLayoutTest, AControlBesideMayHaveItsLabelOverIt)
{
    DialogLayoutResult r = Layout().Lay(kOver);
    std::map<int, QRect> at = ById(kOver, r);
    const QRect ignore = LabelOf(kOver, r, 1);
    const QRect percent = LabelOf(kOver, r, 2);
    EXPECT_EQ(ignore.top(), percent.top());
    EXPECT_LT(ignore.bottom(), at[1].top());
    EXPECT_LT(percent.bottom(), at[2].top());
    EXPECT_EQ(at[1].top(), at[2].top());
    EXPECT_LE(percent.left(), at[2].left());
    EXPECT_LT(ignore.right(), percent.left()) << "the row's label keeps clear of the one beside";
    ExpectTidy(kOver, r);
}

// The room a page's rows leave above its help line goes to the fields that show more the taller
// they are, in equal shares; what lies below them moves down, a short field keeps its height.
constexpr ControlSpec kRoomControls[] = {
    Edit(1, "Name"),  Edit(2, "Message", kMultiLine | kLabelAbove), List(3, "Members"), Edit(4, "Frequency"),
    HelpLine(5, 210),
};
constexpr DialogTemplate kRoom{12, "Room", 360, 250, kChild, kRoomControls};

TEST(DialogLayoutTest, TheRoomLeftGoesToTheFieldsThatGrow)
{
    const DialogUnits units(6, 13);
    DialogLayoutResult r = Layout().Lay(kRoom);
    std::map<int, QRect> at = ById(kRoom, r);
    EXPECT_EQ(at[1].height(), units.ToPixelsY(14));
    EXPECT_EQ(at[4].height(), units.ToPixelsY(14));
    EXPECT_GT(at[2].height(), units.ToPixelsY(40));
    EXPECT_NEAR(at[2].height() - units.ToPixelsY(40), at[3].height() - units.ToPixelsY(64), 1) << "equal shares";
    EXPECT_EQ(at[4].bottom() + 1 + units.ToPixelsY(4), at[5].top()) << "the last row just above the help line";
    EXPECT_LT(at[2].bottom(), LabelOf(kRoom, r, 3).top());
    ExpectTidy(kRoom, r);
}

// A window the program lays out in pixels keeps them.
constexpr ControlSpec kPixelControls[] = {
    Custom(100).At(0, 0, 20, 20),
    Custom(101).At(20, 0, 20, 20),
    Button(1000, "Load File").At(0, 330, 80, 20),
};
constexpr DialogTemplate kPixelWindow{1, "Palette Editor", 326, 442, kPopup | kCaption | kPixels, kPixelControls};

TEST(DialogLayoutTest, ATemplateInPixelsIsLaidOutInPixels)
{
    DialogLayoutResult r = DialogLayout(DialogUnits(9, 20), FakeMeasure).Lay(kPixelWindow);
    std::map<int, QRect> at = ById(kPixelWindow, r);
    EXPECT_EQ(r.size, QSize(326, 442));
    EXPECT_EQ(at[100], QRect(0, 0, 20, 20));
    EXPECT_EQ(at[101], QRect(20, 0, 20, 20));
    EXPECT_EQ(at[1000], QRect(0, 330, 80, 20));
}

// Its pixels are for the desktop's usual font: a font a quarter larger grows the window and its
// controls alike, whether the window alone has it or the whole desktop does (a larger desktop
// font, or the usual one on a denser screen).
TEST(DialogLayoutTest, ATemplateInPixelsGrowsWithALargerFont)
{
    QFont usual = QApplication::font();
    usual.setPointSizeF(9);
    QFont large = usual;
    large.setPointSizeF(9 * 1.25);
    const double grown = double(QFontMetrics(large).height()) / QFontMetrics(usual).height();
    ASSERT_GT(grown, 1.1);
    const QFont desktop = QApplication::font();
    for (const bool desktopLarge : {false, true}) {
        SCOPED_TRACE(desktopLarge);
        QApplication::setFont(desktopLarge ? large : usual);
        EXPECT_EQ(DialogLayout::ForFont(usual).Lay(kPixelWindow).size, QSize(326, 442));
        const DialogLayoutResult r = DialogLayout::ForFont(large).Lay(kPixelWindow);
        EXPECT_EQ(r.size, QSize(int(std::lround(326 * grown)), int(std::lround(442 * grown))));
        std::map<int, QRect> at = ById(kPixelWindow, r);
        EXPECT_EQ(at[101].left(), at[100].right() + 1) << "neighbours stay neighbours";
        EXPECT_EQ(at[1000].width(), int(std::lround(80 * grown)));
    }
    QApplication::setFont(desktop);
}

// Short fields in two columns, the label of one on the right made to go over its field.
constexpr ControlSpec kMixedControls[] = {
    Edit(1, "Speed"), Edit(2, "Range"), Edit(3, "Mass"), ColumnBreak(), Edit(4, "Weight", kLabelAbove), Edit(5, "Drag"),
};
constexpr DialogTemplate kMixed{13, "Mixed", 240, 200, kChild, kMixedControls};

bool Over(const DialogTemplate& dialog, const DialogLayoutResult& r, int id)
{
    return LabelOf(dialog, r, id).bottom() < ById(dialog, r)[id].top();
}

// One label over its field makes every label of the page go over its field where the page holds
// them so: never one of each side by side.
TEST(DialogLayoutTest, RowsSideBySidePlaceTheirLabelsAlike)
{
    DialogLayout layout = Layout();
    layout.WithContent([](int) { return QStringLiteral("12345"); });
    DialogLayoutResult r = layout.Lay(kMixed);
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Over(kMixed, r, id));
    }
    EXPECT_EQ(r.size, DialogUnits(6, 13).ToPixels(QSize(240, 200))) << "the page holds its rows";
    ExpectTidy(kMixed, r);
}

// A list keeps its label over it beside fields whose labels stand at their left, and so does a
// row across its column.
constexpr ControlSpec kHeadedControls[] = {
    Edit(1, "Speed"), Edit(2, "Range"), ColumnBreak(), List(3, "Members", kLabelAbove), Edit(4, "Weight", kLabelAbove),
};
constexpr DialogTemplate kHeaded{14, "Headed", 240, 200, kChild, kHeadedControls};

TEST(DialogLayoutTest, AListOrAWholeRowKeepsItsLabelOverItBesideOtherRows)
{
    DialogLayoutResult r = Layout().Lay(kHeaded);
    EXPECT_FALSE(Over(kHeaded, r, 1));
    EXPECT_FALSE(Over(kHeaded, r, 2));
    EXPECT_TRUE(Over(kHeaded, r, 3));
    EXPECT_TRUE(Over(kHeaded, r, 4));
    ExpectTidy(kHeaded, r);
}

// Text of 6 pixels a character and 13 a line, broken only between words.
QSize WordMeasure(const QString& text, int wrapWidth)
{
    const QStringList words = text.split(QLatin1Char(' '));
    int lines = 1;
    int line = 0;
    int widest = 0;
    for (const QString& word : words) {
        const int w = int(word.size()) * 6;
        if (line > 0 && wrapWidth > 0 && line + 6 + w > wrapWidth) {
            ++lines;
            line = 0;
        }
        line += (line > 0 ? 6 : 0) + w;
        widest = std::max(widest, line);
    }
    return QSize(widest, 13 * lines);
}

// Rows whose labels all stand at their fields' left but one, whose field leaves its label no
// room there: alone in a column each keeps its own side; beside another column, the group puts
// every label on one side, and so does the group beside it.
constexpr ControlSpec kOneSideControls[] = {
    Group("Near"),   Edit(1, "Speed"), Edit(2, "Range"),
    EndGroup(),      ColumnBreak(),    Group("Far"),
    Edit(3, "Mass"), Edit(4, "Drag"),  Edit(5, "Hull Coefficient"),
    EndGroup(),
};
constexpr DialogTemplate kOneSide{15, "One side", 240, 200, kChild, kOneSideControls};
constexpr DialogTemplate kOneColumn{16, "One column", 120, 200, kChild, std::span(kOneSideControls).subspan(5)};

TEST(DialogLayoutTest, EachGroupOfRowsTakesOneLabelPlacement)
{
    DialogLayout layout(DialogUnits(6, 13), WordMeasure);
    layout.WithContent([](int id) { return id == 5 ? QStringLiteral("-21474836480.12") : QStringLiteral("12345"); });
    const DialogLayoutResult alone = layout.Lay(kOneColumn);
    EXPECT_FALSE(Over(kOneColumn, alone, 3));
    EXPECT_FALSE(Over(kOneColumn, alone, 4));
    EXPECT_TRUE(Over(kOneColumn, alone, 5));
    ExpectTidy(kOneColumn, alone);

    const DialogLayoutResult beside = layout.Lay(kOneSide);
    EXPECT_LT(ById(kOneSide, beside)[1].right(), ById(kOneSide, beside)[3].left()) << "two columns";
    for (int id = 1; id <= 5; ++id) {
        EXPECT_TRUE(Over(kOneSide, beside, id)) << id;
    }
    ExpectTidy(kOneSide, beside);
}

// A page widened past its template for its sheet: what it holds follows its width. A group's
// field ends as far from the group's side as in the template, a picture widens and the text
// under it stays centred on it, a picker keeps to its widest line, the columns of a grid's rows
// share the room, a check box shows its text on one line where its template broke it.
constexpr const char* kShortLines[] = {"Firing", "zap"};
constexpr ControlSpec kWidenedFixedControls[] = {
    dlg::Frame(1).At(186, 7, 164, 164),
    Static(2, "Relative Coordinates", kCenter).At(183, 174, 170, 8),
    Group("Background").At(183, 229, 170, 68),
    Slider(3, "Red").At(216, 241, 130, 12),
    EndGroup(),
    Combo(4, "Kind", kDropDownList).At(7, 17, 168, 14).Lines(kShortLines),
    Combo(5, "Slot", kDropDownList).At(183, 190, 170, 14).Lines(kShortLines),
    HelpLine(6),
};
constexpr DialogTemplate kWidenedFixed{20, "Widened", 360, 341, kChild, kWidenedFixedControls};
constexpr ControlSpec kWidenedFlowControls[] = {
    Combo(1, "Blob Name", kDropDownList).Lines(kShortLines),
    Edit(2, "").Size(40, 12),
    Edit(3, "", kSameRow).Size(68, 12),
    Edit(4, "", kSameRow).Size(40, 12),
    Check(5, "Play sounds\nwhen selected?"),
    HelpLine(6),
};
constexpr DialogTemplate kWidenedFlow{21, "Widened", 360, 341, kChild, kWidenedFlowControls};

TEST(DialogLayoutTest, AWidenedPagesContentsFollowItsWidth)
{
    const int own = Layout().Units().ToPixelsX(360);
    const int sheet = own + 300;
    {
        const DialogLayoutResult r = Layout().WithWidth(sheet).Lay(kWidenedFixed);
        const DialogLayoutResult own = Layout().Lay(kWidenedFixed);
        std::map<int, QRect> at = ById(kWidenedFixed, r);
        std::map<int, QRect> was = ById(kWidenedFixed, own);
        auto group = [](const DialogLayoutResult& laid) {
            return std::find_if(laid.controls.begin(), laid.controls.end(),
                                [](const PlacedControl& p) { return p.index == 2; })
                ->rect;
        };
        // The slider keeps to its group's side as in the template, the two grown alike.
        EXPECT_EQ(r.size.width(), sheet);
        EXPECT_GT(at[3].width(), was[3].width() + 100);
        EXPECT_LE(group(r).right() - at[3].right(), 2 * (group(own).right() - was[3].right()));
        EXPECT_GT(at[1].width(), was[1].width() + 100);
        EXPECT_NEAR(at[2].center().x(), at[1].center().x(), 2);
        // The pickers keep the width their template gave them, which their lines need less than.
        EXPECT_EQ(at[4].width(), was[4].width());
        EXPECT_EQ(at[5].width(), was[5].width());
        EXPECT_GT(at[5].left(), was[5].left());
        EXPECT_NEAR(at[6].right(), sheet - Layout().Units().ToPixelsX(spacing::kMargin), 1);
    }
    {
        const DialogLayoutResult r = Layout().WithWidth(sheet).Lay(kWidenedFlow);
        ExpectTidy(kWidenedFlow, r);
        std::map<int, QRect> at = ById(kWidenedFlow, r);
        // The picker as wide as its kind's least, not the row.
        EXPECT_EQ(at[1].width(), Layout().Units().ToPixelsX(90));
        // The grid's row reaches the help line's side, its fields in their template's proportion.
        EXPECT_NEAR(at[4].right(), at[6].right(), 1);
        EXPECT_NEAR(double(at[3].width()) / at[2].width(), 68.0 / 40.0, 0.05);
        // The check box on one line.
        EXPECT_LE(at[5].height(), Layout().Units().ToPixelsY(10));
    }
}

// Texts naming the fields of a fixed page, each too long for its template's width: on a page
// widened to its sheet each takes room from the growth, beside a field against the margin and
// beside one in the middle alike, and shows on one line; at the template's width they wrap.
constexpr ControlSpec kFixedLabelsControls[] = {
    Label("Energy Cost Per Tick").At(111, 118, 72, 16),
    Edit(1, "").At(185, 119, 36, 14),
    Label("Combat Awareness Time").At(226, 118, 74, 16),
    Edit(2, "").At(302, 119, 51, 14),
    HelpLine(3),
};
constexpr DialogTemplate kFixedLabels{22, "Labels", 360, 341, kChild, kFixedLabelsControls};

TEST(DialogLayoutTest, AFixedLabelTakesRoomFromAWidenedPageBeforeItWraps)
{
    auto labels = [](const DialogLayoutResult& r) {
        std::vector<QRect> found;
        for (const PlacedControl& c : r.controls) {
            if (c.index == 0 || c.index == 2) {
                found.push_back(c.rect);
            }
        }
        return found;
    };
    const int own = Layout().Units().ToPixelsX(360);
    const std::vector<QRect> wrapped = labels(Layout().Lay(kFixedLabels));
    ASSERT_EQ(wrapped.size(), 2U);
    for (const QRect& label : wrapped) {
        EXPECT_EQ(label.height(), 2 * 13);
    }
    for (int more : {30, 60, 300}) {
        SCOPED_TRACE(more);
        const DialogLayoutResult r = Layout().WithWidth(own + more).Lay(kFixedLabels);
        ExpectTidy(kFixedLabels, r);
        const std::vector<QRect> wide = labels(r);
        ASSERT_EQ(wide.size(), 2U);
        EXPECT_EQ(wide[1].height(), 13) << "beside the field at the margin";
        EXPECT_GE(wide[1].width(), 21 * 6);
        if (more == 300) {
            EXPECT_EQ(wide[0].height(), 13) << "beside the field in the middle";
        }
        std::map<int, QRect> at = ById(kFixedLabels, r);
        EXPECT_LT(wide[1].right(), at[2].left());
        EXPECT_LT(wide[0].right(), at[1].left());
    }
}

} // namespace
} // namespace platform::dialog_layout_test
