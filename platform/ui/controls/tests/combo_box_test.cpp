/*
 * Drives combo boxes, a list box and a slider through simulated key and mouse events and checks
 * the resulting contents, selection and notifications. The fixture attaches one log to the host
 * window, and controls are told apart in it by their ids. Counts in the log accumulate over a
 * test, so a count that stays the same after a call by program shows that the call was silent.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/slider_control.h"

namespace platform {
namespace {

using testing_support::NotificationLog;

QStringList Entries(const ComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.GetCount(); ++i) {
        out << combo.GetLBText(i);
    }
    return out;
}

class ComboBoxTest : public testing_support::UiTest {
protected:
    ComboBoxTest()
    {
        NotificationSink::Attach(&host, &log);
        // The first flag makes a combo editable, the second sorted; the host owns the controls as
        // their parent.
        sorted = new ComboBox(false, true, &host);
        SetControlId(sorted, 1125);
        plain = new ComboBox(false, false, &host);
        SetControlId(plain, 1032);
        ShowActive(host);
    }
    QWidget host;
    NotificationLog log;
    ComboBox* sorted;
    ComboBox* plain;
};

// A sorted combo places each entry ignoring letter case, equal texts after the ones there;
// InsertString puts an entry where it is told even in a sorted combo.
TEST_F(ComboBoxTest, SortedInsertionIgnoresLetterCase)
{
    QStringList added = {"weapons", "Ammo", "None", "ammo", "Zebra", "armor", "10 Cash", "_x"};
    QList<int> positions;
    for (const QString& s : added) {
        positions << sorted->AddString(s);
        plain->AddString(s);
    }
    // The underscore sorts before the letters, as its code 95 lies below that of lower-case a, 97;
    // folding to upper case would put it after Zebra.
    EXPECT_EQ(Entries(*sorted), (QStringList{"10 Cash", "_x", "Ammo", "ammo", "armor", "None", "weapons", "Zebra"}));
    // Each position is the one at the time of adding: armor goes to 2, after Ammo and ammo, and
    // the later 10 Cash and _x push it to 4.
    EXPECT_EQ(positions, (QList<int>{0, 0, 1, 1, 4, 2, 0, 1}));
    EXPECT_EQ(Entries(*plain), added);
    EXPECT_EQ(sorted->InsertString(0, "zzz"), 0);
    EXPECT_EQ(sorted->GetLBText(0), "zzz");
    // The list holds nine entries by now, so -1 appends at index 9, although aaa would sort near
    // the front.
    int last = sorted->InsertString(-1, "aaa");
    EXPECT_EQ(last, 9);
    EXPECT_EQ(sorted->GetLBText(9), "aaa");
}

// Both searches ignore case, start after the given index and go round; the exact search
// wants the whole text.
TEST_F(ComboBoxTest, SearchesByPrefixAndExactText)
{
    for (QString s : {"None", "Rocket", "rocket launcher", "Rock", "Shield"}) {
        plain->AddString(s);
    }
    struct Case {
        int start;
        QString text;
        int prefix;
        int exact;
    };
    // Entries are None 0, Rocket 1, rocket launcher 2, Rock 3, Shield 4. In the fifth case the
    // exact search tries 4, 0, 1, 2 and at last the start entry 3 itself.
    const Case cases[] = {
        {-1, "rock", 1, 3},
        {-1, "ROCKET", 1, 1},
        {1, "rocket", 2, 1}, // after the first match, then round to it
        {2, "rock", 3, 3},
        {3, "rock", 1, 3}, // round past the end
        {-1, "rocket launcher x", -1, -1},
        {-1, "Shi", 4, -1},
        {-1, "", -1, -1},
        {4, "none", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " after " + std::to_string(c.start));
        EXPECT_EQ(plain->FindString(c.start, c.text), c.prefix);
        EXPECT_EQ(plain->FindStringExact(c.start, c.text), c.exact);
    }
    EXPECT_EQ(plain->SelectString(-1, "sh"), 4);
    EXPECT_EQ(plain->GetCurSel(), 4);
    EXPECT_EQ(plain->SelectString(-1, "xyz"), -1);
    EXPECT_EQ(plain->GetCurSel(), 4);
}

// Only the user's choice is reported: selecting by program, or through the text, is silent.
TEST_F(ComboBoxTest, SelectionChangeIsReportedForUserChoicesOnly)
{
    for (QString s : {"Alpha", "Beta", "Gamma"}) {
        plain->AddString(s);
    }
    plain->SetCurSel(0);
    // The text finds Gamma despite its case, so SetText on a drop-down list selects an entry.
    plain->SetText("gamma");
    EXPECT_EQ(plain->GetCurSel(), 2);
    plain->SetCurSel(-1);
    EXPECT_EQ(log.Count(1032, Notification::kSelChange), 0);
    plain->setFocus();
    plain->SetCurSel(0);
    // Down moves from entry 0 to 1 and is the only change of this test that counts.
    QTest::keyClick(plain, Qt::Key_Down);
    EXPECT_EQ(plain->GetCurSel(), 1);
    EXPECT_EQ(log.Count(1032, Notification::kSelChange), 1);
    EXPECT_EQ(plain->Text(), "Beta");
}

// The drop-down notification comes before the list opens, so its handler can fill it.
TEST_F(ComboBoxTest, DropDownHandlerFillsTheListBeforeItOpens)
{
    int countWhenOpened = -1;
    // The combo is empty until this handler runs, so the two rows seen after opening can only come
    // from it.
    log.On(1032, Notification::kDropDown, [&] {
        plain->ResetContent();
        plain->AddString("Fresh");
        plain->AddString("List");
    });
    plain->showPopup();
    countWhenOpened = plain->view()->model()->rowCount();
    plain->hidePopup();
    EXPECT_EQ(countWhenOpened, 2);
    EXPECT_EQ(log.Count(1032, Notification::kDropDown), 1);
}

TEST_F(ComboBoxTest, EditableComboReportsTypingAndKeepsItsLimit)
{
    auto* edit = new ComboBox(true, true, &host);
    SetControlId(edit, 1167);
    edit->show();
    edit->AddString("Unknown");
    edit->SetText("Weapons and more");
    edit->SetLimitText(8);
    // A new limit does not cut the 16 characters already there.
    EXPECT_EQ(edit->Text(), "Weapons and more");
    EXPECT_EQ(log.Count(1167, Notification::kEditChange), 0);
    edit->SetText("Arms");
    // Puts the cursor at the end without selecting, so that the keys append to Arms.
    edit->lineEdit()->end(false);
    QTest::keyClicks(edit->lineEdit(), "Stock!");
    // Six keys are sent; Stoc fills the limit of 8, and the last two keys change and report
    // nothing.
    EXPECT_EQ(edit->Text(), "ArmsStoc");
    EXPECT_EQ(log.Count(1167, Notification::kEditChange), 4);
    EXPECT_EQ(edit->GetCount(), 1);
}

// A line selected into an editable combo too narrow for it shows its start, as a text set does.
TEST_F(ComboBoxTest, EditableComboShowsTheStartOfALongLine)
{
    auto* edit = new ComboBox(true, true, &host);
    const QString line = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW");
    // Room for about eight of the 23 characters, so a cursor at the end would scroll the start out
    // of view.
    edit->resize(edit->fontMetrics().horizontalAdvance(line.left(8)), edit->sizeHint().height());
    edit->show();
    edit->AddString(line);
    edit->AddString(QStringLiteral("Unknown"));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The first pass selects the line again when it is already current; the second comes to it
        // from another entry.
        edit->SetCurSel(pass == 0 ? 0 : 1);
        edit->SetCurSel(0);
        edit->SetText(line); // the same text again, as a form writes its category after selecting it
        EXPECT_EQ(edit->lineEdit()->cursorPosition(), 0);
    }
    EXPECT_EQ(edit->SelectString(-1, QStringLiteral("ABC")), 0);
    EXPECT_EQ(edit->lineEdit()->cursorPosition(), 0);
}

// A sorted list box with multiple selection: each click toggles its entry.
TEST_F(ComboBoxTest, SortedMultipleSelectionListToggles)
{
    auto* list = new ListBox(true, true, &host);
    SetControlId(list, 1158);
    list->resize(200, 200);
    list->show();
    for (QString s : {"Rocket", "axe", "Bomb", "axe"}) {
        list->AddString(s);
    }
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ((QStringList{list->GetText(0), list->GetText(1), list->GetText(2), list->GetText(3)}),
              (QStringList{"axe", "axe", "Bomb", "Rocket"}));
    // Clicks go to the viewport, as visualItemRect gives its coordinates.
    auto click = [&](int row) {
        QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    };
    click(3);
    click(1);
    EXPECT_EQ(list->GetSelItems(), (std::vector<int>{1, 3}));
    click(3);
    EXPECT_EQ(list->GetSelItems(), (std::vector<int>{1}));
    // Three clicks, three reports, the one that deselects included.
    EXPECT_EQ(log.Count(1158, Notification::kSelChange), 3);
    // Index -1 stands for all entries.
    list->SetSel(-1, true);
    EXPECT_EQ(list->GetSelCount(), 4);
    EXPECT_EQ(log.Count(1158, Notification::kSelChange), 3);
    // DeleteString answers how many entries are left; with one axe gone, Bomb moves from 2 to 1.
    EXPECT_EQ(list->DeleteString(0), 3);
    EXPECT_EQ(list->FindStringExact(-1, "BOMB"), 1);
}

// Ctrl+PageDown and Ctrl+PageUp never change a drop-down's or a slider's value: they go on to the
// window, which turns its sheet's page where it has one. PageDown alone stays the control's own.
TEST_F(ComboBoxTest, PageTurnKeysLeaveTheValueAndGoToTheWindow)
{
    // Records the page keys that reach the window; one the focused control takes never gets here.
    class Window : public QWidget {
    public:
        std::vector<int> heard;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
                heard.push_back(event->key());
            }
        }
    };
    Window window;
    auto* list = new ComboBox(false, false, &window);
    auto* editable = new ComboBox(true, false, &window);
    for (ComboBox* combo : {list, editable}) {
        for (const char* entry : {"hum", "zap", "buzz"}) {
            combo->AddString(entry);
        }
        // Starts in the middle, so that a page key in either direction could change the value.
        combo->SetCurSel(1);
    }
    auto* slider = new SliderControl(Qt::Horizontal, false, &window);
    slider->SetRange(0, 100);
    slider->SetPos(50);
    struct Control {
        const char* name;
        QWidget* widget;
        std::function<QString()> value;
    };
    const Control controls[] = {
        {"drop-down list", list, [&] { return list->Text(); }},
        {"drop-down with an edit field", editable, [&] { return editable->Text(); }},
        {"slider", slider, [&] { return QString::number(slider->GetPos()); }},
    };
    ShowActive(window);
    for (const Control& c : controls) {
        c.widget->setFocus();
        const QString before = c.value();
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            // Shift beside Ctrl still counts as a page turn, as IsPageTurnKey tests just the Ctrl
            // bit.
            for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                    Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
                SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_PageDown ? ", Ctrl+PageDown" : ", Ctrl+PageUp") +
                             (modifiers & Qt::ShiftModifier ? " with Shift" : ""));
                window.heard.clear();
                QTest::keyClick(c.widget, key, modifiers);
                EXPECT_EQ(c.value(), before);
                EXPECT_EQ(window.heard, std::vector<int>{key}) << "the window did not hear the key";
            }
        }
        // Shows that the checks above could fail: without Ctrl the same key does move the value.
        QTest::keyClick(c.widget, Qt::Key_PageDown);
        EXPECT_NE(c.value(), before) << c.name << ": PageDown alone";
    }
}

} // namespace
} // namespace platform
