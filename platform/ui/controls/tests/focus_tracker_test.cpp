#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <memory>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/focus_tracker.h"

namespace platform {
namespace {

using testing_support::NotificationLog;
using Lines = std::vector<std::string>;

// A window with an edit (1001), an editable combo (1002), a drop-down list (1003) and a button
// that is no control of a template.
class FocusTrackerTest : public testing_support::UiTest {
protected:
    FocusTrackerTest()
    {
        host.resize(300, 200);
        NotificationSink::Attach(&host, &log);
        edit = new EditBox(&host);
        SetControlId(edit, 1001);
        edit->setGeometry(10, 10, 100, 20);
        combo = new ComboBox(true, false, &host);
        SetControlId(combo, 1002);
        combo->setGeometry(10, 40, 100, 20);
        list = new ComboBox(false, false, &host);
        SetControlId(list, 1003);
        list->setGeometry(10, 70, 100, 20);
        for (QString s : {"Alpha", "Beta", "Gamma"}) {
            combo->AddString(s);
            list->AddString(s);
        }
        plain = new QPushButton("Plain", &host);
        plain->setGeometry(10, 100, 100, 20);
        ShowActive(host);
        edit->setFocus();
        log.Clear();
    }

    QWidget host;
    NotificationLog log;
    EditBox* edit;
    ComboBox* combo;
    ComboBox* list;
    QPushButton* plain;
};

TEST_F(FocusTrackerTest, MovesInsideTheWindowAreLossesAndGains)
{
    combo->setFocus();
    EXPECT_EQ(log.Lines(), (Lines{"1001:KillFocus", "1002:SetFocus"}));
    log.Clear();
    // The combo's own edit field is the combo: typing there is no move.
    combo->lineEdit()->setFocus();
    list->setFocus();
    EXPECT_EQ(log.Lines(), (Lines{"1002:KillFocus", "1003:SetFocus"}));
    log.Clear();
    // A widget that is no control takes the focus: a loss with no gain.
    plain->setFocus();
    EXPECT_EQ(log.Lines(), (Lines{"1003:KillFocus"}));
    EXPECT_EQ(FocusTracker::HolderOf(&host), nullptr);
    log.Clear();
    edit->setFocus();
    EXPECT_EQ(log.Lines(), (Lines{"1001:SetFocus"}));
}

TEST_F(FocusTrackerTest, TheComboListIsNoLossOfTheCombo)
{
    for (ComboBox* c : {combo, list}) {
        SCOPED_TRACE(ControlIdOf(c));
        c->setFocus();
        log.Clear();
        c->showPopup();
        ASSERT_TRUE(c->view()->isVisible());
        c->view()->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), c->view());
        c->hidePopup();
        c->setFocus();
        EXPECT_EQ(log.IdsOf(Notification::kKillFocus), std::vector<int>{});
        EXPECT_EQ(log.IdsOf(Notification::kSetFocus), std::vector<int>{});
        EXPECT_EQ(log.Count(ControlIdOf(c), Notification::kDropDown), 1);
    }
}

// Another window taking the focus, and the focus coming back, tell the control nothing; a
// move to another control after coming back is a loss as usual.
TEST_F(FocusTrackerTest, AnotherWindowOrAMessageBoxIsNoLoss)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Case cases[] = {
        {"message box",
         [] { return std::make_unique<QMessageBox>(QMessageBox::Warning, "Gearsmith", "Enter a number."); }},
        {"other window",
         [] {
             auto w = std::make_unique<QWidget>();
             auto* other = new EditBox(w.get());
             SetControlId(other, 1001);
             return w;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setFocus();
        log.Clear();
        std::unique_ptr<QWidget> other = c.make();
        ShowActive(*other);
        for (QWidget* w : other->findChildren<QWidget*>()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                w->setFocus();
                break;
            }
        }
        EXPECT_NE(QApplication::focusWidget(), edit);
        other->close();
        ShowActive(host);
        edit->setFocus();
        EXPECT_EQ(log.Lines(), Lines{});
        combo->setFocus();
        EXPECT_EQ(log.Lines(), (Lines{"1001:KillFocus", "1002:SetFocus"}));
    }
}

// A kill-focus handler that sends the focus back (a failed check) wins over the control the
// focus was going to, which hears nothing.
TEST_F(FocusTrackerTest, AHandlerThatTakesTheFocusBackWins)
{
    log.On(1001, Notification::kKillFocus, [this] { edit->setFocus(); });
    combo->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(log.Lines(), (Lines{"1001:KillFocus", "1001:SetFocus"}));
    EXPECT_EQ(FocusTracker::HolderOf(&host), edit);
}

} // namespace
} // namespace platform
