#include <gtest/gtest.h>

#include "platform/ui/layout/dialog_measures.h"

namespace platform::dialog_measures_test {
namespace {

using namespace dlg;

// Text of 6 pixels a character and 13 a line, wrapped the simple way.
QSize FakeMeasure(const QString& text, int wrapWidth)
{
    const int width = int(text.size()) * 6;
    if (wrapWidth <= 0 || width <= wrapWidth) {
        return QSize(width, 13);
    }
    const int perLine = std::max(wrapWidth / 6, 1);
    return QSize(wrapWidth, 13 * int((text.size() + perLine - 1) / perLine));
}

const LayoutFont kFont{DialogUnits(6, 13), FakeMeasure, 24, 14};

constexpr const char* kPhysics[] = {"Enemy Collisions Only", "No Collisions"};
constexpr const char* kSlots[] = {"9", "15"};
constexpr const char* kColors[] = {"-1", "0x80000000"};
constexpr ControlSpec kControls[] = {
    Edit(1, "Id"),
    Edit(2, "Normal Weight"),
    Edit(3, "Name"),
    Combo(4, "Physics").Lines(kPhysics),
    Combo(5, "Pickup Item ID", kDropDownList | kSort),
    Edit(6, "Notes", kMultiLine | kVScroll),
    Edit(7, "Percent").Size(30, 14),
    Button(8, "Edit"),
    Edit(9, "Unknown"),
    Edit(10, "Slot", kReadOnly).Lines(kSlots),
    Edit(11, "Percent again").Lines(kSlots),
    Edit(12, "Radar Color").Lines(kColors),
};
constexpr DialogTemplate kPage{1, "Page", 360, 341, kChild, kControls};

QString Widest(int id)
{
    switch (id) {
    case 1: return QStringLiteral("5100");
    case 2: return QStringLiteral("-65534.999");
    case 3: return QString(31, QLatin1Char('x'));
    case 7: return QStringLiteral("-2147483648");
    case 11: return QStringLiteral("100");
    default: return QString();
    }
}

// Each control's least width is what shows what it holds: a number whole, a text of known
// length 40 units at the least, a drop-down its widest line, a picker filled at run time 24
// characters, a multi-line edit 30; a size the template gives is kept unless a number needs more;
// an edit no binding fills, the widest value the program shows in it.
TEST(DialogMeasuresTest, EachFieldsLeastWidthShowsWhatItHolds)
{
    const DialogMeasures m(kPage, kFont, Widest);
    const DialogUnits& u = kFont.units;
    struct Case {
        int index;
        int content;
        int least;
        bool number;
    };
    const Case cases[] = {
        {0, 4 * 6 + 12, 4 * 6 + 12, true},
        {1, 10 * 6 + 12, 10 * 6 + 12, true},
        {2, 31 * 6 + 12, u.ToPixelsX(40), false},
        {3, 21 * 6 + 24, 21 * 6 + 24, false},
        {4, 0, 24 * 6 + 24, false},
        {5, 0, 30 * 6 + 4 + 14, false},
        {6, 11 * 6 + 12, 11 * 6 + 12, true}, // the template's size grows to show it
        {8, 0, u.ToPixelsX(40), false},
        {9, 2 * 6 + 12, 2 * 6 + 12, true},    // no binding: the widest value the program shows
        {10, 3 * 6 + 12, 3 * 6 + 12, true},   // a binding says it, whatever the program shows
        {11, 11 * 6 + 12, 11 * 6 + 12, true}, // hexadecimal, typed in decimal as well: -2147483648
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(m[c.index].content, c.content);
        EXPECT_EQ(m[c.index].least, c.least);
        EXPECT_EQ(m[c.index].number, c.number);
    }
    // An edit of known content is naturally as wide as it; one of unknown content the kind's 90 units.
    EXPECT_GE(m[0].natural.width(), m[0].content);
    EXPECT_LT(m[0].natural.width(), m[8].natural.width());
    EXPECT_EQ(m[8].natural, u.ToPixels(QSize(90, 14)));
    EXPECT_EQ(m[6].natural, QSize(11 * 6 + 12, u.ToPixelsY(14)));
}

// A hexadecimal number may be typed in decimal: as wide as the most negative value of its bits.
TEST(DialogMeasuresTest, AHexadecimalNumberIsTypedInDecimalToo)
{
    const struct {
        const char* shown;
        const char* other;
    } cases[] = {
        {"0x80000000", "-2147483648"},
        {"0xffffffff", "-2147483648"},
        {"0X7F", "-128"},
        {"0xffffffffffffffffff", "-9223372036854775808"}, // past 64 bits: no wider than a 64-bit value
        {"-1", ""},                                       // decimal: no other form
        {"-65534.999", ""},
        {"0x", ""}, // not a number
        {"xx", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WidestOtherForm(QString::fromLatin1(c.shown)), QString::fromLatin1(c.other)) << c.shown;
    }
}

// A label is measured on one line, and wrapped only where a narrower column asks; a control that
// shows its own text takes none.
TEST(DialogMeasuresTest, LabelsAreMeasuredOnOneLineAndWrappedOnRequest)
{
    const DialogMeasures m(kPage, kFont, Widest);
    EXPECT_EQ(m[1].label, QSize(13 * 6, 13));
    EXPECT_EQ(m.LabelSize(1, 200), QSize(13 * 6, 13));
    EXPECT_EQ(m.LabelSize(1, 42).height(), 26);
    EXPECT_TRUE(m[7].label.isEmpty());
    EXPECT_EQ(m[7].natural.width(), kFont.units.ToPixelsX(50)) << "a button at least 50 units";
    EXPECT_EQ(m.LineHeight(), 13);
    // A control beside another takes its label and the gaps besides its own width.
    EXPECT_EQ(m.AttachedWidth(6), m[6].natural.width() + 2 * kFont.units.ToPixelsX(4) + 7 * 6);
}

} // namespace
} // namespace platform::dialog_measures_test
