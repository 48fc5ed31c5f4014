#pragma once
// The main window of a multiple-document program: child windows (MdiChildFrame) inside, the
// menu and keys of the active child's template while one is open and the frame's own otherwise,
// and a Window menu (the popup holding Cascade or Tile) that lists the children.
#include <QPointer>
#include <QRect>
#include <vector>

#include "platform/ui/app/frame_window.h"

class QMdiArea;
class QMdiSubWindow;

namespace platform {

class MdiChildFrame;

class MdiFrame : public FrameWindow {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return area_; }
    // The child whose commands the frame routes: the last one activated.
    MdiChildFrame* ActiveChild() const { return current_; }
    // In the order they were made.
    std::vector<MdiChildFrame*> Children() const;
    void MdiActivate(MdiChildFrame* child);
    // The children overlapping, each a title bar below and right of the one behind it, the
    // active one in front, each at least half the area each way.
    void MdiCascade();
    // The places of `count` cascaded windows in `area`, `step` apart, starting right of `covered`
    // (what lies over the area's top-left corner).
    static std::vector<QRect> CascadePlaces(const QRect& area, int count, int step, const QRect& covered);
    // One child above the other.
    void MdiTileHorizontal();
    // The children side by side.
    void MdiTileVertical();
    // The popup that lists the children; null when the menu has none.
    QMenu* WindowMenu() const;

    View* GetActiveView() const override;
    void SetActiveView(View* view) override;
    void UpdateFrameTitle() override;
    void AppendRoute(std::vector<CommandTarget*>& route) override;

    // For the children.
    void ChildrenChanged();
    // The next child becomes the active one, maximised when the child that went was.
    void ChildDestroyed(MdiChildFrame* child, bool wasMaximized);

protected:
    // The base makes the area for the children.
    bool OnCreate(const CreateContext* context) override;
    void PrepareMenu(QMenu* menu) override;

private:
    void OnSubWindowActivated(QMdiSubWindow* window);
    void MakeCurrent(MdiChildFrame* child);
    void FillWindowList(QMenu* menu);
    void Tile(Qt::Orientation orientation);
    // The part of the area that the frame's visible floating windows cover along its top edge.
    QRect CoveredCorner(int titleHeight) const;

    QMdiArea* area_ = nullptr;
    QPointer<MdiChildFrame> current_;
};

} // namespace platform
