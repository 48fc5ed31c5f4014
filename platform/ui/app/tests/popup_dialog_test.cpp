#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/testing/ui_test.h"
#include "platform/ui/app/application.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"

namespace platform::popup_dialog_test {
namespace {

using namespace dlg;

constexpr ControlSpec kControls[] = {
    Edit(1218, "Low Height"),
    DefButton(1, "OK"),
    Button(2, "Cancel"),
};
constexpr DialogTemplate kObject{239, "Object Characteristics", 160, 60, kPopup | kCaption | kSysMenu, kControls};
constexpr DialogTemplate kPalette{105, "Palette Editor", 160, 60, kPopup | kCaption | kSysMenu, kControls};

class PopupDialogTest : public testing_support::UiTest {};

// A pop-up of its own (a program's only window) comes up active, its first field holding the
// focus with its text selected: what the user types replaces it.
TEST_F(PopupDialogTest, APopupOfItsOwnComesUpActiveWithTheFocusInItsFirstField)
{
    Dialog alone(kPalette);
    ASSERT_NE(alone.CreatePopup(), nullptr);
    alone.SetItemText(1218, "40");
    alone.ShowWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(alone.Window()));
    ASSERT_EQ(QApplication::focusWidget(), alone.Item(1218));
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(alone.ItemText(1218), "7");
}

TEST_F(PopupDialogTest, PopupsAreFoundUntilTheyAreClosed)
{
    QWidget frame;
    frame.show();
    Dialog owned(kObject);
    Dialog alone(kPalette);
    ASSERT_NE(owned.CreatePopup(&frame), nullptr);
    ASSERT_NE(alone.CreatePopup(), nullptr);
    EXPECT_TRUE(owned.IsPopup());
    EXPECT_FALSE(owned.Window()->isVisible()) << "built hidden";
    owned.ShowWindow(true);
    alone.ShowWindow(true);

    // Top-level windows both, the one above its frame.
    EXPECT_TRUE(owned.Window()->isWindow());
    EXPECT_EQ(owned.Window()->parentWidget(), &frame);
    EXPECT_EQ(alone.Window()->parentWidget(), nullptr);
    EXPECT_EQ(Dialog::Popups(), (std::vector<Dialog*>{&owned, &alone}));
    EXPECT_EQ(Dialog::FindPopup(239), &owned);
    EXPECT_EQ(Dialog::FindPopup(105), &alone);
    EXPECT_EQ(Dialog::FindPopup(130), nullptr);

    // Cancel ends a pop-up: it is gone from the list at once, its window once the click is over.
    QPointer<DialogWindow> window = owned.Window();
    Control<QPushButton>(window, 2)->click();
    EXPECT_FALSE(owned.HasWindow());
    EXPECT_EQ(Dialog::FindPopup(239), nullptr);
    RunPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Built again over another frame, it goes with that frame.
    auto* other = new QWidget;
    other->show();
    owned.CreatePopup(other);
    EXPECT_EQ(Dialog::FindPopup(239), &owned);
    alone.DestroyWindow();
    EXPECT_EQ(Dialog::Popups(), (std::vector<Dialog*>{&owned}));
    delete other;
    EXPECT_FALSE(owned.HasWindow());
    EXPECT_TRUE(Dialog::Popups().empty());
}

// A program of dialogs only: its start opens a pop-up and the program runs until it is closed.
class DialogProgram : public Application {
public:
    explicit DialogProgram(bool openDialog) : Application(QStringLiteral("Hueboard")), openDialog_(openDialog) {}
    Dialog window{kPalette};

    bool InitInstance() override
    {
        if (openDialog_) {
            window.CreatePopup();
            window.ShowWindow(true);
        }
        return true;
    }

private:
    bool openDialog_;
};

TEST_F(PopupDialogTest, DialogProgramRunsUntilItsLastDialogCloses)
{
    DialogProgram program(true);
    bool returned = false;
    bool closedWhileRunning = false;
    // A stuck program ends the loop with a code of its own.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QTimer::singleShot(50, &guard, [&] {
        closedWhileRunning = !returned && program.window.HasWindow();
        program.window.Window()->close();
    });
    const int code = program.Run();
    returned = true;
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(closedWhileRunning);
    EXPECT_FALSE(program.window.HasWindow());
    EXPECT_TRUE(Dialog::Popups().empty());
}

TEST_F(PopupDialogTest, ProgramWithNeitherWindowNorDialogEndsAtOnce)
{
    DialogProgram program(false);
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(loopRan);
    RunPosted();
}

} // namespace
} // namespace platform::popup_dialog_test
