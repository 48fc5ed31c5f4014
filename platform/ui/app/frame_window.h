#pragma once
// A program's frame window: a menu, accelerators, toolbars and a status bar around a view (a
// single-document frame) or around the child windows of a multiple-document frame
// (command_window.h), placed on the screen as a main window (frame_placement.h).
//
//     class CMainFrame : public platform::FrameWindow {
//         void PreCreateWindow(FrameStyle& style) override { style.sizable = false; }
//         bool OnCreate(const CreateContext* context) override
//         {
//             if (!FrameWindow::OnCreate(context)) return false;   // makes the view
//             return CreateToolBar(cmd::kViewToolBar, kButtons, "Main") != nullptr;
//         }
//     };
#include <QSize>

#include "platform/ui/app/command_window.h"
#include "platform/ui/app/frame_placement.h"

namespace platform {

class FrameWindow : public CommandWindow {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    // Sizes the window so that the central widget (the view) gets `client`.
    void SizeClientTo(QSize client);
    // The same within the room the screen leaves the window (its available area less the
    // window's frame, menu and bars): where `client` is larger, the window takes the room and
    // the view keeps `client`, scrolling inside it. The frame is guessed before the window
    // shows; once it shows, the window takes the room its real frame leaves.
    void SizeClientWithin(QSize client);
    // The view's room on the screen, as SizeClientWithin sees it; for a view that shows `wanted`,
    // less the scroll bar one way where it is larger than the room the other way.
    QSize ClientRoom(QSize wanted = QSize());
    // Centres the window on its screen's available area.
    void CenterWindow();
    // Shows the window maximised: the window manager is asked for the state, and restores the
    // window to three quarters of the room; where no window manager maximises it, it takes the
    // room itself once it shows unframed (FramePlacement).
    void ShowMaximized();
    // Shown where it stands: in the maximised state asked, once the window manager maximised it.
    // Placed() is sent once, as it becomes so.
    bool IsPlaced() const { return placement_.Placed(); }

signals:
    void Placed();

protected:
    void StyleTaken(const FrameStyle& style) override;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    RoomFacts Facts() { return RoomOwner().Facts(Bars()); }
    // Tells the placement what happened, and does what it answers.
    void Place(const FramePlacement::Event& event);

    FramePlacement placement_;
    bool placedTold_ = false;
    bool shown_ = false;
};

} // namespace platform
