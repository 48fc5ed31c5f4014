/*
 * Keeps its own 32-bit copy of a picture in screen_ and paints from that, so a caller's pixels are
 * needed only during ShowPicture. The copy is a ring in both directions: origin_ tells which kept
 * pixel is shown at the top left, and ScrollPicture moves origin_ instead of the pixels.
 * ForEachKeptPiece and Kept translate shown positions to kept ones for storing, outlining and
 * painting. While fullScreen_ is set the picture is stretched over the widget, and ToWidget scales
 * the areas to repaint; the remaining methods handle the window around it.
 */
#include "platform/ui/controls/display_widget.h"

#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Format_RGB32 expects its unused top byte to be 0xFF.
constexpr QRgb kOpaque = 0xFF000000u;

QImage::Format ImageFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Indexed8: return QImage::Format_Indexed8;
    case PictureFormat::Rgb555: return QImage::Format_RGB555;
    case PictureFormat::Rgb565: return QImage::Format_RGB16;
    // The bytes of a pixel lie blue first, which the toolkit calls BGR888.
    case PictureFormat::Rgb24: return QImage::Format_BGR888;
    case PictureFormat::Rgb32: return QImage::Format_RGB32;
    }
    return QImage::Format_Invalid;
}

int BytesPerPixel(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Indexed8: return 1;
    case PictureFormat::Rgb24: return 3;
    case PictureFormat::Rgb32: return 4;
    default: return 2;
    }
}

// The pixels of `part` of `picture` as an image that reads them in place (only the part is
// converted when drawn).
QImage Wrap(const PictureView& picture, const QRect& part)
{
    // Widened before multiplying, so a large picture cannot overflow int. At left 3, top 2 with a
    // pitch of 640, an Rgb24 part starts at byte 2 * 640 + 3 * 3 = 1289.
    const uchar* bits = picture.bits + static_cast<qsizetype>(part.top()) * picture.pitch +
        static_cast<qsizetype>(part.left()) * BytesPerPixel(picture.format);
    // The image borrows the caller's pixels and must not outlive them.
    QImage image(bits, part.width(), part.height(), picture.pitch, ImageFormat(picture.format));
    if (picture.format == PictureFormat::Indexed8) {
        // Starts as opaque black, so an index past the end of a short palette shows black.
        QList<QRgb> colours(256, kOpaque);
        for (size_t i = 0; i < std::min<size_t>(picture.palette.size(), 256); ++i)
            colours[static_cast<qsizetype>(i)] = kOpaque | (picture.palette[i] & 0xFFFFFFu);
        image.setColorTable(colours);
    }
    return image;
}

// `count` 16-bit pixels of a row as the screen shows them: each channel's top bits repeated below.
template <int GreenBits>
void Widen16(const PictureView& picture, int x, int y, int count, QRgb* out)
{
    constexpr uint32_t kRedShift = 5 + GreenBits, kGreenMask = (1u << GreenBits) - 1;
    // The x is added after the cast and so counts pixels, not bytes.
    const auto* in = reinterpret_cast<const uint16_t*>(picture.bits + static_cast<qsizetype>(y) * picture.pitch) + x;
    for (int i = 0; i < count; ++i) {
        const uint32_t c = in[i];
        const uint32_t r = c >> kRedShift & 31, g = c >> 5 & kGreenMask, b = c & 31;
        // Repeating the bits keeps full brightness full: 31 becomes 248 | 7 = 255, and 16 becomes
        // 128 | 4 = 132. Six-bit green shifts by 2 and 4 instead, so 63 becomes 252 | 3 = 255.
        out[i] = kOpaque | (r << 3 | r >> 2) << 16 | (g << (8 - GreenBits) | g >> (2 * GreenBits - 8)) << 8 |
            (b << 3 | b >> 2);
    }
}

} // namespace

DisplayWidget::DisplayWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted from the copy it keeps.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWidget::ShowPicture(const PictureView& picture, const QRect& rect)
{
    ShowPicture(picture, rect, rect.topLeft());
}

void DisplayWidget::ShowPicture(const PictureView& picture, const QRect& rect, QPoint at)
{
    // The pitch must hold a whole row: 100 Rgb24 pixels need at least 300 bytes. A negative pitch
    // is turned away here too.
    if (!picture.bits || picture.width < 1 || picture.height < 1 ||
        picture.pitch < picture.width * BytesPerPixel(picture.format))
        return;
    const QSize size(picture.width, picture.height);
    // On a new size the old picture stays at the top left over black, until new pixels replace it.
    // It is copied unwrapped because origin_ goes back to zero.
    if (screen_.size() != size) {
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::black);
        if (!screen_.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, Unwrapped());
        }
        screen_ = std::move(resized);
        origin_ = QPoint();
        update();
    }
    // The part of the rectangle that lies in the picture and lands on what is shown.
    QRect area = rect & QRect(QPoint(), size);
    // Clipping at the destination is carried back to the source. For a 100 by 50 rect at (0, 0)
    // shown at (-10, 5) in a 200 by 100 picture, target is columns 0 to 89 and rows 5 to 54, and
    // area becomes columns 10 to 99 and rows 0 to 49.
    QRect target = area.translated(at - rect.topLeft()) & screen_.rect();
    area = target.translated(rect.topLeft() - at);
    if (target.isEmpty())
        return;
    // Converted piece by piece into place: a painter would convert in worker threads, which costs
    // more than a strip is worth.
    ForEachKeptPiece(target, [&](const QRect& kept, const QRect& shown) {
        // The piece's offset within target is also its offset within area.
        const QRect from(area.topLeft() + (shown.topLeft() - target.topLeft()), shown.size());
        if (picture.format == PictureFormat::Rgb565 || picture.format == PictureFormat::Rgb555) {
            const auto widen = picture.format == PictureFormat::Rgb565 ? Widen16<6> : Widen16<5>;
            for (int y = 0; y < from.height(); ++y)
                widen(picture, from.left(), from.top() + y, from.width(),
                      reinterpret_cast<QRgb*>(screen_.scanLine(kept.top() + y)) + kept.left());
            // Ends this piece alone; the walk goes on to the next.
            return;
        }
        const QImage part = Wrap(picture, from).convertToFormat(QImage::Format_RGB32);
        // Copied row by row, since the two images can differ in row length and the piece may start
        // inside a row.
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(screen_.scanLine(kept.top() + y) + kept.left() * sizeof(QRgb), part.constScanLine(y),
                        static_cast<size_t>(part.width()) * sizeof(QRgb));
    });
    update(ToWidget(target));
}

void DisplayWidget::ScrollPicture(int dx, int dy)
{
    if (screen_.isNull() || (dx == 0 && dy == 0))
        return;
    // The % operator keeps the sign, so the side is added back: -30 in a width of 200 gives 170.
    // The 64-bit value keeps the subtraction from overflowing.
    const auto wrap = [](int64_t value, int side) { return static_cast<int>((value % side + side) % side); };
    // Moving the picture right by 30 takes the origin from 0 to 170, so shown column 30 reads kept
    // column 0. The columns that come in at the left hold the old right edge until ShowPicture
    // overwrites them.
    origin_ =
        QPoint(wrap(int64_t{origin_.x()} - dx, screen_.width()), wrap(int64_t{origin_.y()} - dy, screen_.height()));
    // Stretched pixels do not move by whole dx and dy, so everything is painted again.
    if (fullScreen_) {
        update();
        return;
    }
    // Leaves the float windows over it where they are, but their pixels move with the rest:
    // where those land the picture is painted again, and the windows paint themselves again.
    const QRect scrolled = rect() & screen_.rect();
    scroll(dx, dy, scrolled);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) {
            update(child->geometry().translated(dx, dy) & scrolled);
            child->update();
        }
}

QPoint DisplayWidget::Kept(int x, int y) const
{
    // Needs a picture, as an empty one would divide by zero, and coordinates that are not
    // negative; ForEachOutlinePixel checks both first.
    return QPoint((x + origin_.x()) % screen_.width(), (y + origin_.y()) % screen_.height());
}

template <class Piece>
void DisplayWidget::ForEachKeptPiece(const QRect& shown, Piece piece) const
{
    // Split where the kept picture wraps: shown columns from width - origin on are kept from 0.
    const int w = screen_.width(), h = screen_.height();
    // With width 200 and origin 170 the split is at 30: shown columns 0 to 29 are kept at 170 to
    // 199, and 30 to 199 at 0 to 169.
    const int splitX = w - origin_.x(), splitY = h - origin_.y();
    const int l = shown.left(), t = shown.top(), r = shown.right() + 1, b = shown.bottom() + 1;
    // Each row holds the first column, the end (not included) and the shift to the kept place. At
    // origin 0 the split equals the width and the second range is empty. Callers clip `shown` to
    // the picture beforehand.
    const int columns[2][3] = {{l, std::min(r, splitX), origin_.x()}, {std::max(l, splitX), r, -splitX}};
    const int rows[2][3] = {{t, std::min(b, splitY), origin_.y()}, {std::max(t, splitY), b, -splitY}};
    for (const auto& c : columns)
        for (const auto& row : rows)
            if (c[0] < c[1] && row[0] < row[1]) {
                const QRect part(QPoint(c[0], row[0]), QPoint(c[1] - 1, row[1] - 1));
                piece(part.translated(c[2], row[2]), part);
            }
}

QImage DisplayWidget::Unwrapped() const
{
    // Nothing is wrapped here, so the image is returned sharing its pixels.
    if (origin_.isNull() || screen_.isNull())
        return screen_;
    QImage out(screen_.size(), screen_.format());
    QPainter p(&out);
    // The new image starts with undefined pixels, so they are replaced and not blended with.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    ForEachKeptPiece(screen_.rect(),
                     [&](const QRect& kept, const QRect& shown) { p.drawImage(shown.topLeft(), screen_, kept); });
    return out;
}

template <class Pixel>
void DisplayWidget::ForEachOutlinePixel(const QRect& frame, Pixel pixel)
{
    if (frame.isEmpty() || screen_.isNull())
        return;
    const int l = frame.left(), t = frame.top(), r = frame.right(), b = frame.bottom();
    int index = 0;
    const auto at = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < screen_.width() && y < screen_.height()) {
            const QPoint kept = Kept(x, y);
            pixel(reinterpret_cast<QRgb*>(screen_.scanLine(kept.y()))[kept.x()], index);
        }
        // Counted outside the picture too, so the dots keep their places when part of a frame
        // hangs over the edge.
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
    // Inverting the same frame twice restores the picture, provided each pixel is met once per
    // walk: a 3 by 3 frame takes 3 + 2 + 2 + 1 = 8 steps.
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
    // The right and bottom use the scaled far edge. Column 1 of a 100-pixel picture in a 150-pixel
    // widget covers 1.5 to 3, giving widget columns 1 to 3.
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
            p.drawImage(rect(), Unwrapped());
        return;
    }
    // Without a picture this area is empty, no piece is drawn, and the background fill below takes
    // the whole rectangle.
    ForEachKeptPiece(event->rect() & screen_.rect(),
                     [&](const QRect& kept, const QRect& shown) { p.drawImage(shown.topLeft(), screen_, kept); });
    // Outside the picture: the window's background.
    const QRegion rest = QRegion(event->rect()) - QRegion(screen_.rect());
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
    // A minimised window answers an empty rectangle, though still with a corner.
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
    // setGeometry takes the area inside the frame, so the borders are taken off first: a 30-pixel
    // title bar moves the top down by 30, an 8-pixel border moves the right edge in by 8.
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
    // flagsWithMenu_ has a value exactly while the menu is hidden. Asking for the present state
    // returns here, so a second hide cannot save the reduced flags over the full ones.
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
    // Size and depth are checked but not applied: the window fills the screen as it is and
    // paintEvent stretches the picture.
    if (width < 1 || height < 1 ||
        (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    // A repeated call keeps the state saved first, which is the one LeaveFullScreen has to
    // restore.
    if (!fullScreen_) {
        fullScreen_ = FullScreen{!isWindow(), windowFlags(), geometry()};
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
    // Copied out and reset before the window changes, so that resizes and paints on the way back
    // already see the normal mode.
    const FullScreen kept = *fullScreen_;
    fullScreen_.reset();
    showNormal();
    if (kept.child) {
        // The saved flags make it a child of its parent again. Changing them hides the widget,
        // hence the show() after the geometry is set.
        setWindowFlags(kept.flags);
        setGeometry(kept.geometry);
        show();
    } else {
        setGeometry(kept.geometry);
    }
    update();
}

} // namespace platform
