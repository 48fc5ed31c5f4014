// Floating tool windows: owned by the main frame, hidden by their close box, shown without
// taking the activation, reporting their rectangle, with limits on their client area and a
// toolbar of their own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "platform/testing/active_tool_window.h"
#include "platform/ui/app/tests/framework_fixture.h"
#include "platform/ui/app/tool_window_group.h"
#include "platform/ui/app/window_placement.h"
#include "platform/testing/qt_printers.h"

namespace platform::framework_test {
namespace {

constexpr int kFloors = 32567;
constexpr int kObjects = 32569;
constexpr int kPaletteButtons[] = {kFloors, kObjects, 0, 32593};

class Palette : public ToolWindow {
public:
    explicit Palette(QWidget* owner) : ToolWindow(owner)
    {
        OnCommand(kFloors, [this] { current = kFloors; });
        OnCommand(kObjects, [this] { current = kObjects; });
        OnUpdateCommand(kFloors, [this](CommandUi& ui) { ui.SetCheck(current == kFloors); });
        OnUpdateCommand(kObjects, [this](CommandUi& ui) { ui.SetCheck(current == kObjects); });
        OnUpdateCommand(32593, [this](CommandUi& ui) { ui.Enable(current == kObjects); });
        OnCommand(32593, [] {});
    }
    ToolBar* bar = nullptr;
    int current = 0;

protected:
    bool OnCreate(const CreateContext* context) override
    {
        if (!ToolWindow::OnCreate(context)) {
            return false;
        }
        bar = CreateToolBar(261, kPaletteButtons, "Palette");
        SetClient(new QWidget);
        SetClientSizeLimits(QSize(100, 100), QSize(2048, 2048));
        return bar != nullptr;
    }
};

class ToolWindowTest : public RunningAppTest {
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        palette = new Palette(frame);
        ASSERT_TRUE(palette->LoadFrame(0));
        palette->setWindowTitle("CFS Viewer");
    }

    Palette* palette = nullptr;
};

TEST_F(ToolWindowTest, ClosingHidesTheWindowWhichComesBackWhereItWas)
{
    std::vector<QRect> reported;
    palette->SetRectListener([&](const QRect& r) { reported.push_back(r); });
    // Below the frame's menu and toolbar, which it keeps clear of.
    palette->SetWindowRect(QRect(40, 300, 220, 260));
    palette->ShowNoActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), QRect(40, 300, 220, 260));
    EXPECT_EQ(palette->WindowRect(), QRect(40, 300, 220, 260));

    palette->close();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(palette->IsDestroyed());
    Settle();
    palette->ShowNoActivate();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->WindowRect(), QRect(40, 300, 220, 260));
    EXPECT_EQ(palette->parentWidget(), frame);
    EXPECT_TRUE(palette->windowFlags().testFlag(Qt::Tool));
}

TEST_F(ToolWindowTest, AWindowGoesWholeOntoTheScreenClearOfTheOwnersOtherWindows)
{
    const QRect room = palette->screen()->availableGeometry();
    // Kept by a session at another scale: almost wholly below the screen.
    palette->SetWindowRect(QRect(room.right() - 300, room.bottom() - 40, 639, 256));
    palette->ShowNoActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    EXPECT_TRUE(room.contains(palette->WindowRect())) << ::testing::PrintToString(palette->WindowRect());
    EXPECT_EQ(palette->WindowRect().size(), QSize(639, 256));

    auto* radar = new Palette(frame);
    ASSERT_TRUE(radar->LoadFrame(0));
    const auto clear = [&] { return !radar->WindowRect().intersects(palette->WindowRect()); };
    // Asked for a place over the first, shown, and given it while shown.
    radar->SetWindowRect(palette->WindowRect().translated(-100, -100));
    radar->ShowNoActivate();
    EXPECT_TRUE(clear()) << ::testing::PrintToString(radar->WindowRect());
    radar->SetWindowRect(palette->WindowRect());
    EXPECT_TRUE(clear()) << ::testing::PrintToString(radar->WindowRect());
    EXPECT_TRUE(room.contains(radar->WindowRect()));
    // Hidden for a while (a drag), the first keeps its place from a window shown meanwhile.
    radar->hide();
    palette->HideForNow();
    radar->SetWindowRect(palette->WindowRect());
    radar->ShowNoActivate();
    EXPECT_TRUE(clear()) << ::testing::PrintToString(radar->WindowRect());
    // Hidden for good, it does not.
    radar->hide();
    palette->ShowNoActivate();
    palette->hide();
    radar->SetWindowRect(palette->WindowRect());
    radar->ShowNoActivate();
    EXPECT_EQ(radar->WindowRect().topLeft(), palette->WindowRect().topLeft());

    // Nor over the view's scroll bar.
    radar->hide();
    frame->resize(600, 500);
    view->ShowScrollBar(Qt::Vertical, true);
    const QScrollBar* bar = view->findChild<QScrollBar*>();
    ASSERT_TRUE(bar && bar->isVisible());
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    radar->SetWindowRect(QRect(barRect.left() - 60, barRect.top() + 20, 120, 120));
    radar->ShowNoActivate();
    EXPECT_FALSE(radar->WindowRect().intersects(barRect)) << ::testing::PrintToString(radar->WindowRect());

    // Where no place is clear of everything, the other tool window gives way before the owner's
    // menu and toolbars: asked for a place over them, with the first window filling the rest.
    radar->hide();
    frame->setGeometry(room);
    Settle();
    palette->show();
    palette->SetWindowRect(room);
    const std::vector<QRect> bars = OwnerBars(*palette);
    ASSERT_FALSE(bars.empty());
    radar->SetWindowRect(QRect(room.topLeft(), QSize(300, 300)));
    radar->ShowNoActivate();
    for (const QRect& taken : bars) {
        EXPECT_FALSE(radar->WindowRect().intersects(taken))
            << ::testing::PrintToString(radar->WindowRect()) << " covers " << ::testing::PrintToString(taken);
    }
    EXPECT_TRUE(room.contains(radar->WindowRect()));
}

TEST_F(ToolWindowTest, ShownBeforeItsOwnerItGoesUpRightAfterTheOwnersWindowAtItsContentsSize)
{
    // A window manager keeps a window above another only when it manages that other already as it
    // maps the window: the owner's window is asked onto the screen first.
    frame->hide();
    auto* radar = new ToolWindow(frame);
    ASSERT_TRUE(radar->LoadFrame(0));
    radar->SetClient(new QWidget);
    radar->SetClientSizeLimits(QSize(100, 100), QSize(2048, 2048));
    std::vector<QString> order;
    struct Recorder : QObject {
        std::vector<QString>* order;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<QWidget*>(watched)->isWindow()) {
                order->push_back(watched->objectName());
            }
            return false;
        }
    } recorder;
    recorder.order = &order;
    frame->setObjectName("frame");
    radar->setObjectName("radar");
    palette->setObjectName("palette");
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(radar), static_cast<QWidget*>(palette)}) {
        w->installEventFilter(&recorder);
    }
    radar->ShowNoActivate();
    palette->ShowNoActivate();
    EXPECT_FALSE(radar->isVisible());
    frame->show();
    // In the order they were asked to show.
    EXPECT_EQ(order, (std::vector<QString>{"frame", "radar", "palette"}));
    EXPECT_TRUE(radar->isVisible() && palette->isVisible());
    // Never given a size, as large as what it holds: Qt would make it 200 pixels wide first.
    EXPECT_EQ(radar->size(), QSize(100, 100));

    // Hidden again before the owner shows, it stays hidden.
    frame->hide();
    radar->hide();
    palette->ShowNoActivate();
    palette->hide();
    frame->show();
    EXPECT_FALSE(radar->isVisible() || palette->isVisible());
}

// The owner's tool windows as one group: the one shown first keeps its place, across a while
// hidden for a drag but not across a hiding for good; a later window is placed again when an
// earlier one comes over it; the user's first act is heard once, by every window.
TEST_F(ToolWindowTest, TheGroupKeepsTheShownOrderAndTheFirstAct)
{
    ToolWindowGroup& group = ToolWindowGroup::Of(frame, *palette);
    const QRect room = palette->screen()->availableGeometry();
    frame->setGeometry(room);
    const QRect first(room.left() + 300, room.top() + 300, 220, 200);
    const auto taken = [&](const ToolWindow& by, const ToolWindow& of) {
        const std::vector<QRect> before = group.FramesBefore(by);
        return std::find(before.begin(), before.end(), of.WindowRect()) != before.end();
    };
    struct Case {
        const char* what;
        std::function<void(ToolWindow& a, ToolWindow& b)> steps;
        // Whether `a` stands before `b` at the end, and `b` before `a`.
        bool aBefore, bBefore;
    };
    const Case cases[] = {
        {"shown one after the other", [](ToolWindow&, ToolWindow&) {}, true, false},
        {"hidden for a drag: its place stays taken meanwhile", [](ToolWindow& a, ToolWindow&) { a.HideForNow(); }, true,
         false},
        {"hidden for a drag and shown again: its turn kept",
         [](ToolWindow& a, ToolWindow&) {
             a.HideForNow();
             a.ShowNoActivate();
         },
         true, false},
        {"hidden for good and shown again: the last turn",
         [](ToolWindow& a, ToolWindow&) {
             a.hide();
             a.ShowNoActivate();
         },
         false, true},
        {"hidden for good: no place taken", [](ToolWindow& a, ToolWindow&) { a.hide(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = new Palette(frame);
        auto* b = new Palette(frame);
        ASSERT_TRUE(a->LoadFrame(0) && b->LoadFrame(0));
        a->SetWindowRect(first);
        a->ShowNoActivate();
        b->SetWindowRect(first.translated(400, 0));
        b->ShowNoActivate();
        c.steps(*a, *b);
        EXPECT_EQ(taken(*b, *a), c.aBefore);
        EXPECT_EQ(taken(*a, *b), c.bBefore);
        delete a;
        delete b;
    }

    // The earlier window moved over the later one: the later one gives way.
    auto* radar = new Palette(frame);
    ASSERT_TRUE(radar->LoadFrame(0));
    palette->SetWindowRect(first);
    palette->ShowNoActivate();
    radar->SetWindowRect(first.translated(400, 0));
    radar->ShowNoActivate();
    ASSERT_FALSE(radar->WindowRect().intersects(palette->WindowRect()));
    palette->SetWindowRect(radar->WindowRect());
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(palette->WindowRect().topLeft(), first.translated(400, 0).topLeft());
    EXPECT_FALSE(radar->WindowRect().intersects(palette->WindowRect()))
        << ::testing::PrintToString(radar->WindowRect());

    // Heard once: the first click, not the key after it.
    QSignalSpy acted(&group, &ToolWindowGroup::UserActed);
    ASSERT_FALSE(group.Acted());
    QTest::mouseClick(frame, Qt::LeftButton);
    QTest::keyClick(frame, Qt::Key_Down);
    EXPECT_TRUE(group.Acted());
    EXPECT_EQ(acted.count(), 1);
    EXPECT_EQ(&ToolWindowGroup::Of(frame, *radar), &group);
}

// The owner shrinks under a shown window and grows back, the user moves and sizes the window
// meanwhile: the window stands where it was placed, then where the user left it, never moved by
// the program, and the rectangle reported (and kept) is the user's throughout.
TEST_F(ToolWindowTest, TheOwnerChangingMovesNothingAndTheUsersMovesAreKept)
{
    const QRect room = palette->screen()->availableGeometry();
    frame->setGeometry(room);
    std::vector<QRect> reported;
    palette->SetRectListener([&](const QRect& r) { reported.push_back(r); });
    QRect user(room.right() - 400, room.bottom() - 320, 300, 200);
    palette->SetWindowRect(user);
    palette->ShowNoActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    QCoreApplication::processEvents();
    ASSERT_EQ(palette->WindowRect(), user);
    ASSERT_EQ(reported, std::vector<QRect>{user});
    // The user's first click: the program's start is over.
    QTest::mouseClick(frame, Qt::LeftButton);
    // Whatever the owner did is dealt with (its events queued, the placement asked) and the
    // window stands at `wanted`.
    const auto stands = [&](const QRect& wanted) {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
        }
        return palette->WindowRect() == wanted;
    };
    const auto shrinkOwner = [&] {
        // Its bars come across the window.
        frame->setGeometry(QRect(room.topLeft(), QSize(room.width(), user.top() + 80 - room.top())));
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the owner shrunk: its bars across the window", shrinkOwner},
        // What the window manager reports of the user's dragging.
        {"moved by the user",
         [&] {
             const QPoint to = palette->WindowRect().topLeft() - QPoint(200, 0);
             palette->windowHandle()->setFramePosition(to);
             EXPECT_TRUE(QTest::qWaitFor([&] { return palette->WindowRect().topLeft() == to; }));
             user = QRect(to, user.size());
         }},
        {"sized by the user",
         [&] {
             const QSize to = palette->size() + QSize(20, 10);
             palette->windowHandle()->resize(to);
             EXPECT_TRUE(QTest::qWaitFor([&] { return palette->size() == to; }));
             user.setSize(palette->WindowRect().size());
         }},
        {"the owner back at its size", [&] { frame->setGeometry(room); }},
        {"the owner shrunk again", shrinkOwner},
        {"the owner back again", [&] { frame->setGeometry(room); }},
    };
    for (const auto& [what, act] : steps) {
        SCOPED_TRACE(what);
        act();
        EXPECT_TRUE(stands(user)) << ::testing::PrintToString(palette->WindowRect());
        EXPECT_EQ(reported.back(), user);
        EXPECT_EQ(palette->Wanted(), user);
    }
}

// Shown without the activation: the window manager is told through the hints (a utility window
// transient for its owner, taking no keyboard while it maps), and the window system here, which
// activates every window it shows, has the activation given back to the owner as it comes; once on
// the screen the window takes the keyboard where it is given it.
TEST_F(ToolWindowTest, ShowingWithoutActivationLeavesTheFrameActive)
{
    palette->ShowNoActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    EXPECT_TRUE(palette->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(palette->windowType(), Qt::Tool);
    ASSERT_TRUE(palette->windowHandle());
    EXPECT_EQ(palette->windowHandle()->transientParent(), frame->windowHandle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == frame; }));
    EXPECT_FALSE(palette->isActiveWindow());
    // Shown as usual, it takes the activation.
    palette->hide();
    palette->setAttribute(Qt::WA_ShowWithoutActivating, false);
    palette->show();
    palette->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(palette));
}

TEST_F(ToolWindowTest, TheClientAreaKeepsWithinItsLimits)
{
    palette->ShowNoActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    palette->resize(20, 20);
    // Once the window is laid out again at the size it keeps.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return palette->Client()->width() >= 100 && palette->Client()->height() >= 100;
    })) << ::testing::PrintToString(palette->Client()->size());
    palette->resize(5000, 5000);
    EXPECT_LE(palette->Client()->width(), 2048);
    EXPECT_LE(palette->Client()->height(), 2048);
}

TEST_F(ToolWindowTest, ItsToolbarCommandsAndTicksAreItsOwn)
{
    palette->ShowNoActivate();
    QAction* floors = palette->bar->ButtonAction(kFloors);
    QAction* objects = palette->bar->ButtonAction(kObjects);
    QAction* defaults = palette->bar->ButtonAction(32593);
    ASSERT_TRUE(floors && objects && defaults);
    EXPECT_EQ(objects->toolTip(), "");
    objects->trigger();
    EXPECT_EQ(palette->current, kObjects);
    services.timers.Fire(palette, FrameWindow::kIdleTimerId);
    EXPECT_TRUE(objects->isChecked());
    EXPECT_FALSE(floors->isChecked());
    EXPECT_TRUE(defaults->isEnabled());
    floors->trigger();
    services.timers.Fire(palette, FrameWindow::kIdleTimerId);
    EXPECT_TRUE(floors->isChecked());
    EXPECT_FALSE(objects->isChecked());
    EXPECT_FALSE(defaults->isEnabled());
}

} // namespace
} // namespace platform::framework_test

namespace platform::framework_test {
namespace {

// The owner's keys reach through a tool window, Space among them; a button the keys reach in it
// is pressed by Space all the same, and by Return where no default button takes Return. A check
// box answers Space alone.
TEST_F(ToolWindowTest, AFocusedButtonTakesSpaceAndReturnBeforeTheOwnersKeys)
{
    int layers = 0;
    view->OnCommand(kNextLayer, [&layers] { ++layers; });
    auto* client = new QWidget;
    auto* tool = new QToolButton(client);
    tool->setText("Floors");
    tool->setCheckable(true);
    auto* push = new QPushButton("Defaults", client);
    auto* check = new QCheckBox("Grid", client);
    tool->setFocusPolicy(Qt::StrongFocus);
    tool->move(0, 0);
    push->move(0, 30);
    check->move(0, 60);
    palette->SetClient(client);
    ASSERT_TRUE(platform::testing_support::ActivateToolWindow(*palette));

    const struct {
        QAbstractButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } cases[] = {
        {tool, Qt::Key_Space, Qt::NoModifier, true},     {tool, Qt::Key_Return, Qt::NoModifier, true},
        {tool, Qt::Key_Enter, Qt::KeypadModifier, true}, {push, Qt::Key_Space, Qt::NoModifier, true},
        {push, Qt::Key_Return, Qt::NoModifier, true},    {check, Qt::Key_Space, Qt::NoModifier, true},
        {check, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->text() + " " + QKeySequence(c.key | c.modifiers).toString());
        int clicks = 0;
        const QMetaObject::Connection counted =
            QObject::connect(c.button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        c.button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.button);
        layers = 0;
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        QObject::disconnect(counted);
        EXPECT_EQ(clicks, c.presses ? 1 : 0);
        if (c.key == Qt::Key_Space) {
            EXPECT_EQ(layers, 0) << "the owner's key took it";
        }
    }
    // Away from the buttons the owner's Space is there as before.
    palette->hide();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    view->setFocus();
    layers = 0;
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(layers, 1);
}

} // namespace
} // namespace platform::framework_test
