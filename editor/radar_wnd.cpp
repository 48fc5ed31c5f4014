/*
 * Shows a map's radar image in a tool window and marks the active view on it with a red frame.
 * RadarGeometry decides which part is shown; ShowArea() composes that part in the display's buffer
 * and copies it to the primary surface, and DrawViewFrame() then adds the frame on the widget. Any
 * redraw must keep that order, or the image would cover the frame. The renderer and its image are
 * borrowed, so Forget() has to be called before a renderer goes away.
 */
#include "editor/radar_wnd.h"

#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "editor/model/map_renderer.h"
#include "library/surface.h"
#include "library/window_display.h"
#include "platform/ui/controls/display_widget.h"

using namespace library;
using namespace editorui::display;
using namespace editor::model;

namespace editor {

RadarWnd::RadarWnd(QWidget* owner) : ToolWindow(owner), screen_(new platform::DisplayWidget), presenter_(screen_)
{
    setWindowTitle(QStringLiteral("Radar"));
    SetClient(screen_);
    SetClientSizeLimits(QSize(kMinClient, kMinClient), QSize(RadarGeometry::kSide, RadarGeometry::kSide));
    screen_->installEventFilter(this);
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] {
        // The signal is connected before display_ is created, so it may still be null here. The
        // display is synchronised first, as Repaint() draws through its buffer.
        if (display_)
            display_->SyncWindow();
        const QSize client = ClientSize();
        geometry_.CentreOnView(client.width(), client.height());
        Repaint();
    });
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, false, false, nullptr);
}

RadarWnd::~RadarWnd() = default;

QSize RadarWnd::ClientSize() const
{
    return screen_->size();
}

void RadarWnd::Update(MapRenderer* renderer, RadarSpan columns, RadarSpan rows, const QRect& home)
{
    // Placed once the owner is on the screen, where the view's corner is known.
    if (!hasPlace_ && parentWidget() && parentWidget()->isVisible()) {
        // Sized for the smallest client area, the frame added.
        SetWindowRect(QRect(home.topLeft(), WindowSizeFor(QSize(kMinClient, kMinClient))));
        hasPlace_ = true;
    }
    Surface* image = renderer ? renderer->RadarImage() : nullptr;
    // Only a new renderer or image centres the shown part again; a repeated call with the same
    // ones leaves it where it was.
    if (renderer != renderer_ || image != image_) {
        const QSize client = ClientSize();
        geometry_.Recentre(columns, rows, client.width(), client.height());
        renderer_ = renderer;
        image_ = image;
    }
    // Needed when Recentre() was skipped above, so that the frame still moves to the new
    // rectangle.
    geometry_.viewColumns = columns;
    geometry_.viewRows = rows;
    Repaint();
    placed_ = true;
}

void RadarWnd::Recentre(RadarSpan columns, RadarSpan rows)
{
    const QSize client = ClientSize();
    geometry_.Recentre(columns, rows, client.width(), client.height());
    Repaint();
}

void RadarWnd::FollowVertical(RadarSpan rows)
{
    Follow(true, rows);
}

void RadarWnd::FollowHorizontal(RadarSpan columns)
{
    Follow(false, columns);
}

void RadarWnd::Follow(bool vertical, RadarSpan view)
{
    const QSize client = ClientSize();
    // The frame goes: the image beneath it is shown again.
    ShowArea(ViewFrame().adjusted(-1, -1, 1, 1));
    const int moved = vertical
        ? RadarGeometry::Follow(geometry_.shownRows, geometry_.viewRows, view, client.height())
        : RadarGeometry::Follow(geometry_.shownColumns, geometry_.viewColumns, view, client.width());
    if (moved != 0) {
        // The contents scroll; only what comes into view is drawn.
        const int side = vertical ? client.height() : client.width();
        // With a side of 200, a move of 10 uncovers 190 to 200 and a move of -10 uncovers 0 to 10.
        // A move of 300 redraws the whole side.
        const int first = moved > 0 ? std::max(side - moved, 0) : 0, size = std::min(std::abs(moved), side);
        // The picture moves against the shown part: when that goes down the image, the contents go
        // up.
        screen_->ScrollPicture(vertical ? 0 : -moved, vertical ? -moved : 0);
        ShowArea(vertical ? QRect(0, first, client.width(), size) : QRect(first, 0, size, client.height()));
    }
    DrawViewFrame();
}

void RadarWnd::Forget(const MapRenderer* renderer)
{
    // Another view's renderer leaves the shown image alone. Nothing is repainted here; the next
    // ShowArea() only fills with 0.
    if (renderer_ == renderer) {
        renderer_ = nullptr;
        image_ = nullptr;
    }
}

void RadarWnd::Repaint()
{
    ShowArea(QRect(QPoint(), ClientSize()));
    DrawViewFrame();
}

void RadarWnd::ShowArea(const QRect& area)
{
    if (!display_ || !display_->Buffer())
        return;
    const QRect shown = area & QRect(QPoint(), ClientSize());
    if (shown.isEmpty())
        return;
    const Rect r = FromQt(shown);
    // The fill comes first, so pixels the image does not reach show 0 and not old contents.
    display_->FillRect(0, &r);
    if (image_) {
        const int left = geometry_.shownColumns.first, top = geometry_.shownRows.first;
        // With the shown part starting at 420, client pixels 10 to 30 take image pixels 430 to
        // 450, cut at the image's size.
        const Rect part{left + r.left, top + r.top, std::min(image_->Width(), left + r.right),
                        std::min(image_->Height(), top + r.bottom)};
        if (part.right > part.left && part.bottom > part.top)
            image_->DrawOnto(&part, *display_, r.left, r.top, 0, nullptr);
    }
    display_->DrawOnto(&r, *display_->PrimarySurface(), r.left, r.top, 0, nullptr);
}

QRect RadarWnd::ViewFrame() const
{
    // This QRect constructor includes both corners. Columns 500 to 540 shown from 420 give 80 to
    // 120, one pixel past the last tile at 119.
    return QRect(QPoint(geometry_.viewColumns.first - geometry_.shownColumns.first,
                        geometry_.viewRows.first - geometry_.shownRows.first),
                 QPoint(geometry_.viewColumns.last - geometry_.shownColumns.first,
                        geometry_.viewRows.last - geometry_.shownRows.first));
}

void RadarWnd::DrawViewFrame()
{
    if (image_ && display_ && display_->Buffer())
        screen_->DrawFrame(ViewFrame(), Qt::red, false);
}

void RadarWnd::ClickAt(QPoint point)
{
    const QSize client = ClientSize();
    geometry_.Click(point.x(), point.y(), client.width(), client.height());
    Repaint();
    // The listener gets the rectangle after it was held inside the image, not the raw point.
    if (moveListener_)
        moveListener_(geometry_.viewColumns, geometry_.viewRows);
}

bool RadarWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends a double click in place of the second press, so both are taken, or every other
    // quick click would be lost.
    if (watched == screen_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            ClickAt(mouse->position().toPoint());
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace editor
