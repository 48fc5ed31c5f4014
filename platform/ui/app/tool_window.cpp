#include "platform/ui/app/tool_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVariant>

#include <algorithm>

#include "platform/ui/app/window_placement.h"
#include "platform/ui/services/services.h"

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
    // The owner's scroll bars come and go inside it (a view laid out, maximised, resized).
    qApp->installEventFilter(this);
    // The frame may be known with no move nor size of the window (as it is exposed).
    connect(&RoomOwner(), &WindowRoom::Changed, this, [this] { FrameCame(); });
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
    // Sent once the owner's window is asked onto the screen: the window goes after it.
    if (type == QEvent::ShowToParent && waitsForOwner_ && parentWidget() && watched == parentWidget()) {
        ShowThoseWaitingFor(*parentWidget());
    }
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && isVisible() &&
        !property(kUnplaced).toBool() && parentWidget()) {
        if (watched == parentWidget() && type == QEvent::Show) {
            Apply(Placed(Wanted(), QRect()));
        } else if (watched == parentWidget() && type != QEvent::Show) {
            // The owner's bars moved with it.
            PlaceAgainSoon();
        } else if (const auto* bar = qobject_cast<const QScrollBar*>(watched); bar && bar->window() == parentWidget()) {
            PlaceAgainSoon();
        }
    }
    return FrameWindow::eventFilter(watched, event);
}

void ToolWindow::PlaceAgainSoon()
{
    besideRounds_ = 0;
    answerRounds_ = 0;
    PlaceAgainLater();
}

void ToolWindow::PlaceAgainBeside()
{
    // Two windows that want one place settle in a few rounds; never back and forth for ever.
    if (++besideRounds_ <= kBesideRounds) {
        PlaceAgainLater();
    }
}

void ToolWindow::PlaceAgainLater()
{
    // Once the owner's layout has settled; one placement for all that moved meanwhile.
    if (placeAgain_) {
        return;
    }
    placeAgain_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placeAgain_ = false;
            if (isVisible() && !property(kUnplaced).toBool()) {
                Apply(Placed(Wanted(), inSight_));
            }
        },
        Qt::QueuedConnection);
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

void ToolWindow::ShowNoActivate(QWidget* keepActive)
{
    QWidget* previous = keepActive ? keepActive->window() : QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (previous && previous != this) {
        // An activation the window system gives anyway comes soon after showing; a later one
        // is the user's.
        keepActive_ = previous;
        Services::Timers().Start(this, kActivationGraceTimerId, kActivationGraceMs, [this](int id) {
            Services::Timers().Stop(this, id);
            keepActive_.clear();
        });
    }
    show();
}

void ToolWindow::changeEvent(QEvent* event)
{
    // Not every window system honours showing without activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && keepActive_) {
        QWidget* previous = keepActive_;
        keepActive_.clear();
        previous->activateWindow();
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
    setProperty(kUnplaced, false);
    beforeWindowSystem_.reset();
    beforeAnswer_.reset();
    inSight_ = inSight;
    SetUserRect(rect);
    if (!isVisible()) {
        // Placed once shown, when its screen, its frame and the windows beside it are known.
        pendingRect_ = rect;
        Apply(rect);
        return;
    }
    Apply(Placed(rect, inSight));
}

QSize ToolWindow::WindowSizeFor(QSize client)
{
    if (QLayout* lay = layout()) {
        lay->activate();
    }
    return client + (WindowRect().size() - (centralWidget() ? centralWidget()->size() : size()));
}

QRect ToolWindow::Wanted() const
{
    return userRect_.value_or(WindowRect());
}

void ToolWindow::SetUserRect(const QRect& rect)
{
    if (userRect_ == rect) {
        return;
    }
    userRect_ = rect;
    if (rectListener_) {
        rectListener_(rect);
    }
}

void ToolWindow::Apply(const QRect& rect)
{
    const QSize frame = RoomOwner().KnownFrameSize();
    // What the window system answers later with these is the placement's too, not the user's.
    if (placements_.size() >= kPlacementsRemembered) {
        placements_.erase(placements_.begin());
    }
    placements_.push_back({rect.topLeft(), rect.size() - frame, RoomOwner().FrameKnown()});
    beforeAnswer_.reset();
    const bool placing = placing_;
    const QRect before = WindowRect();
    placing_ = true;
    move(rect.topLeft());
    resize(rect.size() - frame);
    placing_ = placing;
    // A window fitted short beside this one may have its own rectangle again now; one shown after
    // it that it now covers gives way.
    if (WindowRect() != before && isVisible() && parentWidget()) {
        for (ToolWindow* other : parentWidget()->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->isVisible() && !other->property(kUnplaced).toBool() &&
                (other->WindowRect() != other->Wanted() || other->WindowRect().intersects(WindowRect()))) {
                other->PlaceAgainBeside();
            }
        }
    }
}

bool ToolWindow::ByUser(const QEvent& event, bool moved)
{
    // What the program does to the window (a placement, a minimum size) comes straight; the user's
    // dragging comes from the window system.
    // A window never given a place goes where the window manager puts it until it is given one.
    if (placing_ || !event.spontaneous() || property(kUnplaced).toBool()) {
        return false;
    }
    // Shown before it had a place, the window is put somewhere by the window manager as it maps
    // it; that answer may come after the window was given its place.
    if (moved && awaitsMapPlace_) {
        awaitsMapPlace_ = false;
        return false;
    }
    // While the screen is short of the user's rectangle, the window manager keeps the window in it:
    // the room's place, not the user's (see RoomChanged for one that comes before the new size).
    if (userRect_ && !Room().contains(*userRect_)) {
        return false;
    }
    return std::none_of(placements_.begin(), placements_.end(), [&](const Placement& placement) {
        return moved ? CornerAnswers(placement) : size() == placement.client;
    });
}

bool ToolWindow::CornerAnswers(const Placement& placement) const
{
    // A corner asked for before the window was framed is the client's: the window manager puts
    // the frame round it, its corner above and left of the one asked for.
    const QMargins frame = RoomOwner().Frame();
    return pos() == placement.corner ||
        (!placement.framed && RoomOwner().FrameKnown() &&
         pos() == placement.corner - QPoint(frame.left(), frame.top()));
}

QSize ToolWindow::FrameGuess() const
{
    if (RoomOwner().FrameKnown()) {
        return RoomOwner().KnownFrameSize();
    }
    return QSize(0, WindowRoom::GuessedFrame().top());
}

QRect ToolWindow::Placed(QRect wanted, const QRect& inSight) const
{
    const QRect room = AvailableRoomFor(wanted);
    if (room.isEmpty()) {
        return wanted;
    }
    const QSize frame = RoomOwner().KnownFrameSize();
    const QSize minimum = (layout() ? layout()->totalMinimumSize() : QSize()).expandedTo(minimumSize()) + frame;
    // A rectangle kept from a larger font or another screen may be smaller than the window can be.
    wanted.setSize(wanted.size().expandedTo(minimum));
    // Where no place is clear of everything, the other tool windows give way before the owner's
    // menus, bars and scroll bars and the object this one shows: the user moves a tool window.
    QRect placed;
    for (const bool otherWindows : {true, false}) {
        std::vector<QRect> taken = RoomTakenBeside(*this, otherWindows);
        if (!inSight.isEmpty()) {
            taken.push_back(inSight);
        }
        placed = PlaceClear(wanted, room, taken, minimum);
        // A page cut shorter scrolls: the window widens by the scroll bar, so that it scrolls one way only.
        const auto* area = qobject_cast<const QScrollArea*>(centralWidget());
        if (area && area->widget() && placed.height() < wanted.height()) {
            const int client = placed.width() - frame.width() - (width() - area->width());
            const int needed = area->widget()->minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            if (client < needed) {
                QRect wider = wanted;
                wider.setLeft(wanted.left() - (needed - client));
                placed = PlaceClear(wider, room, taken, minimum);
            }
        }
        if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(placed); })) {
            break;
        }
    }
    return placed;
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
    awaitsMapPlace_ = property(kUnplaced).toBool();
    const QRect wanted = pendingRect_.value_or(Wanted());
    if (!pendingRect_) {
        inSight_ = QRect();
    }
    pendingRect_.reset();
    // The room changes with the screen: the user's rectangle comes back as far as it allows.
    if (QScreen* shown = screen()) {
        connect(shown, &QScreen::geometryChanged, this, &ToolWindow::RoomChanged, Qt::UniqueConnection);
        connect(shown, &QScreen::availableGeometryChanged, this, &ToolWindow::RoomChanged, Qt::UniqueConnection);
    }
    Apply(Placed(wanted, inSight_));
    // Again once the owner is laid out and the window manager has framed the window.
    PlaceAgainSoon();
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
    const bool framed = FrameCame();
    // Moved by the user, the window keeps the size the user gave, not one fitted to a short room.
    // (A frame that came round the window moves its corner, not the window.)
    if (!framed && ByUser(*event, true)) {
        QRect user = Wanted();
        user.moveTopLeft(WindowRect().topLeft());
        TakeFromWindowSystem(user);
    } else if (event->spontaneous()) {
        AnswerCame();
    }
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    FrameWindow::resizeEvent(event);
    // The frame may come with a size instead of a move.
    FrameCame();
    if (ByUser(*event, false)) {
        TakeFromWindowSystem(WindowRect());
    } else if (event->spontaneous()) {
        AnswerCame();
    }
}

bool ToolWindow::FrameCame()
{
    // The window manager's frame came round the window: it takes room of its own.
    if (RoomOwner().KnownFrameSize() == decoration_) {
        return false;
    }
    decoration_ = RoomOwner().KnownFrameSize();
    PlaceAgainSoon();
    return true;
}

void ToolWindow::TakeFromWindowSystem(const QRect& rect)
{
    if (!beforeWindowSystem_) {
        beforeWindowSystem_ = userRect_;
    }
    if (!beforeAnswer_) {
        beforeAnswer_ = userRect_;
    }
    SetUserRect(rect);
}

void ToolWindow::AnswerCame()
{
    // The window system answered a placement only now: what it reported before that answer (the
    // place the window manager chose as it first mapped the window) was older than the placement.
    if (beforeAnswer_) {
        if (*beforeAnswer_) {
            SetUserRect(**beforeAnswer_);
        }
        beforeAnswer_.reset();
    }
    // A late answer to an older placement, or the place the window manager chose as it mapped the
    // window, may come after the latest placement: the window is put back where that one asked.
    if (!placements_.empty() && (!CornerAnswers(placements_.back()) || size() != placements_.back().client) &&
        ++answerRounds_ <= kAnswerRounds) {
        PlaceAgainLater();
    }
}

QRect ToolWindow::Room() const
{
    // The screen's size is known before the window manager's new work area.
    QRect room = AvailableRoomFor(WindowRect());
    if (const QScreen* shown = screen()) {
        room &= shown->geometry();
    }
    return room;
}

void ToolWindow::RoomChanged()
{
    // A window manager moves the windows a smaller screen leaves out into it, sometimes before the
    // program knows the screen's new size: that place was the room's, not the user's.
    const QRect room = Room();
    if (beforeWindowSystem_ && *beforeWindowSystem_ && userRect_ && !room.contains(*userRect_) &&
        !room.contains(**beforeWindowSystem_)) {
        SetUserRect(**beforeWindowSystem_);
    }
    beforeWindowSystem_.reset();
    PlaceAgainSoon();
}

} // namespace platform
