/*
 * Runs dialogs built from small constexpr templates and checks how they answer keys, clicks and
 * field values. A test queues a handler under the dialog's caption with services.modal.Expect and
 * then calls DoModal, which shows the window and lets the handler drive it. The handler has to end
 * the dialog itself, by a button, a key or done(), and DoModal then returns the answer. What the
 * user did is read back from members of the dialog object, which outlive the window. The tooltip
 * test instead opens its window with CreatePopup and takes it down with DestroyWindow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/tree_control.h"

namespace platform::dialog_test {
namespace {

using namespace dlg;

// Ids 1 and 2 are the answers as well as the buttons: clicking them makes DoModal return kIdOk and
// kIdCancel.
constexpr ControlSpec kLogicControls[] = {
    Edit(1021, "Level"),
    Edit(1002, "Text Logic", kMultiLine | kWantReturn),
    Edit(1001, "Numeric Logic", kMultiLine),
    Button(1003, "and (&&)"),
    Tree(1014, "Available Skills/Attributes", kHasButtons),
    Frame(1280, kSunken | kNotify, "Radar Color").Size(20, 20),
    HelpLine(1098, 120),
    DefButton(1, "Done"),
    Button(2, "Cancel"),
};
// The caption doubles as the key of the tests' modal expectations, so changing it here means
// changing it there too.
constexpr DialogTemplate kLogic{
    150, "Edit current skill logic", 300, 170, kPopup | kCaption | kModalFrame | kCentered, kLogicControls};

// Everything is bound in the constructor, before a window exists, so one object can be shown
// several times. The two counters record notifications for the tests to read.
class LogicDialog : public Dialog {
public:
    LogicDialog() : Dialog(kLogic)
    {
        // Both ends belong to the range: 999 passes and 1000 brings up the message.
        Bind().Int(1021, level).Range(0, 999);
        Bind().Text(1001, numeric).MaxChars(64);
        SetHelpLine(1098);
        Help(1002, "Enter the skill logic here.");
        ToolTip(1, "Saves changes to the items skill logic");
        ToolTip(1003, "Inserts '&&' symbol in Text Logic Display");
        ToolTip(1020, "Adjusts automatic number level");
        // Replaces the selection, so with nothing selected the text goes in at the caret: "a"
        // becomes "a& ".
        On(1003, Notification::kClicked, [this] { ItemAs<MultiLineEdit>(1002)->ReplaceSel("& "); });
        On(1014, Notification::kDoubleClicked, [this] { ++inserted; });
        On(1280, Notification::kClicked, [this] { ++chosen; });
    }
    int level = 10;
    int inserted = 0;
    int chosen = 0;
    // The trailing space matters: text fields are expected to come back untrimmed, as "-3005 "
    // does in the OK test.
    std::string numeric = "12 ";
};

class DialogTest : public testing_support::UiTest {};

// OK reads the fields: a failing one shows its message and the dialog stays open; once it
// passes, OK closes the dialog and the members hold the values.
TEST_F(DialogTest, OkWithAFailingFieldStaysOpen)
{
    LogicDialog dialog;
    // One message is expected because only the first OK fails; the second finds 999 in the field.
    services.messages.Expect("Enter a whole number from 0 to 999.");
    services.modal.Expect("Edit current skill logic", [](QDialog& d) {
        SetControlText(FindControl(&d, 1021), "1000");
        SetControlText(FindControl(&d, 1001), "-3005 ");
        FindControlAs<QPushButton>(&d, 1)->click();
        EXPECT_TRUE(d.isVisible());
        SetControlText(FindControl(&d, 1021), "999");
        FindControlAs<QPushButton>(&d, 1)->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.level, 999);
    EXPECT_EQ(dialog.numeric, "-3005 ");
    // The window is gone once DoModal returns, yet the bound members keep what OK read from it.
    EXPECT_FALSE(dialog.HasWindow());
}

TEST_F(DialogTest, CancelAndEscapeLeaveTheMembers)
{
    LogicDialog dialog;
    services.modal.Expect("Edit current skill logic", [](QDialog& d) {
        SetControlText(FindControl(&d, 1021), "5");
        FindControlAs<QPushButton>(&d, 2)->click();
    });
    // The second expectation serves the second DoModal below: the first run ends by the Cancel
    // button, this one by Escape. Neither the 5 nor the 6 reaches level, which stays 10.
    services.modal.Expect("Edit current skill logic", [](QDialog& d) {
        SetControlText(FindControl(&d, 1021), "6");
        QTest::keyClick(FindControl(&d, 1021), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(dialog.level, 10);
}

// Enter, Escape and Ctrl+Break reach neither the edits nor the dialog when it swallows them;
// the buttons still work, and Enter reaches the controls that act on it as on the mouse: the
// tree's node does what its double click does, the swatch what its click does.
TEST_F(DialogTest, SwallowedKeysNeitherCloseNorType)
{
    LogicDialog dialog;
    dialog.SwallowDialogKeys();
    services.modal.Expect("Edit current skill logic", [&](QDialog& d) {
        auto* text = FindControlAs<MultiLineEdit>(&d, 1002);
        text->setFocus();
        QTest::keyClicks(text, "a");
        // The first element spells out std::pair because the bare braces after it cannot be
        // deduced on their own. Ctrl+Break is tried in two forms, as Key_Cancel and as Ctrl+Pause.
        for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                 {Qt::Key_Enter, Qt::KeypadModifier},
                                 {Qt::Key_Escape, Qt::NoModifier},
                                 {Qt::Key_Cancel, Qt::NoModifier},
                                 {Qt::Key_Pause, Qt::ControlModifier}}) {
            // The cast gives both elements the type QWidget*, without which the list has no single
            // type to deduce.
            for (QWidget* target : {static_cast<QWidget*>(text), FindControl(&d, 1021)}) {
                QKeyEvent press(QEvent::KeyPress, key, mods);
                // Delivers the press straight to the target whichever control has the focus, so
                // the single-line edit is tested too.
                QApplication::sendEvent(target, &press);
            }
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(text->Text(), "a");
        auto* tree = FindControlAs<TreeControl>(&d, 1014);
        // Enter on the tree acts on its selected node, so one has to exist and be selected first.
        ASSERT_TRUE(tree->SelectItem(tree->InsertItem("00012 Sword")));
        for (int id : {1014, 1280}) {
            for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}}) {
                FindControl(&d, id)->setFocus();
                QTest::keyClick(FindControl(&d, id), key, mods);
            }
        }
        // Two from each control: one for Return and one for the keypad's Enter.
        EXPECT_EQ(dialog.inserted, 2);
        EXPECT_EQ(dialog.chosen, 2);
        EXPECT_TRUE(d.isVisible());
        FindControlAs<QPushButton>(&d, 1003)->click();
        EXPECT_EQ(text->Text(), "a& ");
        FindControlAs<QPushButton>(&d, 2)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

// The two multi-line edits differ only in kWantReturn, which decides whether plain Return types a
// line break or presses OK.
constexpr ControlSpec kNoteControls[] = {
    Edit(1001, "Message", kMultiLine | kVScroll),
    Edit(1002, "Notes", kMultiLine | kVScroll | kWantReturn),
    Edit(1003, "Name"),
    DefButton(1, "OK"),
    Button(2, "Cancel"),
};
constexpr DialogTemplate kNote{151, "Note", 0, 0, kPopup | kCaption | kModalFrame, kNoteControls};

// A multi-line edit keeps the dialog's keys: Tab and Shift+Tab move between the controls,
// Ctrl+Tab and Ctrl+Shift+Tab type nothing, and Return presses the default button
// unless the edit wants Return; Ctrl+Return types a line break everywhere.
TEST_F(DialogTest, AMultiLineEditLeavesTabAndReturnToTheDialog)
{
    Dialog dialog(kNote);
    services.modal.Expect("Note", [this](QDialog& d) {
        // The window must be active first, since QApplication::focusWidget() and the Tab moves
        // depend on it.
        ShowActive(d);
        auto* message = FindControlAs<MultiLineEdit>(&d, 1001);
        auto* notes = FindControlAs<MultiLineEdit>(&d, 1002);
        message->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "Gate");
        TypeKey(&d, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), notes);
        TypeKey(&d, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), message);
        TypeKey(&d, Qt::Key_Tab, Qt::ControlModifier);
        TypeKey(&d, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "open");
        // Ctrl+Tab added nothing after "Gate", and Ctrl+Return gave the line break.
        EXPECT_EQ(message->Text(), "Gate\nopen");

        TypeKey(&d, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "a");
        TypeKey(&d, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "b");
        // Ctrl+Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so both are sent.
        TypeKey(&d, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        TypeKey(&d, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), notes);
        TypeKey(&d, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "c");
        TypeKey(&d, Qt::Key_Enter, Qt::KeypadModifier);
        // "a" and "b" stand together because the Tab combinations between them typed nothing;
        // Return and the keypad's Enter each added a line break.
        EXPECT_EQ(notes->Text(), "ab\nc\n");
        EXPECT_TRUE(d.isVisible());

        // Back to the message edit, which lacks kWantReturn: the same Return now closes the dialog
        // and leaves its text alone.
        TypeKey(&d, Qt::Key_Tab, Qt::ShiftModifier);
        TypeKey(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(message->Text(), "Gate\nopen");
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
}

TEST_F(DialogTest, ToolTipsHelpLineAndCentring)
{
    LogicDialog dialog;
    services.modal.Expect("Edit current skill logic", [](QDialog& d) {
        EXPECT_EQ(FindControl(&d, 1)->toolTip(), "Saves changes to the items skill logic");
        EXPECT_EQ(FindControl(&d, 1003)->toolTip(), "Inserts '&' symbol in Text Logic Display");
        EXPECT_EQ(FindControl(&d, 2)->toolTip(), "");
        QRect screen = d.screen()->availableGeometry();
        // The small tolerance absorbs the rounding of centres when a size is odd.
        EXPECT_LE((d.geometry().center() - screen.center()).manhattanLength(), 2);
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        FindControl(&d, 1002)->setFocus();
        EXPECT_EQ(ControlText(FindControl(&d, 1098)), "Enter the skill logic here.");
        FindControl(&d, 1001)->setFocus();
        // The numeric edit has no help text, so focusing it empties the line instead of leaving
        // the previous control's help standing.
        EXPECT_EQ(ControlText(FindControl(&d, 1098)), "");
        d.done(kIdCancel);
    });
    dialog.DoModal();
}

TEST_F(DialogTest, ToolTipsShowADoubledAmpersandOnceAndDropASingleOne)
{
    // Pairs are taken from the left: in "a&&&b" the first two give one ampersand and the third,
    // single before "b", is dropped. A lone one at the end is dropped as well.
    const std::pair<const char*, const char*> cases[] = {
        {"Inserts '&&' symbol", "Inserts '&' symbol"},
        {"&Open", "Open"},
        {"a&&&&b", "a&&b"},
        {"a&&&b", "a&b"},
        {"end&", "end"},
        {"plain", "plain"},
    };
    for (const auto& [text, shown] : cases) {
        // A fresh dialog for each case, so the text is set once before the window exists and once
        // after, and both paths must convert it alike.
        LogicDialog dialog;
        dialog.ToolTip(1021, text); // before the window is built
        ASSERT_TRUE(dialog.CreatePopup());
        EXPECT_EQ(dialog.Item(1021)->toolTip(), shown) << text;
        dialog.ToolTip(1002, text); // on the built window
        EXPECT_EQ(dialog.Item(1002)->toolTip(), shown) << text;
        dialog.DestroyWindow();
    }
}

constexpr ControlSpec kChoiceControls[] = {
    Check(1010, "Smart Translucency"),
    Radio(1011, "Set Back Color", kGroupStart),
    Radio(1012, "Set Grid Color"),
    Edit(1013, "Name"),
    DefButton(1, "OK"),
};
constexpr DialogTemplate kChoices{151, "Choices", 200, 100, kPopup | kCaption | kModalFrame, kChoiceControls};

// Counts clicks from the check box and both radio buttons, so that a state set by code can be told
// from a user's click.
class ChoiceDialog : public Dialog {
public:
    ChoiceDialog() : Dialog(kChoices)
    {
        for (int id : {1010, 1011, 1012})
            On(id, Notification::kClicked, [this] { ++clicks; });
    }
    int clicks = 0;
};

// Check boxes and radio buttons are set and read by id without a click being reported; a control
// that is not a button, or no control, reads as clear.
TEST_F(DialogTest, ButtonsCheckedByIdWithoutClicks)
{
    ChoiceDialog dialog;
    services.modal.Expect("Choices", [&dialog](QDialog& d) {
        dialog.CheckItem(1010, true);
        dialog.CheckItem(1012, true);
        EXPECT_TRUE(dialog.ItemChecked(1010));
        EXPECT_FALSE(dialog.ItemChecked(1011));
        EXPECT_TRUE(dialog.ItemChecked(1012));
        dialog.CheckItem(1010, false);
        EXPECT_FALSE(dialog.ItemChecked(1010));
        // An edit and an id the template lacks: setting either has no effect, and both read as
        // clear below.
        dialog.CheckItem(1013, true);
        dialog.CheckItem(999, true);
        EXPECT_FALSE(dialog.ItemChecked(1013));
        EXPECT_FALSE(dialog.ItemChecked(999));
        EXPECT_EQ(dialog.clicks, 0);
        d.done(kIdCancel);
    });
    dialog.DoModal();
}

} // namespace
} // namespace platform::dialog_test
