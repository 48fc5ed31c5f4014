#pragma once
// A program's frame window: a menu, accelerators, toolbars and a status bar around a view (a
// single-document frame) or around the child windows of a multiple-document frame. Commands of
// its menus, toolbars and accelerators go to the active view, then its document, then the
// frame, then the application; update handlers run before a menu opens and on a short idle
// timer for the toolbars and status panes.
//
//     class CMainFrame : public platform::FrameWindow {
//         void PreCreateWindow(FrameStyle& style) override { style.sizable = false; }
//         bool OnCreate(const CreateContext* context) override
//         {
//             if (!FrameWindow::OnCreate(context)) return false;   // makes the view
//             return CreateToolBar(cmd::kViewToolBar, kButtons, "Main") != nullptr;
//         }
//     };
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <span>
#include <vector>

#include "platform/ui/app/frame.h"
#include "platform/ui/app/frame_placement.h"
#include "platform/ui/app/window_room.h"

class QMenu;
class QShortcut;

namespace platform {

class Application;
class StatusBar;
class ToolBar;

// How the frame window is made.
struct FrameStyle {
    QRect rect;          // the window's first place and size; empty: the toolkit's choice
    bool sizable = true; // false: the size is fixed once the window has been sized
    bool minimizeBox = true;
    bool maximizeBox = true;
    bool addToTitle = true; // the title names the active document
};

class FrameWindow : public QMainWindow, public Frame {
    Q_OBJECT
public:
    // The timer id of the idle update (toolbars and status panes).
    static constexpr int kIdleTimerId = 0x7FFE;
    static constexpr int kIdleIntervalMs = 100;

    explicit FrameWindow(QWidget* parent = nullptr);
    ~FrameWindow() override;

    // Makes the window: PreCreateWindow, the menu, accelerators, icon and title of the
    // resource id, then OnCreate. Answers false when OnCreate refused.
    bool LoadFrame(int resourceId, const CreateContext* context = nullptr);
    int ResourceId() const { return resourceId_; }

    Application* App() const;
    void SetApplication(Application* app) { app_ = app; }

    // Bars.
    // A toolbar at the top: `buttons` in order (0 a separator), each with its picture
    // (ButtonIcons). Null when a button has none.
    ToolBar* CreateToolBar(int barId, std::span<const int> buttons, const QString& title, bool dockable = false);
    StatusBar* CreateStatusBar(std::span<const int> indicators, int barId = 59393);
    ToolBar* FindToolBar(int barId) const;
    StatusBar* GetStatusBar() const { return statusBar_; }
    // Docks `bar` on the row of `neighbour`, at its right.
    void DockToolBarBeside(ToolBar* bar, ToolBar* neighbour);
    void ShowControlBar(QWidget* bar, bool show);

    // Accelerators: the keys of table `tableId`, then those of `fallbackId` that the first
    // table leaves free, replacing the keys installed before.
    void SetAcceleratorResource(int tableId, int fallbackId = 0);
    int AcceleratorResource() const { return accelId_; }

    // Menus.
    void SetMenuResource(int menuId);
    int MenuResource() const { return menuId_; }
    // Runs the update handlers of the menu's items (done before a menu opens).
    void UpdateMenu(QMenu* menu);
    // The top-level popups of the menu bar.
    std::vector<QMenu*> Menus() const;

    // Sends a command as a menu item, toolbar button or accelerator does: nothing happens when
    // its update handlers disable it. Answers whether it was handled.
    bool SendCommand(int id);
    // The idle update: toolbars and status panes.
    void RunIdleUpdate();

    // Frame.
    QWidget* FrameWidget() override { return this; }
    View* GetActiveView() const override;
    void SetActiveView(View* view) override;
    void ActivateFrame() override;
    void UpdateFrameTitle() override;
    void DestroyWindow() override;
    bool IsDestroyed() const override { return destroyed_; }
    void AppendRoute(std::vector<CommandTarget*>& route) override;

    // Sizing.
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
    // The owner of the window's room on the desktop: its screen's room and the frame round it.
    const WindowRoom& RoomOwner() const { return *room_; }
    // Centres the window on its screen's available area.
    void CenterWindow();
    // Shows the window maximised: the window manager is asked for the state, and restores the
    // window to three quarters of the room; where no window manager maximises it, it takes the
    // room itself once it shows unframed (FramePlacement).
    void ShowMaximized();
    // Shown where it stands: in the maximised state asked, once the window manager maximised it.
    // Placed() is sent once, as it becomes so.
    bool IsPlaced() const { return placement_.Placed(); }
    // Files dropped on the window open as documents.
    void DragAcceptFiles(bool accept);

signals:
    void Placed();

protected:
    virtual void PreCreateWindow(FrameStyle& style);
    // Window creation: the base makes the context's view as the central widget. Answer false
    // to fail the creation.
    virtual bool OnCreate(const CreateContext* context);
    // The close box and File Exit. The base, for the application's main window, asks to save
    // every modified document, closes them and destroys the window.
    virtual void OnClose();
    // The window is gone; the frame object follows.
    virtual void PostNcDestroy();
    // Fills menu parts that change (the recent-file list) before the menu is shown.
    virtual void PrepareMenu(QMenu* menu);
    // The text the title names the documents by: the resource string's first part, else
    // the application's title.
    QString BaseTitle() const;
    const FrameStyle& Style() const { return style_; }
    // Puts items (command id, text) into `menu` before `before` (null: at the end), each
    // sending its command to this frame. Answers the new actions.
    std::vector<QAction*> InsertMenuItems(QMenu* menu, QAction* before,
                                          const std::vector<std::pair<int, QString>>& items);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FillRecentFiles(QMenu* menu);
    void UpdateToolBar(ToolBar* bar);
    void UpdateStatusBar();
    void RegisterBarToggle(int barId, QWidget* bar);
    // What the window's bars take round the view, as laid out now.
    QSize Bars();
    RoomFacts Facts() { return room_->Facts(Bars()); }
    // Tells the placement what happened, and does what it answers.
    void Place(const FramePlacement::Event& event);
    // Sizes the window so that the view gets `client`, through the layout.
    void LayOutClient(QSize client);

    Application* app_ = nullptr;
    int resourceId_ = 0;
    int menuId_ = 0;
    int accelId_ = 0;
    QList<QShortcut*> accelerators_;
    FrameStyle style_;
    QPointer<View> activeView_;
    StatusBar* statusBar_ = nullptr;
    std::vector<ToolBar*> toolBars_;
    std::vector<QPointer<QMenu>> menus_;
    bool destroyed_ = false;
    WindowRoom* room_;
    FramePlacement placement_;
    bool placedTold_ = false;
    bool shown_ = false;
};

} // namespace platform
