#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/multi_line_edit.h"

namespace platform {
namespace {

using testing_support::NotificationLog;

class EditBoxTest : public testing_support::UiTest {
protected:
    EditBoxTest()
    {
        NotificationSink::Attach(&host, &log);
        single = new EditBox(&host);
        SetControlId(single, 1);
        multi = new MultiLineEdit(&host);
        SetControlId(multi, 2);
        ShowActive(host);
    }
    QWidget host;
    NotificationLog log;
    EditBox* single;
    MultiLineEdit* multi;
};

// Text set by the program raises the change notification of a single-line edit, even when
// unchanged, and never that of a multi-line edit; the user's typing and ReplaceSel raise both.
TEST_F(EditBoxTest, ChangeNotificationsByWayOfChange)
{
    struct Case {
        const char* name;
        std::function<void(EditBox*, MultiLineEdit*)> act;
        int singleChanges;
        int multiChanges;
    };
    const Case cases[] = {
        {"program sets a new text",
         [](EditBox* s, MultiLineEdit* m) {
             s->SetText("Rocket");
             m->SetText("Rocket");
         },
         1, 0},
        {"program sets the same text",
         [](EditBox* s, MultiLineEdit* m) {
             s->SetText("Start");
             m->SetText("Start");
         },
         1, 0},
        {"user types two letters",
         [](EditBox* s, MultiLineEdit* m) {
             QTest::keyClicks(s, "ab");
             QTest::keyClicks(m, "ab");
         },
         2, 2},
        {"replace the selection",
         [](EditBox* s, MultiLineEdit* m) {
             s->ReplaceSel("& ");
             m->ReplaceSel("& ");
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        single->SetText("Start");
        multi->SetText("Start");
        log.Clear();
        c.act(single, multi);
        EXPECT_EQ(log.Count(1, Notification::kChange), c.singleChanges);
        EXPECT_EQ(log.Count(2, Notification::kChange), c.multiChanges);
    }
}

// The limit stops typing past it but keeps a longer text that the program set, and lets the
// user shorten it.
// A value set into a box too narrow for it shows its start, sign and leading digits; the user
// reaches the rest with the keys.
TEST_F(EditBoxTest, AValueLongerThanItsBoxShowsItsStart)
{
    single->resize(single->fontMetrics().horizontalAdvance(QStringLiteral("-6553")), single->height());
    single->setFocus();
    QTest::keyClicks(single, "12");
    single->SetText(QStringLiteral("-65534.999"));
    EXPECT_EQ(single->cursorPosition(), 0);
    QTest::keyClick(single, Qt::Key_End);
    EXPECT_EQ(single->cursorPosition(), 10);
    QTest::keyClick(single, Qt::Key_Backspace);
    EXPECT_EQ(single->text(), QStringLiteral("-65534.99"));
    // The same text set again keeps the cursor of the user typing there, and shows its start
    // once the user has left the box (a record shown again after another).
    single->SetText(QStringLiteral("-65534.99"));
    EXPECT_EQ(single->cursorPosition(), 9);
    single->clearFocus();
    single->SetText(QStringLiteral("-65534.99"));
    EXPECT_EQ(single->cursorPosition(), 0);
}

TEST_F(EditBoxTest, TheTypingLimitNeverCutsExistingText)
{
    struct Case {
        const char* name;
        QString start;
        QString typed;
        bool backspaceFirst;
        QString expected;
    };
    const Case cases[] = {
        {"typing up to the limit", "ab", "cdef", false, "abcd"},
        {"typing into a text at the limit", "abcd", "x", false, "abcd"},
        {"a longer text is kept", "abcdefgh", "", false, "abcdefgh"},
        {"typing into a longer text", "abcdefgh", "x", false, "abcdefgh"},
        {"shortening a longer text", "abcdefgh", "", true, "abcdefg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        single->SetLimitText(4);
        multi->SetLimitText(4);
        single->SetText(c.start);
        multi->SetText(c.start);
        single->end(false);
        multi->moveCursor(QTextCursor::End);
        if (c.backspaceFirst) {
            QTest::keyClick(single, Qt::Key_Backspace);
            QTest::keyClick(multi, Qt::Key_Backspace);
        }
        QTest::keyClicks(single, c.typed);
        QTest::keyClicks(multi, c.typed);
        EXPECT_EQ(single->text(), c.expected);
        EXPECT_EQ(multi->Text(), c.expected);
    }
}

TEST_F(EditBoxTest, ReplaceSelectionCanBeUndone)
{
    single->SetText("a | b");
    single->SetSel(2, 3);
    single->ReplaceSel("&");
    multi->SetText("a | b");
    multi->SetSel(2, 3);
    multi->ReplaceSel("&");
    EXPECT_EQ(single->text(), "a & b");
    EXPECT_EQ(multi->Text(), "a & b");
    single->undo();
    multi->undo();
    EXPECT_EQ(single->text(), "a | b");
    EXPECT_EQ(multi->Text(), "a | b");
}

TEST_F(EditBoxTest, DigitsOnlyRefusesOtherCharacters)
{
    single->SetDigitsOnly(true);
    single->SetText("");
    QTest::keyClicks(single, "1a2-3");
    EXPECT_EQ(single->text(), "123");
}

// Typing stops where the number would leave its range; the program's own text is never refused.
TEST_F(EditBoxTest, AnIntRangeRefusesKeysThatWouldLeaveIt)
{
    struct Case {
        int lower, upper;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {0, 8191, "81920", "8190"}, {0, 8191, "-5", "5"},   {-100, 100, "-1000", "-100"},
        {-100, 100, "1x01", "10"},  {-100, 100, "+7", "7"}, {0, 255, "1 2", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        single->SetIntRange(c.lower, c.upper);
        single->SetText("");
        QTest::keyClicks(single, QString::fromUtf8(c.keys));
        EXPECT_EQ(single->text(), QString::fromLatin1(c.shown));
    }
    single->SetText("-1000");
    EXPECT_EQ(single->text(), "-1000");
    // Deleting a digit of a number in range keeps it in range.
    single->SetIntRange(-100, 100);
    single->SetText("-100");
    QTest::keyClick(single, Qt::Key_End);
    QTest::keyClick(single, Qt::Key_Backspace);
    EXPECT_EQ(single->text(), "-10");
}

} // namespace
} // namespace platform
