#include "platform/ui/app/tool_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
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

ToolWindow::ToolWindow(QWidget* owner) : CommandWindow(owner), group_(ToolWindowGroup::Of(owner, *this))
{
    setWindowFlags(Qt::Tool);
    group_.Join(*this, *this);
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
    const bool waits = visible && owner && !owner->isVisible();
    if (visible && !testAttribute(Qt::WA_Resized)) {
        // Qt makes a window it sizes itself at least 200 pixels wide; a tool window is as large as
        // what it holds from its first showing, so that the window manager is never told two sizes.
        resize(sizeHint().expandedTo(minimumSizeHint()));
    }
    group_.WaitForOwner(*this, waits);
    if (!waits) {
        CommandWindow::setVisible(visible);
    }
}

void ToolWindow::ShowNow()
{
    CommandWindow::setVisible(true);
}

void ToolWindow::UserActed()
{
    Feed(ToolPlacement::Acted{});
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // Mapped: the window manager has taken it on without the keyboard.
        if (inputOff_) {
            inputOff_ = false;
            SetTakesInput(winId(), true);
            KeepOffTaskbar(winId());
        }
        Feed(ToolPlacement::Exposed{});
    }
    return CommandWindow::eventFilter(watched, event);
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
    around.others = group_.FramesBefore(*this);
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
    group_.WatchBars();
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
        const std::vector<QRect> before = group_.FramesBefore(*this);
        if (std::any_of(before.begin(), before.end(), [&](const QRect& r) { return r.intersects(rect); })) {
            raise();
        }
    }
    group_.Moved(*this);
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

void ToolWindow::ScrollClient(QSize client)
{
    CommandWindow::ScrollClient(client);
    LayOutClient(client);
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
    CommandWindow::changeEvent(event);
}

void ToolWindow::HideForNow()
{
    group_.HideForNow(*this);
    hide();
}

void ToolWindow::SetWindowRect(const QRect& rect, const QRect& inSight)
{
    Give(ToolPlacement::Given{rect, inSight});
}

void ToolWindow::SetClientRect(const QRect& rect, const QRect& inSight)
{
    Give(ToolPlacement::Given{rect, inSight, true, FrameMarginsGuess()});
}

void ToolWindow::Give(const ToolPlacement::Given& given)
{
    hasPlace_ = true;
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
    const QMargins frame = FrameMarginsGuess();
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QMargins ToolWindow::FrameMarginsGuess() const
{
    if (RoomOwner().FrameKnown()) {
        return RoomOwner().Frame();
    }
    // The title bar a window manager puts over a window is what moves it most.
    return QMargins(0, WindowRoom::GuessedFrame().top(), 0, 0);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    CommandWindow::showEvent(event);
    group_.Shown(*this, !event->spontaneous());
    if (event->spontaneous()) {
        return;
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
    CommandWindow::hideEvent(event);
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
    return CommandWindow::event(event);
}

void ToolWindow::OnClose()
{
    hide();
}

void ToolWindow::moveEvent(QMoveEvent* event)
{
    CommandWindow::moveEvent(event);
    Reported(*event);
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    CommandWindow::resizeEvent(event);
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
    group_.Moved(*this);
}

void ToolWindow::FeedFrame()
{
    if (RoomOwner().FrameKnown()) {
        Feed(ToolPlacement::Framed{RoomOwner().Frame()});
    }
}

} // namespace platform
