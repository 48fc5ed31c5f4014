#include "platform/ui/controls/whole_frame.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr const char* kLookProperty = "kesFrameLook";

int LookWidth(FrameLook look)
{
    switch (look) {
    case FrameLook::kNone: return 0;
    case FrameLook::kBox:
    case FrameLook::kSunken: return 1;
    case FrameLook::kEtched: return 2;
    }
    return 0;
}

// The widget's rectangle in device pixels, rounded as Qt rounds the widget's clip: its last
// column and row are the last ones the widget shows. Lines are filled in device pixels, `line`
// pixels thick (one logical pixel, rounded), counted from an edge inwards.
class DevicePixels {
public:
    DevicePixels(QPainter& painter, const QWidget& widget)
        : painter_(painter)
        , toLogical_(painter.deviceTransform().inverted())
    {
        const QRectF device = painter.deviceTransform().mapRect(QRectF(widget.rect()));
        left_ = qRound(device.left());
        top_ = qRound(device.top());
        right_ = qRound(device.right());
        bottom_ = qRound(device.bottom());
        line_ = std::max(1, int(std::lround(widget.width() > 0 ? device.width() / widget.width() : 1.0)));
    }

    // Line `n` from the top (or bottom) edge, from line `from` of the left edge to line `to` of
    // the right edge, both included; likewise down the left (or right) edge.
    void Top(int n, int from, int to, const QColor& c) { Fill(X(from), Y(n), XEnd(to), Y(n) + line_, c); }
    void Bottom(int n, int from, int to, const QColor& c) { Fill(X(from), YEnd(n) - line_, XEnd(to), YEnd(n), c); }
    void Left(int n, int from, int to, const QColor& c) { Fill(X(n), Y(from), X(n) + line_, YEnd(to), c); }
    void Right(int n, int from, int to, const QColor& c) { Fill(XEnd(n) - line_, Y(from), XEnd(n), YEnd(to), c); }

private:
    int X(int n) const { return left_ + n * line_; }
    int Y(int n) const { return top_ + n * line_; }
    int XEnd(int n) const { return right_ - n * line_; }
    int YEnd(int n) const { return bottom_ - n * line_; }
    void Fill(int x1, int y1, int x2, int y2, const QColor& color)
    {
        if (x2 > x1 && y2 > y1) {
            painter_.fillRect(toLogical_.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2))), color);
        }
    }

    QPainter& painter_;
    QTransform toLogical_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    int line_ = 1;
};

// Paints the widget's look over what the painter, made on the widget, already drew.
void PaintFrameLook(QPainter& painter, const QWidget& widget, FrameLook look)
{
    if (look == FrameLook::kNone) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DevicePixels pixels(painter, widget);
    const QPalette& palette = widget.palette();
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    switch (look) {
    case FrameLook::kNone: break;
    case FrameLook::kBox: {
        const QColor text = palette.windowText().color();
        pixels.Top(0, 0, 0, text);
        pixels.Bottom(0, 0, 0, text);
        pixels.Left(0, 0, 0, text);
        pixels.Right(0, 0, 0, text);
        break;
    }
    case FrameLook::kSunken:
        pixels.Top(0, 0, 1, dark);
        pixels.Left(0, 0, 1, dark);
        pixels.Bottom(0, 0, 0, light);
        pixels.Right(0, 0, 1, light);
        break;
    case FrameLook::kEtched:
        // A dark ring a line short of the right and bottom edges, light lines inside it and
        // along those edges.
        pixels.Top(0, 0, 1, dark);
        pixels.Bottom(1, 0, 1, dark);
        pixels.Left(0, 0, 1, dark);
        pixels.Right(1, 0, 1, dark);
        pixels.Top(1, 1, 2, light);
        pixels.Left(1, 2, 2, light);
        pixels.Bottom(0, 0, 0, light);
        pixels.Right(0, 0, 1, light);
        break;
    }
    painter.restore();
}

// The line the style draws round a styled panel, drawn again on the widget's outermost device
// pixels in the style's colour.
void RepaintStyledOutline(QFrame& frame)
{
    // The colour of the style's own line, drawn at a scale of 1 where no edge can be lost.
    QImage sample(8, 8, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter painter(&sample);
        QStyleOptionFrame option;
        option.initFrom(&frame);
        option.rect = sample.rect();
        option.lineWidth = frame.lineWidth();
        option.midLineWidth = frame.midLineWidth();
        option.frameShape = QFrame::StyledPanel;
        frame.style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, &frame);
    }
    const QColor line = sample.pixelColor(sample.width() / 2, 0);
    if (line.alpha() == 0) {
        return;
    }
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DevicePixels pixels(painter, frame);
    pixels.Top(0, 0, 0, line);
    pixels.Bottom(0, 0, 0, line);
    pixels.Left(0, 0, 0, line);
    pixels.Right(0, 0, 0, line);
}

bool IsStyledPanel(const QFrame& frame)
{
    return frame.frameShape() == QFrame::StyledPanel && frame.frameWidth() > 0;
}

// Draws every frame again once it painted itself, and gives a look back its room when the
// frame's font changes.
class WholeFrames : public QObject {
public:
    explicit WholeFrames(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Paint && type != QEvent::FontChange) || !object->isWidgetType()) {
            return false;
        }
        auto* frame = qobject_cast<QFrame*>(object);
        if (!frame || painting_.contains(frame)) {
            return false;
        }
        const FrameLook look = FrameLookOf(*frame);
        if (type == QEvent::FontChange) {
            if (look != FrameLook::kNone) {
                SetFrameLook(*frame, look);
            }
            return false;
        }
        if (look == FrameLook::kNone && !IsStyledPanel(*frame)) {
            return false;
        }
        // The frame paints itself first, through its own filters too; the line goes over it.
        painting_.insert(frame);
        QCoreApplication::sendEvent(frame, event);
        painting_.remove(frame);
        if (look != FrameLook::kNone) {
            QPainter painter(frame);
            PaintFrameLook(painter, *frame, look);
        } else {
            RepaintStyledOutline(*frame);
        }
        return true;
    }

private:
    QSet<QObject*> painting_;
};

void InstallWholeFrames()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new WholeFrames(app));
}

// As every application of the suite starts: no window can show a frame before.
Q_COREAPP_STARTUP_FUNCTION(InstallWholeFrames)

} // namespace

void SetFrameLook(QFrame& frame, FrameLook look)
{
    frame.setFrameStyle(QFrame::NoFrame);
    const int width = LookWidth(look);
    frame.setContentsMargins(width, width, width, width);
    frame.setProperty(kLookProperty, static_cast<int>(look));
    // A label indents its text by half an "x" inside a frame of Qt's own; so inside a look.
    if (auto* label = qobject_cast<QLabel*>(&frame)) {
        label->setIndent(width > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : -1);
    }
    frame.update();
}

FrameLook FrameLookOf(const QWidget& widget)
{
    const QVariant look = widget.property(kLookProperty);
    return look.isValid() ? static_cast<FrameLook>(look.toInt()) : FrameLook::kNone;
}

bool HasWholeFrame(const QWidget& widget)
{
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    return frame && (FrameLookOf(*frame) != FrameLook::kNone || IsStyledPanel(*frame));
}

} // namespace platform
