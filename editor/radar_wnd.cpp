#include "editor/radar_wnd.h"

#include <QMouseEvent>
#include <algorithm>

#include "editor/model/map_data.h"
#include "library/surface.h"
#include "library/window_display.h"
#include "platform/ui/display_widget.h"

namespace editor {

RadarWnd::RadarWnd(QWidget* owner) : ToolWindow(owner), screen_(new platform::DisplayWidget), presenter_(screen_)
{
    setWindowTitle(QStringLiteral("Radar"));
    SetClient(screen_);
    SetClientSizeLimits(QSize(kMinClient, kMinClient), QSize(RadarGeometry::kSide, RadarGeometry::kSide));
    screen_->installEventFilter(this);
    connect(screen_, &platform::DisplayWidget::ClientResized, this, [this] {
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

void RadarWnd::Update(MapData* map, RadarSpan columns, RadarSpan rows, const QRect& home)
{
    // Placed once the owner is on the screen, where the view's corner is known.
    if (!hasPlace_ && parentWidget() && parentWidget()->isVisible()) {
        // Sized for the smallest client area, the frame added.
        const QSize frame = WindowRect().size() - Client()->size();
        SetWindowRect(QRect(home.topLeft(), QSize(kMinClient, kMinClient) + frame));
        hasPlace_ = true;
    }
    Surface* image = map ? map->RadarImage() : nullptr;
    if (map != map_ || image != image_) {
        const QSize client = ClientSize();
        geometry_.Recentre(columns, rows, client.width(), client.height());
        map_ = map;
        image_ = image;
    }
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
    RadarGeometry::Follow(geometry_.shownRows, geometry_.viewRows, rows, ClientSize().height());
    Repaint();
}

void RadarWnd::FollowHorizontal(RadarSpan columns)
{
    RadarGeometry::Follow(geometry_.shownColumns, geometry_.viewColumns, columns, ClientSize().width());
    Repaint();
}

void RadarWnd::ForgetMap(MapData* map)
{
    if (map_ == map) {
        map_ = nullptr;
        image_ = nullptr;
    }
}

void RadarWnd::Repaint()
{
    if (!display_ || !display_->Buffer())
        return;
    display_->FillRect(0, nullptr);
    if (image_) {
        const QSize client = ClientSize();
        const Rect part{geometry_.shownColumns.first, geometry_.shownRows.first,
                        std::min(image_->Width(), geometry_.shownColumns.first + client.width()),
                        std::min(image_->Height(), geometry_.shownRows.first + client.height())};
        if (part.right > part.left && part.bottom > part.top)
            image_->DrawOnto(&part, *display_, 0, 0, 0, nullptr);
    }
    display_->Present(0);
    if (image_) {
        const QRect frame(QPoint(geometry_.viewColumns.first - geometry_.shownColumns.first,
                                 geometry_.viewRows.first - geometry_.shownRows.first),
                          QPoint(geometry_.viewColumns.last - geometry_.shownColumns.first,
                                 geometry_.viewRows.last - geometry_.shownRows.first));
        screen_->DrawFrame(frame, Qt::red, false);
    }
}

void RadarWnd::ClickAt(QPoint point)
{
    const QSize client = ClientSize();
    geometry_.Click(point.x(), point.y(), client.width(), client.height());
    Repaint();
    if (moveListener_)
        moveListener_(geometry_.viewColumns, geometry_.viewRows);
}

bool RadarWnd::eventFilter(QObject* watched, QEvent* event)
{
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
