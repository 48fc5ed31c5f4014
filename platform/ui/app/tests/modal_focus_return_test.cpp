// After a modal dialog, wizard, message box or file chooser closes, the window that opened it
// is active again and its focused widget takes the keys, wherever the window system left the
// activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/qt_file_dialog_service.h"
#include "platform/ui/services/qt_message_service.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

using namespace dlg;

constexpr ControlSpec kFindControls[] = {
    Edit(1001, "Name"),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
constexpr DialogTemplate kFind{140, "Find", 0, 0, kPopup | kCaption | kModalFrame | kCentered, kFindControls};
constexpr DialogTemplate kPage{141, "Step", 120, 40, kChild, kFindControls};

class ModalFocusTest : public RunningAppTest {
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        view->OnCommand(kFindAgain, [this] { ++found; });
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        view->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), view);
    }

    // The modal window has gone: the frame is active again, its view has the focus and Ctrl+G
    // typed there finds again.
    void ExpectKeysReachTheView()
    {
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        EXPECT_EQ(QApplication::focusWidget(), view);
        found = 0;
        TypeKey(frame, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(found, 1);
    }

    // Runs `work` on the modal window once its loop is up.
    template <typename T>
    static void WhenModal(std::function<void(T*)> work)
    {
        QTimer::singleShot(0, [work] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            work(modal);
        });
    }

    int found = 0;
};

TEST_F(ModalFocusTest, ADialogGivesTheKeysBack)
{
    for (int code : {kIdOk, kIdCancel}) {
        services.modal.Expect("Find", [this, code](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.done(code);
            LoseActivation();
        });
        Dialog dialog(kFind);
        EXPECT_EQ(dialog.DoModal(frame), code);
        ExpectKeysReachTheView();
    }
}

TEST_F(ModalFocusTest, AWizardGivesTheKeysBack)
{
    PropertyPage page(kPage, "Step");
    PropertySheet sheet("Add Spectator");
    sheet.AddPage(&page);
    sheet.SetWizardMode();
    services.modal.Expect("Add Spectator", [this](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.done(kIdCancel);
        LoseActivation();
    });
    EXPECT_EQ(sheet.DoModal(frame), kIdCancel);
    ExpectKeysReachTheView();
}

TEST_F(ModalFocusTest, AMessageBoxAndAFileChooserGiveTheKeysBack)
{
    QtMessageService messages;
    WhenModal<QMessageBox>([this](QMessageBox* box) {
        box->button(QMessageBox::Ok)->click();
        LoseActivation();
    });
    EXPECT_EQ(messages.Show({frame, "Not found.", "Quilltest", MessageIcon::kExclamation, MessageButtons::kOk}), kIdOk);
    ExpectKeysReachTheView();

    QtFileDialogService files;
    WhenModal<QFileDialog>([this](QFileDialog* dialog) {
        dialog->reject();
        LoseActivation();
    });
    FileDialogRequest request;
    request.owner = frame;
    request.title = "Open";
    EXPECT_FALSE(files.OpenFile(request).has_value());
    ExpectKeysReachTheView();
}

// A tool window of the program was active (the user clicked it, then the owner's menu, which
// leaves the activation where it is without a window manager): the owner gets the keys back.
TEST_F(ModalFocusTest, TheOwnerGetsTheKeysBackWhenAToolWindowWasActive)
{
    QWidget tool;
    ShowActive(tool);
    ASSERT_EQ(QApplication::activeWindow(), &tool);
    services.modal.Expect("Find", [this](QDialog& d) {
        d.done(kIdCancel);
        LoseActivation();
    });
    Dialog dialog(kFind);
    EXPECT_EQ(dialog.DoModal(frame), kIdCancel);
    ExpectKeysReachTheView();
}

} // namespace
} // namespace platform::framework_test
