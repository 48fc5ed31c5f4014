#pragma once
// A top-level window with a menu, accelerators, toolbars and a status bar round its client (a
// view, a tool window's pane). Commands of its menus, toolbars and accelerators go to the active
// view, then its document, then the window, then the application; update handlers run before a
// menu opens and on a short idle timer for the toolbars and status panes. Where the window stands
// is not decided here: a program's frame window (frame_window.h) and a tool window
// (tool_window.h) each have a placement of their own.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <span>
#include <vector>

#include "platform/ui/app/frame.h"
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

class CommandWindow : public QMainWindow, public Frame {
    Q_OBJECT
public:
    // The timer id of the idle update (toolbars and status panes).
    static constexpr int kIdleTimerId = 0x7FFE;
    static constexpr int kIdleIntervalMs = 100;

    explicit CommandWindow(QWidget* parent = nullptr);
    ~CommandWindow() override;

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

    // The owner of the window's room on the desktop: its screen's room and the frame round it.
    const WindowRoom& RoomOwner() const { return *room_; }
    // Files dropped on the window open as documents.
    void DragAcceptFiles(bool accept);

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

    // The style asked, as the window is made (PreCreateWindow has run).
    virtual void StyleTaken(const FrameStyle& style);
    // What the window's bars take round the client, as laid out now.
    QSize Bars();
    // Sizes the window so that the client gets `client`, through the layout.
    void LayOutClient(QSize client);
    // The client scrolls inside an area of the window's size where that is smaller than
    // `client`, and grows with the window where it is larger; the control that had the focus in
    // it keeps the focus.
    void ScrollClient(QSize client);
    WindowRoom& Room() { return *room_; }

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FillRecentFiles(QMenu* menu);
    void UpdateToolBar(ToolBar* bar);
    void UpdateStatusBar();
    void RegisterBarToggle(int barId, QWidget* bar);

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
};

} // namespace platform
