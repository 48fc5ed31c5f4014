#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/services/framework_strings.h"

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

// A paste keeps what typing its text key by key keeps: a refused key is left out and the keys
// after it still go in, under each of the suite's rules for an edit (a limit, digits only, a
// range, a signed range, a hexadecimal text, several lines, a drop-down's edit field), in each way
// a user pastes, and one Undo takes it back. A pasted character a file text cannot hold is refused
// with its message, as a typed one is.
TEST_F(EditBoxTest, APasteKeepsWhatTypingItsKeysKeeps)
{
    const auto pasteByMenu = [](QWidget* edit) {
        QWidget* target = qobject_cast<QPlainTextEdit*>(edit) ? static_cast<QPlainTextEdit*>(edit)->viewport() : edit;
        const QPoint at(4, 4);
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu";
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                paste = action;
        ASSERT_NE(paste, nullptr) << "no Paste in the menu";
        ASSERT_TRUE(paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    };
    struct Way {
        const char* name;
        std::function<void(QWidget* keys, QWidget* edit)> paste;
    };
    const Way ways[] = {
        {"Ctrl+V", [](QWidget* keys, QWidget*) { QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QWidget* keys, QWidget*) { QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the menu's Paste", [&](QWidget*, QWidget* edit) { pasteByMenu(edit); }},
    };
    struct Case {
        QString start;
        int selectFrom; // the selection runs to the end; -1: the caret at the end
        QString clip;
        QString expected;
    };
    const QString unfit = QStringLiteral("ab\u4E2Dcdef");
    const std::vector<Case> limited = {
        {"", -1, "abcdef", "abcd"}, {"ab", -1, "cdef", "abcd"},        {"abcd", 2, "xyz", "abxy"},
        {"abcd", -1, "x", "abcd"},  {"abcdefgh", -1, "x", "abcdefgh"}, {"a", -1, "bc", "abc"},
        {"a", -1, unfit, "aabc"},
    };
    struct Kind {
        const char* name;
        std::function<void(EditBox*)> rule; // null: the multi-line edit
        bool inCombo;
        std::vector<Case> cases;
    };
    const Kind kinds[] = {
        {"a limit", [](EditBox* e) { e->SetLimitText(4); }, false, limited},
        {"a drop-down's edit field with a limit", [](EditBox* e) { e->SetLimitText(4); }, true, limited},
        {"several lines with a limit",
         nullptr,
         false,
         {{"", -1, "abcdef", "abcd"},
          {"a", -1, "b\ncdef", "ab\nc"},
          {"abcd", 1, "xyz", "axyz"},
          {"a", -1, unfit, "aabc"}}},
        {"digits only",
         [](EditBox* e) { e->SetDigitsOnly(true); },
         false,
         {{"", -1, "12a3", "123"}, {"1", -1, "234", "1234"}, {"9", 0, "x", "9"}, {"", -1, "-12345", "12345"}}},
        {"a range, 0 to 8191",
         [](EditBox* e) { e->SetIntRange(0, 8191); },
         false,
         {{"", -1, "98765432", "987"},
          {"81", -1, "92", "819"},
          {"5000", 0, "98765432", "987"},
          {"", -1, "-5", "5"},
          {"", -1, "-12345", "1234"},
          {"55", 0, "-7", "7"}, // the refused sign leaves the selection for the digit
          {"", -1, "8191", "8191"}}},
        {"a range, 0 to 100",
         [](EditBox* e) { e->SetIntRange(0, 100); },
         false,
         {{"", -1, "98765432", "98"}, {"1", -1, "0000", "100"}, {"", -1, "1x0", "10"}}},
        {"a signed range, -100 to 100",
         [](EditBox* e) { e->SetIntRange(-100, 100); },
         false,
         {{"", -1, "-98765", "-98"}, {"", -1, "-", "-"}, {"-", -1, "1000", "-100"}, {"", -1, "+7", "7"}}},
        {"a hexadecimal text with a limit",
         [](EditBox* e) { e->SetLimitText(8); },
         false,
         {{"", -1, "0x80FF00AA", "0x80FF00"}, {"0x", -1, "ffffffff", "0xffffff"}, {"0x12", 2, "abc", "0xabc"}}},
    };
    for (const Kind& kind : kinds) {
        QWidget box;
        QWidget* keys = nullptr;
        QWidget* edit = nullptr;
        std::function<void(const QString&, int)> set;
        std::function<QString()> text;
        std::function<void()> undo;
        if (!kind.rule) {
            auto* m = new MultiLineEdit(&box);
            m->SetLimitText(4);
            keys = edit = m;
            set = [m](const QString& t, int from) {
                m->SetText(t);
                m->SetSel(from < 0 ? int(t.size()) : from, -1);
            };
            text = [m] { return m->Text(); };
            undo = [m] { m->undo(); };
        } else {
            EditBox* e = nullptr;
            if (kind.inCombo) {
                auto* combo = new ComboBox(true, false, &box);
                e = static_cast<EditBox*>(combo->lineEdit());
                keys = combo;
            } else {
                keys = e = new EditBox(&box);
            }
            kind.rule(e);
            edit = e;
            set = [e](const QString& t, int from) {
                e->setText(t); // with no history to undo into
                e->SetSel(from < 0 ? int(t.size()) : from, -1);
            };
            text = [e] { return e->text(); };
            undo = [e] { e->undo(); };
        }
        ShowActive(box);
        for (const Way& way : ways) {
            for (const Case& c : kind.cases) {
                SCOPED_TRACE(::testing::Message()
                             << kind.name << ", " << way.name << ", \"" << c.clip << "\" into \"" << c.start << "\"");
                keys->setFocus();
                set(c.start, c.selectFrom);
                QApplication::clipboard()->setText(c.clip);
                if (c.clip == unfit)
                    services.messages.Expect(
                        {FrameworkStrings::CharacterRefused(QChar(0x4E2D)), std::nullopt, MessageIcon::kExclamation});
                way.paste(keys, edit);
                EXPECT_EQ(services.messages.Pending(), 0u);
                EXPECT_EQ(text(), c.expected);
                if (c.expected != c.start) {
                    undo();
                    EXPECT_EQ(text(), c.start);
                }
            }
        }
    }
}

// A paste after typing is an Undo of its own, in both edits.
TEST_F(EditBoxTest, APasteAfterTypingIsUndoneByItself)
{
    QApplication::clipboard()->setText(QStringLiteral("34"));
    for (QWidget* edit : {static_cast<QWidget*>(single), static_cast<QWidget*>(multi)}) {
        SCOPED_TRACE(edit->metaObject()->className());
        const auto text = [&] { return edit == single ? single->text() : multi->Text(); };
        edit->setFocus();
        QTest::keyClicks(edit, "12");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(), "1234");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(), "12");
    }
}

// A drop keeps what typing it keeps, put in where it is let go.
TEST_F(EditBoxTest, ADropKeepsWhatTypingItsKeysKeeps)
{
    single->SetIntRange(0, 8191);
    single->SetText("5");
    QMimeData data;
    data.setText("-98765432");
    const QPoint at(1, single->height() / 2); // before the 5
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {}, QEvent::Drop);
    // Straight to the edit, as the drag in progress hands it to the widget it is let go on.
    static_cast<QObject*>(single)->event(&drop);
    EXPECT_EQ(single->text(), "985");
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
