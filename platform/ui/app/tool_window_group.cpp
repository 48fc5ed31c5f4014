/*
 * Keeps the order in which the tool windows over one owner were shown, and has the later ones
 * placed again when something they must keep clear of moves. Windows join once, then report being
 * shown, hidden for a while or moved; FramesBefore answers which rectangles a window has to
 * respect. A move is passed on only from an earlier turn to later ones, so two windows do not keep
 * pushing each other. Windows are held by QPointer, so a destroyed one reads as null and is
 * skipped.
 */
#include "platform/ui/app/tool_window_group.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "platform/ui/app/window_room.h"

namespace platform {

ToolWindowGroup::ToolWindowGroup(QWidget* owner, QObject* parent) : QObject(parent), owner_(owner)
{
    if (owner) {
        owner->installEventFilter(this);
    }
    // Until the user first clicks or types in the program.
    qApp->installEventFilter(this);
}

// The group is a child of the owner, or of the window itself where there is no owner, so it is
// found again by its type and deleted with its holder.
ToolWindowGroup& ToolWindowGroup::Of(QWidget* owner, QWidget& window)
{
    QObject* holder = owner ? static_cast<QObject*>(owner) : &window;
    if (auto* group = holder->findChild<ToolWindowGroup*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *group;
    }
    return *new ToolWindowGroup(owner, holder);
}

void ToolWindowGroup::Join(QWidget& window, Member& member)
{
    if (!MemberOf(window)) {
        members_.push_back({&window, &member});
    }
    // A window made after the first click would otherwise not hear of it, as the application
    // filter is gone by then.
    if (acted_) {
        member.UserActed();
    }
}

std::vector<ToolWindowGroup::Joined> ToolWindowGroup::Members() const
{
    // A copy, so that a member called in a loop over it may join another window without upsetting
    // the loop. `member` is a raw pointer, to be used only while `window` is not null.
    std::vector<Joined> members;
    for (const Joined& joined : members_) {
        if (joined.window) {
            members.push_back(joined);
        }
    }
    return members;
}

ToolWindowGroup::Member* ToolWindowGroup::MemberOf(const QWidget& window) const
{
    for (const Joined& joined : members_) {
        if (joined.window == &window) {
            return joined.member;
        }
    }
    return nullptr;
}

void ToolWindowGroup::Drop(Windows& list, const QWidget& window)
{
    // Null entries go too, so each change of a list also clears out destroyed windows.
    std::erase_if(list, [&](const QPointer<QWidget>& w) { return !w || w == &window; });
}

bool ToolWindowGroup::Holds(const Windows& list, const QWidget& window)
{
    return std::any_of(list.begin(), list.end(), [&](const QPointer<QWidget>& w) { return w == &window; });
}

void ToolWindowGroup::WaitForOwner(const QWidget& window, bool waits)
{
    // Asked twice, a window holds one entry, at the end; hidden again before the owner appears, it
    // holds none.
    Drop(waiting_, window);
    if (waits) {
        waiting_.emplace_back(const_cast<QWidget*>(&window));
    }
}

void ToolWindowGroup::HideForNow(const QWidget& window)
{
    Drop(hiddenForNow_, window);
    // Has to run before the window is hidden: one not visible at this point gets no entry, and
    // takes the last turn when it is next shown.
    if (window.isVisible()) {
        hiddenForNow_.emplace_back(const_cast<QWidget*>(&window));
    }
}

void ToolWindowGroup::Shown(const QWidget& window, bool takesTurn)
{
    const bool forNow = Holds(hiddenForNow_, window);
    Drop(hiddenForNow_, window);
    // With A, B, C shown, A hidden and shown again gives B, C, A; hidden through HideForNow, it
    // leaves the order A, B, C.
    if (takesTurn && (!forNow || Turn(window) < 0)) {
        Drop(shownOrder_, window);
        shownOrder_.emplace_back(const_cast<QWidget*>(&window));
    }
}

int ToolWindowGroup::Turn(const QWidget& window) const
{
    int turn = 0;
    for (const QPointer<QWidget>& w : shownOrder_) {
        if (w == &window) {
            return turn;
        }
        // Destroyed windows are not counted: with the first of three gone, the other two have
        // turns 0 and 1.
        turn += w ? 1 : 0;
    }
    return -1;
}

std::vector<QRect> ToolWindowGroup::FramesBefore(const QWidget& window) const
{
    std::vector<QRect> rects;
    if (!owner_) {
        return rects;
    }
    const int mine = Turn(window);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || w->parentWidget() != owner_ || w->isModal()) {
            continue;
        }
        if (const Member* member = MemberOf(*w)) {
            // A window with no turn yet (-1) gives way to all that pass the other tests; with
            // turns 0, 1 and 2, the middle window gives way only to the first.
            if (member->HasPlace() && (mine < 0 || Turn(*w) <= mine) && (w->isVisible() || Holds(hiddenForNow_, *w))) {
                rects.push_back(member->WindowRect());
            }
            continue;
        }
        // A modeless dialog over the owner stands before every tool window.
        const bool floating = w->windowType() == Qt::Tool || w->windowType() == Qt::Dialog;
        if (floating && w->isVisible()) {
            const WindowRoom* room = w->findChild<WindowRoom*>(QString(), Qt::FindDirectChildrenOnly);
            rects.push_back(room ? room->FrameRect() : w->frameGeometry());
        }
    }
    return rects;
}

void ToolWindowGroup::Moved(const QWidget& window)
{
    const int mine = Turn(window);
    if (!window.isVisible() || mine < 0) {
        return;
    }
    for (const Joined& other : Members()) {
        if (other.window != &window && other.window->isVisible() && Turn(*other.window) > mine) {
            other.member->PlaceAgainLater();
        }
    }
}

void ToolWindowGroup::WatchBars()
{
    if (!owner_) {
        return;
    }
    // The owner's scroll bars come and go inside it (a view laid out, maximised, resized).
    for (QScrollBar* bar : owner_->findChildren<QScrollBar*>()) {
        // The tool windows are children of the owner as well, so this search finds their own bars
        // too; those belong to another window and are left out.
        if (bar->window() == owner_) {
            bar->removeEventFilter(this);
            bar->installEventFilter(this);
        }
    }
}

bool ToolWindowGroup::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!acted_ && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType()) {
        acted_ = true;
        qApp->removeEventFilter(this);
        for (const Joined& joined : Members()) {
            joined.member->UserActed();
        }
        emit UserActed();
    }
    bool placeAgain = false;
    if (owner_ && watched == owner_) {
        // Sent once the owner's window is asked onto the screen: the windows waiting go after it,
        // in the order they were asked to show, so that the first placed takes its place first.
        if (type == QEvent::ShowToParent) {
            // Until the first act an event of the owner comes here twice, through the
            // application's filter and the owner's own; with the list emptied first, the second
            // pass does not show the windows again.
            Windows waiting;
            waiting.swap(waiting_);
            for (const QPointer<QWidget>& w : waiting) {
                if (Member* member = w ? MemberOf(*w) : nullptr) {
                    member->ShowNow();
                }
            }
        }
        placeAgain =
            type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange;
    } else if (qobject_cast<const QScrollBar*>(watched)) {
        placeAgain = type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize;
    }
    // Placed again, clear of the owner's bars as they now lie.
    if (placeAgain) {
        for (const Joined& joined : Members()) {
            joined.member->PlaceAgainLater();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
