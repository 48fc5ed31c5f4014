// A multiple-document frame with two child windows: routing through the active child, the
// menus of the frame and of the template, and the Window menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/app/mdi_frame.h"
#include "platform/ui/app/multi_doc_template.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test::mdi_frame_test {
namespace {

using namespace menu;
// The frame's own menu, shown while no child is open. It has no Window popup, so WindowMenu() is
// null then. Open stands here and not in kMapMenu, which lets a test tell the two File menus
// apart.
constexpr MenuEntry kNoMapMenu[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileOpen, "&Open...\tCtrl+O"),
    Separator(),
    Item(cmd::kAppExit, "E&xit"),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kAppAbout, "&About Editor..."),
    EndPopup(),
};
// The menu that replaces the frame's while a child is active. The entries for the open children
// are added to its Window popup, after the three commands. Close is in this table and not in
// kNoMapMenu.
constexpr MenuEntry kMapMenu[] = {
    Popup("&File"),
    Item(cmd::kFileNew, "&New\tCtrl+N"),
    Item(cmd::kFileClose, "&Close"),
    Item(cmd::kFileSave, "&Save\tCtrl+S"),
    EndPopup(),
    Popup("&Window"),
    Item(cmd::kWindowCascade, "&Cascade"),
    Item(cmd::kWindowTileHorizontal, "&Tile Horizontally"),
    Item(cmd::kWindowTileVertical, "Tile &Vertically"),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kAppAbout, "&About Editor..."),
    EndPopup(),
};
// One number ties the resources together: 128 picks the menu, title and keys for LoadFrame(128),
// and 129 those for the document template. An entry added under another number would not be found
// by either.
constexpr MenuResource kMdiMenus[] = {{128, kNoMapMenu}, {129, kMapMenu}};
// String 129 is one text of seven fields split by newlines, the first of them empty. The second
// field, "Map", is the base of the titles of new documents: Map1, Map2.
constexpr StringEntry kMdiStrings[] = {
    {128, "Editor"},
    {129, "\nMap\nEditor\nEditor Files(*.map)\n.map\nEditor.Document\nEditor Document"},
};
// Commands that only keys send.
constexpr int kFrameKey = 5006;
constexpr int kChildKey = 5007;
// F is in both tables: the child's binding wins while a child is active.
constexpr AccelEntry kNoMapKeys[] = {Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew),
                                     Accel(QKeyCombination(Qt::Key_F), kFrameKey)};
// Shift+Tab reaches Qt widgets as Key_Backtab with the Shift modifier still set, so the binding
// names both. Space is bound here and not in the frame's table, which shows whether the child's
// keys are in force.
constexpr AccelEntry kMapKeys[] = {Accel(QKeyCombination(Qt::Key_Space), 5005),
                                   Accel(QKeyCombination(Qt::Key_F), kChildKey),
                                   Accel(Qt::SHIFT | Qt::Key_Backtab, kChildKey)};
constexpr AccelResource kMdiKeys[] = {{128, kNoMapKeys}, {129, kMapKeys}};
// The empty braces are kinds of resources these tests do not use. The set has static storage, so
// the pointer given to Resources::Install stays valid for every test.
constexpr ResourceSet kMdiSet{kMdiStrings, {}, kMdiMenus, kMdiKeys, {}, {}, {}};

// The child window that the template makes for each document. Its two handlers write to the shared
// log, so a test can tell that a command or key went through the active child and not just to the
// frame.
class MapChild : public MdiChildFrame {
public:
    MapChild()
    {
        OnCommand(5005, [] { Log().push_back("child frame"); });
        OnCommand(kChildKey, [] { Log().push_back("child key"); });
    }
};

class EditorApp : public Application {
public:
    EditorApp() : Application("Editor") {}
    // Builds the program the way a real one starts: template first, then the main frame, then the
    // command line. A false return makes SetUp's assertion fail before a test body runs.
    bool InitInstance() override
    {
        SetRegistryKey("Quillmarsh");
        LoadStdProfileSettings(6);
        AddDocTemplate(MakeMultiDocTemplate<TextDoc, MapChild, TextView>(129));
        auto* main = new MdiFrame;
        if (!main->LoadFrame(128)) {
            // The frame has not been handed to SetMainWindow yet, so this function still has to
            // free it.
            delete main;
            return false;
        }
        SetMainWindow(main);
        CommandLineInfo info;
        // Asks for a start without a new document, so that each test begins with no child. It is
        // set before parsing because the arguments may change it; SetUp passes none.
        info.shellCommand = CommandLineInfo::ShellCommand::kFileNothing;
        ParseCommandLine(info);
        if (!ProcessShellCommand(info)) {
            return false;
        }
        main->show();
        return true;
    }
};

class MdiFrameTest : public FrameworkTest {
protected:
    // The resource set must be in place before InitInstance, which looks up menus, strings and
    // keys 128 and 129. The set that was there before is kept for TearDown to put back.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        previous_ = Resources::Install(&kMdiSet);
        app.SetArguments({});
        ASSERT_TRUE(app.InitInstance());
        // The cast holds because InitInstance passes an MdiFrame, and nothing else, to
        // SetMainWindow.
        frame = static_cast<MdiFrame*>(app.MainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }
    void TearDown() override
    {
        Resources::Install(previous_);
        FrameworkTest::TearDown();
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QMenu* m : frame->Menus()) {
            titles << m->title();
        }
        return titles;
    }
    // The Window menu's entries after its commands: "&1 Map1*" for the checked one.
    QStringList WindowList() const
    {
        QStringList entries;
        QMenu* menu = frame->WindowMenu();
        // With no child open there is no Window menu, and the list is empty rather than an error.
        if (!menu) {
            return entries;
        }
        for (QAction* a : menu->actions()) {
            int id = MenuBuilder::CommandOf(a);
            // Window entries carry ids from kFirstMdiChild upwards, the first child having that id
            // and the second the next one. The test on the id leaves out Cascade and the two Tile
            // commands.
            if (id >= cmd::kFirstMdiChild) {
                entries << a->text() + (a->isChecked() ? "*" : "");
            }
        }
        return entries;
    }

    EditorApp app;
    MdiFrame* frame = nullptr;
    const ResourceSet* previous_ = nullptr;
};

TEST_F(MdiFrameTest, StartsWithoutChildrenAndTheFramesOwnMenu)
{
    EXPECT_TRUE(frame->Children().empty());
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Help"}));
    EXPECT_EQ(frame->WindowMenu(), nullptr);
    EXPECT_EQ(frame->windowTitle(), "Editor");
}

TEST_F(MdiFrameTest, TwoChildrenShowTheTemplateMenuAndAWindowList)
{
    frame->SendCommand(cmd::kFileNew);
    frame->SendCommand(cmd::kFileNew);
    // Children() gives the windows in the order they were made, whichever is active, so the
    // indexes below stay valid after Map1 is brought forward.
    std::vector<MdiChildFrame*> children = frame->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->windowTitle(), "Map1");
    EXPECT_EQ(children[1]->windowTitle(), "Map2");
    EXPECT_EQ(frame->ActiveChild(), children[1]);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Window", "&Help"}));
    EXPECT_EQ(WindowList(), (QStringList{"&1 Map1", "&2 Map2*"}));

    // The first entry brings Map1 forward; commands follow the active child.
    QAction* first = MenuBuilder::FindAction(frame->menuBar(), cmd::kFirstMdiChild);
    ASSERT_NE(first, nullptr);
    first->trigger();
    EXPECT_EQ(frame->ActiveChild(), children[0]);
    EXPECT_EQ(frame->GetActiveDocument()->Title(), "Map1");
    EXPECT_EQ(WindowList(), (QStringList{"&1 Map1*", "&2 Map2"}));
    // Command 5005 is handled in MapChild alone, so the log entry proves that the frame passed it
    // on to its active child.
    frame->SendCommand(5005);
    EXPECT_EQ(Log().back(), "child frame");

    // Update handlers of the window entries tick the active one when the menu opens.
    emit frame->WindowMenu()->aboutToShow();
    EXPECT_TRUE(MenuBuilder::FindAction(frame->menuBar(), cmd::kFirstMdiChild)->isChecked());
    EXPECT_TRUE(MenuBuilder::FindAction(frame->menuBar(), cmd::kWindowCascade)->isEnabled());
}

TEST_F(MdiFrameTest, TilingPutsTheChildrenSideBySideOrAboveEachOther)
{
    frame->SendCommand(cmd::kFileNew);
    frame->SendCommand(cmd::kFileNew);
    std::vector<MdiChildFrame*> c = frame->Children();
    frame->SendCommand(cmd::kWindowTileVertical);
    EXPECT_EQ(c[0]->y(), c[1]->y());
    // QRect::right() is the last column inside the rectangle, hence the + 1: a child at x 0 that
    // is 320 wide has right() 319, and its neighbour starts at 320. bottom() works the same way
    // below.
    EXPECT_EQ(c[0]->geometry().right() + 1, c[1]->x());
    frame->SendCommand(cmd::kWindowTileHorizontal);
    EXPECT_EQ(c[0]->x(), c[1]->x());
    EXPECT_EQ(c[0]->geometry().bottom() + 1, c[1]->y());
    frame->SendCommand(cmd::kWindowCascade);
    EXPECT_LT(c[0]->y(), c[1]->y());
}

// Window > Cascade from each arrangement: every child keeps at least half the area each way,
// inside it, a title bar below the one behind it, and the active child stays in front.
TEST_F(MdiFrameTest, CascadedChildrenKeepAUsableSizeWithTheActiveOneInFront)
{
    // A fixed size gives the half-size checks below a known room to work in.
    frame->resize(900, 700);
    enum class From { kMaximised, kTiledAbove, kTiledBeside };
    for (From from : {From::kMaximised, From::kTiledAbove, From::kTiledBeside}) {
        for (int count : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "from " << int(from) << " with " << count << " children");
            // Adds only the windows still lacking, so the children of the previous count are used
            // again with the arrangement it left. They are closed once all three counts are done.
            while (frame->Children().size() < size_t(count)) {
                frame->SendCommand(cmd::kFileNew);
            }
            if (from == From::kMaximised) {
                frame->ActiveChild()->showMaximized();
            } else {
                frame->SendCommand(from == From::kTiledAbove ? cmd::kWindowTileHorizontal : cmd::kWindowTileVertical);
            }
            // The first child made, not the newest, is activated. With two or three children the
            // front window then differs from the last one in creation order, so a cascade that
            // merely followed creation order would be caught.
            MdiChildFrame* active = frame->Children().front();
            frame->MdiActivate(active);
            MenuBuilder::FindAction(frame->menuBar(), cmd::kWindowCascade)->trigger();

            // Child geometry is relative to the area's viewport, so this rectangle can be compared
            // with it directly.
            const QRect area = frame->MdiArea()->viewport()->rect();
            // Stacking order runs from the rearmost window to the front one, so back() is the
            // window on top and stacked[i - 1] lies directly behind stacked[i].
            QList<QMdiSubWindow*> stacked = frame->MdiArea()->subWindowList(QMdiArea::StackingOrder);
            ASSERT_EQ(stacked.size(), count);
            EXPECT_EQ(stacked.back(), active);
            EXPECT_EQ(frame->ActiveChild(), active);
            for (int i = 0; i < count; ++i) {
                const QRect place = stacked[i]->geometry();
                EXPECT_FALSE(stacked[i]->isMaximized()) << i;
                EXPECT_TRUE(area.contains(place)) << i;
                EXPECT_GE(place.width(), area.width() / 2) << i;
                EXPECT_GE(place.height(), area.height() / 2) << i;
                if (i > 0) {
                    EXPECT_GT(place.top(), stacked[i - 1]->geometry().top()) << i;
                    EXPECT_GT(place.left(), stacked[i - 1]->geometry().left()) << i;
                }
            }
            // The Window list brings one from behind to the front.
            if (count > 1) {
                // The second entry belongs to Children()[1], which is behind at this point because
                // Children()[0] was made active before the cascade.
                MenuBuilder::FindAction(frame->menuBar(), cmd::kFirstMdiChild + 1)->trigger();
                EXPECT_EQ(frame->MdiArea()->subWindowList(QMdiArea::StackingOrder).back(), frame->Children()[1]);
            }
        }
        // Each Close ends the active child. No document was modified, so no question comes up, and
        // the next arrangement starts from an empty frame.
        while (!frame->Children().empty()) {
            frame->SendCommand(cmd::kFileClose);
        }
        Settle();
    }
}

// A floating window of the frame over the area's corner (the level editor's radar) stays
// above every child: no cascaded title bar starts under it.
TEST_F(MdiFrameTest, CascadedTitleBarsStartPastAFloatingWindowOverTheCorner)
{
    frame->resize(900, 700);
    frame->SendCommand(cmd::kFileNew);
    frame->SendCommand(cmd::kFileNew);
    // Qt::Tool makes this a top-level window in spite of its parent, so it is placed in screen
    // coordinates and the area's corner has to be mapped to them first.
    auto* radar = new QWidget(frame, Qt::Tool);
    const QPoint corner = frame->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
    radar->setGeometry(QRect(corner, QSize(120, 90)));
    radar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(radar));
    frame->SendCommand(cmd::kWindowCascade);
    // Mapped back into the viewport's coordinates to compare with the children. frameGeometry()
    // takes in any border and title bar from the window system, which may cover more than the 120
    // by 90 asked for.
    const QRect covered(frame->MdiArea()->viewport()->mapFromGlobal(radar->frameGeometry().topLeft()),
                        radar->frameGeometry().size());
    for (MdiChildFrame* child : frame->Children()) {
        // Without a border the tool window covers columns 0 to 119, so a child may start at 120 at
        // the earliest.
        EXPECT_GT(child->geometry().left(), covered.right());
        EXPECT_GE(child->width(), frame->MdiArea()->viewport()->width() / 2);
    }
    // Hidden, it takes no room.
    radar->hide();
    frame->SendCommand(cmd::kWindowCascade);
    EXPECT_EQ(frame->Children().front()->geometry().left(), 0);
    delete radar;
}

// Far more windows than one diagonal holds: they start again from the corner, none smaller
// than half the area, none outside it.
TEST(MdiCascadeTest, ManyWindowsStartAgainFromTheCorner)
{
    // Half of this area is 320 by 150. A place that size which also lies inside the area can start
    // no further right than 320 and no lower than 150, which bounds the diagonal.
    const QRect area(0, 0, 640, 300);
    // CascadePlaces is static and works on plain rectangles, so no frame or application is needed.
    // The null QRect means that nothing covers the corner.
    const std::vector<QRect> places = MdiFrame::CascadePlaces(area, 40, 20, QRect());
    ASSERT_EQ(places.size(), 40u);
    int restarts = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(area.contains(places[i])) << i;
        EXPECT_GE(places[i].width(), 320) << i;
        EXPECT_GE(places[i].height(), 150) << i;
        // Adds one for each later place that is back at the corner. The first place is left out,
        // since starting there is no restart; more than one restart means at least three
        // diagonals.
        restarts += i > 0 && places[i].topLeft() == area.topLeft();
    }
    EXPECT_GT(restarts, 1);
    // A covered corner wider than half the area leaves each window half the area still.
    for (const QRect& place : MdiFrame::CascadePlaces(area, 3, 20, QRect(0, 0, 500, 40))) {
        EXPECT_TRUE(area.contains(place));
        // Past the covered 500 columns only 140 of the 640 remain, fewer than the 320 a window
        // must keep. Size therefore wins over staying clear of the covered part.
        EXPECT_GE(place.width(), 320);
    }
}

TEST_F(MdiFrameTest, ClosingAModifiedChildAsksAndTheLastOneBringsBackTheFramesMenu)
{
    frame->SendCommand(cmd::kFileNew);
    frame->SendCommand(cmd::kFileNew);
    auto* map2 = static_cast<TextDoc*>(frame->GetActiveDocument());
    // The flag is what makes closing ask. Map1 stays unmodified, so its close further down needs
    // no expected message.
    map2->SetModifiedFlag();

    // The first question is checked in full, with title, icon and buttons, and answered with
    // Cancel, which must leave both children open.
    services.messages.Expect({"Do you want to save the changes to Map2?", QString("Editor"), MessageIcon::kQuestion,
                              MessageButtons::kYesNoCancel, kIdCancel});
    frame->SendCommand(cmd::kFileClose);
    EXPECT_EQ(frame->Children().size(), 2u);

    services.messages.Expect("Do you want to save the changes to Map2?", kIdNo);
    // Closes through the widget instead of the File menu command, and the same question has to
    // come up. No drops the changes and lets the window go.
    frame->ActiveChild()->close();
    ASSERT_EQ(frame->Children().size(), 1u);
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), "Map1");
    EXPECT_EQ(WindowList(), QStringList{"&1 Map1*"});
    // The document goes with its only window: the template is left holding Map1 alone.
    EXPECT_EQ(app.Templates().front()->Documents().size(), 1u);

    frame->SendCommand(cmd::kFileClose);
    EXPECT_TRUE(frame->Children().empty());
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Help"}));
    Settle();
}

// The last child closed from the File menu, by clicks: the menu bar is the frame's own again
// and the first click on its File opens the menu.
TEST_F(MdiFrameTest, AfterTheLastChildClosesTheFirstClickOnFileOpensIt)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Clicks the title as a user would and returns the menu that opened. The result is null if the
    // bar has no such title or if no menu popped up after the click.
    const auto clickTitle = [this](const QString& title) -> QMenu* {
        QMenuBar* bar = frame->menuBar();
        for (QAction* a : bar->actions()) {
            if (a->text() == title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
                return qobject_cast<QMenu*>(QApplication::activePopupWidget());
            }
        }
        return nullptr;
    };
    // A maximised child puts its buttons into the menu bar, and takes them along when it goes.
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "restored");
        frame->SendCommand(cmd::kFileNew);
        ASSERT_EQ(frame->Children().size(), 1u);
        if (maximised) {
            frame->ActiveChild()->showMaximized();
        }
        QMenu* file = clickTitle("&File");
        ASSERT_NE(file, nullptr);
        QAction* close = MenuBuilder::FindAction(frame->menuBar(), cmd::kFileClose);
        ASSERT_NE(close, nullptr);
        // This click closes the child whose own menu is open at that moment, so the menu bar
        // changes back while the click is still being handled.
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(close).center());
        Settle();
        ASSERT_TRUE(frame->Children().empty());
        ASSERT_EQ(MenuTitles(), (QStringList{"&File", "&Help"}));

        QMenu* opened = clickTitle("&File");
        ASSERT_NE(opened, nullptr) << "the first click opened no menu";
        EXPECT_TRUE(opened->isVisible());
        // Open is in the frame's table and not in the template's, so finding it in the popup
        // proves that this File menu is the frame's own.
        EXPECT_TRUE(opened->actions().contains(MenuBuilder::FindAction(frame->menuBar(), cmd::kFileOpen)));
        // An open popup would take the next round's clicks, so it is closed first.
        opened->close();
    }
}

TEST_F(MdiFrameTest, OpeningAFileMakesAChildNamedAfterIt)
{
    QString path = WriteFile("harbour.map", "tiles");
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    ASSERT_EQ(frame->Children().size(), 1u);
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), "harbour.map");
    // The text comes from the file, so the document was loaded and not merely named after it.
    EXPECT_EQ(static_cast<TextDoc*>(frame->GetActiveDocument())->text, "tiles");
    // Opening it again only brings its window forward.
    EXPECT_EQ(app.OpenDocumentFile(path), frame->GetActiveDocument());
    EXPECT_EQ(frame->Children().size(), 1u);
}

// Keys go to the widget that has the focus in the active child, as a user types them.
TEST_F(MdiFrameTest, TheActiveChildsKeysComeAndGoWithItAndTheFramesKeysStayBehindThem)
{
    frame->OnCommand(kFrameKey, [] { Log().push_back("frame key"); });
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Clears the log, sends the key to the focused widget, or to the frame if there is none, and
    // returns a copy of what was logged. Each check thus sees the effect of its own key press
    // alone.
    auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Log().clear();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(target, key, modifiers);
        return Log();
    };

    // Without a child: the frame's table only.
    EXPECT_EQ(press(Qt::Key_F), std::vector<string>{"frame key"});
    EXPECT_TRUE(press(Qt::Key_Space).empty());
    // Ctrl+N does more than fill the log: it makes the child that the next checks rely on.
    EXPECT_EQ(press(Qt::Key_N, Qt::ControlModifier), (std::vector<string>{"new", "initial update"}));

    // A child: its keys, the frame's where it has none.
    ASSERT_EQ(frame->Children().size(), 1u);
    // The focus is put inside the child, so that the keys start from its view and not from the
    // frame.
    frame->ActiveChild()->GetActiveView()->setFocus();
    EXPECT_EQ(press(Qt::Key_Space), std::vector<string>{"child frame"});
    EXPECT_EQ(press(Qt::Key_F), std::vector<string>{"child key"});
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), std::vector<string>{"child key"});
    // The child's table has no Ctrl+N, so the key falls through to the frame's table and makes a
    // second child.
    EXPECT_EQ(press(Qt::Key_N, Qt::ControlModifier), (std::vector<string>{"new", "initial update"}));
    ASSERT_EQ(frame->Children().size(), 2u);
    EXPECT_EQ(press(Qt::Key_Space), std::vector<string>{"child frame"});

    // The last child gone: the frame's own table again.
    frame->SendCommand(cmd::kFileClose);
    frame->SendCommand(cmd::kFileClose);
    ASSERT_TRUE(frame->Children().empty());
    EXPECT_TRUE(press(Qt::Key_Space).empty());
    EXPECT_EQ(press(Qt::Key_F), std::vector<string>{"frame key"});
    Settle();
}

TEST_F(MdiFrameTest, ClosingTheMaximisedChildLeavesTheNextOneMaximisedAndActive)
{
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "the first made closed" : "the last made closed");
        frame->SendCommand(cmd::kFileNew);
        frame->ActiveChild()->showMaximized();
        frame->SendCommand(cmd::kFileNew);
        frame->ActiveChild()->showMaximized();
        std::vector<MdiChildFrame*> children = frame->Children();
        ASSERT_EQ(children.size(), 2u);
        // Maximising one restores the other, as the system's own MDI does.
        EXPECT_FALSE(children[0]->isMaximized());
        // Activating the first child also maximises it, because the maximised state moves with the
        // activation. Close then acts on that child instead of the newest.
        if (closeFirst) {
            frame->MdiActivate(children[0]);
            EXPECT_TRUE(children[0]->isMaximized());
        }
        // The child that is not active at the time of the Close: children[0] when the newest is
        // closed, children[1] when the first is.
        MdiChildFrame* stays = children[closeFirst ? 1 : 0];
        frame->SendCommand(cmd::kFileClose);
        ASSERT_EQ(frame->Children(), std::vector<MdiChildFrame*>{stays});
        EXPECT_EQ(frame->ActiveChild(), stays);
        // The frame and the QMdiArea each report an active window, and after the close both must
        // name the one that is left.
        EXPECT_EQ(frame->MdiArea()->activeSubWindow(), stays);
        EXPECT_TRUE(stays->isMaximized());
        // The maximised state alone is not enough; the remaining child must really fill the
        // viewport.
        EXPECT_EQ(stays->geometry(), frame->MdiArea()->viewport()->rect());
        frame->SendCommand(cmd::kFileClose);
        Settle();
    }
}

} // namespace
} // namespace platform::framework_test::mdi_frame_test
