/*
 * Manages the child windows of a multiple-document main window and keeps the menu, keys and
 * command route in step with the current one. Activation by the user arrives through
 * OnSubWindowActivated, activation by code through MdiActivate, and both end in MakeCurrent, which
 * tells the views and swaps menu and keys. The children in creation order give the window list its
 * numbering, so a menu id maps back to a child by its offset from kFirstMdiChild. Cascade and tile
 * compute geometry from the area's viewport.
 */
#include "platform/ui/app/mdi_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <algorithm>

#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/view.h"

namespace platform {

namespace {

constexpr const char* kWindowListProperty = "kesWindowList";

bool IsWindowCommand(int id)
{
    return id >= cmd::kWindowNew && id <= cmd::kWindowTileVertical;
}

bool IsChildEntry(int id)
{
    return id >= cmd::kFirstMdiChild && id <= cmd::kLastMdiChild;
}

} // namespace

MdiFrame::MdiFrame(QWidget* parent) : FrameWindow(parent)
{
    OnCommand(cmd::kWindowCascade, [this] { MdiCascade(); });
    OnCommand(cmd::kWindowTileHorizontal, [this] { MdiTileHorizontal(); });
    OnCommand(cmd::kWindowTileVertical, [this] { MdiTileVertical(); });
    auto anyChild = [this](CommandUi& ui) { ui.Enable(!Children().empty()); };
    OnUpdateCommand(cmd::kWindowCascade, anyChild);
    OnUpdateCommand(cmd::kWindowTileHorizontal, anyChild);
    OnUpdateCommand(cmd::kWindowTileVertical, anyChild);
    // The id's offset indexes Children(), the same order FillWindowList numbers by. An id past the
    // last child does nothing here and is shown disabled by the update handler below.
    OnCommandRange(cmd::kFirstMdiChild, cmd::kLastMdiChild, [this](int id) {
        std::vector<MdiChildFrame*> children = Children();
        size_t index = size_t(id - cmd::kFirstMdiChild);
        if (index < children.size()) {
            MdiActivate(children[index]);
        }
    });
    OnUpdateCommandRange(cmd::kFirstMdiChild, cmd::kLastMdiChild, [this](CommandUi& ui) {
        std::vector<MdiChildFrame*> children = Children();
        size_t index = size_t(ui.Id() - cmd::kFirstMdiChild);
        ui.Enable(index < children.size());
        ui.SetCheck(index < children.size() && children[index] == current_ ? 1 : 0);
    });
}

bool MdiFrame::OnCreate(const CreateContext*)
{
    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::OnSubWindowActivated);
    return true;
}

std::vector<MdiChildFrame*> MdiFrame::Children() const
{
    std::vector<MdiChildFrame*> children;
    if (!area_) {
        return children;
    }
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<MdiChildFrame*>(w);
        // A child sets its destroyed flag before it leaves the area, so it must be filtered out in
        // between.
        if (child && !child->IsDestroyed()) {
            children.push_back(child);
        }
    }
    return children;
}

void MdiFrame::MdiActivate(MdiChildFrame* child)
{
    if (child && area_) {
        area_->setActiveSubWindow(child);
        // Called directly as well, so the child becomes current even if the area sends no
        // activation signal. If the signal came first, MakeCurrent sees no change and returns.
        MakeCurrent(child);
    }
}

void MdiFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* child = qobject_cast<MdiChildFrame*>(window);
    // A null window also comes when the whole program loses the focus: the current child stays.
    if (child || Children().empty()) {
        MakeCurrent(child);
    }
}

void MdiFrame::MakeCurrent(MdiChildFrame* child)
{
    if (child && child->IsDestroyed()) {
        child = nullptr;
    }
    MdiChildFrame* old = current_;
    if (old == child) {
        return;
    }
    // Set before the views are told, so that ActiveChild and GetActiveView already give the new
    // child during their callbacks. The old view is deactivated before the new one is activated.
    current_ = child;
    View* oldView = old ? old->GetActiveView() : nullptr;
    View* newView = child ? child->GetActiveView() : nullptr;
    if (oldView) {
        oldView->OnActivateView(false, newView, oldView);
    }
    if (newView) {
        newView->OnActivateView(true, newView, oldView);
    }
    // The menu of the active child's template, the frame's own without children.
    int menu = ResourceId();
    if (child && child->Template() && !Resources::Menu(child->Template()->ResourceId()).empty()) {
        menu = child->Template()->ResourceId();
    }
    // An unchanged menu is not set again, and an empty table leaves the present menu in place.
    if (menu != MenuResource() && !Resources::Menu(menu).empty()) {
        SetMenuResource(menu);
    }
    // The active child's keys first, then the frame's own.
    int keys = child && child->AcceleratorResource() ? child->AcceleratorResource() : ResourceId();
    // A child whose accelerator id is 0 uses the frame's own keys.
    if (keys != AcceleratorResource()) {
        SetAcceleratorResource(keys, ResourceId());
    }
    ChildrenChanged();
}

// Picks the successor in three steps: a child already made current, then the area's current
// window, then the most recently made child that is left. With no child left, MakeCurrent gets
// null and returns the frame to its own menu and keys.
void MdiFrame::ChildDestroyed(MdiChildFrame* child, bool wasMaximized)
{
    // The area may have made another child current already while the child left it.
    MdiChildFrame* next = current_ != child ? current_.data() : nullptr;
    if (!next && area_) {
        next = qobject_cast<MdiChildFrame*>(area_->currentSubWindow());
    }
    if (!next || next == child) {
        std::vector<MdiChildFrame*> rest = Children();
        next = rest.empty() ? nullptr : rest.back();
    }
    if (next) {
        // Another child was restored when this one was maximised over it.
        if (wasMaximized) {
            next->showMaximized();
        }
        area_->setActiveSubWindow(next);
    }
    MakeCurrent(next);
    // MakeCurrent returns early when the successor was already current, so the window list is
    // refreshed here to drop the closed child.
    ChildrenChanged();
}

View* MdiFrame::GetActiveView() const
{
    return current_ ? current_->GetActiveView() : nullptr;
}

// A view that belongs to no child changes nothing.
void MdiFrame::SetActiveView(View* view)
{
    for (MdiChildFrame* child : Children()) {
        if (child->GetActiveView() == view) {
            MdiActivate(child);
        }
    }
}

void MdiFrame::UpdateFrameTitle()
{
    // The children's titles join the frame's while they are maximised; the frame keeps its own.
    if (windowTitle().isEmpty()) {
        setWindowTitle(BaseTitle());
    }
}

// Commands reach the active child's view first, then the child, this frame and last the
// application.
void MdiFrame::AppendRoute(std::vector<CommandTarget*>& route)
{
    if (current_) {
        current_->AppendRoute(route);
    }
    route.push_back(this);
    if (Application* app = App()) {
        app->AppendRoute(route);
    }
}

// Finds the popup by the command ids inside it, so its title may be translated or renamed freely.
QMenu* MdiFrame::WindowMenu() const
{
    for (QMenu* m : Menus()) {
        for (QAction* a : m->actions()) {
            if (IsWindowCommand(MenuBuilder::CommandOf(a))) {
                return m;
            }
        }
    }
    return nullptr;
}

void MdiFrame::ChildrenChanged()
{
    if (QMenu* menu = WindowMenu()) {
        FillWindowList(menu);
    }
}

void MdiFrame::PrepareMenu(QMenu* menu)
{
    FrameWindow::PrepareMenu(menu);
    if (menu == WindowMenu()) {
        FillWindowList(menu);
    }
}

void MdiFrame::FillWindowList(QMenu* menu)
{
    // The loop walks a copy of the action list, so removing entries on the way is harmless.
    for (QAction* a : menu->actions()) {
        if (IsChildEntry(MenuBuilder::CommandOf(a)) || a->property(kWindowListProperty).toBool()) {
            menu->removeAction(a);
            // Deferred, because choosing an entry activates a child, which can refill this list
            // while that entry's own signal is still running.
            a->deleteLater();
        }
    }
    std::vector<MdiChildFrame*> children = Children();
    if (children.empty()) {
        return;
    }
    // The separator has no command id; the property marks it for removal at the next refill.
    menu->addSeparator()->setProperty(kWindowListProperty, true);
    std::vector<std::pair<int, QString>> items;
    for (size_t i = 0; i < children.size(); ++i) {
        QString title = children[i]->windowTitle();
        // A single ampersand would be taken as a mnemonic mark.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first child, titled Map1, gets "&1 Map1". The title is filled in last, so a percent
        // sign in it is not taken for a placeholder.
        items.emplace_back(cmd::kFirstMdiChild + int(i), QStringLiteral("&%1 %2").arg(i + 1).arg(title));
    }
    for (QAction* a : InsertMenuItems(menu, nullptr, items)) {
        a->setCheckable(true);
        a->setChecked(children[size_t(MenuBuilder::CommandOf(a) - cmd::kFirstMdiChild)] == current_);
    }
}

void MdiFrame::MdiCascade()
{
    std::vector<MdiChildFrame*> children = Children();
    if (children.empty()) {
        return;
    }
    // The active child ends in front, the others behind it in the order they were made.
    MdiChildFrame* active = current_;
    if (auto it = std::find(children.begin(), children.end(), active); it != children.end()) {
        children.erase(it);
        children.push_back(active);
    }
    // Maximised or minimised children go back to normal before they are given a place.
    for (MdiChildFrame* child : children) {
        child->showNormal();
    }
    const int step = children.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, children.front());
    const std::vector<QRect> places =
        CascadePlaces(area_->viewport()->rect(), int(children.size()), step, CoveredCorner(step));
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->setGeometry(places[i]);
        // Raised in list order, so the active child, moved to the end above, finishes on top.
        children[i]->raise();
    }
    if (active) {
        MdiActivate(active);
    }
}

QRect MdiFrame::CoveredCorner(int titleHeight) const
{
    // The frame's own floating windows (a palette, a radar) stay above every child: the
    // cascade keeps the title bars out from under those that lie over the area's top edge.
    const QRect area = area_->viewport()->rect();
    // Only the left half of the top title strip counts; a floating window elsewhere does not shift
    // the cascade.
    const QRect titles(area.topLeft(), QSize(area.width() / 2, titleHeight));
    QRect covered;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() || !w->isVisible()) {
            continue;
        }
        const QRect frame = w->frameGeometry();
        // A top-level window's frame is in screen coordinates, so it is mapped to the viewport
        // before the comparison.
        const QRect onArea(area_->viewport()->mapFromGlobal(frame.topLeft()), frame.size());
        if (onArea.intersects(titles)) {
            covered |= onArea & area;
        }
    }
    return covered;
}

// For an area of 800 by 600 at the origin, 3 windows, step 20 and nothing covered, room is 300 and
// a round holds 16. The size is 760 by 560, at (0,0), (20,20) and (40,40), so the last window ends
// exactly at the area's far corner. With 20 windows the size is 500 by 300, and the seventeenth
// starts again at the corner.
std::vector<QRect> MdiFrame::CascadePlaces(const QRect& area, int count, int step, const QRect& covered)
{
    std::vector<QRect> places;
    if (count <= 0 || area.isEmpty()) {
        return places;
    }
    // Keeps the division by step below valid.
    step = std::max(step, 1);
    // Past what covers the top-left corner, by no more than half the area.
    const int left =
        area.left() + std::clamp(covered.isEmpty() ? 0 : covered.right() + 1 - area.left(), 0, area.width() / 2);
    const QSize half(area.width() / 2, area.height() / 2);
    // Each window at least half the area each way; more windows than the rest holds start again
    // from the corner.
    const int room = std::min(area.right() + 1 - left - half.width(), area.height() - half.height());
    const int perRound = std::max(1, room / step + 1);
    // The size depends on the windows in the fullest round, so a few windows stay large.
    const int shown = std::min(count, perRound);
    const QSize size(area.right() + 1 - left - (shown - 1) * step, area.height() - (shown - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int k = i % perRound;
        places.emplace_back(QPoint(left + k * step, area.top() + k * step), size);
    }
    return places;
}

void MdiFrame::MdiTileHorizontal()
{
    Tile(Qt::Horizontal);
}

void MdiFrame::MdiTileVertical()
{
    Tile(Qt::Vertical);
}

void MdiFrame::Tile(Qt::Orientation orientation)
{
    std::vector<MdiChildFrame*> children = Children();
    if (children.empty()) {
        return;
    }
    QRect area = area_->viewport()->rect();
    int n = int(children.size());
    for (int i = 0; i < n; ++i) {
        MdiChildFrame* child = children[size_t(i)];
        child->showNormal();
        if (orientation == Qt::Horizontal) {
            // Each edge is computed from the whole height, so rounding leaves no gap: 100 pixels
            // for 3 children give edges 0, 33, 66 and 100, the last child taking the spare pixel.
            int top = area.height() * i / n;
            int bottom = area.height() * (i + 1) / n;
            child->setGeometry(0, top, area.width(), bottom - top);
        } else {
            int left = area.width() * i / n;
            int right = area.width() * (i + 1) / n;
            child->setGeometry(left, 0, right - left, area.height());
        }
    }
}

} // namespace platform
