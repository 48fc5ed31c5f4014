#include "platform/ui/app/tool_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVariant>
#include <QWindow>

#include <algorithm>

#include "platform/ui/app/window_placement.h"
#include "platform/ui/app/x11_properties.h"

namespace platform {

namespace {

// Alt with a letter or a digit: a mnemonic of a control, or of a menu.
bool IsMnemonic(const QKeyEvent& key)
{
    const int k = key.key();
    return (key.modifiers() & Qt::AltModifier) &&
        ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9));
}

} // namespace

ToolWindow::ToolWindow(QWidget* owner) : FrameWindow(owner)
{
    setWindowFlags(Qt::Tool);
    setProperty(kUnplaced, true);
    if (owner) {
        owner->installEventFilter(this);
    }
    // Until the user first clicks or types in the program.
    qApp->installEventFilter(this);
    // The frame may be known with no move nor size of the window (as it is exposed), and the
    // screen's room changes.
    connect(&RoomOwner(), &WindowRoom::Changed, this, [this] {
        FeedFrame();
        PlaceAgainLater();
    });
}

void ToolWindow::setVisible(bool visible)
{
    const QWidget* owner = parentWidget();
    static quint64 asked = 0;
    waitsForOwner_ = visible && owner && !owner->isVisible();
    if (visible && !testAttribute(Qt::WA_Resized)) {
        // Qt makes a window it sizes itself at least 200 pixels wide; a tool window is as large as
        // what it holds from its first showing, so that the window manager is never told two sizes.
        resize(sizeHint().expandedTo(minimumSizeHint()));
    }
    if (waitsForOwner_) {
        waitOrder_ = ++asked;
    } else {
        FrameWindow::setVisible(visible);
    }
}

void ToolWindow::ShowThoseWaitingFor(QWidget& owner)
{
    // In the order they were asked to show: the first placed takes its place first.
    std::vector<ToolWindow*> waiting;
    for (ToolWindow* tool : owner.findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
        if (tool->waitsForOwner_) {
            waiting.push_back(tool);
        }
    }
    std::sort(waiting.begin(), waiting.end(),
              [](const ToolWindow* a, const ToolWindow* b) { return a->waitOrder_ < b->waitOrder_; });
    for (ToolWindow* tool : waiting) {
        tool->waitsForOwner_ = false;
        tool->FrameWindow::setVisible(true);
    }
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType()) {
        qApp->removeEventFilter(this);
        Feed(ToolPlacement::Acted{});
    }
    if (watched == windowHandle() && type == QEvent::Expose && windowHandle()->isExposed()) {
        // Mapped: the window manager has taken it on without the keyboard.
        if (inputOff_) {
            inputOff_ = false;
            SetTakesInput(winId(), true);
            KeepOffTaskbar(winId());
        }
        Feed(ToolPlacement::Exposed{});
    } else if (watched == parentWidget()) {
        // Sent once the owner's window is asked onto the screen: the window goes after it.
        if (type == QEvent::ShowToParent && waitsForOwner_) {
            ShowThoseWaitingFor(*parentWidget());
        }
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
            type == QEvent::WindowStateChange) {
            PlaceAgainLater();
        }
    } else if (qobject_cast<const QScrollBar*>(watched) &&
               (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)) {
        PlaceAgainLater();
    }
    return FrameWindow::eventFilter(watched, event);
}

void ToolWindow::PlaceAgainLater()
{
    if (placeAgain_) {
        return;
    }
    placeAgain_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placeAgain_ = false;
            if (isVisible()) {
                Feed(ToolPlacement::Around{Surroundings()});
            }
        },
        Qt::QueuedConnection);
}

ToolSurroundings ToolWindow::Surroundings()
{
    ToolSurroundings around;
    // The screen's size is known before the window manager's new work area.
    around.room = AvailableRoomFor(Wanted());
    if (const QScreen* shown = screen(); shown && around.room.intersects(shown->geometry())) {
        around.room &= shown->geometry();
    }
    around.bars = OwnerBars(*this);
    around.others = OtherToolWindowsBefore(*this);
    if (QWidget* owner = parentWidget()) {
        for (const ToolWindow* other : owner->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
            const QRect frame = other->WindowRect();
            if (other != this && std::find(around.others.begin(), around.others.end(), frame) != around.others.end()) {
                around.othersKept.push_back(other->KeptInSight());
            }
        }
    }
    around.least = (layout() ? layout()->totalMinimumSize() : QSize()).expandedTo(minimumSize());
    if (const QWidget* client = centralWidget();
        client && client->maximumWidth() < QWIDGETSIZE_MAX && client->maximumHeight() < QWIDGETSIZE_MAX) {
        around.most = client->maximumSize() + (size() - client->size());
    }
    if (qobject_cast<const QScrollArea*>(centralWidget())) {
        around.scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    // The owner's scroll bars come and go inside it (a view laid out, maximised, resized).
    if (QWidget* owner = parentWidget()) {
        for (QScrollBar* bar : owner->findChildren<QScrollBar*>()) {
            if (bar->window() == owner) {
                bar->installEventFilter(this);
            }
        }
    }
    return around;
}

void ToolWindow::Feed(const ToolPlacement::Event& event)
{
    const std::optional<QRect> kept = placement_.Kept();
    const std::optional<QRect> place = placement_.Feed(event);
    if (place) {
        Apply(*place);
    }
    if (const std::optional<QRect> now = placement_.Kept(); now != kept && now && rectListener_) {
        rectListener_(*now);
    }
}

void ToolWindow::Apply(const QRect& rect)
{
    const QRect client = rect.marginsRemoved(placement_.Frame());
    // One request for the corner and the size: a window manager answers each.
    setGeometry(client);
    // As it is shown again the window system still has where the window manager left it when it
    // was hidden (metacity: a frame's edges up and left), while Qt takes it for where it was:
    // told twice, it maps where it is asked.
    if (showing_ && windowHandle()) {
        windowHandle()->setGeometry(client.translated(1, 0));
        windowHandle()->setGeometry(client);
    }
    // Over a tool window shown before it, where the room holds no place clear of it: in front (a
    // window manager maps a window that does not take the activation below the active one's
    // other transients).
    if (isVisible()) {
        const std::vector<QRect> before = OtherToolWindowsBefore(*this);
        if (std::any_of(before.begin(), before.end(), [&](const QRect& r) { return r.intersects(rect); })) {
            raise();
        }
    }
    TellThoseShownAfter();
}

void ToolWindow::TellThoseShownAfter()
{
    if (!isVisible() || !parentWidget()) {
        return;
    }
    const QVariant mine = property(kShownOrder);
    for (ToolWindow* other : parentWidget()->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
        const QVariant theirs = other->property(kShownOrder);
        if (other != this && other->isVisible() && mine.isValid() && theirs.isValid() &&
            theirs.toULongLong() > mine.toULongLong()) {
            other->PlaceAgainLater();
        }
    }
}

void ToolWindow::PreCreateWindow(FrameStyle& style)
{
    style.minimizeBox = false;
    style.maximizeBox = false;
    style.addToTitle = false;
}

void ToolWindow::SetClient(QWidget* client)
{
    setCentralWidget(client);
}

void ToolWindow::SetClientSizeLimits(QSize minimum, QSize maximum)
{
    if (QWidget* client = centralWidget()) {
        client->setMinimumSize(minimum);
        client->setMaximumSize(maximum);
    }
}

void ToolWindow::ShowNoActivate()
{
    // Said to the window manager through the hints: a utility window transient for its owner,
    // shown with no act of the user behind it, taking no keyboard while it maps (a window manager
    // may give every new window the focus whatever its user time); once on the screen it takes the
    // keyboard again as any window does.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (!isVisible()) {
        ShowUnasked(winId());
        SetTakesInput(winId(), false);
        inputOff_ = true;
    }
    show();
}

void ToolWindow::changeEvent(QEvent* event)
{
    // Given the keyboard while it says it takes none (a window system that activates every window
    // it shows, with no window manager to read the hints): back to its owner.
    if (event->type() == QEvent::ActivationChange && inputOff_ && isActiveWindow() && parentWidget()) {
        parentWidget()->window()->activateWindow();
    }
    FrameWindow::changeEvent(event);
}

void ToolWindow::HideForNow()
{
    setProperty(kHiddenForNow, isVisible());
    hide();
}

void ToolWindow::SetWindowRect(const QRect& rect, const QRect& inSight)
{
    Give(ToolPlacement::Given{rect, inSight});
}

void ToolWindow::SetClientRect(const QRect& rect, const QRect& inSight)
{
    Give(ToolPlacement::Given{rect, inSight, true});
}

void ToolWindow::Give(const ToolPlacement::Given& given)
{
    setProperty(kUnplaced, false);
    if (isVisible()) {
        Feed(ToolPlacement::Around{Surroundings()});
    }
    Feed(given);
}

QSize ToolWindow::WindowSizeFor(QSize client)
{
    if (QLayout* lay = layout()) {
        lay->activate();
    }
    return client + (WindowRect().size() - (centralWidget() ? centralWidget()->size() : size()));
}

QSize ToolWindow::FrameGuess() const
{
    if (RoomOwner().FrameKnown()) {
        return RoomOwner().KnownFrameSize();
    }
    return QSize(0, WindowRoom::GuessedFrame().top());
}

void ToolWindow::showEvent(QShowEvent* event)
{
    FrameWindow::showEvent(event);
    const bool forNow = property(kHiddenForNow).toBool();
    setProperty(kHiddenForNow, false);
    if (event->spontaneous()) {
        return;
    }
    // Back from a while away (a drag), it keeps its turn.
    static quint64 shown = 0;
    if (!forNow || !property(kShownOrder).isValid()) {
        setProperty(kShownOrder, ++shown);
    }
    // Told when it comes on the screen.
    if (QWindow* handle = windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    FeedFrame();
    showing_ = true;
    Feed(ToolPlacement::Shown{Surroundings()});
    showing_ = false;
    // Again once the owner is laid out.
    PlaceAgainLater();
}

void ToolWindow::hideEvent(QHideEvent* event)
{
    FrameWindow::hideEvent(event);
    if (!event->spontaneous()) {
        Feed(ToolPlacement::Hidden{});
    }
}

bool ToolWindow::event(QEvent* event)
{
    // Comes up from the focused control when none of the controls on the way took the key.
    if (keepKeys_ && event->type() == QEvent::ShortcutOverride && !IsMnemonic(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return FrameWindow::event(event);
}

void ToolWindow::OnClose()
{
    hide();
}

void ToolWindow::moveEvent(QMoveEvent* event)
{
    FrameWindow::moveEvent(event);
    Reported(*event);
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    FrameWindow::resizeEvent(event);
    Reported(*event);
}

void ToolWindow::Reported(const QEvent& event)
{
    // What the program does to the window comes straight; the window system's moves come from it.
    if (!event.spontaneous() || !isVisible()) {
        return;
    }
    // A frame that came round the window moves its corner, not the window.
    FeedFrame();
    Feed(ToolPlacement::Reported{WindowRect()});
    // The tool windows shown after this one hear where it stands: the window manager may move it
    // after they were placed round where it stood.
    TellThoseShownAfter();
}

void ToolWindow::FeedFrame()
{
    if (RoomOwner().FrameKnown()) {
        Feed(ToolPlacement::Framed{RoomOwner().Frame()});
    }
}

} // namespace platform
