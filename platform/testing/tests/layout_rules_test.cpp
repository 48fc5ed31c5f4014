// Each rule of the layout check on a small page that breaks it and on one that keeps it. The
// pages are given as the window shows them, in pixels, so each rule is tried on its own.
#include "platform/testing/layout/layout_rules.h"

#include <gtest/gtest.h>

#include <QSet>

#include "platform/testing/layout_check.h"
#include "platform/testing/qt_printers.h"

namespace platform::testing_support::layout_rules_test {
namespace {

using namespace dlg;

// A control shown at `rect` with the texts and lines its template gives it.
ShownControl At(const ControlSpec& c, QRect rect, bool hidden = false)
{
    ShownControl shown;
    shown.spec = &c;
    shown.rect = rect;
    shown.hidden = hidden;
    if (c.kind == ControlKind::kComboBox) {
        for (const char* line : c.lines) {
            shown.lines << QString::fromUtf8(line);
        }
    } else if (c.kind != ControlKind::kEdit && *c.text) {
        shown.texts << WithoutMnemonics(QString::fromUtf8(c.text));
    }
    if (c.kind == ControlKind::kStatic || c.kind == ControlKind::kGroupBox) {
        for (const char* line : c.lines) {
            shown.texts << QString::fromUtf8(line);
        }
    }
    return shown;
}

// The label the layout made for `c`.
ShownControl LabelOf(const ControlSpec& c, QRect rect, bool hidden = false)
{
    ShownControl shown;
    shown.spec = &c;
    shown.label = true;
    shown.rect = rect;
    shown.hidden = hidden;
    shown.texts << WithoutMnemonics(QString::fromUtf8(c.text));
    return shown;
}

// An edit whose binding brings `widest` at the widest.
ShownControl Holding(ShownControl edit, const char* widest)
{
    edit.widest = QString::fromUtf8(widest);
    edit.bound = true;
    return edit;
}

ShownPage Page(std::vector<ShownControl> controls, QSize size = QSize(400, 300), QSize sheet = QSize())
{
    ShownPage page;
    page.font = DefaultDialogFont();
    page.size = size;
    page.sheet = sheet;
    page.controls = std::move(controls);
    return page;
}

QString Joined(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n'));
}

constexpr ControlSpec kNumbers[] = {
    Edit(10, "Normal Weight"),
    Edit(11, "Name"),
};

TEST(LayoutRules, AValueCutIsANumberNarrowerThanItsField)
{
    const ShownControl weight = Holding(At(kNumbers[0], QRect(10, 10, 40, 22)), "-65534.999");
    QStringList faults = ValuesCut(Page({weight}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 10"))) << faults[0];
    EXPECT_TRUE(faults[0].contains(QStringLiteral("\"-65534.999\""))) << faults[0];

    ShownControl wide = weight;
    wide.rect.setWidth(200);
    EXPECT_EQ(ValuesCut(Page({wide})), QStringList());
    // A text scrolls in its field: only numbers must show whole.
    EXPECT_EQ(ValuesCut(Page({Holding(At(kNumbers[1], QRect(10, 10, 40, 22)), "xxxxxxxxxxxxxxxxxxxx")})),
              QStringList());
    // A hexadecimal number reads as another when cut, as a decimal one does.
    EXPECT_EQ(ValuesCut(Page({Holding(At(kNumbers[0], QRect(10, 10, 40, 22)), "0x80000000")})).size(), 1);
    // Nor is a hidden field cut.
    EXPECT_EQ(ValuesCut(Page({Holding(At(kNumbers[0], QRect(10, 10, 40, 22), true), "-65534.999")})), QStringList());
}

TEST(LayoutRules, ATextAtItsLimitIsCutOnlyWhereItsWindowLeavesNoRoom)
{
    const char* name = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde";
    const ShownControl cut = Holding(At(kNumbers[1], QRect(10, 10, 100, 22)), name);
    QStringList faults = TextsAtTheirLimitCut(Page({cut}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 11 \"Name\" cuts \"%1\"").arg(QLatin1String(name))))
        << faults[0];

    ShownControl whole = cut;
    whole.rect.setWidth(800);
    EXPECT_EQ(TextsAtTheirLimitCut(Page({whole})), QStringList());
    // A window as wide as the room its host leaves it has nowhere to grow.
    ShownPage full = Page({cut});
    full.room = full.size.width();
    EXPECT_EQ(TextsAtTheirLimitCut(full), QStringList());
    // Numbers are the values' rule; an edit no binding bounds says nothing of its limit.
    EXPECT_EQ(TextsAtTheirLimitCut(Page({Holding(At(kNumbers[0], QRect(10, 10, 40, 22)), "-65534.999")})),
              QStringList());
    ShownControl unbound = cut;
    unbound.bound = false;
    EXPECT_EQ(TextsAtTheirLimitCut(Page({unbound})), QStringList());
}

constexpr const char* kTerrains[] = {"Flat", "Diagonal Right / Up"};
constexpr ControlSpec kPickers[] = {
    Combo(20, "", kDropDownList).Lines(kTerrains),
    Combo(21, "", kDropDownList | kSort),
};

TEST(LayoutRules, APickerIsAsWideAsItsWidestLine)
{
    QStringList faults = PickersNarrowerThanTheirLines(
        Page({At(kPickers[0], QRect(10, 10, 60, 22)), At(kPickers[1], QRect(10, 40, 60, 22))}));
    EXPECT_EQ(faults.size(), 2) << Joined(faults);
    EXPECT_TRUE(Joined(faults).contains(QStringLiteral("drop-down 20 is too narrow for \"Diagonal Right / Up\"")));
    EXPECT_TRUE(Joined(faults).contains(QStringLiteral("drop-down 21 is too narrow for a name of 24 characters")));
    EXPECT_EQ(PickersNarrowerThanTheirLines(
                  Page({At(kPickers[0], QRect(10, 10, 380, 22)), At(kPickers[1], QRect(10, 40, 380, 22))})),
              QStringList());

    // The lines the program filled it with count as its own.
    ShownControl filled = At(kPickers[0], QRect(10, 10, 200, 22));
    EXPECT_EQ(PickersNarrowerThanTheirLines(Page({filled})), QStringList());
    filled.lines << QStringLiteral("A line the program put there, far longer than the box");
    EXPECT_EQ(PickersNarrowerThanTheirLines(Page({filled})).size(), 1);
}

constexpr const char* kRetitles[] = {"Items from file /home/designer/a-long-folder-name/items.itm"};
constexpr ControlSpec kTexts[] = {
    Label("A label much too long for its box"),
    Button(30, "Cancel"),
    Check(31, "Display Graphics?"),
    Radio(32, "Yes"),
    Group("Caption", 33).Lines(kRetitles),
    Edit(34, "Maximum Hit Points"),
};

TEST(LayoutRules, ATextCutIsNamedForEachKindOfControl)
{
    QStringList faults = TextsCut(Page({
        At(kTexts[0], QRect(10, 10, 40, 16)),
        At(kTexts[1], QRect(10, 30, 20, 24)),
        At(kTexts[2], QRect(10, 60, 40, 18)),
        At(kTexts[3], QRect(10, 80, 10, 18)),
        At(kTexts[4], QRect(10, 100, 100, 60)),
        LabelOf(kTexts[5], QRect(10, 170, 30, 16)),
        At(kTexts[5], QRect(50, 170, 60, 22)),
    }));
    const QString all = Joined(faults);
    for (const char* named : {"the label \"A label much too long", "button 30", "check box 31", "radio button 32",
                              "group 33", "the label of edit 34"}) {
        EXPECT_TRUE(all.contains(QLatin1String(named))) << named << "\n" << all;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("items.itm"))) << "the caption the program retitles it with";

    faults = TextsCut(Page({
        At(kTexts[0], QRect(10, 10, 380, 16)),
        At(kTexts[1], QRect(10, 30, 100, 24)),
        At(kTexts[2], QRect(10, 60, 200, 18)),
        At(kTexts[3], QRect(10, 80, 100, 18)),
        At(kTexts[4], QRect(10, 100, 380, 60)),
        LabelOf(kTexts[5], QRect(10, 170, 200, 16)),
        At(kTexts[5], QRect(220, 170, 60, 22)),
    }));
    EXPECT_EQ(faults, QStringList());
}

constexpr ControlSpec kWasted[] = {
    Edit(40, "Count"),
    Label("A label much too long for its box"),
};

TEST(LayoutRules, AFieldWiderThanItsContentIsAFaultOnlyWhileAnotherIsCut)
{
    const ShownControl wide = Holding(At(kWasted[0], QRect(10, 10, 300, 22)), "99");
    QStringList faults =
        FieldsWiderThanTheirContentWhileAnotherIsCut(Page({wide, At(kWasted[1], QRect(10, 40, 40, 16))}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 40 \"Count\" is 300 wide for \"99\""))) << faults[0];
    EXPECT_EQ(FieldsWiderThanTheirContentWhileAnotherIsCut(Page({wide, At(kWasted[1], QRect(10, 40, 380, 16))})),
              QStringList());
    // What an unbound edit holds now says nothing of what it may hold.
    ShownControl unbound = wide;
    unbound.bound = false;
    EXPECT_EQ(FieldsWiderThanTheirContentWhileAnotherIsCut(Page({unbound, At(kWasted[1], QRect(10, 40, 40, 16))})),
              QStringList());
}

constexpr ControlSpec kPast[] = {
    Edit(50, ""), Slider(51, ""), Edit(52, ""), HelpLine(53, 0), Group("Around the help line"),
};

constexpr ControlSpec kDialogButtons[] = {
    Button(54, "Done"),
    Button(55, "Cancel"),
};

TEST(LayoutRules, NothingStandsPastThePageOrTheHelpLine)
{
    const ShownControl help = At(kPast[3], QRect(10, 250, 380, 40));
    QStringList faults = ControlsPastThePageOrHelpLine(Page(
        {
            At(kPast[0], QRect(10, -5, 100, 22)),  // over the window's top edge
            At(kPast[1], QRect(300, 60, 95, 22)),  // past the help line's right end
            At(kPast[2], QRect(10, 240, 100, 22)), // into the help line
            help,
        },
        QSize(400, 300), QSize(400, 280)));
    const QString all = Joined(faults);
    EXPECT_EQ(faults.size(), 4) << all;
    EXPECT_TRUE(all.contains(QStringLiteral("larger than its sheet")));
    EXPECT_TRUE(all.contains(QStringLiteral("edit 50")) && all.contains(QStringLiteral("outside the window")));
    EXPECT_TRUE(all.contains(QStringLiteral("slider 51")) && all.contains(QStringLiteral("past the side")));
    EXPECT_TRUE(all.contains(QStringLiteral("edit 52")) && all.contains(QStringLiteral("below the top")));

    faults = ControlsPastThePageOrHelpLine(Page(
        {
            At(kPast[0], QRect(290, 10, 100, 22)), At(kPast[1], QRect(300, 60, 90, 22)),
            At(kPast[2], QRect(10, 220, 100, 22)), help,
            At(kPast[4], QRect(5, 200, 390, 95)), // a group round the help line
        },
        QSize(400, 300), QSize(400, 300)));
    EXPECT_EQ(faults, QStringList());

    // A help line sharing its row with a dialog's buttons marks no side; buttons may stand in a
    // bar under it.
    const ShownControl shorter = At(kPast[3], QRect(10, 250, 250, 40));
    EXPECT_EQ(ControlsPastThePageOrHelpLine(Page({
                  At(kPast[1], QRect(200, 60, 190, 22)),
                  shorter,
                  At(kDialogButtons[0], QRect(300, 255, 80, 24)),
                  At(kDialogButtons[1], QRect(300, 300 - 26, 80, 24)),
              })),
              QStringList());
    // Nothing else stands under it.
    faults = ControlsPastThePageOrHelpLine(Page({shorter, At(kPast[2], QRect(10, 292, 100, 6))}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 52"))) << faults[0];
}

// What a page widened for its sheet holds: a group with a slider, a picker of short lines, a
// check box whose template broke its text over two lines.
constexpr const char* kSlots[] = {"Firing", "zap"};
constexpr ControlSpec kWidened[] = {
    Group("Background Color"),
    Slider(70, "Red"),
    EndGroup(),
    Combo(71, "", kDropDownList).Lines(kSlots),
    Check(72, "Play sounds\nwhen selected?"),
    HelpLine(73),
    Combo(74, "", kDropDownList).At(7, 7, 168, 14).Lines(kSlots),
};

TEST(LayoutRules, AWidenedPageSharesItsRoomWithWhatItHolds)
{
    const ShownControl help = At(kWidened[5], QRect(10, 260, 780, 30));
    const ShownControl group = At(kWidened[0], QRect(10, 10, 780, 60));
    auto slider = [](int right) { return At(kWidened[1], QRect(60, 30, right - 60, 20)); };
    struct Case {
        const char* what;
        std::vector<ShownControl> controls;
        QStringList (*rule)(const ShownPage&);
        QStringView fault; // empty where the page keeps the rule
    };
    // A label over two lines beside its number, in a column that could take the room beside the
    // number, or beside one whose room ends at another column.
    const ShownControl twoLines = LabelOf(kNumbers[0], QRect(10, 120, 50, 36));
    const ShownControl number = At(kNumbers[0], QRect(66, 127, 60, 22));
    const int nextColumn = 126 + DialogUnits::FromFont(DefaultDialogFont()).ToPixelsX(spacing::kColumnGap);
    const ShownControl beside = LabelOf(kNumbers[1], QRect(nextColumn, 130, 40, 16));
    const ShownControl besideField = At(kNumbers[1], QRect(nextColumn + 46, 127, 600 - nextColumn, 22));
    const ShownControl oneLineLabel = LabelOf(kNumbers[0], QRect(10, 130, 110, 16));
    const ShownControl movedNumber = At(kNumbers[0], QRect(126, 127, 60, 22));
    ShownControl broken = At(kWidened[4], QRect(10, 200, 120, 36));
    ShownControl oneLine = broken;
    oneLine.texts = QStringList{QStringLiteral("Play sounds when selected?")};
    oneLine.rect = QRect(10, 200, 220, 18);
    const Case cases[] = {
        {"a slider that stops short of its group",
         {group, slider(530), help},
         &HolesInsideGroups,
         u"slider 70 \"Red\" (470 x 20 at (60, 30)) ends 260 px short of group"},
        {"a slider that keeps to its group's side", {group, slider(780), help}, &HolesInsideGroups, u""},
        {"a picker as wide as the page for two short lines",
         {At(kWidened[3], QRect(10, 80, 780, 22)), help},
         &PickersFarWiderThanTheirLines,
         u"drop-down 71 is 780 wide for \"Firing\", which needs"},
        {"a picker at its kind's width",
         {At(kWidened[3], QRect(10, 80, 160, 22)), help},
         &PickersFarWiderThanTheirLines,
         u""},
        {"a picker of the template's width with short lines",
         {At(kWidened[6], QRect(10, 10, 300, 22)), help},
         &PickersFarWiderThanTheirLines,
         u""},
        {"a check box over two lines beside free room",
         {broken, help},
         &TextsWrappedBesideFreeRoom,
         u"check box 72 \"Play sounds\nwhen selected?\" (120 x 36 at (10, 200)) wraps \"Play sounds when selected?\""},
        {"a check box over two lines with a field beside it",
         {broken, At(kWidened[3], QRect(140, 200, 640, 22)), help},
         &TextsWrappedBesideFreeRoom,
         u""},
        {"a check box on one line", {oneLine, help}, &TextsWrappedBesideFreeRoom, u""},
        {"a label over two lines beside a number with room beside it",
         {twoLines, number, help},
         &TextsWrappedBesideFreeRoom,
         u"the label of edit 10 \"Normal Weight\" (50 x 36 at (10, 120)) wraps \"Normal Weight\""},
        {"a label over two lines whose room ends at the next column",
         {twoLines, number, beside, besideField, help},
         &TextsWrappedBesideFreeRoom,
         u""},
        {"a label on one line beside its number", {oneLineLabel, movedNumber, help}, &TextsWrappedBesideFreeRoom, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = c.rule(Page(c.controls, QSize(800, 300)));
        if (!c.fault.isEmpty()) {
            ASSERT_EQ(faults.size(), 1) << Joined(faults);
            EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0];
        } else {
            EXPECT_EQ(faults, QStringList());
        }
    }
}

constexpr ControlSpec kColumn[] = {
    Edit(60, "First"),
    Combo(61, "Hidden Picker", kDropDownList),
    Edit(62, "Third"),
    Button(63, "Beside"),
};

TEST(LayoutRules, AHiddenControlLeavesNoHole)
{
    auto page = [](bool hidden, QRect third) {
        return Page({
            LabelOf(kColumn[0], QRect(10, 13, 80, 16)),
            At(kColumn[0], QRect(100, 10, 100, 22)),
            LabelOf(kColumn[1], QRect(10, 43, 80, 16), hidden),
            At(kColumn[1], QRect(100, 40, 100, 22), hidden),
            LabelOf(kColumn[2], third.translated(-90, 3).adjusted(0, 0, -20, -6)),
            At(kColumn[2], third),
        });
    };
    QStringList faults = HolesLeftByHiddenControls(page(true, QRect(100, 70, 100, 22)));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("drop-down 61"))) << faults[0];
    EXPECT_TRUE(faults[0].contains(QStringLiteral("hole"))) << faults[0];

    EXPECT_EQ(HolesLeftByHiddenControls(page(false, QRect(100, 70, 100, 22))), QStringList()) << "shown";
    EXPECT_EQ(HolesLeftByHiddenControls(page(true, QRect(100, 40, 100, 22))), QStringList())
        << "the next row moved up into its place";

    // Hidden at the end of a row, or under the last row, it leaves the rows as they stand.
    EXPECT_EQ(HolesLeftByHiddenControls(Page({
                  At(kColumn[0], QRect(100, 10, 100, 22)),
                  At(kColumn[3], QRect(210, 10, 60, 22), true),
                  At(kColumn[2], QRect(100, 40, 170, 22)),
                  At(kColumn[1], QRect(100, 70, 100, 22), true),
              })),
              QStringList());

    // Its label left standing is named.
    faults = HolesLeftByHiddenControls(Page({
        LabelOf(kColumn[1], QRect(10, 43, 80, 16)),
        At(kColumn[1], QRect(100, 40, 100, 22), true),
    }));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("the label of drop-down 61"))) << faults[0];
}

constexpr ControlSpec kCentred[] = {
    Label("Hit Points"),
    Edit(70),
};

TEST(LayoutRules, ALabelStandsOnItsFieldsCentreLine)
{
    // A label's text stands at the top of its box: one as high as the field is above its centre.
    QStringList faults = LabelsOffTheirFieldsCentreLine(
        Page({At(kCentred[0], QRect(4, 4, 80, 28)), At(kCentred[1], QRect(90, 4, 60, 28))}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("the label \"Hit Points\""))) << faults[0];
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 70"))) << faults[0];

    const int text = QFontMetrics(DefaultDialogFont()).height();
    EXPECT_EQ(LabelsOffTheirFieldsCentreLine(Page(
                  {At(kCentred[0], QRect(4, 4 + (28 - text) / 2, 80, text)), At(kCentred[1], QRect(90, 4, 60, 28))})),
              QStringList());
}

constexpr ControlSpec kExtraData[] = {
    Edit(71, "Time Delta"),
    Static(72, "Extra Data"),
    Edit(73, "", kSameRow),
};

TEST(LayoutRules, AFieldNamedByATextStandsInItsColumn)
{
    // The text at the labels' left, its field in the right half with a hole between.
    const ShownControl delta = LabelOf(kExtraData[0], QRect(12, 85, 90, 16));
    const ShownControl deltaField = At(kExtraData[0], QRect(114, 80, 300, 25));
    const ShownControl text = At(kExtraData[1], QRect(12, 197, 240, 16));
    QStringList faults =
        FieldsApartFromTheirColumn(Page({delta, deltaField, text, At(kExtraData[2], QRect(257, 192, 158, 25))}));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 73"))) << faults[0];
    EXPECT_TRUE(faults[0].contains(QStringLiteral("x = 114"))) << faults[0];

    // In the column, or with no labelled field to line up with, it stands where it may.
    EXPECT_EQ(FieldsApartFromTheirColumn(Page({delta, deltaField, At(kExtraData[1], QRect(12, 197, 90, 16)),
                                               At(kExtraData[2], QRect(114, 192, 300, 25))})),
              QStringList());
    EXPECT_EQ(FieldsApartFromTheirColumn(Page({text, At(kExtraData[2], QRect(257, 192, 158, 25))})), QStringList());
}

constexpr ControlSpec kNumberColumn[] = {
    Edit(90, "Ammo Capacity"), Edit(91, "Fire Delay"), Edit(92, "Recoil"), Edit(93, "Name"), Spin(94),
};

TEST(LayoutRules, TheNumbersOfOneColumnShareOneWidth)
{
    const ShownControl capacity = Holding(At(kNumberColumn[0], QRect(120, 10, 63, 25)), "-32768");
    const ShownControl delay = Holding(At(kNumberColumn[1], QRect(120, 40, 88, 25)), "-2147483648");
    const ShownControl recoil = Holding(At(kNumberColumn[2], QRect(120, 70, 63, 25)), "-32768");
    QStringList faults = NumbersOfOneColumnInDifferentWidths(Page({capacity, delay, recoil}));
    ASSERT_EQ(faults.size(), 2) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 90"))) << faults[0];
    EXPECT_TRUE(faults[1].contains(QStringLiteral("edit 92"))) << faults[1];
    EXPECT_TRUE(faults[0].contains(QStringLiteral("x = 120"))) << faults[0];

    // One width, another column, a text in the column or a hidden field: nothing to say.
    ShownControl wide = recoil;
    wide.rect.setWidth(88);
    ShownControl capacityWide = capacity;
    capacityWide.rect.setWidth(88);
    EXPECT_EQ(NumbersOfOneColumnInDifferentWidths(Page({capacityWide, delay, wide})), QStringList());
    // A field with arrows beside it stands apart.
    EXPECT_EQ(
        NumbersOfOneColumnInDifferentWidths(Page({capacity, At(kNumberColumn[4], QRect(183, 10, 25, 25)), delay})),
        QStringList());
    EXPECT_EQ(NumbersOfOneColumnInDifferentWidths(
                  Page({Holding(At(kNumberColumn[0], QRect(300, 10, 63, 25)), "-32768"), delay,
                        Holding(At(kNumberColumn[3], QRect(120, 70, 200, 25)), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"),
                        Holding(At(kNumberColumn[2], QRect(120, 100, 63, 25), true), "-32768")})),
              QStringList());
}

constexpr ControlSpec kSideBySide[] = {
    Edit(80, "Maximum Hit Points"),
    Edit(81, "Armor"),
};

TEST(LayoutRules, RowsSideBySidePlaceTheirLabelsAlike)
{
    // The left row's label over its field, the right one's at its field's left.
    QStringList faults = RowsSideBySidePlacedDifferently(Page({
        LabelOf(kSideBySide[0], QRect(10, 10, 120, 16)),
        At(kSideBySide[0], QRect(10, 30, 50, 22)),
        LabelOf(kSideBySide[1], QRect(200, 33, 40, 16)),
        At(kSideBySide[1], QRect(250, 30, 50, 22)),
    }));
    ASSERT_EQ(faults.size(), 1) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 80 \"Maximum Hit Points\" (120 x 16 at (10, 10)) is over")));
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 81 \"Armor\"")));

    EXPECT_EQ(RowsSideBySidePlacedDifferently(Page({
                  LabelOf(kSideBySide[0], QRect(10, 33, 120, 16)),
                  At(kSideBySide[0], QRect(135, 30, 50, 22)),
                  LabelOf(kSideBySide[1], QRect(200, 33, 40, 16)),
                  At(kSideBySide[1], QRect(250, 30, 50, 22)),
              })),
              QStringList());
}

constexpr ControlSpec kBothFonts[] = {
    Edit(95, "Name"),
    Combo(96, "Blob Name", kDropDownList),
    Edit(97, "Id"),
};

TEST(LayoutRules, ALabelStandsAtBothFontsAsItDoesAtTheDefaultWhereTheRoomAllows)
{
    const ShownPage normal = Page({
        LabelOf(kBothFonts[0], QRect(10, 13, 40, 16)),
        At(kBothFonts[0], QRect(60, 10, 300, 22)),
        LabelOf(kBothFonts[1], QRect(10, 40, 340, 16)),
        At(kBothFonts[1], QRect(10, 58, 340, 22)),
    });
    ShownPage large = Page(
        {
            LabelOf(kBothFonts[0], QRect(10, 10, 100, 20)),
            At(kBothFonts[0], QRect(10, 32, 400, 26)),
            LabelOf(kBothFonts[1], QRect(10, 73, 100, 20)),
            At(kBothFonts[1], QRect(120, 70, 290, 26)),
        },
        QSize(500, 300));
    large.font = LargeDialogFont();
    // The Name over its field at the larger font, which leaves it room at its left; the picker's
    // label at its left, where the default font had it over the picker.
    const QStringList faults = LabelsPlacedOtherwiseAtTheLargerFont(normal, large);
    ASSERT_EQ(faults.size(), 2) << Joined(faults);
    EXPECT_TRUE(faults[0].contains(
        QStringLiteral("edit 95 \"Name\" is beside its field at the default font and over it at the larger one")));
    EXPECT_TRUE(faults[1].contains(QStringLiteral("drop-down 96 \"Blob Name\"")));
    EXPECT_TRUE(faults[1].contains(QStringLiteral("is over its field at the default font and beside it")));
    EXPECT_EQ(LabelsPlacedOtherwiseAtTheLargerFont(normal, normal), QStringList());

    // Beside, the Name would stand in its column's label column, which a long label beside its
    // field widens past what the Name's field leaves it.
    ShownPage column = large;
    column.controls.push_back(LabelOf(kBothFonts[2], QRect(10, 110, 380, 20)));
    column.controls.push_back(At(kBothFonts[2], QRect(400, 107, 50, 26)));
    EXPECT_EQ(LabelsPlacedOtherwiseAtTheLargerFont(normal, column).size(), 1) << Joined(faults);

    // Where the larger font leaves the Name no room at its field's left, it goes over the field.
    large.controls[1].rect = QRect(10, 32, 60, 26);
    EXPECT_EQ(LabelsPlacedOtherwiseAtTheLargerFont(normal, large).size(), 1);
}

constexpr ControlSpec kOneLine[] = {
    Edit(90, ""),
    Combo(91, "", kDropDownList),
    Edit(92, "", kMultiLine),
};

TEST(LayoutRules, AOneLineFieldIsOneLineTall)
{
    QStringList faults = OneLineFieldsTallerThanALine(Page({
        At(kOneLine[0], QRect(10, 10, 100, 83)),
        At(kOneLine[1], QRect(10, 100, 100, 120)),
        At(kOneLine[2], QRect(10, 230, 100, 60)),
    }));
    EXPECT_EQ(faults.size(), 2) << Joined(faults);
    EXPECT_TRUE(Joined(faults).contains(QStringLiteral("edit 90 is 83 px tall")));
    EXPECT_TRUE(Joined(faults).contains(QStringLiteral("drop-down 91 is 120 px tall")));
    EXPECT_EQ(OneLineFieldsTallerThanALine(Page({At(kOneLine[0], QRect(10, 10, 100, 22))})), QStringList());
    EXPECT_EQ(OneLineFieldsTallerThanALine(Page({At(kOneLine[0], QRect(10, 10, 100, 6))})).size(), 1)
        << "lower than a line";
}

constexpr ControlSpec kMultiLineEdits[] = {
    Edit(100, "", kMultiLine | kVScroll),
};

TEST(LayoutRules, AMultiLineEditShowsThreeLinesOfThirtyCharacters)
{
    EXPECT_EQ(CrampedMultiLineEdits(Page({At(kMultiLineEdits[0], QRect(10, 10, 300, 24))})).size(), 1);
    EXPECT_EQ(CrampedMultiLineEdits(Page({At(kMultiLineEdits[0], QRect(10, 10, 100, 100))})).size(), 1);
    EXPECT_EQ(CrampedMultiLineEdits(Page({At(kMultiLineEdits[0], QRect(10, 10, 380, 100))})), QStringList());
}

constexpr ControlSpec kOverlapping[] = {
    Edit(110, ""),
    Edit(111, ""),
    Group("Frame"),
    Group("Beside"),
};

TEST(LayoutRules, ControlsDoNotOverlap)
{
    QStringList faults = OverlappingControls(
        Page({At(kOverlapping[0], QRect(10, 10, 100, 22)), At(kOverlapping[1], QRect(60, 20, 100, 22))}));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("edit 110")) && faults[0].contains(QStringLiteral("edit 111")));
    // A group round what it holds, groups sharing a frame line, a hidden control taking turns.
    EXPECT_EQ(OverlappingControls(Page({
                  At(kOverlapping[2], QRect(5, 5, 200, 100)),
                  At(kOverlapping[0], QRect(10, 20, 100, 22)),
                  At(kOverlapping[1], QRect(10, 20, 100, 22), true),
                  At(kOverlapping[3], QRect(204, 5, 100, 100)),
              })),
              QStringList());
}

constexpr ControlSpec kHelp[] = {
    HelpLine(120, 0),
};

TEST(LayoutRules, AHelpLineShowsTwoLines)
{
    EXPECT_EQ(ShortHelpLines(Page({At(kHelp[0], QRect(10, 250, 380, 12))})).size(), 1);
    EXPECT_EQ(ShortHelpLines(Page({At(kHelp[0], QRect(10, 240, 380, 50))})), QStringList());
}

// A view's sheets and their pages, each named where it ends short of what holds it: a page of its
// sheet's page area, a sheet of the widest pane of its view.
TEST(LayoutRules, ThePagesOfAViewsSheetsEndAtOneWidth)
{
    const ShownView whole{
        600, {{"Items", 600, 590, {{"General", 590}, {"Vehicle", 590}}}, {"Blank", 600, 590, {{"N/A", 590}}}}};
    EXPECT_EQ(PagesShortOfTheirSheetOrView(whole), QStringList());

    ShownView shortPage = whole;
    shortPage.sheets[0].pages[0].second = 420;
    EXPECT_EQ(PagesShortOfTheirSheetOrView(shortPage),
              QStringList{"the page \"General\" of the sheet \"Items\" is 420 px wide, short of its sheet's 590"});

    ShownView shortSheet = whole;
    shortSheet.sheets[1] = {"Blank", 430, 420, {{"N/A", 420}}};
    EXPECT_EQ(PagesShortOfTheirSheetOrView(shortSheet),
              QStringList{"the sheet \"Blank\" is 430 px wide, short of its view's 600"});
}

TEST(LayoutRules, EachFaultIsHeadedByItsRulesName)
{
    QSet<QString> names;
    for (const LayoutRule& rule : LayoutRules()) {
        names.insert(QString::fromUtf8(rule.name));
    }
    EXPECT_EQ(names.size(), qsizetype(LayoutRules().size())) << "names are distinct";
    const QStringList faults = BrokenRules(Page({
        Holding(At(kNumbers[0], QRect(10, 10, 40, 22)), "-2147483648"),
        At(kOneLine[1], QRect(10, 40, 40, 22)),
    }));
    EXPECT_TRUE(faults.contains(QStringLiteral("a value cut: ") +
                                ValuesCut(Page({Holding(At(kNumbers[0], QRect(10, 10, 40, 22)), "-2147483648")}))[0]))
        << Joined(faults);
    EXPECT_TRUE(Joined(faults).contains(QStringLiteral("a picker narrower than its widest line: drop-down 91")));
}

} // namespace
} // namespace platform::testing_support::layout_rules_test
