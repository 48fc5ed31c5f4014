#pragma once
// A view: the window that shows a document inside a frame. Commands reach the active view
// first, then its document. A view may carry its own scroll bars, which report their moves as
// codes and leave the position to the view, and may choose its cursor at every mouse move.
#include <QPointer>
#include <QWidget>

#include "platform/ui/app/command_target.h"
#include "platform/ui/controls/window_scroll_bars.h"

class QScrollBar;

namespace platform {

class Document;
class Frame;

class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    Document* GetDocument() const;
    // The frame the view lives in; null before it is placed in one.
    Frame* GetParentFrame() const;

    // After the document was made or opened. The default calls OnUpdate(nullptr, 0).
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the default repaints.
    virtual void OnUpdate(View* sender, long hint);
    // The view became the frame's active view, or stopped being it.
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);

    // Scroll bars along the right (vertical) and bottom (horizontal) edge.
    void ShowScrollBar(Qt::Orientation orientation, bool show);
    // Range `min` to `max` with a page of `page` units: the position goes from `min` to
    // max - page + 1 (to `max` without a page).
    void SetScrollInfo(Qt::Orientation orientation, int min, int max, int page);
    void SetScrollPos(Qt::Orientation orientation, int position);
    int GetScrollPos(Qt::Orientation orientation) const;
    QScrollBar* ScrollBar(Qt::Orientation orientation) const;
    // The area inside the scroll bars, in the view's coordinates.
    QRect ClientRect() const;

    // Asked at every mouse move over the view (and when the mouse comes in): set a cursor with
    // SetViewCursor and answer true, or answer false for the arrow.
    virtual bool OnSetCursor(const QPoint& position);
    void SetViewCursor(const QCursor& cursor);

    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;

    void AppendRoute(std::vector<CommandTarget*>& route) override;

protected:
    // A scroll bar was worked: `position` is where the user dragged the thumb (kThumbTrack).
    // The bar stays where it was until the view moves it with SetScrollPos.
    virtual void OnVScroll(ScrollCode code, int position);
    virtual void OnHScroll(ScrollCode code, int position);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Document;
    void AttachDocument(Document* document);
    void UpdateCursor(const QPoint& position);

    QPointer<Document> document_;
    WindowScrollBars* scrollBars_;
};

} // namespace platform
