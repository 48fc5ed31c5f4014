#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <functional>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/radio_button.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/services/services.h"

namespace platform::data_exchange_test {
namespace {

using namespace dlg;

constexpr ControlSpec kFields[] = {
    Edit(1001, "Id"),
    Edit(1002, "Gravity"),
    Edit(1003, "Weight"),
    Edit(1004, "Name"),
    Check(1005, "Droppable?"),
    Radio(1006, "By name", kGroupStart),
    Radio(1007, "By id"),
    Combo(1008, "Mode"),
    Combo(1009, "Category", kDropDown | kSort),
    Edit(1011, "Normal Weight"),
    Edit(1012, "Vehicle Weight"),
    Edit(1013, "Trigger Weight"),
    Edit(1014, "Float"),
    Edit(1015, "Title"),
    HelpLine(1010, 200),
};
constexpr DialogTemplate kFieldsPage{140, "Fields", 360, 240, kChild, kFields};

class FieldsPage : public Dialog {
public:
    FieldsPage() : Dialog(kFieldsPage)
    {
        Bind().Int(1001, id).Range(0, 5100);
        Bind().Int16(1002, gravity).Range(-40000, 2048);
        Bind().Double(1003, weight).Range(0, 1000.5);
        Bind().Text(1004, name).MaxChars(31);
        Bind().Check(1005, droppable);
        Bind().Radio(1006, by);
        Bind().ComboIndex(1008, mode);
        Bind().ComboText(1009, category);
        // Real numbers the records keep in thousandths, and a configuration's in millionths.
        Bind().Double(1011, normalWeight).Range(-65535, 65535).Places(3);
        Bind().Double(1012, vehicleWeight).Range(-100000, 100000).Places(3);
        Bind().Double(1013, triggerWeight).Range(-2147483.648, 2147483.647).Places(3);
        Bind().Double(1014, setting).Range(-10000000.0, 10000000.0).Places(6);
        // Read whole, stored cut to its first 15.
        Bind().Text(1015, title).MaxChars(63).Keeps(15);
    }
    void OnInitDialog() override
    {
        for (QString s : {"Never", "Always", "On death"}) {
            ItemAs<ComboBox>(1008)->AddString(s);
        }
        ItemAs<ComboBox>(1009)->AddString("Weapons");
        Dialog::OnInitDialog();
    }

    int id = 12;
    int16_t gravity = -25;
    double weight = 1.0 / 3;
    std::string name = "Rocket";
    int droppable = 1;
    int by = 1;
    int mode = 2;
    std::string category = "Weapons";
    double normalWeight = -65534.999;
    double vehicleWeight = -99999.999;
    double triggerWeight = -2147483.648;
    double setting = 0.5;
    std::string title;
};

class DataExchangeTest : public testing_support::UiTest {
public:
    DataExchangeTest()
    {
        window = page.Create(nullptr);
        ShowActive(*window);
    }
    void Type(int id, const QString& text) { page.SetItemText(id, text); }

    FieldsPage page;
    QWidget* window;
};

TEST_F(DataExchangeTest, WritingShowsEveryMemberInItsControl)
{
    EXPECT_EQ(page.ItemText(1001), "12");
    EXPECT_EQ(page.ItemText(1002), "-25");
    EXPECT_EQ(page.ItemText(1003), "0.333333333333333");
    EXPECT_EQ(page.ItemText(1004), "Rocket");
    EXPECT_TRUE(page.ItemAs<QAbstractButton>(1005)->isChecked());
    EXPECT_TRUE(page.ItemAs<RadioButton>(1007)->isChecked());
    EXPECT_FALSE(page.ItemAs<RadioButton>(1006)->isChecked());
    EXPECT_EQ(page.ItemAs<ComboBox>(1008)->GetCurSel(), 2);
    EXPECT_EQ(page.ItemAs<ComboBox>(1009)->Text(), "Weapons");
    // A text limit becomes the edit's typing limit.
    EXPECT_EQ(page.ItemAs<EditBox>(1004)->LimitText(), 31);
    EXPECT_EQ(page.ItemAs<EditBox>(1015)->LimitText(), 63) << "what a text keeps limits no typing";
}

// Each edit is laid out as wide as the widest value its binding takes, and shows that value
// whole; a text of no limit, or a control that is not an edit, has no widest value.
TEST_F(DataExchangeTest, EachEditIsAsWideAsTheWidestValueItTakes)
{
    const std::pair<int, QString> widest[] = {
        {1001, "5100"},
        {1002, "-32768"},            // a 16-bit member, whatever its range says
        {1003, "0.333333333333333"}, // a real number of unknown places: 15 significant digits
        {1011, "-65534.999"},        // the widest in thousandths is inside the range's bound
        {1012, "-99999.999"},
        {1013, "-2147483.648"},
        {1014, "-9999999.999999"},
        {1004, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"}, // a text: its limit in ordinary letters
        {1015, "ABCDEFGHIJKLMNO"},                 // as many as it keeps
        {1005, ""},
        {4242, ""},
    };
    for (const auto& [id, text] : widest) {
        SCOPED_TRACE(id);
        EXPECT_EQ(page.WidestText(id), text);
    }
    const QFontMetrics metrics(window->font());
    for (int id : {1001, 1002, 1003, 1011, 1012, 1013, 1014}) {
        SCOPED_TRACE(id);
        auto* edit = page.ItemAs<QLineEdit>(id);
        EXPECT_GE(edit->contentsRect().width() - 4, metrics.horizontalAdvance(page.WidestText(id)));
        EXPECT_LT(edit->width(), page.ItemAs<QLineEdit>(1004)->width()) << "no wider than it needs";
        // The numbers of one column stand alike, as wide as the widest of them.
        EXPECT_EQ(edit->width(), page.ItemAs<QLineEdit>(1014)->width());
    }
    auto* title = page.ItemAs<QLineEdit>(1015);
    EXPECT_GE(title->contentsRect().width() - 4, metrics.horizontalAdvance(page.WidestText(1015)));
    EXPECT_LT(title->width(), page.ItemAs<QLineEdit>(1004)->width()) << "measured for what it keeps";
    // A value set shows its start.
    EXPECT_EQ(page.ItemAs<QLineEdit>(1013)->cursorPosition(), 0);
}

TEST_F(DataExchangeTest, ReadingTakesEveryControlWhenAllPass)
{
    Type(1001, " 5100 ");
    Type(1002, "-2048");
    Type(1003, "1e3");
    Type(1004, "Big \"Rocket\"");
    page.ItemAs<QAbstractButton>(1005)->setChecked(false);
    page.ItemAs<RadioButton>(1006)->SetGroupChoice(0);
    page.ItemAs<ComboBox>(1008)->SetCurSel(-1);
    Type(1009, "Armor");
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.id, 5100);
    EXPECT_EQ(page.gravity, -2048);
    EXPECT_EQ(page.weight, 1000.0);
    EXPECT_EQ(page.name, "Big \"Rocket\"");
    EXPECT_EQ(page.droppable, 0);
    EXPECT_EQ(page.by, 0);
    EXPECT_EQ(page.mode, -1);
    EXPECT_EQ(page.category, "Armor");
}

// Each fault gives its message, stops the reading there (the members before it taken, the
// failing one and those after kept) and puts the focus back with the text selected.
TEST_F(DataExchangeTest, TheFirstFailureStopsWithItsMessage)
{
    struct Case {
        int id;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {1001, "12a", "Enter a whole number."},
        {1001, "", "Enter a whole number."},
        {1001, "5101", "Enter a whole number from 0 to 5100."},
        {1001, "-1", "Enter a whole number from 0 to 5100."},
        {1001, "99999999999", "Enter a whole number from 0 to 5100."},
        // The field's own bounds narrow a wider range.
        {1002, "-32769", "Enter a whole number from -32768 to 2048."},
        {1002, "2049", "Enter a whole number from -32768 to 2048."},
        {1003, "1,5", "Enter a number."},
        {1003, "nan", "Enter a number."},
        {1003, "1000.6", "Enter a number from 0 to 1000.5."},
        {1004, "An item name of thirty-two chars", "Enter no more than 31 characters."},
    };
    // The dialog knows no application: its messages carry the title the program names itself by.
    const ProgramTitleSource before = SetProgramTitleSource([] { return QStringLiteral("Gearsmith"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        page.id = 12;
        page.gravity = -25;
        page.weight = 2;
        page.name = "Rocket";
        page.UpdateData(false);
        // Changed values before the failing control are taken, those after it are not.
        Type(1001, c.id == 1001 ? c.text : "77");
        Type(1002, c.id == 1002 ? c.text : "5");
        Type(1003, c.id == 1003 ? c.text : "4.5");
        Type(1004, c.id == 1004 ? c.text : "Axe");
        services.messages.Expect(
            {c.message, QString("Gearsmith"), MessageIcon::kExclamation, MessageButtons::kOk, kIdOk});
        EXPECT_FALSE(page.UpdateData(true));
        EXPECT_EQ(page.id, c.id > 1001 ? 77 : 12);
        EXPECT_EQ(page.gravity, c.id > 1002 ? 5 : -25);
        EXPECT_EQ(page.weight, c.id > 1003 ? 4.5 : 2);
        EXPECT_EQ(page.name, "Rocket");
        auto* failed = page.ItemAs<QLineEdit>(c.id);
        EXPECT_EQ(QApplication::focusWidget(), failed);
        EXPECT_EQ(failed->selectedText(), c.text);
    }
    SetProgramTitleSource(before);
}

// A message box that runs the event loop lets a second check start (a focus loss, a timer):
// while the first message is up that check answers false at once and shows nothing.
TEST_F(DataExchangeTest, NoSecondReadingWhileTheMessageIsUp)
{
    class Reentrant : public MessageService {
    public:
        std::function<void()> whileUp;
        int shown = 0;
        int Show(const MessageRequest&) override
        {
            ++shown;
            whileUp();
            return kIdOk;
        }
        void Beep() override {}
    } messages;
    bool secondResult = true;
    bool upDuring = false;
    messages.whileUp = [&] {
        upDuring = DataExchange::MessageUp();
        secondResult = page.UpdateData(true);
    };
    ServiceSet set = Services::Current();
    set.messages = &messages;
    ServiceSet previous = Services::Install(set);
    Type(1001, "oops");
    EXPECT_FALSE(page.UpdateData(true));
    Services::Install(previous);
    EXPECT_EQ(messages.shown, 1);
    EXPECT_TRUE(upDuring);
    EXPECT_FALSE(secondResult);
    EXPECT_FALSE(DataExchange::MessageUp());
}

// A control still showing what the last exchange wrote is not read again: members beyond their
// ranges or limits (as a file may bring them) stay as they are, unchecked and uncut. A control the user
// changed is checked; typing the shown text back leaves the member alone again.
TEST_F(DataExchangeTest, AControlLeftAloneKeepsItsMemberUnchecked)
{
    const std::string longName(40, 'n');
    page.id = 9999;
    page.gravity = 3000;
    page.weight = 5000.25;
    page.name = longName;
    page.UpdateData(false);
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_TRUE(page.UpdateData(true));
        EXPECT_EQ(page.id, 9999);
        EXPECT_EQ(page.gravity, 3000);
        EXPECT_EQ(page.weight, 5000.25);
        EXPECT_EQ(page.name, longName);
    }
    page.weight = 1.0 / 3;
    page.UpdateData(false);
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.weight, 1.0 / 3) << "not the 15 digits shown";

    Type(1001, "9998");
    services.messages.Expect(DataExchange::IntRangeMessage(0, 5100));
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(QApplication::focusWidget(), page.Item(1001));
    Type(1001, "9999");
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.id, 9999);

    // A member the code set since is not as noted: the control is read, though it shows what it did.
    page.name.clear();
    page.UpdateData(false);
    page.name = "Set by code";
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.name, "");

    // A value taken from a changed control stands for its text from then on.
    Type(1001, "12");
    EXPECT_TRUE(page.UpdateData(true));
    Type(1001, "9999");
    services.messages.Expect(DataExchange::IntRangeMessage(0, 5100));
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(page.id, 12);
    Type(1001, "12");
    EXPECT_TRUE(page.UpdateData(true));
}

// A combo showing no line and a check box showing what the member stands for keep a value the
// control cannot show; a gap in a range is refused with both parts of the range.
TEST_F(DataExchangeTest, KeepWhenUnchangedAndExcluding)
{
    int mode = 7;
    int flag = 5;
    double cost = 2.5;
    DataExchange exchange;
    exchange.ComboIndex(1008, mode).KeepWhenUnchanged();
    exchange.Check(1005, flag).KeepWhenUnchanged();
    exchange.Double(1003, cost).Range(-100, 100).Excluding(-1, 0);
    ASSERT_TRUE(exchange.Exchange(window, false));
    EXPECT_EQ(page.ItemAs<ComboBox>(1008)->GetCurSel(), -1);
    EXPECT_TRUE(page.ItemAs<QAbstractButton>(1005)->isChecked());
    ASSERT_TRUE(exchange.Exchange(window, true));
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(flag, 5);

    page.ItemAs<ComboBox>(1008)->SetCurSel(1);
    page.ItemAs<QAbstractButton>(1005)->setChecked(false);
    ASSERT_TRUE(exchange.Exchange(window, true));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(flag, 0);

    for (const char* refused : {"-0.5", "-0.001", "101"}) {
        page.SetItemText(1003, refused);
        services.messages.Expect(DataExchange::NumberRangesMessage(-100, -1, 0, 100));
        EXPECT_FALSE(exchange.Exchange(window, true)) << refused;
    }
    for (const char* taken : {"-1", "0", "-100", "0.5"}) {
        page.SetItemText(1003, taken);
        EXPECT_TRUE(exchange.Exchange(window, true)) << taken;
    }
}

// A text its line holds without quotes refuses the characters, where they are typed.
TEST_F(DataExchangeTest, RefusingKeepsACharacterOut)
{
    std::string logic = "kept";
    DataExchange exchange;
    exchange.Text(1004, logic).MaxChars(31).Refusing(",\"", "No comma or quote.");
    for (const char* refused : {",", "12,13", "12&13\""}) {
        page.SetItemText(1004, refused);
        services.messages.Expect("No comma or quote.");
        EXPECT_FALSE(exchange.Exchange(window, true)) << refused;
        EXPECT_EQ(logic, "kept");
        EXPECT_EQ(QApplication::focusWidget(), page.Item(1004));
    }
    page.SetItemText(1004, "12&13;14");
    EXPECT_TRUE(exchange.Exchange(window, true));
    EXPECT_EQ(logic, "12&13;14");
}

} // namespace
} // namespace platform::data_exchange_test
