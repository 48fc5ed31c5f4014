#pragma once
// What the tool windows over one owner share, held by the owner: the order they were shown in
// (one shown before another keeps its place, the later one gives way and is placed again when the
// earlier one moves), the windows hidden only for a while (a drag), those asked to show before
// their owner was, and the user's first act in the program (until then the program is starting,
// and the window manager still placing its windows). It watches the owner and its scroll bars
// for all of them, and the program until the user first clicks or types.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace platform {

class ToolWindowGroup : public QObject {
    Q_OBJECT
public:
    // What the group asks of a tool window.
    class Member {
    public:
        // Placed again once the owner's layout has settled.
        virtual void PlaceAgainLater() = 0;
        // The user first clicked or typed in the program.
        virtual void UserActed() = 0;
        // Shown now, its owner being shown.
        virtual void ShowNow() = 0;
        // Given a place: until then it takes none from the others.
        virtual bool HasPlace() const = 0;
        // Its rectangle on the screen, its frame included.
        virtual QRect WindowRect() const = 0;

    protected:
        ~Member() = default;
    };

    // The group of the tool windows over `owner`, made as the first one joins; a window without an
    // owner is a group of its own.
    static ToolWindowGroup& Of(QWidget* owner, QWidget& window);

    void Join(QWidget& window, Member& member);

    // Asked to show (or not) while the owner is hidden: shown right after the owner, in the order
    // asked.
    void WaitForOwner(const QWidget& window, bool waits);

    // The window is hidden for a while (a drag): the windows shown meanwhile keep clear of its
    // place, and shown again it keeps its turn.
    void HideForNow(const QWidget& window);
    // Shown: it takes the last turn (`takesTurn`: the program showed it), unless it comes back
    // from a while away.
    void Shown(const QWidget& window, bool takesTurn);

    // The frame rectangles of the floating windows over the owner (tool windows, modeless
    // dialogs) that have a place and are shown, or hidden only for a while, and were shown before
    // `window`.
    std::vector<QRect> FramesBefore(const QWidget& window) const;
    // The window was placed: the ones shown after it are placed again round where it stands.
    void Moved(const QWidget& window);

    // The user has clicked or typed in the program since the group was made.
    bool Acted() const { return acted_; }

    // The owner's scroll bars are watched from now on.
    void WatchBars();

signals:
    // The user's first click or key in the program; sent once.
    void UserActed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Joined {
        QPointer<QWidget> window;
        Member* member;
    };
    using Windows = std::vector<QPointer<QWidget>>;

    ToolWindowGroup(QWidget* owner, QObject* parent);
    // The members still there.
    std::vector<Joined> Members() const;
    Member* MemberOf(const QWidget& window) const;
    // The window's turn among those shown, -1 where it was never shown.
    int Turn(const QWidget& window) const;
    static void Drop(Windows& list, const QWidget& window);
    static bool Holds(const Windows& list, const QWidget& window);

    QPointer<QWidget> owner_;
    std::vector<Joined> members_;
    // Shown, the first shown first.
    Windows shownOrder_;
    Windows hiddenForNow_;
    Windows waiting_;
    bool acted_ = false;
};

} // namespace platform
