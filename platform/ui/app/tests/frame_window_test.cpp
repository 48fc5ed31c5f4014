// The frame window's bars, keys, prompts, size and dropped files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "platform/testing/desktop.h"
#include "platform/testing/file_drop.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// The tests drive the started program through the `frame` and `view` that the base's SetUp
// fetched. Much of the preparation, such as handlers, docking and sizing, is done before Show, so
// that the first layout already has it.
class FrameWindowTest : public RunningAppTest {
protected:
    // Key presses are sent to the focus widget in some tests, and there is none until a window of
    // the program is active, hence the wait. The assertion ends this helper only: after a timeout
    // the failure is recorded and the calling test runs on.
    void Show()
    {
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
};

TEST_F(FrameWindowTest, AcceleratorsSingleKeysIncludedSendTheirCommandsUnlessDisabled)
{
    std::vector<int> sent;
    for (int id :
         {cmd::kFileNew, kFindAgain, kFill, kNextLayer, kNextMain, kPreviousMain, kDeleteSelection, kDropSelection}) {
        // `id` is captured by value because each handler must keep its own command after the loop
        // has moved on.
        view->OnCommand(id, [&sent, id] { sent.push_back(id); });
    }
    bool canFill = true;
    // The handler holds `canFill` by reference, so changing the variable further down disables the
    // command without registering anything again.
    view->OnUpdateCommand(kFill, [&](CommandUi& ui) { ui.Enable(canFill); });
    Show();

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    // Fill has two rows because kKeys binds both F and Shift+F to it. Shift+Tab is bound there as
    // Tab with Shift, while Qt delivers that press as Key_Backtab; the Backtab row checks that the
    // two forms meet.
    const Case cases[] = {
        {Qt::Key_N, Qt::ControlModifier, cmd::kFileNew},
        {Qt::Key_G, Qt::ControlModifier, kFindAgain},
        {Qt::Key_F, Qt::NoModifier, kFill},
        {Qt::Key_F, Qt::ShiftModifier, kFill},
        {Qt::Key_Space, Qt::NoModifier, kNextLayer},
        {Qt::Key_Tab, Qt::NoModifier, kNextMain},
        {Qt::Key_Backtab, Qt::ShiftModifier, kPreviousMain},
        {Qt::Key_Delete, Qt::NoModifier, kDeleteSelection},
        {Qt::Key_Escape, Qt::NoModifier, kDropSelection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Emptied before each key, so the comparison with a one-element list fails on a wrong
        // command, on none, and on the same one sent twice.
        sent.clear();
        QTest::keyClick(view, c.key, c.modifiers);
        EXPECT_EQ(sent, std::vector<int>{c.command});
    }
    // A key whose command is disabled does nothing.
    canFill = false;
    sent.clear();
    QTest::keyClick(view, Qt::Key_F);
    EXPECT_TRUE(sent.empty());
}

// F10 or a bare Alt gives the menu bar the keys with its first menu highlighted, as an open
// menu is; the arrows move along the bar, Down opens the menu, and Escape, F10 or Alt again
// gives the keys back to the control that had them.
TEST_F(FrameWindowTest, F10AndABareAltEnterTheMenuBarWithItsFirstMenuHighlighted)
{
    Show();
    // The view is the control that has to get the keys back, so it must hold the focus before the
    // first press.
    view->setFocus();
    QMenuBar* bar = frame->menuBar();
    const QList<QAction*> menus = bar->actions();
    ASSERT_GE(menus.size(), 2);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    // Tells from the drawn pixels whether a menu title is highlighted. Text and edges cover part
    // of the background, so more than a quarter of the item in the exact highlight colour is
    // enough: an item of 40 by 20 has 800 pixels and needs at least 201.
    auto highlighted = [&](QAction* menu) {
        const QImage shot = bar->grab().toImage();
        const QRect item = bar->actionGeometry(menu);
        int count = 0;
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                count += shot.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        return count > item.width() * item.height() / 4;
    };
    // The focus widget is looked up at each press, so a key goes where the previous one left the
    // focus: first to the view, then to the menu bar.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    EXPECT_FALSE(highlighted(menus[0]));
    struct Way {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each way in is also tried as the way out, from the second menu, and the second round starts
    // only after the first has given the focus back to the view.
    for (const Way& way : {Way{"F10", Qt::Key_F10, Qt::NoModifier}, Way{"Alt", Qt::Key_Alt, Qt::AltModifier}}) {
        SCOPED_TRACE(way.name);
        press(way.key, way.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(bar->activeAction(), menus[0]);
        EXPECT_TRUE(highlighted(menus[0]));
        press(Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), menus[1]);
        EXPECT_TRUE(highlighted(menus[1]));
        EXPECT_FALSE(highlighted(menus[0]));
        press(way.key, way.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), view);
        EXPECT_FALSE(highlighted(menus[1]));
    }
    press(Qt::Key_F10);
    press(Qt::Key_Down);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, menus[0]->menu());
    // This Escape is sent straight to the open menu. The next one goes to the focus widget, and
    // only after it must the view have the keys again.
    QTest::keyClick(popup, Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), view);
}

TEST_F(FrameWindowTest, PromptsAndTooltipsComeFromTheStringTable)
{
    QAction* find = frame->toolBar->ButtonAction(kFindAgain);
    QAction* cut = frame->toolBar->ButtonAction(cmd::kEditCut);
    QAction* open = frame->toolBar->ButtonAction(cmd::kFileOpen);
    ASSERT_TRUE(find && cut && open);
    // The string is stored as prompt, newline, tooltip: the part after the newline is expected
    // here and the part before it in the status tip. The doubled backslash in the prompt is one
    // literal backslash followed by "id", not a line break.
    EXPECT_EQ(find->toolTip(), "Find Again");
    EXPECT_EQ(find->statusTip(), "Find the next item with the specified name\\id.");
    // The program's own text for a framework command, and the framework's where it has none.
    EXPECT_EQ(cut->toolTip(), "Cut");
    EXPECT_EQ(cut->statusTip(), "Clears a selection of all Tiles");
    EXPECT_EQ(open->toolTip(), "Open");
    EXPECT_EQ(open->statusTip(), "Opens an existing document.");
    // Import has no button in kMainButtons, so its action is looked up through the menu bar.
    QAction* import = MenuBuilder::FindAction(frame->menuBar(), kImport);
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->statusTip(), "Import Items from a .itm file.");

    // Hovering a button puts its prompt in the message pane; leaving it brings back "Ready".
    Show();
    QWidget* button = frame->toolBar->widgetForAction(find);
    StatusBar* status = frame->GetStatusBar();
    EXPECT_EQ(status->PaneText(0), "Ready");
    QTest::mouseMove(button);
    EXPECT_EQ(status->PaneText(0), "Find the next item with the specified name\\id.");
    QTest::mouseMove(view, view->rect().center());
    EXPECT_EQ(status->PaneText(0), "Ready");
}

TEST_F(FrameWindowTest, StatusPanesAreAsWideAsTheirStrings)
{
    StatusBar* status = frame->GetStatusBar();
    // One pane for each entry of kIndicators: the message pane first, then cursor and terrain.
    ASSERT_EQ(status->PaneCount(), 3);
    // Measured in the pane's own font, so the expected widths follow whatever font the machine
    // has. Both texts repeat the pane strings in kStrings, outer spaces included, and must change
    // with them.
    QFontMetrics metrics(status->Pane(1)->font());
    int cursorText = metrics.horizontalAdvance("   1024, 1024 ");
    int terrainText = metrics.horizontalAdvance("Terrain Type = 99999999");
    EXPECT_GE(status->Pane(1)->width(), cursorText);
    // Leaves room for margins but not for a stretched pane: a text 90 pixels wide allows 90 to
    // 105.
    EXPECT_LT(status->Pane(1)->width(), cursorText + 16);
    EXPECT_GE(status->Pane(2)->width(), terrainText);
    EXPECT_LT(status->Pane(2)->width(), terrainText + 16);
}

TEST_F(FrameWindowTest, ToolbarsDockOneBesideAnotherAndHoldAComboBox)
{
    constexpr int kTools[] = {kFill, 0, 32402};
    constexpr int kAlign[] = {32557, 32558, 0, 32561, 32579};
    ToolBar* tools = frame->CreateToolBar(130, kTools, "Tools", true);
    ToolBar* align = frame->CreateToolBar(255, kAlign, "Alignment", true);
    ASSERT_TRUE(tools && align);
    // Tools is first given a row of its own, so docking it beside Alignment has to bring it up to
    // the main bar's row.
    frame->insertToolBarBreak(tools);
    // The order of these two calls makes the order on screen: Tools was created before Alignment
    // but is docked after it, and to its right.
    frame->DockToolBarBeside(align, frame->toolBar);
    frame->DockToolBarBeside(tools, align);

    auto* combo = new QComboBox;
    combo->addItems({"Unnamed Objects", "Used Objects"});
    // The combo box takes the place of command 32579's button. The bar still lists that command at
    // its position, and the returned action now governs whether the control is seen.
    QAction* holder = align->PlaceControl(32579, combo, 200);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(align->Control(32579), combo);
    EXPECT_EQ(FindControl(frame, 32579), combo);
    EXPECT_EQ(align->Commands(), (std::vector<int>{32557, 32558, 0, 32561, 32579}));
    frame->resize(900, 300); // room for the three bars on one row
    Show();

    // Main, then Alignment, then Tools along one row.
    EXPECT_EQ(frame->toolBarArea(align), Qt::TopToolBarArea);
    EXPECT_EQ(align->y(), frame->toolBar->y());
    EXPECT_EQ(tools->y(), frame->toolBar->y());
    EXPECT_GT(align->x(), frame->toolBar->x());
    EXPECT_GT(tools->x(), align->x());
    EXPECT_EQ(combo->width(), 200);
    EXPECT_TRUE(combo->isVisible());
    holder->setVisible(false);
    // Hiding the action may reach the combo box only through the event loop, so the loop runs
    // until the box is gone or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->isVisible(); }));
    EXPECT_EQ(frame->FindToolBar(255), align);
}

TEST_F(FrameWindowTest, SizesItselfSoTheViewGetsTheAskedSize)
{
    frame->SizeClientTo(QSize(430, 270));
    // Checked before and after showing, since the layout done on showing must not let the menu,
    // toolbar or status bar take space from the view.
    EXPECT_EQ(view->size(), QSize(430, 270));
    Show();
    EXPECT_EQ(view->size(), QSize(430, 270));
    frame->CenterWindow();
    QRect screen = frame->screen()->geometry();
    // Centres are whole pixels, so halving an odd difference can leave the window one pixel off.
    EXPECT_LE(std::abs(frame->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame->frameGeometry().center().y() - screen.center().y()), 1);
}

// Within the screen's room the view gets its size whole; larger than the room, the window
// takes the room and the view, its size kept, scrolls to its far corner.
TEST_F(FrameWindowTest, AViewLargerThanTheScreenScrollsInsideTheRoom)
{
    const QSize room = frame->ClientRoom();
    // The first case asks for 300 by 200 and expects no scroll bars, which holds only where the
    // room is larger than that.
    ASSERT_GT(room.width(), 300);
    ASSERT_GT(room.height(), 200);
    // The control the view gave the focus keeps it.
    auto* edit = new QLineEdit(view);
    Show();
    edit->show();
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    struct Case {
        QSize client;
        bool scrolls;
    };
    // One size that fits, one too large both ways, and one too wide only. With a room of 1000 by
    // 700 these are 300 by 200, 1150 by 790 and 1040 by 200.
    for (const Case& c :
         {Case{QSize(300, 200), false}, Case{room + QSize(150, 90), true}, Case{QSize(room.width() + 40, 200), true}}) {
        SCOPED_TRACE(c.client.width());
        frame->SizeClientWithin(c.client);
        Show();
        auto* area = qobject_cast<QScrollArea*>(frame->centralWidget());
        ASSERT_NE(area, nullptr);
        // The scroll bars come with the layout the showing posted.
        EXPECT_TRUE(platform::testing_support::TurnUntil([&] {
            const bool bars = area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
            // expandedTo takes the larger value in each direction: 1040 by 200 in a viewport of
            // 1000 by 600 gives a view of 1040 by 600. Size and scroll bars are awaited together,
            // because one may settle before the other.
            return view->size() == c.client.expandedTo(area->viewport()->size()) && bars == c.scrolls;
        }));
        EXPECT_EQ(area->widget(), view);
        // As large as asked for, or as the room shown where that is larger.
        EXPECT_EQ(view->size(), c.client.expandedTo(area->viewport()->size()));
        EXPECT_TRUE(edit->hasFocus());
        // The available geometry leaves out space the desktop keeps for itself, such as a panel,
        // so the window with its bars is held to less than the whole screen where there is one.
        const QRect available = frame->screen()->availableGeometry();
        EXPECT_LE(frame->width(), available.width());
        EXPECT_LE(frame->height(), available.height());
        const bool bars = area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
        EXPECT_EQ(bars, c.scrolls);
        // Where nothing scrolls the maximum equals the minimum, so these two lines leave the view
        // in place and the corner check below serves all three cases.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // Pixels count from 0, so the last one of a 300 by 200 view is at (299, 199). Mapped into
        // the viewport it must lie inside, or part of the view could not be reached.
        const QPoint corner = view->mapTo(area->viewport(), QPoint(c.client.width() - 1, c.client.height() - 1));
        EXPECT_TRUE(area->viewport()->rect().contains(corner)) << corner.x() << "," << corner.y();
    }
    // A window the user makes larger gives the view the room, as a window without scroll bars does.
    frame->SizeClientWithin(QSize(300, 200));
    frame->resize(frame->size() + QSize(120, 80));
    auto* area = qobject_cast<QScrollArea*>(frame->centralWidget());
    ASSERT_NE(area, nullptr);
    // The new size reaches the view through the layout, so the event loop runs until the view has
    // grown past 300 by 200.
    EXPECT_TRUE(platform::testing_support::TurnUntil([&] { return view->width() > 300 && view->height() > 200; }));
    EXPECT_EQ(view->size(), area->viewport()->size());
    EXPECT_GT(view->width(), 300);
    EXPECT_GT(view->height(), 200);
}

TEST_F(FrameWindowTest, DroppedFilesOpenAsDocuments)
{
    QString path = WriteFile("dropped.qtf", "from the desktop");
    // Set before the drop, since the test is about a frame that has been told to take files.
    frame->DragAcceptFiles(true);
    EXPECT_TRUE(platform::testing_support::DropFiles(frame, {path}));
    // The cast holds because the template registered in TextApp::InitInstance makes TextDoc
    // documents.
    auto* doc = static_cast<TextDoc*>(frame->GetActiveDocument());
    EXPECT_EQ(doc->PathName(), path);
    EXPECT_EQ(doc->text, "from the desktop");

    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so if it were accepted afterwards, only the frame's handling
    // could have done it. It carries plain text and no file.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(frame, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(FrameWindowTest, PictureOfTheFrameWithMenuToolbarAndStatusBar)
{
    view->OnUpdateCommand(kCursorPane, [](CommandUi& ui) { ui.SetText("  12,   34"); });
    view->OnUpdateCommand(kTerrainPane, [](CommandUi& ui) { ui.SetText("Terrain Type = 3"); });
    view->OnCommand(cmd::kEditCopy, [] {});
    frame->SizeClientTo(QSize(480, 240));
    // Has the update handlers above run now, so that the picture shows their pane texts rather
    // than whatever the panes held before.
    frame->RunIdleUpdate();
    ShowAndGrab(*frame, "sdi_frame");
    EXPECT_FALSE(frame->menuBar()->isHidden());
    EXPECT_TRUE(frame->toolBar->isVisible());
    EXPECT_TRUE(frame->GetStatusBar()->isVisible());
}

} // namespace
} // namespace platform::framework_test
