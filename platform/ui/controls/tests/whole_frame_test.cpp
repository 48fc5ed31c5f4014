#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/controls/preview_frame.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/controls/whole_frame.h"

namespace platform {
namespace {

class WholeFrameTest : public testing_support::UiTest {};

QImage Render(QWidget& host, qreal scale)
{
    QImage image((QSizeF(host.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    host.render(&image);
    return image;
}

// Qt's own frame of the look, for the pixels at a scale of 1.
int QtFrameStyle(FrameLook look)
{
    switch (look) {
    case FrameLook::kBox: return QFrame::Box | QFrame::Plain;
    case FrameLook::kSunken: return QFrame::Panel | QFrame::Sunken;
    case FrameLook::kEtched: return QFrame::Box | QFrame::Sunken;
    case FrameLook::kNone: break;
    }
    return QFrame::NoFrame;
}

// Boxes at odd places and sizes, so that their edges fall between device pixels at a fractional
// scale: every one shows its four edges on its outermost device pixels.
TEST_F(WholeFrameTest, EveryEdgeIsOnTheLastPixelsTheWidgetShowsAtEveryScale)
{
    QWidget host;
    host.resize(500, 120);
    std::vector<QWidget*> frames;
    for (int i = 0; i < 14; ++i) {
        // Framed statics, pictures and swatches, and the lists, trees and edits the style frames.
        QWidget* made = nullptr;
        switch (i % 7) {
        case 0: made = new StaticText(QString(), false, &host); break;
        case 1: made = new PreviewFrame(&host); break;
        case 2: made = new ColorSwatch(&host); break;
        case 3: made = new MultiLineEdit(&host); break;
        case 4: made = new TreeControl(false, &host); break;
        case 5: made = new ListBox(false, false, &host); break;
        default: made = new ListView(false, false, &host); break;
        }
        if (i % 7 < 3) {
            SetFrameLook(*static_cast<QFrame*>(made), FrameLook::kBox);
        }
        made->setGeometry(3 + i * 35 + i % 4, 5 + i % 5, 27 + i % 4, 40 + i % 3);
        made->show();
        frames.push_back(made);
    }
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        const QImage image = Render(host, scale);
        for (const QWidget* frame : frames) {
            SCOPED_TRACE(frame->geometry().x());
            const QRectF device(QPointF(frame->geometry().topLeft()) * scale, QSizeF(frame->size()) * scale);
            const int left = qRound(device.left()), top = qRound(device.top());
            const int right = qRound(device.right()) - 1, bottom = qRound(device.bottom()) - 1;
            const int midX = (left + right) / 2, midY = (top + bottom) / 2;
            for (const QPoint edge :
                 {QPoint(left, midY), QPoint(right, midY), QPoint(midX, top), QPoint(midX, bottom)}) {
                EXPECT_LT(image.pixelColor(edge).lightness(), 200) << edge.x() << "," << edge.y();
            }
        }
    }
}

// At a scale of 1 each look is the frame Qt draws for it, pixel for pixel.
TEST_F(WholeFrameTest, AtScaleOneEachLookIsQtsOwnFrame)
{
    for (const FrameLook look : {FrameLook::kBox, FrameLook::kSunken, FrameLook::kEtched}) {
        SCOPED_TRACE(static_cast<int>(look));
        QWidget host;
        host.resize(60, 40);
        StaticText ours(QStringLiteral("Text"), false, &host);
        SetFrameLook(ours, look);
        ours.setGeometry(3, 4, 50, 30);
        QWidget qtHost;
        qtHost.resize(60, 40);
        QLabel theirs(QStringLiteral("Text"), &qtHost);
        theirs.setFrameStyle(QtFrameStyle(look));
        theirs.setGeometry(3, 4, 50, 30);
        // Also once the font changed: the text keeps the indent Qt's frame gives it.
        for (const qreal points : {0.0, 14.0}) {
            if (points > 0) {
                QFont font = ours.font();
                font.setPointSizeF(points);
                ours.setFont(font);
                theirs.setFont(font);
            }
            EXPECT_EQ(ours.contentsRect(), theirs.contentsRect());
            EXPECT_EQ(Render(host, 1.0), Render(qtHost, 1.0));
        }
    }
}

} // namespace
} // namespace platform
