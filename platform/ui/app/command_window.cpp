/*
 * Runs a top-level window whose menus, toolbars and shortcuts feed one entry point, SendCommand,
 * which asks the update handlers first and then executes the command along the route. LoadFrame
 * sets the window up and, as its last step, starts a timer that refreshes the toolbars and status
 * bar; menus are refreshed as they open. Closing passes through OnClose, which can refuse, to
 * DestroyWindow, which detaches the views and queues the deletion. The destroyed_ flag is shared
 * by these paths and keeps a window that has ended from being closed or refreshed again.
 */
#include "platform/ui/app/command_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHideEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QShortcut>
#include <QWidgetAction>
#include <algorithm>

#include "platform/ui/layout/focus_scroll_area.h"
#include "platform/ui/services/accelerator_table.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/app/menu_bar.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/app/recent_file_list.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/status_bar.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/ui/app/view.h"

namespace platform {

namespace {

bool IsMainWindowOf(const Application* app, const QWidget* window)
{
    // The cast brings both pointers to their QWidget base before they are compared.
    return app && static_cast<const QWidget*>(app->MainWindow()) == window;
}

// Keeps the order of the URLs and leaves out those that are not local files; null data gives an
// empty list.
QStringList LocalFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls()) {
        return files;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

// The enabled state is written even when no handler set it, and then counts as enabled; check and
// text are left as they were. An indeterminate check (2) shows as checked, since any value but 0
// does.
void ApplyToAction(QAction* action, const CommandUi& ui)
{
    action->setEnabled(ui.Enabled());
    if (ui.Check()) {
        action->setCheckable(true);
        action->setChecked(*ui.Check() != 0);
    }
    if (ui.Text()) {
        action->setText(*ui.Text());
    }
}

void SetPrompts(QMenu* menu)
{
    for (QAction* a : menu->actions()) {
        if (int id = MenuBuilder::CommandOf(a)) {
            a->setStatusTip(FrameworkStrings::Prompt(id));
        }
    }
}

} // namespace

CommandWindow::CommandWindow(QWidget* parent) : QMainWindow(parent), room_(new WindowRoom(this))
{
}

CommandWindow::~CommandWindow() = default;

Application* CommandWindow::App() const
{
    // The application taken from the document template in LoadFrame wins; until then, or without a
    // template, the first living one serves.
    return app_ ? app_ : Application::Instance();
}

// The style hooks run before flags and geometry are applied, so what they put in style_ takes
// effect here. When OnCreate fails, the answer is false and neither the title nor the idle timer
// is set up.
bool CommandWindow::LoadFrame(int resourceId, const CreateContext* context)
{
    resourceId_ = resourceId;
    if (context && context->docTemplate && !app_) {
        app_ = context->docTemplate->App();
    }
    PreCreateWindow(style_);
    StyleTaken(style_);
    Qt::WindowFlags flags = windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, style_.minimizeBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, style_.maximizeBox);
    // Without this hint Qt adds its default title bar buttons, and the minimise and maximise
    // choices above could be overruled.
    flags |= Qt::CustomizeWindowHint;
    setWindowFlags(flags);
    if (!style_.rect.isEmpty()) {
        move(style_.rect.topLeft());
        resize(style_.rect.size());
    }
    QIcon icon = Resources::Icon(resourceId);
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
    if (!Resources::Menu(resourceId).empty()) {
        SetMenuResource(resourceId);
    }
    SetAcceleratorResource(resourceId);
    if (!OnCreate(context)) {
        return false;
    }
    UpdateFrameTitle();
    Services::Timers().Start(this, kIdleTimerId, kIdleIntervalMs, [this](int) { RunIdleUpdate(); });
    return true;
}

void CommandWindow::PreCreateWindow(FrameStyle&)
{
}

void CommandWindow::StyleTaken(const FrameStyle&)
{
}

// A context without a new view class succeeds and leaves the centre empty. A view that cannot be
// made ends LoadFrame with false.
bool CommandWindow::OnCreate(const CreateContext* context)
{
    if (context && context->newView) {
        View* view = CreateView(*context, this);
        if (!view) {
            return false;
        }
        setCentralWidget(view);
        SetActiveView(view);
    }
    return true;
}

QString CommandWindow::BaseTitle() const
{
    // The title is the part of the string before the first line break: "Editor\nText" gives
    // "Editor".
    QString title = Resources::String(resourceId_).section(QLatin1Char('\n'), 0, 0);
    if (title.isEmpty() && App()) {
        title = App()->Title();
    }
    return title;
}

void CommandWindow::UpdateFrameTitle()
{
    if (!style_.addToTitle) {
        return;
    }
    Document* doc = GetActiveDocument();
    QString base = BaseTitle();
    // A document "Notes" in a program "Editor" gives "Notes - Editor"; without a document the base
    // title stands alone.
    setWindowTitle(doc ? doc->Title() + QStringLiteral(" - ") + base : base);
}

View* CommandWindow::GetActiveView() const
{
    return activeView_;
}

// The new view is stored before either view is told, so a handler that calls GetActiveView already
// gets the new one. The old view hears of the change first, and setting the same view again tells
// nobody.
void CommandWindow::SetActiveView(View* view)
{
    View* old = activeView_;
    activeView_ = view;
    if (old == view) {
        return;
    }
    if (old) {
        old->OnActivateView(false, view, old);
    }
    if (view) {
        view->OnActivateView(true, view, old);
    }
}

// The order decides who wins: a handler of the active view hides one for the same id in this
// window, which in turn hides the application's.
void CommandWindow::AppendRoute(std::vector<CommandTarget*>& route)
{
    if (View* view = GetActiveView()) {
        view->AppendRoute(route);
    }
    route.push_back(this);
    if (Application* app = App()) {
        app->AppendRoute(route);
    }
}

void CommandWindow::ActivateFrame()
{
    show();
    raise();
    activateWindow();
}

// Bars

void CommandWindow::RegisterBarToggle(int barId, QWidget* bar)
{
    if (barId != cmd::kViewToolBar && barId != cmd::kViewStatusBar) {
        return;
    }
    // The handlers live as long as the window, which may be longer than the bar, so they hold a
    // guarded pointer.
    QPointer<QWidget> guarded(bar);
    OnCommand(barId, [this, guarded] {
        if (guarded) {
            // isHidden asks about the bar itself; isVisible would also be false for a shown bar
            // whose window is hidden, and the toggle would go the wrong way.
            ShowControlBar(guarded, guarded->isHidden());
        }
    });
    OnUpdateCommand(barId, [guarded](CommandUi& ui) {
        if (guarded) {
            ui.SetCheck(guarded->isHidden() ? 0 : 1);
        } else {
            // With the bar gone, this window has nothing to say and a later target may decide.
            ui.ContinueRouting();
        }
    });
}

// Answers null when the buttons cannot be loaded, and the half-made bar is deleted at once. A bar
// that is kept belongs to the window, and one that is not dockable stays in the top area.
ToolBar* CommandWindow::CreateToolBar(int barId, std::span<const int> buttons, const QString& title, bool dockable)
{
    auto* bar = new ToolBar(barId, title, this);
    if (!bar->LoadButtons(buttons)) {
        delete bar;
        return nullptr;
    }
    bar->setMovable(dockable);
    bar->setFloatable(dockable);
    bar->setAllowedAreas(dockable ? Qt::AllToolBarAreas : Qt::TopToolBarArea);
    connect(bar, &ToolBar::CommandTriggered, this, [this](int command) { SendCommand(command); });
    addToolBar(Qt::TopToolBarArea, bar);
    toolBars_.push_back(bar);
    RegisterBarToggle(barId, bar);
    return bar;
}

StatusBar* CommandWindow::CreateStatusBar(std::span<const int> indicators, int barId)
{
    statusBar_ = new StatusBar(this);
    statusBar_->SetIndicators(indicators);
    setStatusBar(statusBar_);
    RegisterBarToggle(barId, statusBar_);
    return statusBar_;
}

ToolBar* CommandWindow::FindToolBar(int barId) const
{
    for (ToolBar* bar : toolBars_) {
        if (bar->BarId() == barId) {
            return bar;
        }
    }
    return nullptr;
}

// Rebuilds the neighbour's whole dock area with the bar placed right after the neighbour, which
// must be another toolbar docked in this window. With A at (0, 0), B at (80, 0) and C at (0, 30)
// in the top area, docking beside A gives the rows A, bar, B and then C.
void CommandWindow::DockToolBarBeside(ToolBar* bar, ToolBar* neighbour)
{
    // Where the bars are now: rows of one dock area, each in order along the row.
    layout()->invalidate();
    // The rows are worked out from x and y, so pending layout changes have to be applied before
    // these are read.
    layout()->activate();
    Qt::ToolBarArea area = toolBarArea(neighbour);
    bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    auto across = [horizontal](QToolBar* t) { return horizontal ? t->y() : t->x(); };
    auto along = [horizontal](QToolBar* t) { return horizontal ? t->x() : t->y(); };
    std::vector<QToolBar*> bars;
    for (QToolBar* t : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (t != bar && toolBarArea(t) == area) {
            bars.push_back(t);
        }
    }
    std::sort(bars.begin(), bars.end(), [&](QToolBar* a, QToolBar* b) {
        // Sorting by row first puts the bars of one row next to each other, which the grouping
        // below relies on.
        return across(a) != across(b) ? across(a) < across(b) : along(a) < along(b);
    });
    std::vector<std::vector<QToolBar*>> rows;
    for (QToolBar* t : bars) {
        // Bars share a row exactly when their position across it is equal; a different one starts
        // the next row.
        if (rows.empty() || across(rows.back().front()) != across(t)) {
            rows.emplace_back();
        }
        rows.back().push_back(t);
        if (t == neighbour) {
            rows.back().push_back(bar);
        }
    }

    // The area is laid again row by row, the bar after its neighbour.
    std::vector<std::pair<QToolBar*, bool>> shown;
    for (const auto& row : rows) {
        for (QToolBar* t : row) {
            // Visibility is noted before the bars are removed, because removeToolBar hides them.
            // The bar being docked is shown in any case.
            shown.emplace_back(t, t == bar || !t->isHidden());
        }
    }
    removeToolBar(bar);
    for (const auto& row : rows) {
        for (QToolBar* t : row) {
            removeToolBar(t);
        }
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            addToolBarBreak(area);
        }
        for (QToolBar* t : rows[r]) {
            addToolBar(area, t);
        }
    }
    for (const auto& [t, visible] : shown) {
        t->setVisible(visible);
    }
}

void CommandWindow::ShowControlBar(QWidget* bar, bool show)
{
    bar->setVisible(show);
}

// Accelerators

void CommandWindow::SetAcceleratorResource(int tableId, int fallbackId)
{
    accelId_ = tableId;
    // The old shortcuts go before the new ones are installed; a key held by both would be
    // ambiguous and trigger neither.
    qDeleteAll(accelerators_);
    accelerators_.clear();
    std::span<const AccelEntry> table = Resources::Accelerators(tableId);
    std::vector<AccelEntry> entries(table.begin(), table.end());
    // A fallback of 0, or the same table again, adds nothing.
    if (fallbackId != 0 && fallbackId != tableId) {
        // A key bound twice would be ambiguous and do nothing: the first table's binding wins.
        for (const AccelEntry& e : Resources::Accelerators(fallbackId)) {
            if (std::none_of(table.begin(), table.end(), [&e](const AccelEntry& t) { return t.key == e.key; })) {
                entries.push_back(e);
            }
        }
    }
    accelerators_ = AcceleratorTable::Install(this, entries, [this](int command) { SendCommand(command); });
}

// Menus

void CommandWindow::SetMenuResource(int menuId)
{
    menuId_ = menuId;
    for (const QPointer<QMenu>& m : menus_) {
        if (m) {
            // Deletion is deferred, so a command chosen in one of these menus can replace the menu
            // while its signal is still being delivered.
            m->deleteLater();
        }
    }
    menus_.clear();
    // menuWidget is asked because menuBar() would itself create a plain QMenuBar where there is
    // none.
    if (!qobject_cast<MenuBar*>(menuWidget())) {
        setMenuBar(new MenuBar(this));
    }
    QMenuBar* bar = menuBar();
    bar->clear();
    MenuBuilder::Fill(bar, Resources::Menu(menuId), [this](int command) { SendCommand(command); });
    for (QAction* a : bar->actions()) {
        if (QMenu* top = a->menu()) {
            menus_.emplace_back(top);
        }
    }
    for (QMenu* top : Menus()) {
        std::vector<QMenu*> all{top};
        // The search goes through all levels of children, so nested submenus get prompts and
        // updates too.
        for (QMenu* sub : top->findChildren<QMenu*>()) {
            all.push_back(sub);
        }
        for (QMenu* m : all) {
            SetPrompts(m);
            // Capturing the bare pointer is enough: the menu is the sender, so it exists whenever
            // this runs.
            connect(m, &QMenu::aboutToShow, this, [this, m] { UpdateMenu(m); });
            PrepareMenu(m);
        }
    }
}

std::vector<QMenu*> CommandWindow::Menus() const
{
    std::vector<QMenu*> menus;
    for (const QPointer<QMenu>& m : menus_) {
        if (m) {
            menus.push_back(m);
        }
    }
    return menus;
}

// Runs when the menu is built and again before it is shown, so an override must give a sound
// result when repeated on its own output.
void CommandWindow::PrepareMenu(QMenu* menu)
{
    FillRecentFiles(menu);
}

// Replaces the run of recent-file items in the menu with the current list. The original text of
// the first item travels along as a property of the new actions, because file names take its place
// in the menu and it is needed again once the list is empty.
void CommandWindow::FillRecentFiles(QMenu* menu)
{
    // The entries go where the first recent-file item of the menu is.
    QList<QAction*> actions = menu->actions();
    qsizetype first = -1;
    QString placeholder;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        int id = MenuBuilder::CommandOf(actions[i]);
        if (id >= cmd::kFileMruFirst && id <= cmd::kFileMruLast) {
            if (first < 0) {
                first = i;
                placeholder = actions[i]->property("kesRecentPlaceholder").toString();
                if (placeholder.isEmpty()) {
                    placeholder = actions[i]->text();
                }
            }
        }
    }
    // A menu without a recent-file item has no place for the list and stays as it is.
    if (first < 0) {
        return;
    }
    QAction* before = nullptr;
    // Removes the adjoining recent-file items and stops at the first other action, which marks
    // where the new ones go. If the run ends the menu, `before` stays null and the new items are
    // appended.
    for (qsizetype i = first; i < actions.size(); ++i) {
        int id = MenuBuilder::CommandOf(actions[i]);
        if (id >= cmd::kFileMruFirst && id <= cmd::kFileMruLast) {
            menu->removeAction(actions[i]);
            actions[i]->deleteLater();
        } else {
            before = actions[i];
            break;
        }
    }

    RecentFileList* recent = App() ? App()->RecentFiles() : nullptr;
    std::vector<std::pair<int, QString>> items;
    if (recent && recent->Count() > 0) {
        for (int i = 0; i < recent->Count(); ++i) {
            // The position is coded in the id: the third file, index 2, gets kFileMruFirst + 2.
            items.emplace_back(cmd::kFileMruFirst + i, recent->MenuText(i));
        }
    } else {
        // An empty list still leaves one item with a recent-file id, so the next call can find the
        // place again.
        items.emplace_back(cmd::kFileMruFirst, placeholder);
    }
    for (QAction* a : InsertMenuItems(menu, before, items)) {
        a->setProperty("kesRecentPlaceholder", placeholder);
    }
}

std::vector<QAction*> CommandWindow::InsertMenuItems(QMenu* menu, QAction* before,
                                                     const std::vector<std::pair<int, QString>>& items)
{
    // The entries are made from raw pointers into these byte arrays, so the texts are completed
    // first and kept until Fill has run.
    std::vector<QByteArray> texts;
    std::vector<MenuEntry> entries;
    for (const auto& item : items) {
        texts.push_back(item.second.toUtf8());
    }
    for (size_t i = 0; i < items.size(); ++i) {
        entries.push_back(menu::Item(items[i].first, texts[i].constData()));
    }
    // The builder appends to a menu of its own; its items move to their place.
    QMenu scratch;
    MenuBuilder::Fill(&scratch, entries, [this](int command) { SendCommand(command); });
    std::vector<QAction*> made;
    for (QAction* a : scratch.actions()) {
        // The scratch menu deletes its children when it goes out of scope; the new parent keeps
        // the action alive.
        a->setParent(menu);
        a->setStatusTip(FrameworkStrings::Prompt(MenuBuilder::CommandOf(a)));
        menu->insertAction(before, a);
        made.push_back(a);
    }
    return made;
}

void CommandWindow::UpdateMenu(QMenu* menu)
{
    // This comes before the loop because it may replace actions, and the states must land on the
    // new ones.
    PrepareMenu(menu);
    for (QAction* a : menu->actions()) {
        if (int id = MenuBuilder::CommandOf(a)) {
            ApplyToAction(a, UpdateCommand(id));
        }
    }
}

// Commands

bool CommandWindow::SendCommand(int id)
{
    // UpdateCommand also disables a command that has no handler and no update handler with an
    // opinion, so such a command ends here. A shortcut is held to the same state as a menu item.
    if (!UpdateCommand(id).Enabled()) {
        return false;
    }
    bool handled = ExecuteCommand(id);
    // The handler may have closed this window, and then its bars are no longer refreshed.
    if (!destroyed_) {
        RunIdleUpdate();
    }
    return handled;
}

void CommandWindow::RunIdleUpdate()
{
    for (ToolBar* bar : toolBars_) {
        UpdateToolBar(bar);
    }
    UpdateStatusBar();
}

void CommandWindow::UpdateToolBar(ToolBar* bar)
{
    for (int command : bar->Commands()) {
        if (command == 0) {
            continue;
        }
        QAction* action = bar->ButtonAction(command);
        // Controls put in place of buttons look after themselves.
        if (action && !qobject_cast<QWidgetAction*>(action)) {
            ApplyToAction(action, UpdateCommand(command));
        }
    }
}

void CommandWindow::UpdateStatusBar()
{
    if (!statusBar_) {
        return;
    }
    for (int i = 0; i < statusBar_->PaneCount(); ++i) {
        int id = statusBar_->PaneId(i);
        if (id == 0) {
            continue;
        }
        // Passing false keeps a pane without a command handler from being shown as disabled for
        // that reason alone.
        CommandUi ui = UpdateCommand(id, false);
        if (ui.Text() || ui.EnabledSet()) {
            // A handler that set just the enabled state leaves the pane's text as it was; a pane
            // for which neither was set is not touched.
            statusBar_->SetPaneText(i, ui.Text().value_or(statusBar_->PaneText(i)), ui.Enabled());
        }
    }
}

// Closing

void CommandWindow::closeEvent(QCloseEvent* event)
{
    if (destroyed_) {
        event->accept();
        return;
    }
    // Qt would hide the window on an accepted event. Ignoring it leaves the decision to OnClose,
    // and DestroyWindow hides the window if the close goes ahead.
    event->ignore();
    OnClose();
}

// The main window asks to save the documents of the whole program, while another window asks its
// own active document alone. A refusal returns before anything has been closed.
void CommandWindow::OnClose()
{
    Application* app = App();
    if (app && IsMainWindowOf(app, this)) {
        if (!app->SaveAllModified()) {
            return;
        }
        app->CloseAllDocuments();
    } else if (Document* doc = GetActiveDocument(); doc && !doc->CanCloseFrame(this)) {
        return;
    }
    // Returns at once if closing the documents has already ended this window.
    DestroyWindow();
}

void CommandWindow::DestroyWindow()
{
    if (destroyed_) {
        return;
    }
    // Set before the teardown, so that a step below which leads back here or to closeEvent does
    // not start it again.
    destroyed_ = true;
    // The views leave their documents while both still exist; a view without a document is passed
    // over.
    for (View* view : Views()) {
        if (Document* doc = view->GetDocument()) {
            doc->RemoveView(view);
        }
    }
    Services::Timers().Stop(this, kIdleTimerId);
    hide();
    if (Application* app = App(); app && IsMainWindowOf(app, this)) {
        app->OnMainWindowDestroyed();
    }
    PostNcDestroy();
    // Deletion waits for the event loop, since this may be running inside one of the window's own
    // handlers. PostNcDestroy has therefore still had a complete object to work with.
    deleteLater();
}

void CommandWindow::PostNcDestroy()
{
}

// Sizing

void CommandWindow::LayOutClient(QSize client)
{
    if (!style_.sizable) {
        // Fixed at the size it was given last.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    QWidget* central = centralWidget();
    if (!central) {
        // With nothing in the centre, the whole window takes the client size.
        resize(client);
    } else {
        // Bars can change their height when the width changes, so the result is measured again.
        // For a client of 400 by 300 and a centre of 380 by 250 the window grows by 20 by 50; it
        // stops once the difference is zero in both directions, or after three passes with what
        // was reached.
        for (int pass = 0; pass < 3; ++pass) {
            layout()->invalidate();
            layout()->activate();
            QSize diff = client - central->size();
            if (diff.isNull()) {
                break;
            }
            resize(size() + diff);
        }
    }
    if (!style_.sizable) {
        setFixedSize(size());
    }
}

// The room taken by everything around the centre: a 400 by 350 window with a 400 by 300 centre
// gives 0 by 50. Without a centre the size is invalid, not zero.
QSize CommandWindow::Bars()
{
    QWidget* central = centralWidget();
    if (!central) {
        return QSize();
    }
    layout()->activate();
    return size() - central->size();
}

// Puts the centre into a scroll area on the first call; a later call finds that area and just
// changes the size of its content.
void CommandWindow::ScrollClient(QSize client)
{
    QWidget* central = centralWidget();
    auto* area = qobject_cast<QScrollArea*>(central);
    if (!area && central) {
        // Moving the centre to a new parent costs it the keyboard focus, so the focused child is
        // remembered and restored below.
        QPointer<QWidget> focus = central->focusWidget();
        area = new FocusScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        // takeCentralWidget releases the old centre first; setCentralWidget alone would delete it.
        area->setWidget(takeCentralWidget());
        setCentralWidget(area);
        area->show();
        if (focus) {
            focus->setFocus();
        }
    }
    if (area && area->widget()) {
        // The minimum size makes the scroll bars appear, since a resizable area stretches its
        // content but does not shrink it below that. Content of 800 by 600 scrolls in a view of
        // 500 by 400 and fills one of 1000 by 700.
        area->widget()->setMinimumSize(client);
        area->widget()->resize(client);
    }
}

void CommandWindow::DragAcceptFiles(bool accept)
{
    setAcceptDrops(accept);
}

void CommandWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Unless the drag is accepted here, Qt does not deliver the drop; one local file among the
    // URLs is enough.
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CommandWindow::dropEvent(QDropEvent* event)
{
    QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    activateWindow();
    Application* app = App();
    // Files open one after another in the order they were dropped, and one that fails does not
    // stop the rest.
    for (const QString& file : files) {
        if (app) {
            app->OpenDocumentFile(file);
        }
    }
}

} // namespace platform
