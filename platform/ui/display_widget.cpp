/*
 * Shows pictures through a 32-bit copy, screen_, which is all that painting reads. ShowPicture
 * copies a rectangle into it, the frame methods change its pixels directly, and both then ask for
 * a repaint of the area ToWidget gives. The copy is painted unscaled, or stretched over the widget
 * in full screen. The other methods handle the enclosing window, where fullScreen_ and
 * flagsWithMenu_ hold what must be restored and, by being set, tell which state it is in.
 */
#include "platform/ui/display_widget.h"

#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

QImage::Format ImageFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Indexed8: return QImage::Format_Indexed8;
    case PictureFormat::Rgb555: return QImage::Format_RGB555;
    case PictureFormat::Rgb565: return QImage::Format_RGB16;
    // Blue comes first in memory, hence BGR888 and not RGB888.
    case PictureFormat::Rgb24: return QImage::Format_BGR888;
    case PictureFormat::Rgb32: return QImage::Format_RGB32;
    }
    return QImage::Format_Invalid;
}

// Lets ShowPicture refuse a pitch too short for a row: 10 pixels of Rgb24 need at least 30 bytes.
int BytesPerPixel(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Indexed8: return 1;
    case PictureFormat::Rgb24: return 3;
    case PictureFormat::Rgb32: return 4;
    default: return 2;
    }
}

// The pixels of `picture` as an image that reads them in place.
QImage Wrap(const PictureView& picture)
{
    // QImage does not copy this buffer, so the picture's bits must outlive the returned image.
    // ShowPicture uses it within a single draw call.
    QImage image(picture.bits, picture.width, picture.height, picture.pitch, ImageFormat(picture.format));
    if (picture.format == PictureFormat::Indexed8) {
        // Starts with 256 opaque black entries, so a pixel index beyond a short palette still has
        // a colour.
        QList<QRgb> colours(256, kOpaque);
        for (size_t i = 0; i < std::min<size_t>(picture.palette.size(), 256); ++i)
            colours[static_cast<qsizetype>(i)] = kOpaque | (picture.palette[i] & 0xFFFFFFu);
        image.setColorTable(colours);
    }
    return image;
}

} // namespace

DisplayWidget::DisplayWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted from the copy it keeps.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWidget::ShowPicture(const PictureView& picture, const QRect& rect)
{
    // A negative pitch fails this test too, so only rows stored top down are accepted.
    if (!picture.bits || picture.width < 1 || picture.height < 1 ||
        picture.pitch < picture.width * BytesPerPixel(picture.format))
        return;
    const QRect area = rect & QRect(0, 0, picture.width, picture.height);
    if (area.isEmpty())
        return;
    const QSize size(picture.width, picture.height);
    // On a change of size the old content stays at the top left, cut off or surrounded by black,
    // and the whole widget is repainted.
    if (screen_.size() != size) {
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::black);
        if (!screen_.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, screen_);
        }
        screen_ = std::move(resized);
        update();
    }
    QPainter p(&screen_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(area.topLeft(), Wrap(picture), area);
    p.end();
    update(ToWidget(area));
}

// Calls pixel with a reference into screen_ and a running index, clockwise from the top left
// corner. No pixel is visited twice: a 3 by 3 frame gives 3 + 2 + 2 + 1 = 8 calls.
template <class Pixel>
void DisplayWidget::ForEachOutlinePixel(const QRect& frame, Pixel pixel)
{
    if (frame.isEmpty() || screen_.isNull())
        return;
    const int l = frame.left(), t = frame.top(), r = frame.right(), b = frame.bottom();
    int index = 0;
    const auto at = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < screen_.width() && y < screen_.height())
            pixel(reinterpret_cast<QRgb*>(screen_.scanLine(y))[x], index);
        // Counts pixels outside the picture as well, so the dots keep their places when part of
        // the frame is off the edge.
        ++index;
    };
    // Round the edge once: a frame one pixel wide or high has no second side.
    for (int x = l; x <= r; ++x)
        at(x, t);
    for (int y = t + 1; y <= b; ++y)
        at(r, y);
    if (b > t)
        for (int x = r - 1; x >= l; --x)
            at(x, b);
    if (r > l)
        for (int y = b - 1; y > t; --y)
            at(l, y);
    update(ToWidget(frame));
}

void DisplayWidget::InvertFrame(const QRect& frame)
{
    // Flips the colour bits and leaves alpha alone, so a second call with the same frame restores
    // the picture.
    ForEachOutlinePixel(frame, [](QRgb& c, int) { c ^= 0x00FFFFFFu; });
}

void DisplayWidget::DrawFrame(const QRect& frame, const QColor& colour, bool dotted)
{
    const QRgb value = kOpaque | colour.rgb();
    ForEachOutlinePixel(frame, [&](QRgb& c, int index) {
        if (!dotted || index % 2 == 0)
            c = value;
    });
}

QRect DisplayWidget::ToWidget(const QRect& shown) const
{
    if (!fullScreen_ || screen_.isNull())
        return shown;
    // Stretched: the rectangle grown to whole widget pixels.
    const double sx = double(width()) / screen_.width(), sy = double(height()) / screen_.height();
    // The bottom right point is inclusive, which leaves a pixel to spare. At a factor of 2.5,
    // picture column 1 becomes widget columns 2 to 5.
    return QRect(QPoint(int(shown.left() * sx), int(shown.top() * sy)),
                 QPoint(int((shown.right() + 1) * sx), int((shown.bottom() + 1) * sy)));
}

void DisplayWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (fullScreen_) {
        if (screen_.isNull())
            p.fillRect(rect(), Qt::black);
        else
            p.drawImage(rect(), screen_);
        return;
    }
    p.drawImage(0, 0, screen_);
    // Outside the picture: the window's background.
    const QRegion rest = QRegion(event->rect()) - QRegion(screen_.rect());
    // Qt does not erase an opaque widget, so this must be filled here. Without a picture it is the
    // whole exposed area.
    for (const QRect& r : rest)
        p.fillRect(r, palette().window());
}

void DisplayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit ClientResized();
}

QRect DisplayWidget::ClientRectOnScreen() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    if (IsWindowMinimized())
        return QRect(corner, QSize(0, 0));
    return QRect(corner, size());
}

QRect DisplayWidget::WindowFrameRect() const
{
    return window()->frameGeometry();
}

void DisplayWidget::MoveWindowFrame(const QRect& frame)
{
    QWidget* w = window();
    const QRect inner = w->geometry(), outer = w->frameGeometry();
    // setGeometry takes the area inside the frame, so the frame's margins are taken off first.
    // With a title bar 30 high the top moves down by 30.
    w->setGeometry(frame.adjusted(inner.left() - outer.left(), inner.top() - outer.top(), inner.right() - outer.right(),
                                  inner.bottom() - outer.bottom()));
}

bool DisplayWidget::IsWindowMinimized() const
{
    return window()->isMinimized();
}

void DisplayWidget::SetSystemMenu(bool shown)
{
    // A full-screen window has no frame to change.
    QWidget* w = window();
    // flagsWithMenu_ is set only while the menu is hidden, so this also returns when the wanted
    // state already holds.
    if (fullScreen_ || shown == !flagsWithMenu_.has_value())
        return;
    const bool visible = w->isVisible();
    if (shown) {
        w->setWindowFlags(*flagsWithMenu_);
        flagsWithMenu_.reset();
    } else {
        flagsWithMenu_ = w->windowFlags();
        w->setWindowFlags((*flagsWithMenu_ | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                          ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    }
    // A change of flags hides the window.
    if (visible)
        w->show();
}

bool DisplayWidget::EnterFullScreen(int width, int height, int bitsPerPixel)
{
    // The mode is only checked; the picture is stretched to the widget, whatever size is asked
    // for.
    if (width < 1 || height < 1 ||
        (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    // A second call keeps the state saved first, as by then the geometry is that of the full
    // screen.
    if (!fullScreen_) {
        fullScreen_ = FullScreen{!isWindow(), windowFlags(), geometry()};
        // Only a window can fill the screen, so a child is made one for the time being.
        if (fullScreen_->child)
            setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    showFullScreen();
    update();
    return true;
}

void DisplayWidget::LeaveFullScreen()
{
    if (!fullScreen_)
        return;
    const FullScreen kept = *fullScreen_;
    // Cleared before the window changes, so that resize and paint events from here on see the
    // normal state.
    fullScreen_.reset();
    showNormal();
    if (kept.child) {
        // The saved flags make it a child again. Changing them hides the widget, hence the show()
        // below.
        setWindowFlags(kept.flags);
        setGeometry(kept.geometry);
        show();
    } else {
        setGeometry(kept.geometry);
    }
    update();
}

} // namespace platform
