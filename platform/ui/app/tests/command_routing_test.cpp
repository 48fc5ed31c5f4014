// Commands and their update handlers along the route view, document, frame, application.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// Registers handlers on the view, the document, the frame and the application, then sends commands
// through the frame to see which target answers. Handlers made by Declare write their Who into
// ran, which the tests compare with the expected target. Update handlers fill a CommandUi, whose
// enabled state, check and text are read directly, or through toolbar buttons, status panes and
// menu items once the idle timer or aboutToShow has run them. Handlers have to be in place before
// the command or refresh they are meant for.
enum Who { kNobody, kView, kDoc, kFrame, kApp };

// The enumerator's value is the index, so the names stand in the order of Who: kDoc is 2 and gives
// "document". A new enumerator needs its name at the same position, or the read goes past the
// array.
const char* Name(Who w)
{
    const char* names[] = {"nobody", "view", "document", "frame", "application"};
    return names[w];
}

class CommandRoutingTest : public RunningAppTest {
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        doc = view->GetDocument();
    }

    // Each target takes the commands it is listed for and records who ran.
    void Declare(CommandTarget* target, Who who, std::initializer_list<int> ids)
    {
        for (int id : ids) {
            // Who is copied into the handler while ran is reached through this, so each handler
            // keeps its own mark and the latest one to run overwrites ran.
            target->OnCommand(id, [this, who] { ran = who; });
        }
    }
    CommandTarget* Target(Who who)
    {
        switch (who) {
        case kView: return view;
        case kDoc: return doc;
        case kFrame: return frame;
        case kApp: return &app;
        default: return nullptr;
        }
    }

    Document* doc = nullptr;
    Who ran = kNobody;
};

TEST_F(CommandRoutingTest, TheFirstTargetOnTheRouteThatHasAHandlerRunsIt)
{
    Declare(view, kView, {1001});
    Declare(doc, kDoc, {1001, 1002});
    Declare(frame, kFrame, {1001, 1002, 1003});
    Declare(&app, kApp, {1001, 1002, 1003, 1004});
    // The handler gets the id that was sent and marks kFrame for 1012 alone, so a range that
    // matched but passed on another number would still fail the case.
    frame->OnCommandRange(1010, 1019, [this](int id) { ran = id == 1012 ? kFrame : kNobody; });

    struct Case {
        int id;
        Who expected;
    };
    const Case cases[] = {{1001, kView}, {1002, kDoc}, {1003, kFrame}, {1004, kApp}, {1005, kNobody}, {1012, kFrame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // ran keeps its value between commands: without the reset 1005, which nobody handles,
        // would still show the kApp left by 1004.
        ran = kNobody;
        EXPECT_EQ(frame->ExecuteCommand(c.id), c.expected != kNobody);
        EXPECT_STREQ(Name(ran), Name(c.expected));
        EXPECT_EQ(frame->HasCommandHandler(c.id), c.expected != kNobody);
    }
}

TEST_F(CommandRoutingTest, UpdateHandlersEnableCheckAndNameCommands)
{
    Declare(frame, kFrame, {2001, 2003, 2005, 2006});
    Declare(&app, kApp, {2004});
    view->OnUpdateCommand(2003, [](CommandUi& ui) { ui.Enable(false); });
    doc->OnUpdateCommand(2004, [](CommandUi& ui) {
        ui.SetCheck(1);
        ui.SetText("Checked");
    });
    view->OnUpdateCommand(2005, [](CommandUi& ui) { ui.ContinueRouting(); });
    frame->OnUpdateCommand(2005, [](CommandUi& ui) { ui.Enable(false); });
    // The first update handler that does not pass the command on decides.
    view->OnUpdateCommand(2006, [](CommandUi& ui) { ui.Enable(true); });
    // Not reached for 2006: the view's handler did not call ContinueRouting, so its Enable(true)
    // stands.
    frame->OnUpdateCommand(2006, [](CommandUi& ui) { ui.Enable(false); });
    app.OnUpdateCommand(2007, [](CommandUi& ui) { ui.SetCheck(0); });

    struct Case {
        int id;
        bool enabled;
        // Empty when no update handler set a check, which is not the same as 0: 2007 expects 0,
        // 2001 expects nothing.
        std::optional<int> check;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {2001, true, {}, {}},       // a handler and no update handler
        {2002, false, {}, {}},      // neither
        {2003, false, {}, {}},      // disabled by the view though the frame handles it
        {2004, true, 1, "Checked"}, // checked and renamed by the document, handled by the application
        {2005, false, {}, {}},      // the view passes it on to the frame
        {2006, true, {}, {}},       {2007, false, 0, {}}, // unchecked but handled by nobody
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CommandUi ui = frame->UpdateCommand(c.id);
        EXPECT_EQ(ui.Enabled(), c.enabled);
        EXPECT_EQ(ui.Check(), c.check);
        EXPECT_EQ(ui.Text(), c.text);
    }
}

TEST_F(CommandRoutingTest, SendingADisabledCommandDoesNothing)
{
    Declare(frame, kFrame, {3001});
    bool enabled = false;
    // enabled is captured by reference, so the same handler refuses the first send and lets the
    // second through without being registered again.
    view->OnUpdateCommand(3001, [&](CommandUi& ui) { ui.Enable(enabled); });
    EXPECT_FALSE(frame->SendCommand(3001));
    EXPECT_EQ(ran, kNobody);
    enabled = true;
    EXPECT_TRUE(frame->SendCommand(3001));
    EXPECT_EQ(ran, kFrame);
}

TEST_F(CommandRoutingTest, IdleTimerUpdatesToolbarButtonsAndStatusPanes)
{
    bool canPaste = false;
    view->OnCommand(cmd::kEditPaste, [] {});
    view->OnUpdateCommand(cmd::kEditPaste, [&](CommandUi& ui) { ui.Enable(canPaste); });
    frame->OnUpdateCommand(kFindAgain, [](CommandUi& ui) { ui.SetCheck(1); });
    frame->OnCommand(kFindAgain, [] {});
    view->OnUpdateCommand(kCursorPane, [](CommandUi& ui) { ui.SetText("  12,   34"); });
    bool terrainShown = true;
    view->OnUpdateCommand(kTerrainPane, [&](CommandUi& ui) {
        ui.SetText("Terrain Type = 7");
        ui.Enable(terrainShown);
    });

    QAction* paste = frame->toolBar->ButtonAction(cmd::kEditPaste);
    QAction* cut = frame->toolBar->ButtonAction(cmd::kEditCut);
    QAction* find = frame->toolBar->ButtonAction(kFindAgain);
    StatusBar* status = frame->GetStatusBar();
    ASSERT_TRUE(paste && cut && find && status);

    // Fired by hand, so the buttons and panes are refreshed before the next line reads them and no
    // real time has to pass.
    services.timers.Fire(FrameWindow::kIdleTimerId);
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(cut->isEnabled()); // nobody handles Cut
    EXPECT_TRUE(find->isChecked());
    EXPECT_EQ(status->PaneText(1), "  12,   34");
    EXPECT_EQ(status->PaneText(2), "Terrain Type = 7");
    EXPECT_EQ(status->PaneText(0), "Ready");

    canPaste = true;
    // The pane's handler still sets its text, but a disabled pane shows an empty one.
    terrainShown = false;
    services.timers.Fire(FrameWindow::kIdleTimerId);
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_EQ(status->PaneText(2), "");
}

TEST_F(CommandRoutingTest, MenusRunTheirUpdateHandlersBeforeTheyOpen)
{
    int findCount = 0;
    view->OnCommand(kFindAgain, [&] { ++findCount; });
    view->OnUpdateCommand(kFindAgain, [](CommandUi& ui) { ui.SetText("Find Again \"gun\"\tCtrl+G"); });
    frame->OnCommand(kImport, [] {});
    bool canImport = false;
    frame->OnUpdateCommand(kImport, [&](CommandUi& ui) { ui.Enable(canImport); });

    QMenu* edit = frame->Menus().at(1);
    QMenu* file = frame->Menus().at(0);
    QAction* findAction = MenuBuilder::FindAction(frame->menuBar(), kFindAgain);
    QAction* importAction = MenuBuilder::FindAction(frame->menuBar(), kImport);
    QAction* toolbarAction = MenuBuilder::FindAction(frame->menuBar(), cmd::kViewToolBar);
    ASSERT_TRUE(findAction && importAction && toolbarAction);

    // Emitting the signal runs the update handlers without opening a popup. They read their
    // conditions at that moment, so the test emits again after it changes canImport.
    emit edit->aboutToShow();
    EXPECT_EQ(findAction->text(), "Find Again \"gun\"\tCtrl+G");
    EXPECT_TRUE(findAction->isEnabled());
    EXPECT_FALSE(MenuBuilder::FindAction(frame->menuBar(), cmd::kEditCut)->isEnabled());
    emit file->aboutToShow();
    EXPECT_FALSE(importAction->isEnabled());
    canImport = true;
    emit file->aboutToShow();
    EXPECT_TRUE(importAction->isEnabled());

    // The framework's own bar switch: ticked while the bar shows, and it hides the bar.
    emit frame->Menus().at(2)->aboutToShow();
    EXPECT_TRUE(toolbarAction->isChecked());
    toolbarAction->trigger();
    EXPECT_TRUE(frame->toolBar->isHidden());
    emit frame->Menus().at(2)->aboutToShow();
    EXPECT_FALSE(toolbarAction->isChecked());

    findAction->trigger();
    // One run from one trigger: opening the menu ran the update handler and not the command.
    EXPECT_EQ(findCount, 1);
}

TEST_F(CommandRoutingTest, ToolWindowCommandsGoToTheWindowThenTheApplication)
{
    // Without a view the route is the frame and the application.
    ToolWindow* palette = new ToolWindow(frame);
    ASSERT_TRUE(palette->LoadFrame(0));
    // kFrame stands for the palette here, and kView below marks the main frame, so if the main
    // frame were asked for 4002 before the application, ran would be kView instead of kApp.
    Declare(palette, kFrame, {4001});
    Declare(&app, kApp, {4001, 4002});
    Declare(frame, kView, {4002}); // the main frame is not on the palette's route
    ran = kNobody;
    EXPECT_TRUE(palette->ExecuteCommand(4001));
    EXPECT_EQ(ran, kFrame);
    EXPECT_TRUE(palette->ExecuteCommand(4002));
    EXPECT_EQ(ran, kApp);
}

} // namespace
} // namespace platform::framework_test
